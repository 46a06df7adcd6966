// The objective screen of each lesson, the company specifications before
// lesson 3, the disk prompt for each drive set-up code and the chain to
// the lesson program. The lessons are reached through the practice choice.
#include <gtest/gtest.h>

#include "installation_fixture.h"
#include "main_program.h"
#include "records.h"
#include "case_names.h"

namespace {

using test::blank;
using test::Installation;

// From the course options of a return to lesson n's objective screen.
test::KeyScript toObjective(int n) { return test::KeyScript{}.type("3").line(std::to_string(n)); }

// One lesson's expected objective screen: the heading on row 6, the objective text from row 12 on,
// then the prompt. The prompt row is listed apart because the line count does not settle it:
// lessons 4 and 7 both have five lines, with prompts on rows 19 and 18.
struct ObjectiveCase {
  int lesson;
  std::string heading;
  int column;
  int lines;
  int promptRow;
};

class ObjectiveScreen : public ::testing::TestWithParam<ObjectiveCase> {};

TEST_P(ObjectiveScreen, HeadingObjectiveAndPromptAtTheirPlaces) {
  const ObjectiveCase& c = GetParam();
  test::ScratchDir dir;
  Installation inst;
  inst.write(dir);
  test::Session s(toObjective(c.lesson));
  s.run(valdor::RunMain, returnBlock(inst, valdor::kPractice, "W"));
  const auto& scr = s.screen();
  const int len = static_cast<int>(c.heading.size());
  ASSERT_EQ(scr.text(6, c.column, len), c.heading) << s.dump();
  // The two blank checks cover the rest of row 6 between columns 3 and 77. For lesson 5 the
  // heading is 29 long and starts at column 26, so columns 3 to 25 and 55 to 77 must be empty.
  EXPECT_TRUE(blank(scr, 6, 3, c.column - 3));
  EXPECT_TRUE(blank(scr, 6, c.column + len, 78 - c.column - len));
  EXPECT_EQ(scr.text(7, c.column, len + 1), std::string(len, '-') + " ");
  EXPECT_EQ(scr.text(9, 35, 9), "OBJECTIVE");
  EXPECT_EQ(scr.text(10, 35, 10), "--------- ");
  // Objective lines start at column 17 and are at most 52 wide, so they end by column 68 and
  // columns 69 to 77 stay blank.
  for (int row = 12; row < 12 + c.lines; ++row) {
    EXPECT_FALSE(blank(scr, row, 17, 1)) << "objective line at row " << row;
    EXPECT_TRUE(blank(scr, row, 3, 14));
    EXPECT_TRUE(blank(scr, row, 17 + 52, 78 - 17 - 52)) << "row " << row << " is longer than 52";
  }
  // No objective line may follow the expected ones. For lesson 5, rows 12 to 14 hold text and rows
  // 15 to 17 must be empty up to the prompt on row 18.
  for (int row = 12 + c.lines; row < c.promptRow; ++row) EXPECT_TRUE(blank(scr, row, 3, 75)) << row;
  EXPECT_EQ(scr.text(c.promptRow, 23, 31), "PRESS THE SPACE BAR TO CONTINUE");
  EXPECT_EQ(scr.text(2, 2, 1), "\xDA");
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, ObjectiveScreen,
    ::testing::Values(
        ObjectiveCase{1, "LESSON 1:  HISTORICAL PERSPECTIVES AND BASIC REQUIREMENTS", 12, 5, 19},
        ObjectiveCase{2, "LESSON 2:  AN OVERVIEW OF BASIC CHEMISTRY", 23, 5, 19},
        ObjectiveCase{3, "LESSON 3:  CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS", 18, 5, 19},
        ObjectiveCase{4, "LESSON 4:  INCOMPATIBLE CHEMICALS", 23, 5, 19},
        ObjectiveCase{5, "LESSON 5:  MOVING AND STORAGE", 26, 3, 18},
        ObjectiveCase{6, "LESSON 6:  MIXING AND HANDLING", 26, 4, 18},
        ObjectiveCase{7, "LESSON 7:  LABELING AND HAZARD CLASSIFICATIONS", 17, 5, 18},
        ObjectiveCase{8, "LESSON 8:  MATERIAL SAFETY DATA SHEETS", 23, 3, 18},
        ObjectiveCase{9, "LESSON 9:  SAFETY CLOTHING AND EQUIPMENT", 21, 4, 18},
        ObjectiveCase{10, "LESSON 10:  EMERGENCY PROCEDURES", 25, 4, 18}),
    test::namedBy([](const ObjectiveCase& c) { return "lesson " + std::to_string(c.lesson); }));

TEST(LessonThree, ShowsTheCompanySpecificationsAfterItsObjective) {
  test::ScratchDir dir;
  Installation inst;
  inst.chemicals[2] = "";
  inst.write(dir);
  // A key other than the space bar leaves the objective screen as it is.
  test::Session s(toObjective(3).type("x").space());
  s.run(valdor::RunMain, returnBlock(inst, valdor::kPractice, "W"));
  const auto& scr = s.screen();
  EXPECT_EQ(scr.rowText(2), "                          COMPANY SPECIFICATIONS") << s.dump();
  EXPECT_EQ(scr.rowText(3), "                          ----------------------");
  // The 77 cells are 9 blanks, 60 underscores and 8 blanks, which puts the top rule at columns 10
  // to 69. The side bars checked below stand just outside it, at columns 9 and 70.
  EXPECT_EQ(scr.text(5, 1, 77), std::string(9, ' ') + std::string(60, '_') + std::string(8, ' '));
  for (int row = 6; row <= 21; ++row) {
    EXPECT_EQ(scr.text(row, 9, 1), "\xB3") << row;
    EXPECT_EQ(scr.text(row, 70, 1), "\xB3") << row;
  }
  EXPECT_EQ(scr.text(7, 20, 41), "THE FOLLOWING ARE THE FIVE MOST HAZARDOUS");
  EXPECT_EQ(scr.text(9, 20, 38), "  CHEMICALS AT YOUR BUSINESS LOCATION:");
  EXPECT_EQ(scr.text(10, 20, 38), "  " + std::string(36, '-'));
  // The list uses every second row from 12 to 20. A line is 34 cells: 4 for the number, its point
  // and two blanks, and 30 for the padded name.
  EXPECT_EQ(scr.text(12, 25, 34), "1.  " + rt::fit("SULFURIC ACID", 30));
  EXPECT_EQ(scr.text(14, 25, 34), "2.  " + rt::fit("SODIUM HYDROXIDE", 30));
  EXPECT_EQ(scr.text(16, 25, 34), "3.  " + std::string(30, ' ')) << "an empty chemical shows its number";
  EXPECT_EQ(scr.text(18, 25, 34), "4.  " + rt::fit("ACETONE", 30));
  EXPECT_EQ(scr.text(20, 25, 34), "5.  " + rt::fit("HYDROGEN PEROXIDE", 30));
  EXPECT_EQ(scr.text(21, 10, 60), std::string(60, '_'));
  EXPECT_EQ(scr.rowText(23), "                   **  PRESS THE SPACE BAR TO CONTINUE  **");
}

TEST(LessonThree, ThroughTheCourseAlsoShowsTheCompanySpecifications) {
  test::ScratchDir dir;
  dir.program("LESSON3");
  Installation inst;
  inst.write(dir);
  // The returning trainee has passed lessons 1 and 2: option 1 leads to lesson 3.
  test::Trainee returning;
  returning.status = "!";
  returning.name = "JOHN Q PUBLIC";
  returning.grades[0] = " 90";
  returning.grades[1] = " 85";
  test::writeTrainees(dir, {returning});
  // The block comes back in practice mode, so the graded mode found in the chained block at the
  // end must have been set by option 1.
  const auto block = returnBlock(inst, valdor::kPractice, "W");

  // Option 1, Y to confirm the name, and the space bar on the objective screen. These keys stop
  // the first run at the company specifications; the second run repeats them with one more space
  // bar.
  test::KeyScript keys = test::KeyScript{}.type("1").type("Y").space();
  {
    test::Session s(keys);
    s.run(valdor::RunMain, block);
    EXPECT_EQ(s.screen().rowText(2), "                          COMPANY SPECIFICATIONS") << s.dump();
    EXPECT_EQ(s.text(12, 25, 17), "1.  SULFURIC ACID");
  }
  test::Session s(keys.space());
  const auto out = s.run(valdor::RunMain, block);
  ASSERT_TRUE(out.exit) << s.dump();
  EXPECT_EQ(out.exit->dosName, "LESSON3.COM");
  const auto cb = valdor::CommonBlock::fromBlock(*out.exit->block);
  EXPECT_EQ(cb.lessonNumber, 3.0f);
  EXPECT_EQ(cb.gradedMode, valdor::kGraded);
}

// A key typed ahead before a prompt is written does not answer it.
struct TypeAheadCase {
  std::string screen;
  test::KeyScript keys;  // from the course options, ending in a space typed ahead
  int row, col;
  std::string stillShown;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypeAheadCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TypeAheadCase& c, std::ostream* os) { *os << c.screen; }

class TypeAheadAtHandOver : public ::testing::TestWithParam<TypeAheadCase> {};

// The script's last key is a space typed ahead. If the program drops it, the wait finds no key,
// the script runs out and the prompt is still there.
TEST_P(TypeAheadAtHandOver, IsDiscardedBeforeTheSpaceBarWait) {
  const TypeAheadCase& c = GetParam();
  test::ScratchDir dir;
  dir.program("LESSON1");
  Installation inst;
  inst.driveSetupCode = "1";
  inst.write(dir);
  test::Session s(c.keys);
  const auto out = s.run(valdor::RunMain, returnBlock(inst, valdor::kPractice, "W"));
  EXPECT_TRUE(out.scriptExhausted) << c.screen << ": the space typed ahead went through";
  // For the objective screen this is the check that tells: a space that got through would lead to
  // the disk request, where the script runs out just the same.
  EXPECT_EQ(s.text(c.row, c.col, static_cast<int>(c.stillShown.size())), c.stillShown) << s.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TypeAheadAtHandOver,
    ::testing::Values(TypeAheadCase{"objective", toObjective(1).ahead(" "), 19, 23, "PRESS THE SPACE BAR TO CONTINUE"},
                      TypeAheadCase{"disk request", toObjective(1).space().ahead(" "), 17, 19,
                                    "PRESS THE SPACE BAR WHEN READY."}),
    test::namedBy([](const TypeAheadCase& c) { return c.screen; }));

// An empty diskLine with asksForSpace set means that row 10 must be blank while the prompt on row
// 17 still appears. The target includes the drive where one is named, as in B:LESSON5.COM.
struct HandOver {
  std::string code;
  int lesson;
  std::string diskLine;  // row 10, column 18, on the first frame
  bool asksForSpace;
  std::string target;
};

class DiskPrompt : public ::testing::TestWithParam<HandOver> {};

// Runs the same path twice. The first script stops at the disk request so that its text can be
// read; the second passes through it, with an x before the space to show that another key does not
// answer. With code 3 there is no request and both runs go straight to the chain.
TEST_P(DiskPrompt, AsksForTheDiskThenChainsToTheLesson) {
  const HandOver& h = GetParam();
  test::ScratchDir dir;
  dir.program("LESSON" + std::to_string(h.lesson));
  Installation inst;
  inst.driveSetupCode = h.code;
  inst.write(dir);
  const auto block = returnBlock(inst, valdor::kPractice, "W");

  // Up to the disk request (for code "3" up to the chain).
  test::KeyScript keys = toObjective(h.lesson).space();
  // Lesson 3 has the company specifications between its objective and the hand-over, and they need
  // a space bar of their own.
  if (h.lesson == 3) keys.space();
  {
    test::Session s(keys);
    const auto out = s.run(valdor::RunMain, block);
    const auto& scr = s.screen();
    if (h.asksForSpace) {
      ASSERT_TRUE(out.scriptExhausted) << s.dump();
      // The comparison starts at column 3, so 15 blanks put the disk line at column 18. Padding to
      // 75 also requires the rest of the row to be empty.
      EXPECT_EQ(scr.text(10, 3, 75), rt::fit(std::string(15, ' ') + h.diskLine, 75));
      EXPECT_EQ(scr.text(17, 19, 31), "PRESS THE SPACE BAR WHEN READY.");
      EXPECT_EQ(scr.text(18, 19, 32), std::string(31, '-') + " ");
      EXPECT_EQ(scr.text(2, 2, 1), "\xDA") << "on the frame drawn before the prompt";
      EXPECT_TRUE(blank(scr, 6, 3, 75)) << "the objective screen is gone";
    }
  }
  // Through the request to the chain.
  if (h.asksForSpace) keys.type("x").space();
  test::Session s(keys);
  s.display().record(true);
  const auto out = s.run(valdor::RunMain, block);
  ASSERT_TRUE(out.exit) << s.dump();
  EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Chain);
  EXPECT_EQ(out.exit->dosName, h.target);
  const auto cb = valdor::CommonBlock::fromBlock(*out.exit->block);
  EXPECT_EQ(cb.lessonNumber, static_cast<float>(h.lesson));
  EXPECT_EQ(cb.gradedMode, valdor::kPractice);
  const auto& scr = s.screen();
  EXPECT_EQ(scr.text(10, 16, 39), "PLEASE WAIT UNTIL YOUR CHOICE IS READY.");
  EXPECT_EQ(scr.text(2, 2, 1), "\xDA");
  EXPECT_TRUE(blank(scr, 17, 3, 75)) << "only the wait text stands in the frame";
  // The objective's space bar is the last key; the wait is a pause of 3857.
  const std::string last = s.display().shown().back();
  EXPECT_NE(last.find("PLEASE WAIT UNTIL YOUR CHOICE IS READY."), std::string::npos);
}

