// The result sheet's bytes, as the printer receives them.
#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "open_files.h"
#include "print_command_stub.h"
#include "printer_codes.h"
#include "quiz_rig.h"
#include "case_names.h"

namespace {

using namespace scoretest;

// The zero byte is added separately, because a string built from a literal stops at the first
// zero.
const std::string c0 = std::string("\x1br") + '\0';
const std::string c1 = "\x1br\x01";
const std::string c2 = "\x1br\x02";
const std::string kRule(72, '-');
const std::string kEnd = "\r\n";

// n must not be negative: the cast would turn it into a huge length.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// tm counts years from 1900 and months from 0, so month 3 is April and the sheet's date begins
// 04-25. The -1 leaves it to mktime to find out whether summer time applies.
std::time_t dayIn(int year) {
  std::tm t{};
  t.tm_year = year - 1900, t.tm_mon = 3, t.tm_mday = 25, t.tm_hour = 10, t.tm_isdst = -1;
  return std::mktime(&t);
}

// A test taken with `right` right answers and the sheet asked for.
std::string printedSheet(valdor::CommonBlock block, int right, std::time_t wallStart = 0) {
  // The spaces leave the opening and the results, and Y accepts the offer of the sheet. With
  // quizBlock's drive code "3" no disk key is needed.
  QuizRun run(test::KeyScript().space().space().type("Y"), firstRight(right), {}, wallStart);
  run.run(block);
  EXPECT_TRUE(run.exit.has_value());
  return run.printed();
}

// Splits the sheet at its line ends and keeps empty lines, so an index is a line's place on the
// page. "A\r\n\r\nB" gives "A", "" and a marked B.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find(kEnd, pos);
    if (end == std::string::npos) {
      // The mark keeps a line that lost its ending from comparing equal to the proper one.
      lines.push_back(bytes.substr(pos) + "<no line end>");
      break;
    }
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

TEST(ResultSheet, LessonQuizPageByteForByte) {
  // The literal is split after \x1b because E is a hex digit and would otherwise be read as part
  // of the escape.
  const std::string expected =
      "\x1b@\x1b" "E  " + kEnd + kEnd +
      sp(57) + "     DATE: " + kEnd +
      kEnd +
      sp(57) + "     " + c1 + std::string(test::kClockDate) + kEnd +
      kEnd + kEnd + kEnd +
      sp(31) + c2 + "     VALDOR" + kEnd +
      kEnd +
      sp(30) + "TEST RESULTS INFORMATION" + kEnd +
      kEnd +
      sp(32) + "FOR JOHN Q SMITH" + kEnd +
      sp(2) + c0 + kRule + kEnd +
      kEnd + kEnd +
      sp(2) + c0 + " SUBJECT:" + kEnd +
      sp(2) + c0 + "----------" + kEnd +
      kEnd +
      sp(4) + c0 + "The subject matter for this test involved -" + kEnd +
      kEnd +
      sp(6) + c0 + "HISTORICAL PERSPECTIVES/BASIC REQUIREMENTS" + kEnd +
      kEnd + kEnd + kEnd +
      sp(2) + c0 + "SCORE:" + kEnd +
      sp(2) + c0 + "------" + kEnd +
      kEnd +
      sp(4) + c0 + "You had" + c1 + " 7 " + c0 + "right out of a possible" + c1 + " 10 " + c0 + "questions." + kEnd +
      sp(4) + c0 + "Thus, your total score was" + c1 + " 70.0 percent." + kEnd +
      kEnd + kEnd + kEnd +
      sp(2) + c0 + "ADVICE:" + kEnd +
      sp(2) + c0 + "-------" + kEnd +
      kEnd +
      sp(4) + c0 + "You will have to redo this lesson." + kEnd +
      sp(4) + "You must have a score of at least 80 before you may continue to the" + kEnd +
      sp(4) + "next lesson." + kEnd +
      kEnd + kEnd + kEnd + kEnd + kEnd + kEnd + kEnd + kEnd + kEnd +
      sp(2) + c0 + kRule + kEnd +
      sp(10) + valdor::makerNotice("1994") + kEnd +
      kEnd + kEnd + kEnd + kEnd + kEnd +
      sp(2) + c0 + "                                Page 1 of 1" + kEnd +
      "\f" + kEnd;
  EXPECT_EQ(printedSheet(quizBlock(1), 7), expected);
}

TEST(ResultSheet, MakerLineNamesTheMakerAndTheYearText) {
  struct Case {
    int year;
    std::string date, yearText;
  };
  // The printed year does not follow the clock below 1993: a sheet dated 1992 carries 1993, while
  // 1993 and 1995 carry their own year.
  for (const Case& c : {Case{1992, "04-25-1992", "1993"}, Case{1993, "04-25-1993", "1993"},
                        Case{1995, "04-25-1995", "1995"}}) {
    const auto lines = linesOf(printedSheet(quizBlock(2), 8, dayIn(c.year)));
    ASSERT_GE(lines.size(), 50u);
    EXPECT_EQ(lines[4], sp(57) + "     " + c1 + c.date) << c.year;
    // Counted from the end, so the length of the advice does not matter: the form feed, the page
    // number and five empty lines come after this line, which makes it the eighth from last.
    const std::string maker = lines[lines.size() - 8];
    EXPECT_EQ(maker.substr(0, 17), sp(10) + "AMBRELO") << c.year;
    EXPECT_EQ(maker.substr(maker.size() - 4), c.yearText) << c.year;
  }
}

struct StartCase {
  const char* type;
  const char* codes;
  std::string start;
};

class ResultSheetStart : public ::testing::TestWithParam<StartCase> {};

// The same page follows the start sequence of every printer type; the
// colour sequences go to the daisy wheel too.
TEST_P(ResultSheetStart, PrinterTypeChoosesOnlyTheStartSequence) {
  const StartCase c = GetParam();
  auto block = quizBlock(3);
  // The sheet for quizBlock's own printer serves as the model. Only its start sequence is cut off,
  // so the cases compare everything else byte for byte.
  const std::string matrixPage = printedSheet(block, 9);
  // The first two line ends in a row close the start sequence, and the 4 skips their bytes.
  const std::string page = matrixPage.substr(matrixPage.find(kEnd + kEnd) + 4);
  block.printerType = c.type;
  block.printerStartCodes = c.codes;
  EXPECT_EQ(printedSheet(block, 9), c.start + page);
  // Makes sure that the common page really holds a colour sequence, since otherwise the comparison
  // would say nothing about colours on the daisy wheel.
  EXPECT_NE(page.find(c1 + " 9 "), std::string::npos);
}

// The codes are three-digit decimal numbers: 027064027069 becomes ESC @ ESC E, and blanks in place
// of leading zeros give the same bytes. Text after the numbers, as in &l0O, is sent as it stands.
// DAISY sends no codes, a blank type acts like MATRIX, and blank codes come out as four zero
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Types, ResultSheetStart,
    ::testing::Values(StartCase{"MATRIX", "027064027069                    ", "\x1b@\x1b" "E  \r\n\r\n"},
                      StartCase{"ILASER", "027064 27 69", "\x1b@\x1b" "E  \r\n\r\n"},
                      StartCase{"HLASER", "027069027&l0O                   ", "\x1b" "E\x1b&l0O  \r\n\r\n"},
                      StartCase{"DAISY ", "027064027069", "\r\n\r\n"},
                      StartCase{"      ", "027064027069", "\x1b@\x1b" "E  \r\n\r\n"},
                      StartCase{"MATRIX", "                                ", std::string(4, '\0') + "  \r\n\r\n"}),
    test::namedBy([](const StartCase& c) {
      const std::string type = c.type, codes = c.codes;
      // Blank fields are put into words, since a name made of blanks would not tell the cases
      // apart.
      const auto blank = [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; };
      return (blank(type) ? "no type" : type) + " " + (blank(codes) ? "blank codes" : codes);
    }));

