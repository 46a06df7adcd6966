// Recording of the scores that SCORE hands back.
#include <algorithm>

#include <gtest/gtest.h>

#include "main_fixture.h"
#include "main_sessions.h"
#include "records.h"
#include "text.h"

namespace {

using test::trainee;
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
    test::Trainee t = trainee("ANN LEE", 'W', {" 90", " 85", " 40"}, " 50");
    t.filler = 'F';
    writeTrainees({trainee("BOB"), t, trainee("ann lee")});
    std::string expected = trainees();
    expected.replace(79 + c.offset, 3, c.stored);
    start(test::KeyScript(), returnBlock(valdor::kGraded, c.lesson, c.score, "ann lee"));
    EXPECT_TRUE(wasShown(13, 14, "PLEASE WAIT WHILE UPDATING THE TRAINING RECORDS."));
    expectAt(4, 25, "***  COURSE OPTIONS  ***");
    EXPECT_EQ(trainees(), expected) << c.lesson << " " << c.score;
    EXPECT_EQ(endBlock.gradedMode, valdor::kNoTest);
    EXPECT_EQ(endBlock.recordNumber, 2);
  }
}

TEST_F(RecordingTest, WaitingLineStaysForTheCountsAfterTheWrite) {
  writeTrainees({trainee("ANN LEE")});
  start(test::KeyScript(), returnBlock(valdor::kGraded, 2, 90, "ANN LEE"));
  // 1232 counts before the search, 3000 after the write, nothing else.
  EXPECT_EQ(session->clock().now().count(), (1232LL + 3000) * test::kCountMicros);
  EXPECT_EQ(session->display().beeps(), 0);
}

TEST_F(RecordingTest, NothingIsRecordedOutsideTheLessonsAndTheFinalTest) {
  for (float lesson : {0.0f, 12.0f, 3.5f, -1.0f}) {
    writeTrainees({trainee("ANN LEE")});
    const std::string before = trainees();
    start(test::KeyScript(), returnBlock(valdor::kGraded, lesson, 90, "ANN LEE"));
    EXPECT_FALSE(wasShown(13, 14, "PLEASE WAIT WHILE UPDATING THE TRAINING RECORDS.")) << lesson;
    expectAt(4, 25, "***  COURSE OPTIONS  ***");
    EXPECT_EQ(trainees(), before);
    EXPECT_EQ(session->clock().now().count(), 0) << lesson;
  }
}

TEST_F(RecordingTest, PracticeReturnRecordsNothingAndOpensNoTraineeFile) {
  // CONFIG3.DAT is absent: opening it would create it.
  start(test::KeyScript(), returnBlock(valdor::kPractice, 3, 100, "ANN LEE"));
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_FALSE(dir.exists("CONFIG3.DAT"));
}

TEST_F(RecordingTest, TraineeNotOnFileLosesTheResult) {
  writeTrainees({trainee("BOB"), test::Trainee{}});
  const std::string before = trainees();
  start(test::KeyScript(), returnBlock(valdor::kGraded, 5, 90, "ANN LEE"));
  EXPECT_TRUE(wasShown(13, 5, "THIS SESSION HAS `NOT' BEEN RECORDED.  PLEASE NOTIFY YOUR SUPERVISOR."));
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
  test::Trainee blanked = trainee("");
  writeTrainees({test::Trainee{}, trainee("BOB"), blanked, test::Trainee{}});
  const std::string before = trainees();

  // Option 1: the not-found message, back to the options.
  start(test::KeyScript{}.fn(1).space().type("1"));
  EXPECT_TRUE(wasShown(13, 10, "YOUR WEREN'T FOUND IN THE DATABASE.  PLEASE NOTIFY YOUR SUPERVISOR."));
  EXPECT_FALSE(wasShown(5, 5, "THIS SESSION WILL BE RECORDED FOR:"));
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_EQ(endBlock.traineeName, "");

  // Option 2 hands the final test to SCORE for nobody; the quiz of a lesson
  // handed back for nobody (from a session before) is not recorded either.
  dir.program("SCORE");
  const auto out = start(test::KeyScript{}.fn(1).space().type("2").type("Y"));
  ASSERT_TRUE(out.exit) << screen();
  valdor::CommonBlock back = valdor::CommonBlock::fromBlock(*out.exit->block);
  EXPECT_EQ(back.traineeName, "");
  EXPECT_EQ(back.gradedMode, valdor::kGraded);
  for (const float lesson : {11.0f, 1.0f}) {
    back.lessonNumber = lesson;
    back.scorePercent = 100;
    start(test::KeyScript{}, back);
    EXPECT_TRUE(wasShown(13, 5, "THIS SESSION HAS `NOT' BEEN RECORDED.  PLEASE NOTIFY YOUR SUPERVISOR.")) << lesson;
    expectAt(4, 25, "***  COURSE OPTIONS  ***");
    EXPECT_EQ(trainees(), before) << lesson;
  }

  // The next newcomer takes the first free slot with no grade in it.
  valdor::CommonBlock newcomer;
  newcomer.traineeName = "NEW TRAINEE";
  newcomer.driveSetupCode = "3";
  from(&valdor::MainProgram::AskToBeAdded, test::KeyScript{}.type("Y").line("77").type("2Y").type("z"), newcomer);
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_EQ(traineeField(1, TraineeRecord::traineeName), rt::fit("NEW TRAINEE", 35));
  EXPECT_EQ(trainees().substr(45, 33), std::string(33, ' ')) << "no final grade, no lesson grade";
  EXPECT_EQ(trainees().substr(79), before.substr(79));
}