// Code 1 swaps the disk and chains without a drive name, code 2 uses drive B and code 3 asks for
// nothing. An empty code or 4 still asks for the space bar, without a disk line, and chains to
// drive B. Lesson 3 is paired with code 3 so that its extra screen is covered too.
INSTANTIATE_TEST_SUITE_P(
    Codes, DiskPrompt,
    ::testing::Values(HandOver{"1", 1, "Remove your VLD DISK, insert your LESSON DISK A.", true, "LESSON1.COM"},
                      HandOver{"1", 4, "Remove your VLD DISK, insert your LESSON DISK B.", true, "LESSON4.COM"},
                      HandOver{"2", 5, "Make sure your LESSON DISK C is in Drive B.", true, "B:LESSON5.COM"},
                      HandOver{"2", 8, "Make sure your LESSON DISK D is in Drive B.", true, "B:LESSON8.COM"},
                      HandOver{"1", 9, "Remove your VLD DISK, insert your LESSON DISK E.", true, "LESSON9.COM"},
                      HandOver{"3", 5, "", false, "LESSON5.COM"},
                      HandOver{"3", 3, "", false, "LESSON3.COM"},
                      HandOver{"", 10, "", true, "B:LESSON10.COM"},
                      HandOver{"4", 2, "", true, "B:LESSON2.COM"}),
    test::namedBy([](const HandOver& c) {
      return (c.code.empty() ? std::string("no code") : "code " + c.code) + " lesson " + std::to_string(c.lesson);
    }));