// questions, count and percent hold their blanks as printed. The percentage is right-aligned to
// five characters, as in "  0.0", " 70.0" and "100.0", while the counts have one blank on each
// side.
struct AdviceCase {
  float lesson;
  float graded;
  const char* jobClass;
  int right;
  std::string questions, count, percent;
  std::vector<std::string> advice;
};

class ResultSheetAdvice : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(ResultSheetAdvice, ScoreLinesAndAdviceFollowTheTest) {
  const AdviceCase c = GetParam();
  const auto lines = linesOf(printedSheet(quizBlock(c.lesson, c.graded, c.jobClass), c.right));
  // The lines are indexed directly below, so a sheet that is too short has to end the test here.
  ASSERT_GE(lines.size(), 40u + c.advice.size());
  // Lines counted from the first line of the page (after the start codes).
  auto page = [&](std::size_t n) { return lines[n + 1]; };
  EXPECT_EQ(page(20), sp(6) + c0 + (c.lesson == 11 ? "A GENERAL COMPETENCY TEST" : "MATERIAL SAFETY DATA SHEETS"));
  EXPECT_EQ(page(27), sp(4) + c0 + "You had" + c1 + c.count + c0 + "right out of a possible" + c1 + c.questions + c0 +
                          "questions.");
  EXPECT_EQ(page(28), sp(4) + c0 + "Thus, your total score was" + c1 + c.percent + " percent.");
  // Only the first advice line starts with the colour sequence; the others have just the four
  // blanks.
  for (std::size_t i = 0; i < c.advice.size(); ++i)
    EXPECT_EQ(page(35 + i), sp(4) + (i == 0 ? c0 : "") + c.advice[i]) << "advice line " << i + 1;
  // What follows the advice keeps its distance from it, so the sheet's length varies. Three lines
  // of advice put the empty lines at 38 to 46, the rule at 47, the page number at 54 and the form
  // feed at 55.
  const std::size_t after = 35 + c.advice.size();
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(page(after + i), "") << "empty line " << i + 1;
  EXPECT_EQ(page(after + 9), sp(2) + c0 + kRule);
  EXPECT_EQ(page(after + 16), sp(2) + c0 + "                                Page 1 of 1");
  EXPECT_EQ(page(after + 17), "\f");
  // One more than the last index for the count and one for the start line: with three lines of
  // advice that makes 38 + 19 = 57, so nothing may follow the form feed.
  EXPECT_EQ(lines.size(), after + 19);
}

