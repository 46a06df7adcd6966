// The build step that compiles a lesson's text file: what it refuses (and
// so fails the build) and what it writes for a good file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "harness.h"

namespace {

// What one run left behind: the exit status, or -1 when the tool did not exit normally, the
// generated source, empty if there is no file, and the error text.
struct Result {
  int status;
  std::string output, errors;
};

Result compile(const test::ScratchDir& dir, const std::string& text) {
  dir.write("lesson.txt", text);
  // The names are relative, so the command relies on running inside the scratch directory; the
  // tool puts the input name as given before its messages, which lets the cases expect
  // "lesson.txt:2:".
  const std::string command = std::string("'") + LESSON_TEXT_COMPILER + "' lesson.txt out.cpp lessonScreens 2>err.txt";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.exists("out.cpp") ? dir.read("out.cpp") : "",
          dir.read("err.txt")};
}

// Most cases break one rule on a known line. For example, 9 characters from column 70 end at
// column 78, one past the limit, and "1O" ends in a letter, not a zero. A screen without lines is
// reported at its own SCREEN line, not where the fault is noticed.
TEST(CompileLessonText, RefusesMalformedFilesAndLinesOffTheScreen) {
  const struct {
    const char* text;
    const char* where;  // "lesson.txt:<line>:" and part of the message
    const char* message;
  } cases[] = {
      {"SCREEN\n26 10 |text|\n", "lesson.txt:2:", "outside rows 1 to 25"},
      {"SCREEN .\n07 09 |ok|\n00 10 |text|\n", "lesson.txt:3:", "outside rows 1 to 25"},
      {"SCREEN\n10 70 |123456789|\n", "lesson.txt:2:", "ends at column 78"},
      {"SCREEN\n10 00 |x|\n", "lesson.txt:2:", "column 0"},
      {"SCREEN\n10 10 text\n", "lesson.txt:2:", "'|'"},
      {"SCREEN\n10 10 |text\n", "lesson.txt:2:", "'|'"},
      {"SCREEN\n10 10 |text| x\n", "lesson.txt:2:", "after the closing"},
      {"SCREEN\n1O 10 |text|\n", "lesson.txt:2:", "row"},
      {"SCREEN\n10 10 |caf\xC3\xA9|\n", "lesson.txt:2:", "printable"},
      {"SCREEN\n10 10 |a\tb|\n", "lesson.txt:2:", "printable"},
      {"# heading\n10 10 |text|\n", "lesson.txt:2:", "before the first SCREEN"},
      {"SCREEN  .\n10 10 |text|\n", "lesson.txt:1:", "SCREEN"},
      {"SCREEN\nSCREEN\n10 10 |text|\n", "lesson.txt:1:", "no lines"},
      {"SCREEN\n10 10 |text|\nSCREEN .\n", "lesson.txt:3:", "no lines"},
      {"# nothing but comments\n", "lesson.txt:1:", "no screen"},
      {"SCREEN\n\n10 10 |text|\n", "lesson.txt:2:", "row"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new directory for each case, so an output found here cannot come from an earlier one.
    test::ScratchDir dir;
    const Result r = compile(dir, c.text);
    // Exactly 1: a wrong number of arguments would end the tool with 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "") << "no output is left for the build to use";
    EXPECT_NE(r.errors.find(c.where), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
  }
}

TEST(CompileLessonText, KeepsTheTextExactlyAndTheScreensPrompts) {
  test::ScratchDir dir;
  // 77 - 9 + 1 = 69 characters, the longest text that fits from column 9.
  const std::string longest(69, 'x');  // columns 9 to 77
  // Some lines end in CR LF and some in LF alone; the CR must not count as a character after the
  // closing '|'.
  const Result r = compile(dir, "# a comment\r\nSCREEN .\r\n07 09 |  a|b \"q\" \\ ?? |\r\nSCREEN\n21 09 |" + longest +
                                    "|\n25 1 ||\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  // Numbers lose their leading zeros, the inner '|' and the blanks stay, and '"', '\' and '?' come
  // out as octal 042, 134 and 077.
  EXPECT_NE(r.output.find("{7, 9, \"  a|b \\042q\\042 \\134 \\077\\077 \"}"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("{21, 9, \"" + longest + "\"}"), std::string::npos);
  EXPECT_NE(r.output.find("{25, 1, \"\"}"), std::string::npos);
  const auto stop = r.output.find("{kScreen1, kPromptWithStop}"), plain = r.output.find("{kScreen2, kPromptPlain}");
  EXPECT_NE(stop, std::string::npos);
  EXPECT_NE(plain, std::string::npos);
  EXPECT_NE(r.output.find("std::span<const TutorialScreen> lessonScreens()"), std::string::npos);
}

}  // namespace
