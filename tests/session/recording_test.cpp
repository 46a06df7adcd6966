// Recording of the scores that SCORE hands back.
#include <gtest/gtest.h>

#include "main_fixture.h"
#include "records.h"
#include "text.h"

namespace {

using fixture::trainee;
using valdor::TraineeRecord;

class RecordingTest : public MainTest {};

TEST_F(RecordingTest, ScoreGoesIntoTheFieldOfItsLesson) {
  const struct {
    float lesson;
    float score;
    int offset;
    const char* stored;
  } cases[] = {
      {3, 70, 48 + 6, " 70"}, {1, 100, 48, "100"}, {10, 6, 48 + 27, " 6 "}, {11, 100, 45, "100"}, {11, 0, 45, " 0 "},
  };
  for (const auto& c : cases) {
    fixture::Trainee t = trainee("ANN LEE", 'W', {" 90", " 85", " 40"}, " 50");
    t.filler = 'F';
    writeTrainees({trainee("BOB"), t, trainee("ann lee")});
    std::string expected = trainees();
    expected.replace(79 + c.offset, 3, c.stored);
    start(rt::KeyScript(), returnBlock(valdor::kGraded, c.lesson, c.score, "ann lee"));
    EXPECT_TRUE(wasShownAt(13, 14, "PLEASE WAIT WHILE UPDATING THE TRAINING RECORDS."));
    expectAt(4, 25, "***  COURSE OPTIONS  ***");
    EXPECT_EQ(trainees(), expected) << c.lesson << " " << c.score;
    EXPECT_EQ(endBlock.gradedMode, valdor::kNoTest);
    EXPECT_EQ(endBlock.recordNumber, 2);
  }
}

TEST_F(RecordingTest, WaitingLineStaysForTheCountsAfterTheWrite) {
  writeTrainees({trainee("ANN LEE")});
  start(rt::KeyScript(), returnBlock(valdor::kGraded, 2, 90, "ANN LEE"));
  // 1232 counts before the search, 3000 after the write, nothing else.
  EXPECT_EQ(session->clock().now().count(), (1232LL + 3000) * 250);
  EXPECT_EQ(session->display().beeps(), 0);
}

TEST_F(RecordingTest, NothingIsRecordedOutsideTheLessonsAndTheFinalTest) {
  for (float lesson : {0.0f, 12.0f, 3.5f, -1.0f}) {
    writeTrainees({trainee("ANN LEE")});
    const std::string before = trainees();
    start(rt::KeyScript(), returnBlock(valdor::kGraded, lesson, 90, "ANN LEE"));
    EXPECT_FALSE(wasShownAt(13, 14, "PLEASE WAIT WHILE UPDATING THE TRAINING RECORDS.")) << lesson;
    expectAt(4, 25, "***  COURSE OPTIONS  ***");
    EXPECT_EQ(trainees(), before);
    EXPECT_EQ(session->clock().now().count(), 0) << lesson;
  }
}

TEST_F(RecordingTest, PracticeReturnRecordsNothingAndOpensNoTraineeFile) {
  // CONFIG3.DAT is absent: opening it would create it.
  start(rt::KeyScript(), returnBlock(valdor::kPractice, 3, 100, "ANN LEE"));
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_FALSE(dir.exists("CONFIG3.DAT"));
}

TEST_F(RecordingTest, TraineeNotOnFileLosesTheResult) {
  writeTrainees({trainee("BOB"), fixture::Trainee{}});
  const std::string before = trainees();
  start(rt::KeyScript(), returnBlock(valdor::kGraded, 5, 90, "ANN LEE"));
  EXPECT_TRUE(wasShownAt(13, 5, "THIS SESSION HAS `NOT' BEEN RECORDED.  PLEASE NOTIFY YOUR SUPERVISOR."));
  EXPECT_EQ(session->display().beeps(), 1);
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_EQ(trainees(), before);
}

// F1 at a start screen leads through the lesson plan to the course options
// before anybody signed in: the trainee name is empty. Nothing is found,
// and nothing written, for nobody: not in the first free slot, whose name
// is blank, nor in a slot in use whose name the supervisor blanked. The
// next newcomer gets the free slot as the configuration left it.
TEST_F(RecordingTest, NothingIsFoundOrRecordedForNobody) {
  fixture::Trainee blanked = trainee("");
  writeTrainees({fixture::Trainee{}, trainee("BOB"), blanked, fixture::Trainee{}});
  const std::string before = trainees();

  // Option 1: the not-found message, back to the options.
  start(rt::KeyScript{}.fn(1).space().type("1"));
  EXPECT_TRUE(wasShownAt(13, 10, "YOUR WEREN'T FOUND IN THE DATABASE.  PLEASE NOTIFY YOUR SUPERVISOR."));
  EXPECT_FALSE(wasShownAt(5, 5, "THIS SESSION WILL BE RECORDED FOR:"));
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_EQ(endBlock.traineeName, "");

  // Option 2 hands the final test to SCORE for nobody; the quiz of a lesson
  // handed back for nobody (from a session before) is not recorded either.
  dir.program("SCORE");
  const auto out = start(rt::KeyScript{}.fn(1).space().type("2").type("Y"));
  ASSERT_TRUE(out.exit) << screen();
  valdor::CommonBlock back = valdor::CommonBlock::fromBlock(*out.exit->block);
  EXPECT_EQ(back.traineeName, "");
  EXPECT_EQ(back.gradedMode, valdor::kGraded);
  for (const float lesson : {11.0f, 1.0f}) {
    back.lessonNumber = lesson;
    back.scorePercent = 100;
    start(rt::KeyScript{}, back);
    EXPECT_TRUE(wasShownAt(13, 5, "THIS SESSION HAS `NOT' BEEN RECORDED.  PLEASE NOTIFY YOUR SUPERVISOR.")) << lesson;
    expectAt(4, 25, "***  COURSE OPTIONS  ***");
    EXPECT_EQ(trainees(), before) << lesson;
  }

  // The next newcomer takes the first free slot with no grade in it.
  valdor::CommonBlock newcomer;
  newcomer.traineeName = "NEW TRAINEE";
  newcomer.driveSetupCode = "3";
  from(&valdor::MainProgram::AskToBeAdded, rt::KeyScript{}.type("Y").line("77").type("2Y").type("z"), newcomer);
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_EQ(traineeField(1, TraineeRecord::traineeName), rt::fit("NEW TRAINEE", 35));
  EXPECT_EQ(trainees().substr(45, 33), std::string(33, ' ')) << "no final grade, no lesson grade";
  EXPECT_EQ(trainees().substr(79), before.substr(79));
}

TEST_F(RecordingTest, UpdateLeavesTheJobClassAsTheBlockHasIt) {
  writeTrainees({trainee("ANN LEE", 'C')});
  valdor::CommonBlock b = returnBlock(valdor::kGraded, 1, 90, "ANN LEE");
  b.jobClass = "W";
  start(rt::KeyScript(), b);
  EXPECT_EQ(endBlock.jobClass, "W");
  EXPECT_EQ(traineeField(1, TraineeRecord::lessonGrades(1)), " 90");
}

TEST_F(RecordingTest, ReturnKeepsTheItemsSetBeforeTheTest) {
  for (float mode : {valdor::kGraded, valdor::kPractice}) {
    fixture::Trainee t = trainee("ANN LEE", 'M');
    t.id = "ID-77";
    writeTrainees({trainee("BOB"), t});
    valdor::CommonBlock b = returnBlock(mode, 4, 85, "Ann Lee");
    b.displayFlag = "GOOD";
    b.noPrinterFlag = "OK";
    b.jobClass = "C";
    b.printerType = "HLASER";
    b.printerStartCodes = rt::fit("027069", 32);
    b.emphasisOnCodes = rt::fit("027071", 32);
    b.emphasisOffCodes = rt::fit("027072", 32);
    b.codeField3 = rt::fit("003", 32);
    b.codeField4 = rt::fit("004", 32);
    start(rt::KeyScript(), b);
    expectAt(4, 25, "***  COURSE OPTIONS  ***");
    // Only the flag (back to 0 at the menu) and, after a search, the
    // record's number and identification change.
    valdor::CommonBlock expected = b;
    expected.gradedMode = valdor::kNoTest;
    if (mode == valdor::kGraded) {
      expected.recordNumber = 2;
      expected.traineeId = rt::fit("ID-77", 9);
    }
    EXPECT_EQ(endBlock, expected) << mode;
  }
}

TEST_F(RecordingTest, RecordedGradesDecideTheNextCourseStep) {
  writeTrainees({trainee("ANN LEE", 'W', {" 90", " 90"})});
  // A failed lesson 3 is started again.
  auto out = start(rt::KeyScript().type("1").type("Y").space().space(),
                   returnBlock(valdor::kGraded, 3, 70, "ANN LEE"));
  ASSERT_TRUE(out.exit.has_value()) << screen();
  EXPECT_EQ(out.exit->dosName, "LESSON3.COM");
  // A final grade of 100 certifies.
  out = start(rt::KeyScript().type("1").type("Y"), returnBlock(valdor::kGraded, 11, 100, "ANN LEE"));
  expectAt(4, 9, "***   YOU HAVE ALREADY BEEN CERTIFIED FOR THIS COURSE.   ***");
  expectAt(7, 15, "YOUR FINAL GRADE WAS 100%.");
}

}  // namespace
