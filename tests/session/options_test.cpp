// The course options menu, quitting, the course for certification and the
// final test.
#include <gtest/gtest.h>

#include "main_fixture.h"
#include "records.h"

namespace {

using test::trainee;
using valdor::MainProgram;

class OptionsTest : public MainTest {
 protected:
  // MAIN as a practice lesson hands it back: straight to the menu.
  test::Outcome back(test::KeyScript keys, const std::string& name = "ANN LEE", const std::string& drive = "3") {
    // Lesson 4 with a score of 60 in practice mode. The run begins at the program's start, so the
    // way from a return to the menu is exercised as well.
    valdor::CommonBlock b = returnBlock(valdor::kPractice, 4, 60, name);
    b.driveSetupCode = drive;
    return start(std::move(keys), b);
  }
};

TEST_F(OptionsTest, MenuScreen) {
  back(test::KeyScript());
  EXPECT_EQ(session->screen().at(2, 2).ch, 0xDA);
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  expectAt(5, 25, std::string(24, '-') + " ");
  expectAt(6, 10, "1.  Begin (or continue) the entire course for certification?");
  expectAt(8, 10, "2.  Take a comprehensive Pretest and skip the lessons?");
  expectAt(10, 10, "3.  Take a specific lesson for practice only?");
  expectAt(12, 10, "4.  Quit this session and return to the main menu?");
  expectAt(13, 8, std::string(63, '-') + " ");
  expectAt(14, 9, "NOTE:  Each Lesson takes approximately 45 minutes to complete.");
  expectAt(16, 12, "Please enter the number of your choice to continue.");
  expectAt(18, 8, "Press `F1' to display the Course Outline or `F2' to print it out.");
  expectAt(19, 31, std::string(11, '-') + " ");
  expectAt(20, 33, "CHOICE?");
  // The block came in with practice mode, so the menu itself must have reset it before a choice is
  // made.
  EXPECT_EQ(endBlock.gradedMode, valdor::kNoTest);
  EXPECT_EQ(session->screen().at(4, 25).fg, 3);
  EXPECT_EQ(session->screen().at(4, 25).bg, 0);
}

TEST_F(OptionsTest, WrongKeyNoticeBelowTheFrame) {
  back(test::KeyScript().type("5"));
  // The notice is gone again when the run ends, so it is looked for among the recorded frames. The
  // blank check after it covers 28 cells, two more than the text is long.
  EXPECT_TRUE(wasShown(23, 22, "INCORRECT INPUT, TRY AGAIN"));
  expectRowBlank(23, 22, 28);
  EXPECT_EQ(session->display().beeps(), 1);
  EXPECT_EQ(session->clock().now().count(), 4343LL * test::kCountMicros);
}

TEST_F(OptionsTest, TypeAheadBeforeTheMenuIsDiscardedButNotAfterAWrongKey) {
  // "4" typed ahead before the menu is drawn does not quit.
  auto out = back(test::KeyScript().ahead("4"));
  EXPECT_FALSE(out.exit.has_value());
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  // A digit typed during the notice's pause is taken at once.
  out = back(test::KeyScript().type("x").ahead("4").idle());
  // The 4 was taken from the typed-ahead keys after the notice, and the idle let the closing
  // screen's wait run out. Had the 4 been dropped, the run would have stayed at the menu.
  ASSERT_TRUE(out.exit.has_value());
  EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Start);
}

TEST_F(OptionsTest, QuitShowsTheClosingScreenAndStartsTheMenuProgram) {
  const auto out = back(test::KeyScript().type("4").idle());
  EXPECT_TRUE(wasShown(8, 12, "PLEASE PUT ANY MATERIALS USED DURING THIS SESSION"));
  EXPECT_TRUE(wasShown(10, 12, "        SAFELY AWAY FOR THE NEXT TIME."));
  ASSERT_TRUE(out.exit.has_value());
  EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Start);
  EXPECT_EQ(out.exit->dosName, "VLD");
  // Quitting starts the menu program anew and hands it no common block, unlike a chain to a lesson
  // or to SCORE.
  EXPECT_FALSE(out.exit->block.has_value());
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(session->screen().rowText(row), "") << row;  // cleared
  EXPECT_FALSE(dir.exists("CONFIG3.DAT"));             // never signed in, never opened
}

