// Option 3: the practice list and the typed lesson number.
#include <gtest/gtest.h>

#include "installation_fixture.h"
#include "main_program.h"
#include "case_names.h"

namespace {

using test::blank;
using test::Installation;

// Fixture for option 3: files go into a fresh scratch directory, and MAIN is entered with a block
// that says a practice session has just come back, so it starts at the course options and the key
// 3 picks the practice list.
struct Practice : ::testing::Test {
  test::ScratchDir dir;
  Installation inst;
  // Runs ahead of the test body, so a change made to inst in a test would reach block() but not
  // the files.
  void SetUp() override { inst.write(dir); }
  rt::Block block() const { return returnBlock(inst, valdor::kPractice, "C"); }
};

// Job class C is the telling choice: its outline marks lessons 2, 4, 5, 6 and 9 as not required,
// yet all ten must be offered here.
TEST_F(Practice, ListsEveryLessonWhateverTheJobClass) {
  test::Session s(test::KeyScript{}.type("3"));
  s.run(valdor::RunMain, block());
  const auto& scr = s.screen();
  EXPECT_EQ(scr.text(4, 25, 32), "WHICH LESSON DO YOU WANT TO TRY?") << s.dump();
  // Reads one column more than the 32 dashes, so a rule that is too long fails as well.
  EXPECT_EQ(scr.text(5, 25, 33), std::string(32, '-') + " ");
  const char* list[] = {"LESSON 1:  HISTORICAL PERSPECTIVES/BASIC REQUIREMENTS",
                        "LESSON 2:  AN OVERVIEW OF BASIC CHEMISTRY",
                        "LESSON 3:  CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS",
                        "LESSON 4:  INCOMPATIBLE CHEMICALS",
                        "LESSON 5:  MOVING AND STORAGE",
                        "LESSON 6:  MIXING AND HANDLING",
                        "LESSON 7:  LABELING AND HAZARD CLASSIFICATION",
                        "LESSON 8:  MATERIAL SAFETY DATA SHEETS",
                        "LESSON 9:  SAFETY CLOTHING AND EQUIPMENT",
                        "LESSON 10: EMERGENCY PROCEDURES"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(scr.text(7 + i, 12, 66), rt::fit(list[i], 66)) << 7 + i;
  EXPECT_EQ(scr.text(17, 9, 58), std::string(57, '-') + " ");
  EXPECT_EQ(scr.text(18, 9, 58), " PLEASE ENTER THE LESSON NUMBER AND PRESS RETURN TO BEGIN.");
  EXPECT_EQ(scr.text(19, 9, 55), " (You can practice any of the above, but you'll only be");
  EXPECT_EQ(scr.text(20, 6, 64), "  tested on those Lessons required for your Job Classification.)");
  EXPECT_EQ(scr.text(22, 24, 16), " LESSON NUMBER? ");
  EXPECT_EQ(scr.row(), 22);
  // The prompt fills 16 columns from 24, that is 24 to 39, which leaves the cursor at 40.
  EXPECT_EQ(scr.col(), 40) << "the typing starts at column 40";
}

struct EntryCase {
  std::string entry;
  int lesson;  // 0: rejected
};

class PracticeEntry : public Practice, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PracticeEntry, OnlyTheTenLessonNumbersStartALesson) {
  const EntryCase& c = GetParam();
  test::KeyScript keys = test::KeyScript{}.type("3").line(c.entry);
  // A second, valid answer lets rejected cases end on a lesson screen too, so the checks below
  // serve both kinds.
  if (c.lesson == 0) keys.line("5");  // asked again at the same place
  test::Session s(keys);
  s.run(valdor::RunMain, block());
  const int lesson = c.lesson ? c.lesson : 5;
  // The colon keeps lesson 1 from matching lesson 10.
  const std::string heading = "LESSON " + std::to_string(lesson) + ":  ";
  EXPECT_NE(s.screen().rowText(6).find(heading), std::string::npos) << s.dump();
  EXPECT_EQ(s.text(9, 35, 9), "OBJECTIVE");
  EXPECT_EQ(s.display().beeps(), c.lesson ? 0 : 1);
  // The clock is virtual: it stands still for an accepted entry and moves by exactly the notice's
  // pause for a rejected one.
  EXPECT_EQ(s.clock().now(), std::chrono::microseconds(c.lesson ? 0 : 3342 * test::kCountMicros));
}

// Spelling decides, not value: "01" and "1.0" both amount to 1 and are refused, while the blanks
// around 7 do no harm.
INSTANTIATE_TEST_SUITE_P(Entries, PracticeEntry,
                         ::testing::Values(EntryCase{"10", 10}, EntryCase{" 7 ", 7}, EntryCase{"1", 1},
                                           EntryCase{"01", 0}, EntryCase{"1.0", 0}, EntryCase{"0", 0},
                                           EntryCase{"11", 0}, EntryCase{"A", 0}, EntryCase{"", 0}),
    test::namedBy([](const EntryCase& c) { return test::spelledOut(c.entry); }));

TEST_F(Practice, WrongEntryShowsTheNoticeUnderTheQuestionThenAsksAgain) {
  test::Session s(test::KeyScript{}.type("3").line("11"));
  // Must come before the run, because the notice is erased again and only the recorded screens
  // still hold it.
  s.display().record(true);
  s.run(valdor::RunMain, block());
  EXPECT_TRUE(s.wasShown(23, 1, std::string(23, ' ') + "INCORRECT INPUT, TRY A AGAIN"));
  const auto& scr = s.screen();
  EXPECT_TRUE(blank(scr, 23, 24, 28)) << "the notice is erased";
  // The prompt's 16 columns plus three blanks: columns 40 to 42, where "11" had been typed.
  EXPECT_EQ(scr.text(22, 24, 19), " LESSON NUMBER?    ") << "the rejected entry is gone";
  EXPECT_EQ(scr.text(18, 9, 20), " PLEASE ENTER THE LE") << "the screen is not redrawn";
}

TEST_F(Practice, F1WhileTypingTheNumberShowsTheOutline) {
  // type() sends no Enter, so F1 arrives with the 4 still pending in the field.
  test::Session s(test::KeyScript{}.type("3").type("4").fn(1));
  s.run(valdor::RunMain, block());
  EXPECT_EQ(s.text(19, 18, 42), "PRESS THE SPACE BAR TO RETURN TO THE MENU.") << s.dump();
  EXPECT_EQ(s.text(9, 12, 26), "LESSON 2:  IS NOT REQUIRED");
}

}  // namespace