struct FinalTestCase {
  std::string code;
  std::string diskLine;
};

class FinalTestDisk : public ::testing::TestWithParam<FinalTestCase> {};

// Option 2 and Y lead to the disk request for the final test, which uses the same rows as the one
// for a lesson. The script ends there, so the test needs no SCORE program in the directory.
TEST_P(FinalTestDisk, AsksForTheScoreDisk) {
  test::ScratchDir dir;
  Installation inst;
  inst.driveSetupCode = GetParam().code;
  inst.write(dir);
  test::Session s(test::KeyScript{}.type("2").type("Y"));
  s.run(valdor::RunMain, returnBlock(inst, valdor::kPractice, "W"));
  EXPECT_EQ(s.screen().text(10, 3, 75), rt::fit(std::string(15, ' ') + GetParam().diskLine, 75)) << s.dump();
  EXPECT_EQ(s.text(17, 19, 31), "PRESS THE SPACE BAR WHEN READY.");
}

INSTANTIATE_TEST_SUITE_P(Codes, FinalTestDisk,
                         ::testing::Values(FinalTestCase{"1", "Remove your VLD DISK, insert your SCORE DISK."},
                                           FinalTestCase{"2", "Make sure your SCORE DISK is in Drive B."},
                                           FinalTestCase{"", ""}),
    test::namedBy([](const FinalTestCase& c) { return c.code.empty() ? std::string("no code") : "code " + c.code; }));