TEST_F(RecordingTest, UpdateLeavesTheJobClassAsTheBlockHasIt) {
  writeTrainees({trainee("ANN LEE", 'C')});
  valdor::CommonBlock b = returnBlock(valdor::kGraded, 1, 90, "ANN LEE");
  b.jobClass = "W";
  start(test::KeyScript(), b);
  EXPECT_EQ(endBlock.jobClass, "W");
  EXPECT_EQ(traineeField(1, TraineeRecord::lessonGrades(1)), " 90");
}

TEST_F(RecordingTest, ReturnKeepsTheItemsSetBeforeTheTest) {
  for (float mode : {valdor::kGraded, valdor::kPractice}) {
    test::Trainee t = trainee("ANN LEE", 'M');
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
    start(test::KeyScript(), b);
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
  auto out = start(test::KeyScript().type("1").type("Y").space().space(),
                   returnBlock(valdor::kGraded, 3, 70, "ANN LEE"));
  ASSERT_TRUE(out.exit.has_value()) << screen();
  EXPECT_EQ(out.exit->dosName, "LESSON3.COM");
  // A final grade of 100 certifies.
  out = start(test::KeyScript().type("1").type("Y"), returnBlock(valdor::kGraded, 11, 100, "ANN LEE"));
  expectAt(4, 9, "***   YOU HAVE ALREADY BEEN CERTIFIED FOR THIS COURSE.   ***");
  expectAt(7, 15, "YOUR FINAL GRADE WAS 100%.");
}

// The test display, and one key pressed half-way through the first pause
// during which `needle` stands on the screen.
class KeyDuringPause final : public rt::Display {
 public:
  KeyDuringPause(rt::VirtualClock& clock, test::KeyScript script, std::string needle, rt::Key key)
      : clock_(clock), inner_(clock, std::move(script)), needle_(std::move(needle)), key_(key) {}
  void present(const rt::Screen& screen) override {
    inner_.present(screen);
    last_ = &screen;
  }
  std::optional<rt::Key> readKey(rt::Micros maxWait, bool asking) override {
    if (!asking && !given_ && last_ && test::find(*last_, needle_).first) {
      given_ = true;
      clock_.advance(maxWait / 2);
      return key_;
    }
    return inner_.readKey(maxWait, asking);
  }
  void beep() override {}
  void suspend() override {}
  void finish() override {}
  test::HeadlessDisplay& inner() { return inner_; }

 private:
  rt::VirtualClock& clock_;
  test::HeadlessDisplay inner_;
  std::string needle_;
  rt::Key key_;
  const rt::Screen* last_ = nullptr;
  bool given_ = false;
};

// F1 or F2 typed ahead of the recording of a returned grade, or pressed
// while it waits: the grade is written first, then the key takes effect at
// once (the outline on the screen or on the printer, then the options).
TEST(RecordingAndTraps, F1OrF2BeforeTheWriteTakesEffectOnceTheGradeIsOnFile) {
  constexpr std::string_view kUpdating = "PLEASE WAIT WHILE UPDATING THE TRAINING RECORDS.";
  constexpr std::string_view kPlan = "C O U R S E  L E S S O N  P L A N";
  const struct {
    const char* what;
    int fn;
    bool typedAhead;  // else pressed half-way through the waiting line's pause
  } cases[] = {
      {"F1 typed ahead", 1, true},
      {"F1 during the pause", 1, false},
      {"F2 typed ahead", 2, true},
      {"F2 during the pause", 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScratchDir dir;
    test::Installation{}.writeSetupFiles(dir);
    test::writeTrainees(dir, {trainee("BOB"), trainee("ANN LEE")});
    auto grade = [&] { return test::field(dir.read("CONFIG3.DAT"), 79, 2, 48 + 6, 3); };

    rt::VirtualClock clock;
    test::KeyScript keys;
    if (c.typedAhead) keys.aheadKey(rt::Key::function(c.fn));
    if (c.fn == 1) keys.space();  // back from the lesson plan
    KeyDuringPause display(clock, keys, c.typedAhead ? "no such text" : std::string(kUpdating),
                           rt::Key::function(c.fn));
    display.inner().record(true);
    std::string gradeAtPlan = "not shown";
    display.inner().when(std::string(kPlan), 1, [&] { gradeAtPlan = grade(); });
    rt::Runtime rt(display, clock, test::Session::quickSettings(),
                   returnBlock(valdor::kGraded, 3, 70, "ANN LEE").toBlock());
    EXPECT_THROW(valdor::RunMain(rt), test::ScriptExhausted);

    EXPECT_EQ(grade(), " 70");
    const auto& shown = display.inner().shownScreens();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const rt::Screen& s) { return test::find(s, kUpdating).first == 13; }));
    if (c.fn == 1) {
      EXPECT_EQ(gradeAtPlan, " 70") << "the lesson plan came before the grade was on file";
    } else {
      ASSERT_TRUE(dir.exists(rt::kSpoolFile));
      EXPECT_NE(dir.read(rt::kSpoolFile).find("VALDOR  TRAINING  PROGRAM"), std::string::npos);
    }
    EXPECT_TRUE(sessions::atCourseOptions(display.inner()));
    // The waiting line's pause runs out; the one after the write is the key's.
    EXPECT_EQ(clock.now().count(), 1232LL * test::kCountMicros);
  }
}

}  // namespace
