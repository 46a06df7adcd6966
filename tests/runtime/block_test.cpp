/*
 * Encodes a block as text and decodes it again, first within the test and then across a real exec
 * into the helper program. Decoding needs the process number the text was made for and a layout
 * giving the number and kinds of the items. A mismatch in either, or a damaged text, must yield no
 * block at all instead of a partial one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "block.h"
#include "harness.h"

namespace {

// Holds an empty string, control and high bytes, a comma, a semicolon and a quote, characters that
// a careless text encoding would confuse with its own marks.
rt::Block sample() {
  return rt::Block{{std::string("GOOD"), std::string(""), 3.0f, std::string("JOHN Q. SMITH"),
                    std::string("\x01\xFF,;\"x"), 1.0f, 11.0f, 87.5f}};
}

// Keeps the number and kinds of the items and clears their values, so a decoded value cannot have
// come from the layout.
rt::Block layoutOf(const rt::Block& b) {
  rt::Block l = b;
  for (auto& i : l.items) {
    if (std::holds_alternative<std::string>(i)) i = std::string(); else i = 0.0f;
  }
  return l;
}

TEST(Block, RoundTripsEveryItemExactly) {
  const auto b = sample();
  const auto back = rt::decodeBlock(rt::encodeBlock(b, 4242), 4242, layoutOf(b));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, b);
}

TEST(Block, IsEmptyForAnyOtherProcessDamageOrLayout) {
  const auto b = sample();
  const std::string text = rt::encodeBlock(b, 4242);
  EXPECT_FALSE(rt::decodeBlock(text, 4243, layoutOf(b))) << "another process";
  std::string damaged = text;
  // Flips one bit in the middle and leaves the length as it was, so length alone cannot reveal the
  // damage.
  damaged[damaged.size() / 2] ^= 1;
  EXPECT_FALSE(rt::decodeBlock(damaged, 4242, layoutOf(b))) << "damaged";
  EXPECT_FALSE(rt::decodeBlock(text.substr(0, text.size() - 1), 4242, layoutOf(b))) << "cut";
  EXPECT_FALSE(rt::decodeBlock("", 4242, layoutOf(b))) << "empty";
  rt::Block other = layoutOf(b);
  other.items.pop_back();
  EXPECT_FALSE(rt::decodeBlock(text, 4242, other)) << "fewer items";
  other = layoutOf(b);
  other.items[0] = 0.0f;
  EXPECT_FALSE(rt::decodeBlock(text, 4242, other)) << "other kinds";
}

// The block rides in the environment of the same process across exec; a
// program started any other way (a new process) cannot take it up.
TEST(Block, SurvivesARealExecAndNothingElse) {
  test::ScratchDir dir;
  const auto b = sample();
  // The helper program is built beside this test.
  const std::string echo = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "block_echo";
  for (const bool sameProcess : {true, false}) {
    const pid_t child = ::fork();
    if (child == 0) {
      // exec keeps the process number, so a block encoded for the child's own number is still
      // valid in the helper. The number plus one stands in for a block made for another process.
      const long pid = sameProcess ? ::getpid() : ::getpid() + 1;
      ::setenv(rt::kBlockVariable, rt::encodeBlock(b, pid).c_str(), 1);
      ::execl(echo.c_str(), echo.c_str(), "out.txt", nullptr);
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // A failed exec would show here as status 127. The helper itself returns 0 whether or not it
    // got a block.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string out = dir.read("out.txt");
    if (sameProcess)
      EXPECT_EQ(out, "GOOD||3|JOHN Q. SMITH|\x01\xFF,;\"x|1|11|87.5|") << out;
    else
      EXPECT_EQ(out, "EMPTY") << out;
  }
}

}  // namespace