TEST(DiskPromptWait, HardDiskShowsTheWaitTextOnTheObjectivesFrameForItsPause) {
  test::ScratchDir dir;
  dir.program("LESSON5");
  Installation inst;
  inst.write(dir);
  test::Session s(toObjective(5).space());
  const auto out = s.run(valdor::RunMain, returnBlock(inst, valdor::kPractice, "W"));
  ASSERT_TRUE(out.exit);
  // Keys are answered at once and add no time, so the clock shows nothing but the pause before the
  // chain.
  EXPECT_EQ(s.clock().now(), std::chrono::microseconds(3857 * test::kCountMicros));
}

// No LESSON6 program is put into the directory, so the chain finds no file. The program then waits
// on the error screen, which is why the script runs out.
TEST(LessonProgram, MissingProgramShowsTheFileNotFoundScreen) {
  test::ScratchDir dir;
  Installation inst;
  inst.write(dir);
  test::Session s(toObjective(6).space());
  const auto out = s.run(valdor::RunMain, returnBlock(inst, valdor::kPractice, "W"));
  EXPECT_TRUE(out.scriptExhausted);
  EXPECT_EQ(s.text(16, 24, 25), "F I L E  N O T  F O U N D") << s.dump();
}

TEST(LessonProgram, FunctionKeysOnTheObjectiveAbandonTheHandOver) {
  test::ScratchDir dir;
  // The program file is there, so a hand-over that was not abandoned could chain and would set the
  // exit.
  dir.program("LESSON4");
  Installation inst;
  inst.driveSetupCode = "1";
  inst.write(dir);
  // F1 on the objective screen, then back to the options and practice 4
  // with F2 at the disk request: no chain, the options once more.
  test::KeyScript keys = toObjective(4).fn(1).space();
  keys.type("3").line("4").space().fn(2);
  test::Session s(keys);
  const auto out = s.run(valdor::RunMain, returnBlock(inst, valdor::kPractice, "W"));
  EXPECT_FALSE(out.exit);
  EXPECT_EQ(s.text(4, 25, 24), "***  COURSE OPTIONS  ***") << s.dump();
}

}  // namespace
