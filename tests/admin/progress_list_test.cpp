// The progress list: two slots to a screen, the grade columns of each
// classification, empty slots, paging and Esc.
#include "admin_fixture.h"

namespace admintest {
namespace {

using rt::Key;
using test::KeyScript;

// Lesson n graded 80 + n, the marks of the class applied over it.
Grades distinctGrades(const Grades& pattern) {
  Grades g;
  // Lesson 3 becomes " 83", so each column has its own value and a swapped column shows up. "999"
  // is kept: it marks a lesson that the class does not take, which the list shows as N/A.
  for (int n = 1; n <= 10; ++n) g[n - 1] = pattern[n - 1] == "999" ? "999" : " " + std::to_string(80 + n);
  // Lesson 10 is stored with its blank behind the number instead of before it, so the list is also
  // tested with a grade aligned to the left.
  g[9] = pattern[9] == "999" ? "999" : "90 ";
  return g;
}

class ProgressListTest : public AdminTest {
 protected:
  // The slot total in the set-up and the records in the file are given separately, so that a test
  // can make them disagree.
  void slots(const std::string& count, const std::vector<std::string>& records) {
    Setup s;
    s.slotCount = count;
    writeSetup(s);
    writeTrainees(records);
  }
  // The nine lines of a trainee block from `row`.
  void expectTraineeBlock(int row, const std::string& name, const std::string& cols1to5,
                          const std::string& cols6to10, const std::string& finalGrade) {
    // A block takes nine rows, so a first block at row 5 puts the second at row 14.
    EXPECT_EQ(rowText(row), "EMPLOYEE NAME:  " + name);
    EXPECT_EQ(rowText(row + 1), "");
    EXPECT_EQ(rowText(row + 2), "LESSON GRADES:   " + cols1to5);
    EXPECT_EQ(rowText(row + 3), "");
    EXPECT_EQ(rowText(row + 4), "                 " + cols6to10);
    EXPECT_EQ(rowText(row + 5), "");
    EXPECT_EQ(rowText(row + 6), "FINAL EXAM GRADE:   " + finalGrade + " %");
    EXPECT_EQ(rowText(row + 7), "");
    EXPECT_EQ(rowText(row + 8), std::string(77, '-'));
  }
  void expectEmptyBlock(int row) {
    // Offsets 2 and 6 are left out here because they hold the text and the rule, checked below. An
    // empty block has seven rows and a rule of 68 dashes, against nine rows and 77 dashes for a
    // trainee.
    for (int r : {0, 1, 3, 4, 5}) EXPECT_EQ(rowText(row + r), "") << row + r;
    EXPECT_EQ(rowText(row + 2), std::string(27, ' ') + "EMPTY FILE");
    EXPECT_EQ(rowText(row + 6), std::string(68, '-'));
  }
  void expectHeading() {
    EXPECT_EQ(text(2, 15, 47), "***   TRAINING PROGRESS FOR ALL EMPLOYEES   ***");
    // The underline spans the words between the stars: 47 - 12 = 35 dashes, starting six columns
    // after the title, at column 21. The continuation heading follows the same pattern with 55 -
    // 12 = 43 dashes from column 18.
    EXPECT_EQ(rowText(3), std::string(20, ' ') + std::string(35, '-'));
    EXPECT_EQ(rowText(4), "");
  }
  void expectContinuationHeading() {
    EXPECT_EQ(text(2, 12, 55), "***   TRAINING PROGRESS FOR ALL EMPLOYEES (Con't)   ***");
    EXPECT_EQ(rowText(3), std::string(17, ' ') + std::string(43, '-'));
    EXPECT_EQ(rowText(4), "");
  }
  static constexpr const char* kPaging = "PRESS THE `ESC' KEY TO STOP OR THE SPACE BAR TO SEE MORE RECORDS.";
  static constexpr const char* kAllShown = "ALL CURRENT RECORDS HAVE BEEN SHOWN AT THIS TIME.";
  // The two blanks at the end bring this line to 49 characters, the length of kAllShown. Both are
  // shown at the same place, so the blanks cover the end of the longer message.
  static constexpr const char* kBackToMenu = "PRESS THE SPACE BAR TO RETURN TO THE MAIN MENU.  ";
};

TEST_F(ProgressListTest, EachClassShowsItsOwnColumnsAfterAnother) {
  slots("     3", {trainee("CARL CLERK", "   ", distinctGrades(clericalGrades())),
                   trainee("MAY MANAGER", " 88", distinctGrades(managementGrades())),
                   trainee("WILL WORKER", "100", distinctGrades(chemicalWorkerGrades()))});
  run(KeyScript{}.type("2"));
  expectHeading();
  // Clerk, manager and worker follow one another, each with a different set of N/A lessons, so
  // marks carried over from the trainee before would be caught.
  expectTraineeBlock(5, "CARL CLERK", "1)  81    2) N/A    3)  83    4) N/A    5) N/A",
                     "6) N/A    7)  87    8)  88    9) N/A   10) 90", "   ");
  expectTraineeBlock(14, "MAY MANAGER", "1)  81    2)  82    3)  83    4) N/A    5)  85",
                     "6) N/A    7)  87    8)  88    9) N/A   10) 90", " 88");
  EXPECT_EQ(text(23, 7, 65), kPaging);

  // Each run starts ADMIN afresh, so the script opens the list again before the space bar turns
  // the page.
  run(KeyScript{}.type("2").space());
  expectContinuationHeading();
  expectTraineeBlock(5, "WILL WORKER", "1)  81    2)  82    3)  83    4)  84    5)  85",
                     "6)  86    7)  87    8)  88    9)  89   10) 90", "100");
  EXPECT_EQ(text(23, 16, 49), kBackToMenu);
  EXPECT_TRUE(wasShown(23, 16, kAllShown));
}

TEST_F(ProgressListTest, AnUngradedLessonShowsBlanks) {
  Grades g = managementGrades();
  g[0] = "   ";
  slots("     1", {trainee("NEW MAN", "   ", g)});
  run(KeyScript{}.type("2"));
  // Lesson 1 is blank and not N/A: a lesson still to be graded differs from lesson 4, which this
  // class does not take.
  EXPECT_EQ(rowText(7), "LESSON GRADES:   1)        2)  90    3)  90    4) N/A    5)  90");
}

TEST_F(ProgressListTest, AnEmptySlotInTheMiddleCountsAsOneOfTheTwo) {
  slots("     3", {trainee("ANN LEE"), emptySlot(), trainee("BOB RAY")});
  run(KeyScript{}.type("2"));
  EXPECT_EQ(rowText(5), "EMPLOYEE NAME:  ANN LEE");
  expectEmptyBlock(14);
  // The empty block ends at row 20, two rows earlier than a trainee block, and nothing may be left
  // below it.
  EXPECT_EQ(rowText(21), "");
  EXPECT_EQ(text(23, 7, 65), kPaging);
  run(KeyScript{}.type("2").space());
  // The empty slot used up half of the first screen, so the third slot opens the second one.
  EXPECT_EQ(rowText(5), "EMPLOYEE NAME:  BOB RAY");
}

TEST_F(ProgressListTest, AnEmptyLastSlotIsNotShown) {
  slots("     2", {trainee("ANN LEE"), emptySlot()});
  run(KeyScript{}.type("2"));
  EXPECT_EQ(rowText(5), "EMPLOYEE NAME:  ANN LEE");
  EXPECT_EQ(rowText(14), "");
  EXPECT_EQ(text(23, 16, 49), kBackToMenu);
  // With the last slot empty there is nothing more to page to, so the list goes straight to its
  // end message.
  EXPECT_FALSE(wasShown(23, 7, kPaging));
  EXPECT_DOUBLE_EQ(counts(), 3500);

  // After a full screen the empty last slot leaves the next screen empty.
  slots("     3", {trainee("ANN LEE"), trainee("BOB RAY"), emptySlot()});
  run(KeyScript{}.type("2").space());
  expectContinuationHeading();
  // Two trainees filled the first screen, so the paging question came before the empty third slot
  // was reached; the second screen then has a heading and no block.
  for (int row = 5; row <= 22; ++row) EXPECT_EQ(rowText(row), "") << row;
  EXPECT_EQ(text(23, 16, 49), kBackToMenu);
}

TEST_F(ProgressListTest, ExactlyTwoSlotsPageThenEndOnAnEmptyScreen) {
  slots("     2", {trainee("ANN LEE"), trainee("BOB RAY")});
  // Neither "x" nor Enter answers the paging question, which stays up without a beep.
  run(KeyScript{}.type("2").type("x").key(Key::character(13)));
  EXPECT_EQ(text(23, 7, 65), kPaging);  // other keys are dropped
  EXPECT_EQ(beeps(), 0);
  // The space bar turns to a second screen although both slots have been shown, and "q" then
  // leaves it.
  run(KeyScript{}.type("2").space().type("q"));
  EXPECT_TRUE(wasShown(2, 12, "***   TRAINING PROGRESS FOR ALL EMPLOYEES (Con't)   ***"));
  EXPECT_TRUE(wasShown(23, 16, kAllShown));
  EXPECT_TRUE(wasShown(23, 16, kBackToMenu));
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");  // any key returns
}

TEST_F(ProgressListTest, EscStopsWithoutTheEndMessage) {
  slots("     4", {trainee("ANN LEE"), trainee("BOB RAY"), trainee("CY YOUNG"), trainee("DI DORS")});
  // 27 is the Esc key. The "z" before it must not page on, or the third trainee would have been
  // shown.
  run(KeyScript{}.type("2").type("z").key(Key::character(27)));
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
  EXPECT_FALSE(wasShown(23, 16, kAllShown));
  EXPECT_FALSE(wasShown(5, 1, "EMPLOYEE NAME:  CY YOUNG"));
}

TEST_F(ProgressListTest, TheSlotTotalComesFromTheSetup) {
  // A total of 0 shows the headings and the end message at once.
  slots("      ", {trainee("ANN LEE")});
  run(KeyScript{}.type("2"));
  expectHeading();
  EXPECT_EQ(rowText(5), "");
  EXPECT_EQ(text(23, 16, 49), kBackToMenu);

  // A total of one lists one slot of a longer file; a total beyond the
  // file's end shows those slots as empty.
  slots("   1.4", {trainee("ANN LEE"), trainee("BOB RAY")});
  run(KeyScript{}.type("2"));
  EXPECT_EQ(rowText(5), "EMPLOYEE NAME:  ANN LEE");
  EXPECT_EQ(rowText(14), "");
  slots("     3", {trainee("ANN LEE")});
  run(KeyScript{}.type("2"));
  // The file ends after its first record; slot 2 lies beyond that end and, not being the last of
  // the three, is shown as an empty block.
  expectEmptyBlock(14);
}

}  // namespace
}  // namespace admintest