INSTANTIATE_TEST_SUITE_P(
    Tests, ResultSheetAdvice,
    ::testing::Values(
        AdviceCase{8, 1, "W", 7, " 10 ", " 7 ", " 70.0",
                   {"You will have to redo this lesson.",
                    "You must have a score of at least 80 before you may continue to the", "next lesson."}},
        AdviceCase{8, 1, "W", 10, " 10 ", " 10 ", "100.0",
                   {"This a very good score.", "You may continue on to the next lesson."}},
        AdviceCase{8, 1, "W", 0, " 10 ", " 0 ", "  0.0",
                   {"You will have to redo this lesson.",
                    "You must have a score of at least 80 before you may continue to the", "next lesson."}},
        AdviceCase{8, 2, "W", 7, " 10 ", " 7 ", " 70.0",
                   {"You may want to redo this lesson.",
                    "You should try to achieve a grade of at least 80 for each lesson."}},
        AdviceCase{8, 2, "W", 10, " 10 ", " 10 ", "100.0",
                   {"This a very good score.", "You may try another practice lesson or continue with the course",
                    "for grading."}},
        AdviceCase{11, 1, "W", 35, " 50 ", " 35 ", " 70.0",
                   {"You will have to redo this lesson.",
                    "You must have a score of at least 80 before you are eligible to", "be certified."}},
        AdviceCase{11, 1, "C", 50, " 50 ", " 50 ", "100.0",
                   {"This a very good score.", "You are eligible to be certified."}},
        AdviceCase{11, 2, "M", 40, " 50 ", " 40 ", " 80.0",
                   {"This a very good score.", "You may try another practice lesson or continue with the course",
                    "for grading."}},
        AdviceCase{11, 2, "M", 39, " 50 ", " 39 ", " 78.0",
                   {"You may want to redo this lesson.",
                    "You should try to achieve a grade of at least 80 for each lesson."}}),
    test::namedBy([](const AdviceCase& c) {
      // The cast drops the decimals that to_string would print for a float.
      return (c.lesson == 11 ? std::string("final test ") + c.jobClass : "lesson " + std::to_string(static_cast<int>(c.lesson))) +
             (c.graded == valdor::kGraded ? " graded " : " practice ") + std::to_string(c.right) + " right";
    }));

// ---- the end of the sheet