TEST_F(OptionsTest, GradedModeByOption) {
  // Option 1 looks the trainee up and returns to the menu when the name is missing, so the record
  // is needed for the run to stop inside the course with its mode still set.
  writeTrainees({trainee("ANN LEE", 'W', {" 90"})});
  back(test::KeyScript().type("1"));
  EXPECT_EQ(endBlock.gradedMode, valdor::kGraded);
  back(test::KeyScript().type("2"));
  EXPECT_EQ(endBlock.gradedMode, valdor::kGraded);
  back(test::KeyScript().type("3"));
  EXPECT_EQ(endBlock.gradedMode, valdor::kPractice);
}

// Option 1: where the course goes on, by the grades on file.
TEST_F(OptionsTest, CourseContinuesAtTheFirstLessonNotPassed) {
  // Grades are listed from lesson 1 on; 80 passes and 79 does not. Lessons that the job class does
  // not need are passed over even when empty: class C skips 2, 4, 5 and 6 and goes on at 7, class
  // M skips 4, 6 and 9 and goes on at 10, where 70 is too low. Class W stops at the first gap,
  // lesson 4 in the first two cases.
  const struct {
    char jobClass;
    std::vector<std::string> grades;
    std::string chainedTo;
  } cases[] = {
      {'W', {"100", " 80", "999", ""}, "LESSON4.COM"},
      {'W', {"100", " 80", "999", " 79"}, "LESSON4.COM"},
      {'W', {}, "LESSON1.COM"},
      {'C', {" 90", "", " 85"}, "LESSON7.COM"},
      {'M', {" 90", " 90", " 90", "", " 90", "", " 90", " 90", "", " 70"}, "LESSON10.COM"},
  };
  for (const auto& c : cases) {
    // BOB takes the first slot, so the record number expected below is 2. The block's name is in
    // small letters and still has to match the record in capitals.
    writeTrainees({trainee("BOB"), trainee("ANN LEE", c.jobClass, c.grades)});
    const auto out = back(test::KeyScript().type("1").type("y").space(), "ann lee");
    EXPECT_TRUE(wasShown(13, 14, "PLEASE WAIT WHILE CHECKING YOUR TRAINING RECORDS."));
    EXPECT_TRUE(wasShown(5, 5, "THIS SESSION WILL BE RECORDED FOR:  ann lee"));
    EXPECT_TRUE(wasShown(8, 15, "IS THIS CORRECT?  Y = Yes  N = No"));
    ASSERT_TRUE(out.exit.has_value()) << c.chainedTo << "\n" << screen();
    EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Chain);
    EXPECT_EQ(out.exit->dosName, c.chainedTo);
    const auto block = valdor::CommonBlock::fromBlock(*out.exit->block);
    EXPECT_EQ(block.gradedMode, valdor::kGraded);
    EXPECT_EQ(block.recordNumber, 2);
    // The block went in with class W, so a C or M here must have come from the trainee's record.
    EXPECT_EQ(block.jobClass, std::string(1, c.jobClass));
  }
}

TEST_F(OptionsTest, CourseConfirmationAnswers) {
  writeTrainees({trainee("ANN LEE", 'W', {" 90"})});
  back(test::KeyScript().type("1").type("?"));
  EXPECT_TRUE(wasShown(16, 20, "INCORRECT ENTRY, TRY AGAIN"));
  expectRowBlank(16, 20, 27);
  back(test::KeyScript().type("1").type("n"));
  expectAt(6, 16, "What is your full name, including middle initial?");
  // After an N the name is asked for again, but the choice of the graded course is kept for
  // whoever signs in next.
  EXPECT_EQ(endBlock.gradedMode, valdor::kGraded);
}

TEST_F(OptionsTest, TraineeNotOnFileCannotContinue) {
  writeTrainees({trainee("BOB")});
  back(test::KeyScript().type("1"));
  EXPECT_TRUE(wasShown(13, 10, "YOUR WEREN'T FOUND IN THE DATABASE.  PLEASE NOTIFY YOUR SUPERVISOR."));
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
}

