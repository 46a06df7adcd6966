// What differs between the ten lessons, seen on the screen: the frame
// title, the closing menu's wording, the menu notice and how many blanks
// erase it, the disk-swap texts and pause, the error screen's wording, and
// the lesson number handed to the quiz.
#include <gtest/gtest.h>

#include <string>

#include "lesson_program.h"
#include "lesson_run.h"

namespace {

using lessons_test::LessonRun;
using lessons_test::spaces;
using test::KeyScript;
using valdor::lessonData;

constexpr const char* kCompleted = "You have completed the tutorial for this lesson.";
// Two blanks follow "You" here. Lessons 5, 8 and 9 show this wording and the rows are compared
// exactly, so folding the two constants into one would fail those lessons.
constexpr const char* kCompleted2 = "You  have completed the tutorial for this lesson.";
constexpr const char* kReady = "Are you ready to take your quiz?";
constexpr const char* kReview = "If not, would you like to review the information again?";
constexpr const char* kQuit = "Or, would you like to quit for now?";
constexpr const char* kNoComma = "INCORRECT ENTRY TRY AGAIN";
constexpr const char* kComma = "INCORRECT ENTRY, TRY AGAIN";
constexpr const char* kDrive = "Insert your SCORE DISK in Drive B, and press 2";
constexpr const char* kHave = "MAKE SURE YOU HAVE INSERTED THE CORRECT DISK, THEN";
constexpr const char* kThatHave = "MAKE SURE THAT YOU HAVE INSERTED THE CORRECT DISK, THEN";
constexpr const char* kThat = "MAKE SURE THAT YOU INSERTED THE CORRECT DISK, THEN";
constexpr const char* kBar = "PRESS THE SPACE BAR TO RESUME THE PROGRAM.";

// One lesson's expected values, written out here instead of being taken from lessonData, so that a
// change to the lesson data shows up as a failure. The lesson member picks the program to run, and
// the title also labels the failures of that lesson.
struct Values {
  int lesson;
  const char* title;
  const char* picture;
  char disk;
  const char* menu[4];
  const char* notice;
  // How many columns from column 30 the menu's erasing clears. It need not equal the notice's
  // length: lesson 1 clears 25 for a notice of 25 characters, while lesson 10 clears 35 for one of
  // 26.
  int blanks;
  const char* twoDrives;
  // Counts the disk-swap notice stays up. Lesson 1 differs from the others here, with 4000 against
  // 3000.
  double swapPause;
  const char* file18;
  const char* file20;
};

const Values kLessons[] = {
    {1, "LESSON ONE", "LES1.GRF", 'A', {kCompleted, kReady, kReview, kQuit}, kNoComma, 25, kDrive, 4000, kHave, kBar},
    {2, "LESSON TWO", "LES2.GRF", 'A', {kCompleted, kReady, kReview, "Or, quit for now?"}, kNoComma, 25,
     "Insert your SCORE DISK in DRIVE B, and press 2", 3000, kThatHave, kBar},
    {3, "LESSON THREE", "LES3.GRF", 'B', {kCompleted, kReady, kReview, kQuit}, kNoComma, 27, kDrive, 3000, kThatHave,
     kBar},
    {4, "LESSON FOUR", "LES4.GRF", 'B', {kCompleted, kReady, kReview, kQuit}, kComma, 27, kDrive, 3000, kHave, kBar},
    {5, "LESSON FIVE", "LES5.GRF", 'C', {kCompleted2, kReady, kReview, kQuit}, kComma, 28, kDrive, 3000, kHave, kBar},
    {6, "LESSON SIX", "LES6.GRF", 'C', {kCompleted, "Are you ready to take the quiz?", kReview, kQuit}, kComma, 30,
     kDrive, 3000, kThatHave, kBar},
    {7, "LESSON SEVEN", "LES7.GRF", 'D', {kCompleted, kReady, kReview, kQuit}, kComma, 26, kDrive, 3000, kThat, kBar},
    {8, "LESSON EIGHT", "LES8.GRF", 'D', {kCompleted2, kReady, kReview, kQuit}, kComma, 29, kDrive, 3000, kThat,
     kBar},
    {9, "LESSON NINE", "LES9.GRF", 'E', {kCompleted2, kReady, kReview, kQuit}, kComma, 29, kDrive, 3000, kThat,
     "PRESS THE SPACE TO RESUME THE PROGRAM."},
    {10, "LESSON TEN", "LES10.GRF", 'E', {kCompleted, kReady, kReview, kQuit}, kComma, 35, kDrive, 3000, kThat, kBar},
};

std::string oneDrive(char disk) {
  return std::string("Remove your LESSON DISK ") + disk + ", insert your SCORE DISK, and press 1";
}

// The tests type one space for each screen, which brings a run to the closing menu. Taking the
// number from the lesson data keeps the scripts right when a lesson gains or loses a screen.
int screensOf(int lesson) { return static_cast<int>(lessonData(lesson).screens.size()); }

// Fills a row from a column to the frame's inside edge with a mark, so
// that what a notice's erasing covers can be counted.
void mark(rt::Screen& s, int row, int col) { s.writeAt(row, col, std::string(78 - col, '#'), false); }

TEST(LessonValues, EachLessonCarriesItsOwnData) {
  for (const Values& v : kLessons) {
    SCOPED_TRACE(v.title);
    const valdor::LessonData& d = lessonData(v.lesson);
    EXPECT_EQ(d.number, v.lesson);
    EXPECT_EQ(d.frameTitle, v.title);
    EXPECT_EQ(d.pictureName, v.picture);
    EXPECT_EQ(d.diskLetter, v.disk);
  }
}

// The script ends where the menu asks for its number, so the run stops with the script exhausted
// and the menu still standing on the screen to be read.
TEST(LessonValues, ClosingMenuShowsTheLessonsWording) {
  for (const Values& v : kLessons) {
    SCOPED_TRACE(v.title);
    LessonRun r(spaces(screensOf(v.lesson)));
    ASSERT_TRUE(r.run(v.lesson, LessonRun::block("", "1")).scriptExhausted);
    rt::Screen& s = r.screen();
    const std::string title = v.title;
    // One character more than the wording is read and must be blank, so a longer text with the
    // same beginning fails. For "LESSON ONE", 10 characters, 11 are read.
    EXPECT_EQ(s.text(4, 35, title.size() + 1), title + " ");
    EXPECT_EQ(s.text(5, 35, title.size() + 1), std::string(title.size(), '-') + " ");
    for (int i = 0; i < 4; ++i) {
      const std::string line = v.menu[i];
      // The four lines stand on rows 6, 8, 10 and 12.
      EXPECT_EQ(s.text(6 + 2 * i, 11, line.size() + 1), line + " ");
    }
    EXPECT_EQ(s.text(14, 25, 11), "1.  Review ");
    EXPECT_EQ(s.text(15, 25, 14), "2.  Take Quiz ");
    EXPECT_EQ(s.text(16, 25, 9), "3.  Quit ");
    EXPECT_EQ(s.text(18, 20, 48), "PLEASE ENTER THE NUMBER AND PRESS THE ENTER KEY.");
    // Corners of the frame in code page 437: the upper left at row 2, column 2 and the lower right
    // at row 21, column 78.
    EXPECT_EQ(s.text(2, 2, 1), "\xDA");
    EXPECT_EQ(s.text(21, 78, 1), "\xD9");
  }
}

TEST(LessonValues, NoticesPausesErrorWordingAndTheLessonNumberHandedToTheQuiz) {
  for (const Values& v : kLessons) {
    SCOPED_TRACE(v.title);
    // A wrong key at the menu, "2", a wrong key at the disk-swap prompt,
    // "1"; SCORE is not on the disk until the error screen asks for it.
    KeyScript keys = spaces(screensOf(v.lesson));
    keys.type("x2z1k");
    LessonRun r(keys);
    r.dir().program("VLD");
    std::string menuRow20, swapRow10, swapRow17, file16, file18, file20;
    // Starts at -1, so that a hook that did not run cannot pass for a count of no beeps.
    int beepsBeforeSwap = -1;
    // The marks go down when the menu first shows, before the wrong key. The second showing comes
    // after the notice has been erased, so blanks in the row then are the ones the erasing wrote.
    r.when("1.  Review", 1, [&] { mark(r.screen(), 20, 30); });
    r.when("1.  Review", 2, [&] { menuRow20 = r.screen().text(20, 30, 48); });
    r.when("insert your SCORE DISK", 1, [&] {
      beepsBeforeSwap = r.display().beeps();
      swapRow10 = r.screen().text(10, 12, 63);
      mark(r.screen(), 17, 20);
    });
    r.when("insert your SCORE DISK", 2, [&] { swapRow17 = r.screen().text(17, 20, 58); });
    r.when("F I L E  N O T  F O U N D", 1, [&] {
      file16 = r.screen().text(16, 24, 26);
      file18 = r.screen().text(18, 10, 56);
      file20 = r.screen().text(20, 16, 43);
      // SCORE appears after the three rows have been read, and before the "k" that answers this
      // screen. The retry therefore finds the program and the run ends in a chain.
      r.dir().program("SCORE");
    });
    const auto out = r.run(v.lesson, LessonRun::block("", "1"));
    ASSERT_TRUE(out.exit) << test::dump(r.screen());
    EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Chain);
    EXPECT_EQ(out.exit->dosName, "SCORE.COM");
    ASSERT_TRUE(out.exit->block);
    auto handed = LessonRun::block("", "1");
    handed.lessonNumber = static_cast<float>(v.lesson);  // the block came with 11
    // The two blocks are compared as a whole, so a lesson that changed something else in the block
    // on its way to the quiz would fail as well.
    EXPECT_EQ(valdor::CommonBlock::fromBlock(*out.exit->block), handed);

    // The 48 columns from 30 to 77 split into blanks and surviving marks. Lesson 1 leaves 25
    // blanks and 23 marks.
    EXPECT_EQ(menuRow20, std::string(v.blanks, ' ') + std::string(48 - v.blanks, '#'));
    EXPECT_EQ(beepsBeforeSwap, 0) << "the closing menu does not beep";
    // No beep had sounded when the disk-swap prompt first appeared, so this one came after it.
    EXPECT_EQ(r.display().beeps(), 1);
    // Both notices add to the total: 3000 counts at the menu and the lesson's own pause at the
    // disk swap, so 7000 for lesson 1 and 6000 for the others.
    EXPECT_EQ(r.countsSinceStart(), 3000 + v.swapPause);
    // The text is 62 characters long with the disk letter in it, and the 63rd column read must be
    // blank.
    EXPECT_EQ(swapRow10, oneDrive(v.disk) + " ");
    // Here the erasing is the same in each lesson: 27 blanks, one more than the notice, leaving 31
    // of the 58 marks.
    EXPECT_EQ(swapRow17, std::string(27, ' ') + std::string(31, '#'));
    EXPECT_EQ(file16, "F I L E  N O T  F O U N D ");
    // The longest wording has 55 characters and 56 are read. Padding the expected text makes the
    // rest of the row's stretch count, so leftovers behind a shorter wording fail.
    EXPECT_EQ(file18, (v.file18 + std::string(56, ' ')).substr(0, 56));
    EXPECT_EQ(file20, (v.file20 + std::string(43, ' ')).substr(0, 43));
    // The notices as they stood during their pauses.
    EXPECT_TRUE(r.wasShown(20, 1, " \xB3" + std::string(27, ' ') + v.notice + "#"))
        << "menu notice at row 20, column 30";
    // Read from column 1: a blank, the frame's side in column 2, 17 blanks, and the notice from
    // column 20. The mark right behind it proves that the notice wrote nothing past its last
    // letter.
    EXPECT_TRUE(r.wasShown(17, 1, " \xB3" + std::string(17, ' ') + kComma + "#"))
        << "disk-swap notice at row 17, column 20";
  }
}

// The "2" in the block selects the two-drive wording, and the quiz is then chained to as
// B:SCORE.COM instead of SCORE.COM. The first typed 2 takes the quiz and the second answers the
// prompt.
TEST(LessonValues, TwoDriveInstructionNamesDriveB) {
  for (const Values& v : kLessons) {
    SCOPED_TRACE(v.title);
    KeyScript keys = spaces(screensOf(v.lesson));
    keys.type("22");
    LessonRun r(keys);
    r.installPrograms();
    const auto out = r.run(v.lesson, LessonRun::block("", "2"));
    ASSERT_TRUE(out.exit) << test::dump(r.screen());
    EXPECT_EQ(out.exit->dosName, "B:SCORE.COM");
    const std::string text = v.twoDrives;
    EXPECT_EQ(r.screen().text(10, 12, text.size() + 1), text + " ");
  }
}

}  // namespace
