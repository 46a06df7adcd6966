// The menu program's choices: a program this account may not run is
// refused on a screen of the menu's own, and the menu comes back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "harness.h"
#include "vld_menu.h"

namespace {

using rt::KeyScript;

// Gives each test a directory of its own holding the three programs. The directory is also the
// current one, so the tests can remove and chmod the programs by their bare names.
class VldMenu : public ::testing::Test {
 protected:
  VldMenu() {
    for (const char* p : {"MAIN", "ADMIN", "CONFIG"}) dir.program(p);
  }
  // Each call starts a fresh session and drops the one before, so text() reads the screen of the
  // latest run and must not be called before the first.
  test::Session::Outcome run(KeyScript keys) {
    session = std::make_unique<test::Session>(std::move(keys));
    session->display().record(true);
    return session->run(valdor::vld::RunMenu);
  }
  std::string text(int row, int col, int len) const { return session->text(row, col, len); }

  // Declared before the session, so that it outlives the session when the fixture is destroyed.
  test::ScratchDir dir;
  std::unique_ptr<test::Session> session;
};

TEST_F(VldMenu, AProgramThisAccountMayNotRunIsRefusedAndTheMenuComesBack) {
  struct Case {
    const char* key;
    const char* program;
    const char* line;
  };
  // The lower-case name checks that a program is also refused when its file name differs in case
  // from the usual one.
  const Case cases[] = {
      {"2", "ADMIN", "2.  Records Administration"},
      {"3", "config", "3.  Configuration"},
      {"1", "MAIN", "1.  Training Session"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    // CONFIG has to go before "config" is made. With both files there, the executable one could be
    // started and nothing would be refused.
    std::filesystem::remove(c.program == std::string("config") ? "CONFIG" : c.program);
    dir.program(c.program);
    ::chmod(c.program, 0644);
    // The refusal screen waits for a key, so the script runs out there and the screen can be read.
    ASSERT_TRUE(run(KeyScript{}.type(c.key)).scriptExhausted);
    EXPECT_EQ(text(4, 27, 31), "V - L - D    M A I N    M E N U");
    EXPECT_EQ(text(10, 25, 26), std::string(c.line) + std::string(26 - std::string_view(c.line).size(), ' '));
    EXPECT_EQ(text(13, 21, 38), "This account may not run this program.");
    EXPECT_EQ(text(15, 21, 27), "Please ask your supervisor.");
    EXPECT_EQ(text(19, 22, 35), "PRESS ANY KEY TO RETURN TO THE MENU");
    EXPECT_EQ(text(12, 25, 26), std::string(26, ' ')) << "the other choices are not offered";
    EXPECT_EQ(session->screen().at(13, 21).fg, 3);
    EXPECT_EQ(session->screen().at(13, 21).bg, 0);
    EXPECT_EQ(text(2, 2, 1), "\xDA") << "in the menu's frame";
    EXPECT_EQ(session->display().beeps(), 1);
    // The pair (0, 0) means the text was not found: a refusal must not show the file-not-found
    // screen.
    EXPECT_EQ(session->screen().find("F I L E"), std::make_pair(0, 0));
    // Any key: the menu again, and the other programs still start.
    ASSERT_TRUE(run(KeyScript{}.type(c.key).type("x")).scriptExhausted);
    EXPECT_EQ(text(19, 30, 21), " Select 1, 2, 3 or 4 ");
    // Another choice than the refused one. The last case starts ADMIN, which the first case had
    // made unrunnable, so each case must give its program the execute right back.
    const char* other = c.key == std::string("1") ? "2" : "1";
    const auto out = run(KeyScript{}.type(c.key).type(" ").type(other));
    ASSERT_TRUE(out.exit);
    EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Start);
    ::chmod(c.program, 0755);
  }
}

// A program that is absent gets the other screen, in contrast to one that is present but may not
// be run.
TEST_F(VldMenu, AMissingProgramStillGetsTheFileNotFoundScreen) {
  std::filesystem::remove("ADMIN");
  ASSERT_TRUE(run(KeyScript{}.type("2")).scriptExhausted);
  EXPECT_EQ(text(16, 24, 25), "F I L E  N O T  F O U N D");
}

}  // namespace
