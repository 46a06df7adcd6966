// The sign-in: the name entry, the screens of a trainee who was found, the
// full trainee file and the spelling check.
#include <gtest/gtest.h>

#include "main_fixture.h"
#include "records.h"

namespace {

using test::trainee;
using valdor::MainProgram;

// The parentheses matter: with braces the two values would be taken as two characters instead of a
// count and a fill.
const std::string kDashes78(78, '-');
// The 35 count the two spaces and the hyphen as well: 9 + 1 + 8 + 1 + 10 + 1 + 5. The name stands
// exactly at the limit, so one more letter is too many.
const std::string kLongName35 = "ALEXANDRA MARGARET PENNYWORTH-SMYTH";  // 35 letters

class SignInTest : public MainTest {
 protected:
  // Enters the program at the name entry, so the keys begin with the name and no start screens
  // have to be passed. Each call is a run of its own: beeps and screens are those of the latest
  // call, while the trainee file stays as it was last written.
  test::Outcome signIn(test::KeyScript keys) { return from(&MainProgram::EnterTraineeName, std::move(keys)); }
};

TEST_F(SignInTest, NameEntryScreen) {
  // A default Trainee is an empty slot, so the file has room but nobody on it.
  writeTrainees({test::Trainee{}});
  // The name is typed without Enter, so the run stops with the entry still open and the letters in
  // view.
  signIn(test::KeyScript().type("Ann Lee"));
  EXPECT_EQ(session->screen().at(2, 2).ch, 0xDA);
  EXPECT_EQ(session->screen().at(21, 78).ch, 0xD9);
  expectAt(6, 16, "What is your full name, including middle initial?");
  expectAt(8, 16, "Please press Enter key after typing information.");
  expectAt(10, 16, "Name? Ann Lee");
  expectAt(11, 16, "      " + std::string(33, '-') + " ");
  // The prompt "Name? " takes columns 16 to 21, so the 33 dashes run from 22 to 54 and begin under
  // the first letter of the name.
  EXPECT_EQ(session->screen().at(11, 22).ch, '-');
  EXPECT_EQ(session->screen().at(11, 54).ch, '-');
  EXPECT_EQ(session->screen().at(11, 55).ch, ' ');
}

TEST_F(SignInTest, NameOfThirtySixIsRefusedAndAskedAgain) {
  writeTrainees({test::Trainee{}});
  signIn(test::KeyScript().line(kLongName35 + "X"));
  // The notice is gone by the end of the run, so it is looked for among the earlier displays;
  // expectAt sees just the last screen.
  EXPECT_TRUE(wasShown(20, 8, "YOUR NAME AS ENTERED IS TOO LONG.  ONLY 35 LETTERS ARE ALLOWED."));
  EXPECT_EQ(session->display().beeps(), 1);
  // The notice and the entry are blanked and the prompt is shown again.
  expectRowBlank(20, 8, 63);
  expectAt(10, 16, "Name? ");
  // The refused name began at column 22 and reached column 57, well inside the 43 columns that
  // must now be blank.
  expectRowBlank(10, 22, 43);
  EXPECT_FALSE(wasShown(10, 18, "PLEASE WAIT WHILE SEARCHING FOR RECORDS."));
}

TEST_F(SignInTest, NameOfThirtyFiveIsTaken) {
  writeTrainees({test::Trainee{}});
  signIn(test::KeyScript().line(kLongName35));
  EXPECT_TRUE(wasShown(10, 18, "PLEASE WAIT WHILE SEARCHING FOR RECORDS."));
  // All 35 letters must arrive in the block, with nothing cut off at the limit.
  EXPECT_EQ(endBlock.traineeName, kLongName35);
}

TEST_F(SignInTest, EmptyNameIsAskedAgainAndNeverSignsIn) {
  writeTrainees({trainee("ANN"), test::Trainee{}});
  // An entry made up of spaces counts as no name, just like Enter alone. Neither may start the
  // search or leave anything in the block.
  signIn(test::KeyScript().line("").line("   "));
  EXPECT_FALSE(wasShown(10, 18, "PLEASE WAIT WHILE SEARCHING FOR RECORDS."));
  expectAt(10, 16, "Name? ");
  EXPECT_EQ(endBlock.traineeName, "");
}

TEST_F(SignInTest, FoundTraineeSeesHisGradeListing) {
  // The trainee stands behind an empty slot, so the search must not stop there. The name is stored
  // in capitals and typed in small letters, so the match must ignore case.
  writeTrainees({test::Trainee{}, trainee("JOHN Q PUBLIC", 'W', {" 90", " 80", "100", " 70", " 0 "})});
  signIn(test::KeyScript().line("john q public"));
  expectAt(1, 1, "----------- YOUR FILE WAS FOUND --------------------------");
  expectRowBlank(2, 1, 80);
  expectAt(3, 1, "   LESSON 1.  Historical Perspectives/Basic Requirements  GRADE:  90 %");
  expectAt(5, 1, "   LESSON 2.  An Overview Of Basic Chemistry              GRADE:  80 %");
  expectAt(7, 1, "   LESSON 3.  Chemical Types, Hazards, And Precautions    GRADE: 100 %");
  expectAt(9, 1, "   LESSON 4.  Incompatible Chemicals                      GRADE:  70 %");
  // Grades are shown as the three characters stored, not as numbers: " 0 " keeps its trailing
  // blank, which gives two spaces before the percent sign. Lessons without a grade show blanks
  // there.
  expectAt(11, 1, "   LESSON 5.  Moving And Storage                          GRADE:  0  %");
  expectAt(13, 1, "   LESSON 6.  Mixing and Handling                         GRADE:     %");
  expectAt(15, 1, "   LESSON 7.  Labeling And Hazard Classifications         GRADE:     %");
  expectAt(17, 1, "   LESSON 8.  Material Safety Data Sheets                 GRADE:     %");
  expectAt(19, 1, "   LESSON 9.  Safety Clothing And Equipment               GRADE:     %");
  expectAt(21, 1, "   LESSON 10. Emergency Procedures                        GRADE:     %");
  expectAt(22, 1, kDashes78);
  expectAt(23, 1, "                      PRESS THE SPACE BAR TO CONTINUE");
  // Records count from 1 and the empty slot counts too, hence 2.
  EXPECT_EQ(endBlock.recordNumber, 2);
  EXPECT_EQ(endBlock.jobClass, "W");
}

TEST_F(SignInTest, NotRequiredOnlyForTheLessonsThatCanBeLeftOut) {
  test::Trainee t = trainee("ANN");
  t.grades.fill("999");
  writeTrainees({t});
  signIn(test::KeyScript().line("ANN"));
  const std::string notRequired = "GRADE:  Not Required";
  // Lesson n stands on row 1 + 2n, so lesson 2 is on row 5 and lesson 10 on row 21. A stored 999
  // is put into words for these five lessons and shown as a plain figure for the other five.
  for (int lesson : {2, 4, 5, 6, 9}) expectAt(1 + 2 * lesson, 59, notRequired);
  for (int lesson : {1, 3, 7, 8, 10}) expectAt(1 + 2 * lesson, 59, "GRADE: 999 %");
  EXPECT_EQ(endBlock.jobClass, "C");
}

TEST_F(SignInTest, SpaceBarLeadsToTheCourseOptions) {
  writeTrainees({trainee("ANN", 'M', {" 90"})});
  // The x and the Y must be passed over at the listing; the space bar is what leads on.
  signIn(test::KeyScript().line("ANN").type("xY").space());
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_EQ(endBlock.jobClass, "M");
}

TEST_F(SignInTest, CertifiedFormOnlyFromTheFinalGradeOfEighty) {
  // 80 and 79 lie on the two sides of the limit. An empty final grade and a zero with a trailing
  // blank must both lead to the ordinary listing.
  const struct {
    const char* finalGrade;
    bool certified;
  } cases[] = {{" 80", true}, {"100", true}, {" 79", false}, {"", false}, {" 0 ", false}};
  for (const auto& c : cases) {
    writeTrainees({trainee("ANN LEE", 'W', {" 90"}, c.finalGrade)});
    signIn(test::KeyScript().line("ann lee"));
    expectAt(1, 1, "----------- YOUR FILE WAS FOUND --------------------------");
    if (c.certified) {
      // The form repeats the name as it was typed, in small letters, although the record holds
      // capitals.
      expectAt(3, 1, "   ann lee");
      expectAt(5, 1, "     Records indicate that you've passed the final test with a");
      expectAt(6, 1, std::string("     grade of ") + c.finalGrade + " %");
      expectAt(7, 1, kDashes78);
      expectAt(8, 1, "      DO YOU WANT TO DISPLAY YOUR GRADES FROM EARLIER LESSONS?  (Y or N)");
    } else {
      expectAt(3, 1, "   LESSON 1.  Historical Perspectives/Basic Requirements  GRADE:  90 %");
    }
  }
}

TEST_F(SignInTest, CertifiedTraineeMayShowHisGrades) {
  writeTrainees({trainee("ANN LEE", 'C', {" 90"}, " 95")});
  // The x is refused with a notice and the question stays open, so the small y after it still
  // counts as the answer.
  signIn(test::KeyScript().line("ann lee").type("x").type("y"));
  EXPECT_TRUE(wasShown(16, 20, "INCORRECT ENTRY, TRY AGAIN"));
  expectAt(1, 1, "-- LESSON GRADES CURRENTLY IN DATABASE FOR ANN LEE --");
  expectAt(3, 1, "   LESSON 1.  Historical Perspectives/Basic Requirements  GRADE:  90 %");
  // Row 5 is lesson 2. The trainee is set up with a grade for lesson 1 alone, yet in class C this
  // lesson must read as not required instead of blank.
  expectAt(5, 59, "GRADE:  Not Required");
  expectAt(23, 1, "                      PRESS THE SPACE BAR TO CONTINUE");
  expectRowBlank(16, 1, 80);
  EXPECT_EQ(endBlock.jobClass, "C");
}

TEST_F(SignInTest, CertifiedTraineeWhoSaysNoGoesToTheOptions) {
  writeTrainees({trainee("ANN LEE", 'M', {}, "100")});
  signIn(test::KeyScript().line("Ann Lee").type("N"));
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  // The listing must not appear even briefly, so the earlier displays are searched too. The job
  // class still has to reach the block on this shorter way.
  EXPECT_FALSE(wasShown(3, 1, "   LESSON 1."));
  EXPECT_EQ(endBlock.jobClass, "M");
}

TEST_F(SignInTest, LongNameHeadingRunsOntoTheSecondRow) {
  writeTrainees({trainee(kLongName35, 'W', {" 90"}, " 85")});
  signIn(test::KeyScript().line(kLongName35).type("Y"));
  // The heading is 43 characters, the name 35 and the closing " --" 3, which makes 81. The last
  // dash falls onto row 2, and all below moves down by one: lesson 1 to row 4, the prompt to row
  // 24.
  expectAt(1, 1, "-- LESSON GRADES CURRENTLY IN DATABASE FOR " + kLongName35 + " -");
  expectAt(2, 1, "- ");
  expectAt(4, 1, "   LESSON 1.  Historical Perspectives/Basic Requirements  GRADE:  90 %");
  expectAt(24, 1, "                      PRESS THE SPACE BAR TO CONTINUE");
}

TEST_F(SignInTest, NotOnFileShowsTheNameBackForItsSpelling) {
  writeTrainees({trainee("ANN"), test::Trainee{}});
  // Two pauses come before the question; idle(2) lets both run out, so the question mark is the
  // first key that the question gets.
  signIn(test::KeyScript().line("Bob Smith").idle(2).type("?"));
  // This text has 32 characters and replaces the 40 of the wait message at the same place. Its
  // trailing blanks cover the rest of the longer one.
  EXPECT_TRUE(wasShown(10, 18, "  YOU ARE CURRENTLY NOT ON FILE.                     "));
  expectAt(4, 10, "This is how you just entered your name:");
  expectAt(7, 20, "Bob Smith");
  expectAt(10, 7, "Double check your spelling since you could have made a typo error.");
  expectAt(14, 12, "IS IT SPELLED CORRECTLY?  Y = Yes  N = No");
  EXPECT_TRUE(wasShown(18, 20, "INCORRECT ENTRY, TRY AGAIN"));
  expectRowBlank(18, 20, 27);
}

TEST_F(SignInTest, SpellingAnswers) {
  writeTrainees({test::Trainee{}});
  signIn(test::KeyScript().line("Bob Smith").idle(2).type("n"));
  expectAt(6, 16, "What is your full name, including middle initial?");
  signIn(test::KeyScript().line("Bob Smith").idle(2).type("y"));
  expectAt(8, 18, "DO YOU WANT TO BE ADDED TO THE FILE AT THIS TIME?");
}

TEST_F(SignInTest, KeysEndTheSpellingPausesEarly) {
  writeTrainees({test::Trainee{}});
  // The a and the b each end one pause and are used up by it. Neither may reach the question as a
  // wrong answer; the Y does.
  signIn(test::KeyScript().line("Bob Smith").type("ab").type("Y"));
  expectAt(8, 18, "DO YOU WANT TO BE ADDED TO THE FILE AT THIS TIME?");
}

TEST_F(SignInTest, FullFileTellsTheTraineeAndGoesToTheOptions) {
  // Both slots are taken, so an unknown name gets the full-file screen instead of the spelling
  // check.
  writeTrainees({trainee("ANN"), trainee("BOB")});
  signIn(test::KeyScript().line("CARL"));
  expectAt(10, 18, "  YOU ARE CURRENTLY NOT ON FILE.");
  expectAt(12, 10, "IN ADDITION, THERE ARE NO EMPTY FILE RECORDS WHERE YOU CAN BE STORED.");
  expectAt(14, 2, "INFORM YOUR SUPERVISOR THAT THE PROGRAM MUST BE CONFIGURED FOR MORE STUDENTS.");
  expectAt(19, 20, "PRESS THE SPACE BAR TO CONTINUE.");
  EXPECT_EQ(session->display().beeps(), 1);  // no notice while no key is pressed

  signIn(test::KeyScript().line("CARL").type("x"));
  EXPECT_TRUE(wasShown(22, 22, "INCORRECT ENTRY, TRY AGAIN"));
  expectRowBlank(22, 22, 27);
  // One beep comes with the screen itself, the second with the wrong key.
  EXPECT_EQ(session->display().beeps(), 2);

  // The file is read before the run, so that the comparison afterwards shows that nobody was
  // stored.
  const std::string before = trainees();
  signIn(test::KeyScript().line("CARL").space());
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_EQ(trainees(), before);
}

TEST_F(SignInTest, SlotsNeitherUsedNorEmptyCountAsFree) {
  test::Trainee odd = trainee("ANN");
  // The status is neither of the two known ones. The slot must count as room, which shows in the
  // spelling check coming up instead of the full-file screen.
  odd.status = "?";
  writeTrainees({odd, trainee("BOB")});
  signIn(test::KeyScript().line("CARL"));
  expectAt(4, 10, "This is how you just entered your name:");
}

TEST_F(SignInTest, FileWithoutSlotsIsFull) {
  // A file of length zero has no records at all, so there is neither a match nor a free slot, and
  // the outcome is that of a full file.
  dir.write("CONFIG3.DAT", "");
  signIn(test::KeyScript().line("CARL"));
  expectAt(12, 10, "IN ADDITION, THERE ARE NO EMPTY FILE RECORDS WHERE YOU CAN BE STORED.");
}

}  // namespace