TEST_F(OptionsTest, CertifiedTraineeIsToldSoWhateverHisLessons) {
  // No lesson grade is on file, yet the final grade of 80 alone makes the trainee certified, so
  // that check has to come before the search for the next lesson.
  writeTrainees({trainee("ANN LEE", 'W', {}, " 80")});
  back(test::KeyScript().type("1").type("Y").type("x"));
  expectAt(4, 9, "***   YOU HAVE ALREADY BEEN CERTIFIED FOR THIS COURSE.   ***");
  // The grade is printed in its three-character form, which gives two blanks before 80.
  expectAt(7, 15, "YOUR FINAL GRADE WAS  80%.");
  expectAt(9, 5, "YOU MAY CHOOSE OPTION `3' FROM THE MAIN MENU TO REVIEW LESSON MATERIAL.");
  expectAt(11, 3, "HOWEVER, YOU CANNOT RE-TAKE ANY SESSIONS FOR INCLUSION INTO YOUR DATA FILE.");
  expectAt(17, 22, "PRESS THE SPACE BAR TO CONTINUE");
  EXPECT_EQ(session->display().beeps(), 2);
  back(test::KeyScript().type("1").type("Y").space());
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
}

TEST_F(OptionsTest, AllLessonsPassedLeadsToTheFinalTest) {
  // These final grades, 60, none and 79, all fall short of certification, so the final test is
  // still open.
  for (const char* finalGrade : {" 60", "", " 79"}) {
    // Class C has its lessons 1, 3, 7, 8 and 10 passed. The empty grades belong to lessons it does
    // not need and must not hold the trainee back.
    test::Trainee t = trainee("ANN LEE", 'C', {" 90", "", " 90", "", "", "", " 90", " 80", "", "100"}, finalGrade);
    writeTrainees({t});
    // The first Y confirms the name for the course, the second one confirms it on the final test
    // screen.
    const auto out = back(test::KeyScript().type("1").type("Y").type("Y"));
    EXPECT_TRUE(wasShown(4, 15, "***   FINAL TEST FOR CERTIFICATION   ***")) << '"' << finalGrade << '"';
    ASSERT_TRUE(out.exit.has_value()) << screen();
    EXPECT_EQ(out.exit->dosName, "SCORE.COM");
    const auto block = valdor::CommonBlock::fromBlock(*out.exit->block);
    EXPECT_EQ(block.lessonNumber, valdor::kFinalTest);
    EXPECT_EQ(block.gradedMode, valdor::kGraded);
    EXPECT_EQ(block.jobClass, "C");
  }
}

TEST_F(OptionsTest, FinalTestScreenAndAnswers) {
  writeTrainees({trainee("ANN LEE", 'W', {}, "100")});
  back(test::KeyScript().type("2").type("k"));
  expectAt(4, 15, "***   FINAL TEST FOR CERTIFICATION   ***");
  // Six blanks and 28 dashes put the rule under the words of the title and leave its stars without
  // one.
  expectAt(5, 15, "      " + std::string(28, '-') + " ");
  expectAt(8, 7, "THIS TEST WILL BE RECORDED FOR:  ANN LEE");
  expectAt(11, 17, "IS THIS CORRECT?  Y = Yes  N = No");
  EXPECT_TRUE(wasShown(16, 20, "INCORRECT ENTRY, TRY AGAIN"));
  expectRowBlank(16, 20, 27);
  back(test::KeyScript().type("2").type("N"));
  expectAt(6, 16, "What is your full name, including middle initial?");
}

TEST_F(OptionsTest, FinalTestChainsByTheDriveCode) {
  // Codes 3 and 1 chain to SCORE without a drive name. Code 2 names drive B, and so does anything
  // else, including an empty code and a blank.
  const struct {
    const char* drive;
    const char* name;
  } cases[] = {{"3", "SCORE.COM"}, {"1", "SCORE.COM"}, {"2", "B:SCORE.COM"},
               {"", "B:SCORE.COM"},  {"4", "B:SCORE.COM"}, {" ", "B:SCORE.COM"}};
  for (const auto& c : cases) {
    // A certified trainee may take the final test again through option 2.
    writeTrainees({trainee("ANN LEE", 'W', {}, "100")});
    // The space answers the disk request. Code 3 shows no request and chains without needing that
    // key.
    const auto out = back(test::KeyScript().type("2").type("y").space(), "ANN LEE", c.drive);
    ASSERT_TRUE(out.exit.has_value()) << c.drive << "\n" << screen();
    EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Chain);
    EXPECT_EQ(out.exit->dosName, c.name) << '"' << c.drive << '"';
    EXPECT_EQ(valdor::CommonBlock::fromBlock(*out.exit->block).lessonNumber, valdor::kFinalTest);
  }
}

}  // namespace