// The disk prompt after the sheet waits with the printer let go: a printer
// file is closed, and a print command has had the end of its input, so the
// sheet is printing while the trainee changes disks.
TEST(ResultSheet, LetsThePrinterGoBeforeTheDiskPrompt) {
  auto block = quizBlock(1);
  // quizBlock's "3" would skip the disk prompt, and this test needs it to appear.
  block.driveSetupCode = "1";
  const std::string prompt = "Remove your SCORE DISK, insert your VLD DISK, and press 1";
  const test::KeyScript keys = test::KeyScript().space().space().type("Y").type("1");

  QuizRun toFile(keys, firstRight(7));
  // Empty until the prompt is seen, so a prompt that never came is not mistaken for a closed file.
  std::optional<bool> fileOpen;
  // The file has to be looked at while the prompt stands. After the run it would be too late to
  // tell when it was closed.
  toFile.display().when(prompt, 1, [&] { fileOpen = test::isOpenHere(toFile.dir.path() + "/printer.out"); });
  toFile.run(block);
  ASSERT_TRUE(fileOpen.has_value()) << test::dump(toFile.screen());
  EXPECT_FALSE(*fileOpen) << "the printer file is still open";
  const std::string reference = toFile.printed();
  // Guards the comparison at the end of the test, which two empty sheets would also pass.
  ASSERT_GT(reference.size(), 1000u);

  test::PrintCommandStub stub(test::PrintCommandStub::Fault::None);
  rt::Settings settings;
  settings.printCommand = stub.command();
  // The same keys and right answers as in the run to the file, so both printers should receive the
  // same bytes.
  QuizRun toCommand(keys, firstRight(7), settings);
  std::optional<int> ends;
  std::string received;
  // Both values are copied at the prompt, so bytes or an end of input that came later would not
  // count.
  toCommand.display().when(prompt, 1, [&] {
    ends = stub.ends();
    received = stub.received();
  });
  toCommand.run(block);
  ASSERT_TRUE(ends.has_value()) << test::dump(toCommand.screen());
  EXPECT_EQ(*ends, 1) << "the print command still waits for the end of the sheet";
  EXPECT_EQ(received, reference);
}

// ---- through a print command that fails

using Fault = test::PrintCommandStub::Fault;

class ResultSheetThroughAFailingCommand : public ::testing::TestWithParam<test::PrintCommandCase> {};

// The command fails on its first run: the printer screen, the queue mended
// meanwhile, a key; then the command gets the whole sheet once and SCORE
// goes back to MAIN as after a good printout.
TEST_P(ResultSheetThroughAFailingCommand, ShowsThePrinterScreenThenTheCommandGetsTheSheetOnce) {
  const test::PrintCommandCase& c = GetParam();
  // Printed to a file with no command involved, this is the sheet the mended command has to
  // receive.
  const std::string reference = printedSheet(quizBlock(1), 7);
  test::PrintCommandStub stub(c.fault);
  rt::Settings settings;
  stub.use(settings);
  // The last space answers the printer screen, which a good printout would not show.
  QuizRun run(test::KeyScript().space().space().type("Y").space(), firstRight(7), settings);
  std::optional<rt::Screen> errorScreen;
  // The screen is copied because the run goes on to draw over it. The command is mended in the
  // same step, before the space makes SCORE try again.
  run.display().when(c.line18, 1, [&] {
    errorScreen = run.screen();
    stub.fix();
  });
  run.run(quizBlock(1));
  // Without this stop, the next line would dereference an empty optional if the printer screen
  // never appeared.
  ASSERT_TRUE(errorScreen);
  test::expectPrinterScreen(*errorScreen, c);
  // Equality also rules out a second copy, or a piece of the first attempt left in front of the
  // sheet.
  EXPECT_EQ(stub.received(), reference);
  // A missing command cannot start, so only the good run is counted. With the other faults the
  // failed run counts too.
  EXPECT_EQ(stub.runs(), c.fault == Fault::Missing ? 1 : 2);
  ASSERT_TRUE(run.exit.has_value());
  EXPECT_EQ(run.exit->kind, rt::ProgramExit::Kind::Chain);
  EXPECT_EQ(run.exit->dosName, "MAIN.COM");
}

INSTANTIATE_TEST_SUITE_P(Commands, ResultSheetThroughAFailingCommand,
                         ::testing::ValuesIn(test::printCommandCases(
                             "C H E C K  P R I N T E R  O R   R E S T A R T  P R O G R A M  &  S E L E C T ",
                             "ONCE YOU CORRECT PRINTER ERROR, PRESS THE SPACE BAR TO CONTINUE.",
                             "T U R N  O N  P R I N T E R  O R  R E S T A R T  P R O G R A M  &  S E L E C T",
                             "ONCE YOU TURN THE PRINTER ON, PRESS THE SPACE BAR TO CONTINUE.")),
                         test::caseName);

}  // namespace
