// The lesson program's screen flow on the headless display: the picture
// step, paging by the space bar, the closing menu, the disk-swap prompt and
// the ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "case_names.h"
#include "lesson_program.h"
#include "lesson_run.h"
#include "runtime_probe.h"

namespace {

using lessons_test::LessonRun;
using lessons_test::spaces;
using rt::Key;
using rt::KeyCode;
using test::KeyScript;
using rt::ProgramExit;
using valdor::lessonData;

// Stands on lesson 1's first screen at row 7, column 19, and tells that screen from the picture.
constexpr std::string_view kLesson1Heading = "HISTORICAL PERSPECTIVES / BASIC REQUIREMENTS";
// Must equal the number of screens in lesson 1: the tests send one space per screen, and the last
// one opens the closing menu. With a count too small, the menu choice that follows would fall on a
// tutorial screen, where only the space bar counts.
const int kLesson1Screens = 16;

bool showsHeadingOfScreen1(rt::Screen& s) { return s.text(7, 19, kLesson1Heading.size()) == kLesson1Heading; }

// Columns 3 to 77 of a row inside the frame holding only `text` at `col`.
std::string interior(int col, std::string_view text) {
  // Offset 0 stands for column 3, so a text at column 12 goes in at offset 9. It replaces as many
  // blanks as it is long, which keeps the row at 75 characters as long as it ends by column 77; an
  // empty text leaves the row blank.
  std::string row(75, ' ');
  row.replace(col - 3, text.size(), text);
  return row;
}

// Each flag is run twice: without a key, to see what stands at the first wait, and then past any
// picture, to see the first screen's colours. Of these flags only the exact "GOOD" brings the
// picture and colours 6 on 1.
TEST(LessonFlow, DisplayFlagGoodAloneShowsThePictureAndTheColours) {
  const struct {
    const char* flag;
    bool picture;
    int fg, bg, border;
  } cases[] = {{"GOOD", true, 6, 1, 2}, {"good", false, 3, 0, 0}, {"    ", false, 3, 0, 0}, {"", false, 3, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("display flag '") + c.flag + "'");
    {
      // Without a key the program stays at its first wait.
      LessonRun r;
      if (c.picture) r.installPicture(1);
      const auto out = r.run(1, LessonRun::block(c.flag, "3"));
      // The run ends when the program asks for a key and the script has none left, so the screen
      // can be examined as it stood at that wait.
      ASSERT_TRUE(out.scriptExhausted);
      if (c.picture) {
        EXPECT_EQ(r.screen().mode(), rt::ScreenMode::Graphics320);
        EXPECT_EQ(r.screen().graphicsBackground(), 3);
        EXPECT_EQ(r.screen().palette(), 0);
        // The first seven bytes are the file's header; the 16384 after them must stand in video
        // memory unchanged. The comparison goes through uint8_t because char may be signed: a byte
        // of 200 would otherwise read as -56.
        const std::string image = LessonRun::pictureBytes().substr(7);
        EXPECT_TRUE(std::equal(image.begin(), image.end(), r.screen().video().begin(),
                               [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
      } else {
        // No picture file exists: had the program opened one, the error
        // screen would stand here instead.
        EXPECT_EQ(r.screen().mode(), rt::ScreenMode::Text80);
        EXPECT_TRUE(showsHeadingOfScreen1(r.screen())) << test::dump(r.screen());
      }
    }
    LessonRun r(KeyScript{}.type(c.picture ? "p" : ""));
    if (c.picture) r.installPicture(1);
    ASSERT_TRUE(r.run(1, LessonRun::block(c.flag, "3")).scriptExhausted);
    EXPECT_EQ(r.screen().mode(), rt::ScreenMode::Text80);
    EXPECT_TRUE(showsHeadingOfScreen1(r.screen())) << test::dump(r.screen());
    for (auto [row, col] : {std::pair{4, 35}, std::pair{7, 19}, std::pair{1, 1}, std::pair{23, 25}}) {
      EXPECT_EQ(r.screen().at(row, col).fg, c.fg) << row << "," << col;
      EXPECT_EQ(r.screen().at(row, col).bg, c.bg) << row << "," << col;
    }
    EXPECT_EQ(r.screen().border(), c.border);
  }
}

// Follows one key path to the quiz: a key past the picture, a space per screen, "2" at the closing
// menu, then the answer to the disk prompt. Code "3" skips the prompt. With codes "1" and "2"
// either digit answers it, and the code, not the answer, decides the name chained to.
TEST(LessonFlow, DriveSetupCodeChoosesPictureDiskTextsAndQuizName) {
  const struct {
    const char* code;
    bool pictureOnDriveB;
    const char* row10;  // the text at row 10 of the disk-swap prompt, from column 12 ("" none)
    const char* key;    // the key that answers the prompt ("" none is awaited)
    const char* chainedAs;
  } cases[] = {
      {"1", false, "Remove your LESSON DISK A, insert your SCORE DISK, and press 1", "1", "SCORE.COM"},
      {"1", false, "Remove your LESSON DISK A, insert your SCORE DISK, and press 1", "2", "SCORE.COM"},
      {"2", true, "Insert your SCORE DISK in Drive B, and press 2", "1", "B:SCORE.COM"},
      {"2", true, "Insert your SCORE DISK in Drive B, and press 2", "2", "B:SCORE.COM"},
      {"3", false, "", "", "SCORE.COM"},
      {"", false, "", "1", "B:SCORE.COM"},
      {"X", false, "", "2", "B:SCORE.COM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("drive set-up code '") + c.code + "', key '" + c.key + "'");
    KeyScript keys = KeyScript{}.type("p");
    for (int i = 0; i < kLesson1Screens; ++i) keys.space();
    keys.type("2");
    keys.type(c.key);
    LessonRun r(keys);
    r.installPrograms();
    r.installPicture(1, c.pictureOnDriveB);
    const auto block = LessonRun::block("GOOD", c.code);
    const auto out = r.run(1, block);
    ASSERT_TRUE(out.exit) << test::dump(r.screen());
    EXPECT_EQ(out.exit->kind, ProgramExit::Kind::Chain);
    EXPECT_EQ(out.exit->dosName, c.chainedAs);
    EXPECT_EQ(out.exit->path, std::string(c.chainedAs).starts_with("B:") ? "b/SCORE" : "./SCORE");
    // The block goes in with lesson number 11 and must come back with 1, the lesson just run.
    // Comparing whole blocks shows that the other items came through unchanged.
    auto handed = block;
    handed.lessonNumber = 1;
    ASSERT_TRUE(out.exit->block);
    EXPECT_EQ(valdor::CommonBlock::fromBlock(*out.exit->block), handed);

    rt::Screen& s = r.screen();
    EXPECT_EQ(s.text(4, 35, 10), "LESSON ONE");
    // Without a prompt the waiting notice stands on row 10; after a prompt it stands on row 17,
    // and the prompt's instruction is still on row 10, or blank for "" and "X".
    if (std::string_view(c.code) == "3") {
      EXPECT_EQ(s.text(10, 3, 75), interior(16, "PLEASE WAIT UNTIL YOUR CHOICE IS READY"));
      EXPECT_EQ(s.text(17, 3, 75), interior(3, ""));
    } else {
      EXPECT_EQ(s.text(10, 3, 75), interior(12, c.row10));
      EXPECT_EQ(s.text(17, 16, 38), "PLEASE WAIT UNTIL YOUR CHOICE IS READY");
    }
    EXPECT_EQ(r.display().beeps(), 0);
  }
}

TEST(LessonFlow, OnlyTheSpaceBarPagesAndTypedAheadSpacesPageOneScreenEach) {
  {
    LessonRun r(KeyScript{}
                    .enter()
                    .type("a5")
                    .fn(1)
                    .key(Key::extended(KeyCode::Up))
                    .key(Key::extended(KeyCode::PageDown)));
    ASSERT_TRUE(r.run(1, LessonRun::block("", "3")).scriptExhausted);
    EXPECT_TRUE(showsHeadingOfScreen1(r.screen())) << test::dump(r.screen());
    EXPECT_EQ(r.display().beeps(), 0);
    EXPECT_EQ(r.countsSinceStart(), 0) << "no notice, no pause";
    EXPECT_EQ(r.screen().rowText(20), std::string(1, ' ') + "\xB3" + std::string(75, ' ') + "\xB3");
  }
  {
    // Three spaces waiting in the keyboard buffer lead from screen 1 to screen 4, index 3. If a
    // screen emptied the buffer before asking, the run would stop earlier.
    LessonRun r(KeyScript{}.ahead("   "));
    ASSERT_TRUE(r.run(1, LessonRun::block("", "3")).scriptExhausted);
    const auto& screen4 = lessonData(1).screens[3].lines[0];
    EXPECT_EQ(r.screen().text(screen4.row, screen4.col, screen4.text.size()), screen4.text) << test::dump(r.screen());
    EXPECT_EQ(test::RuntimeProbe::typeAhead(r.runtime()), 0u);
  }
  {
    // The whole lesson and the menu choice typed ahead: nothing is lost.
    LessonRun r(KeyScript{}.ahead(std::string(kLesson1Screens, ' ') + "3"));
    r.installPrograms();
    const auto out = r.run(1, LessonRun::block("", "3"));
    ASSERT_TRUE(out.exit) << test::dump(r.screen());
    EXPECT_EQ(out.exit->kind, ProgramExit::Kind::Start);
  }
}

// Sixteen spaces reach the menu and "1" returns to the first screen. The Enter after it is taken
// without paging, which the empty type-ahead at the end shows, and the colours of the "GOOD"
// display must survive the return.
TEST(LessonFlow, ReviewShowsTheFirstScreenAgainWithoutThePictureAndDropsTheEnter) {
  KeyScript keys = KeyScript{}.type("p");
  for (int i = 0; i < kLesson1Screens; ++i) keys.space();
  keys.type("1").enter();
  LessonRun r(keys);
  r.installPicture(1);
  // Gone from the disk by the time of the review: a second load would
  // show the error screen.
  r.when("1.  Review", 1, [&] { std::filesystem::remove(r.dir().path() + "/LES1.GRF"); });
  ASSERT_TRUE(r.run(1, LessonRun::block("GOOD", "1")).scriptExhausted);
  EXPECT_EQ(r.screen().mode(), rt::ScreenMode::Text80);
  EXPECT_TRUE(showsHeadingOfScreen1(r.screen())) << test::dump(r.screen());
  EXPECT_EQ(r.screen().at(7, 19).fg, 6);
  EXPECT_EQ(r.screen().at(7, 19).bg, 1);
  EXPECT_EQ(r.screen().border(), 2);
  EXPECT_EQ(test::RuntimeProbe::typeAhead(r.runtime()), 0u);
}

// A wrong key at the closing menu or at the disk prompt: its notice, its
// beep or none, its pause, and the choice after it is taken.
struct WrongKeyCase {
  const char* where;
  const char* code;   // drive set-up code
  const char* typed;  // after the lesson's screens
  const char* ahead;  // then typed ahead, so in the keyboard during the notice
  const char* then;   // then typed
  int noticeRow, noticeCol;
  const char* notice;
  int beeps;
  // Total pause in clock counts, so it grows with each notice: 3000 apiece at the closing menu and
  // 4000 apiece at lesson 1's disk prompt.
  double counts;
  ProgramExit::Kind exit;
  const char* why;  // what the counts show
};

void PrintTo(const WrongKeyCase& c, std::ostream* os) { *os << c.where; }

class WrongKeyAtMenuOrDiskPrompt : public testing::TestWithParam<WrongKeyCase> {};

TEST_P(WrongKeyAtMenuOrDiskPrompt, ShowsItsNoticeAndTheNextChoiceIsTaken) {
  const WrongKeyCase& c = GetParam();
  KeyScript keys = spaces(kLesson1Screens);
  // The order matters: the key given to ahead is already in the keyboard while the notice for the
  // last key of typed stands, so a program that cleared the keyboard after its pause would show
  // one notice too few.
  keys.type(c.typed).ahead(c.ahead).type(c.then);
  LessonRun r(keys);
  r.installPrograms();
  const auto out = r.run(1, LessonRun::block("", c.code));
  ASSERT_TRUE(out.exit) << test::dump(r.screen());
  EXPECT_EQ(out.exit->kind, c.exit) << "the choice after the wrong key is taken";
  EXPECT_TRUE(r.wasShown(c.noticeRow, c.noticeCol, c.notice));
  EXPECT_EQ(r.display().beeps(), c.beeps);
  EXPECT_EQ(r.countsSinceStart(), c.counts) << c.why;
}

// Traced for "231" with code "1": 2 chooses the quiz and opens the disk prompt, 3 is refused with
// one beep and 4000 counts, and 1 chains. At the closing menu "43" has 4 refused without a beep,
// pauses 3000 counts, and 3 leaves.
INSTANTIATE_TEST_SUITE_P(
    Lesson1, WrongKeyAtMenuOrDiskPrompt,
    testing::Values(
        WrongKeyCase{"closing menu, a key typed during the notice", "1", "x", "4", "3", 20, 30,
                     "INCORRECT ENTRY TRY AGAIN", 0, 2 * 3000, ProgramExit::Kind::Start,
                     "the '4' typed during the first notice got its own"},
        WrongKeyCase{"disk prompt, a key typed during the notice", "1", "2x", "y", "2", 17, 20,
                     "INCORRECT ENTRY, TRY AGAIN", 2, 2 * 4000, ProgramExit::Kind::Chain,
                     "the 'y' typed during the first notice got its own"},
        WrongKeyCase{"closing menu, the digit after the last choice", "1", "43", "", "", 20, 30,
                     "INCORRECT ENTRY TRY AGAIN", 0, 3000, ProgramExit::Kind::Start, "one notice"},
        WrongKeyCase{"disk prompt one drive, the digit after the last choice", "1", "231", "", "", 17, 20,
                     "INCORRECT ENTRY, TRY AGAIN", 1, 4000, ProgramExit::Kind::Chain, "one notice"},
        WrongKeyCase{"disk prompt two drives, the digit after the last choice", "2", "232", "", "", 17, 20,
                     "INCORRECT ENTRY, TRY AGAIN", 1, 4000, ProgramExit::Kind::Chain, "one notice"}),
    test::namedBy([](const WrongKeyCase& c) { return std::string(c.where); }));

// Lesson 7's disk prompt pauses 3000 counts after a wrong key, where the lesson 1 cases above
// expect 4000.
struct EnterAfterChoiceCase {
  const char* code;  // drive set-up code
  int beeps;
  double counts;
};

class EnterAfterTheQuizChoice : public testing::TestWithParam<EnterAfterChoiceCase> {};

// An Enter left over from the quiz choice is read by the disk prompt as a wrong key. Code "3" has
// no prompt to read it, so it costs neither a beep nor a pause.
TEST_P(EnterAfterTheQuizChoice, IsAWrongKeyUnlessOnAHardDisk) {
  const EnterAfterChoiceCase& c = GetParam();
  KeyScript keys = spaces(static_cast<int>(lessonData(7).screens.size()));
  // Typed at once after the "2", so it is in the type-ahead before the
  // prompt asks.
  keys.type("2").ahead("\r");
  if (c.beeps) keys.type("1");
  LessonRun r(keys);
  r.installPrograms();
  const auto out = r.run(7, LessonRun::block("", c.code));
  ASSERT_TRUE(out.exit) << test::dump(r.screen());
  EXPECT_EQ(out.exit->kind, ProgramExit::Kind::Chain);
  EXPECT_EQ(r.display().beeps(), c.beeps);
  EXPECT_EQ(r.countsSinceStart(), c.counts);
}

INSTANTIATE_TEST_SUITE_P(Lesson7, EnterAfterTheQuizChoice,
                         testing::Values(EnterAfterChoiceCase{"1", 1, 3000}, EnterAfterChoiceCase{"2", 1, 3000},
                                         EnterAfterChoiceCase{"", 1, 3000}, EnterAfterChoiceCase{"3", 0, 0}),
                         test::namedBy([](const EnterAfterChoiceCase& c) {
                           return std::string("drive set-up code ") + (*c.code ? c.code : "empty");
                         }));

// Quitting starts the menu program without a block, while the quiz is chained to with one. All 25
// rows must read empty, so the menu program begins on a blank text screen even after the picture's
// graphics mode.
TEST(LessonFlow, QuitStartsTheMenuProgramInTextModeWithNothingHandedOver) {
  KeyScript keys = KeyScript{}.type("p");
  for (int i = 0; i < kLesson1Screens; ++i) keys.space();
  keys.type("3");
  LessonRun r(keys);
  r.installPrograms();
  r.installPicture(1);
  const auto out = r.run(1, LessonRun::block("GOOD", "3"));
  ASSERT_TRUE(out.exit);
  EXPECT_EQ(out.exit->kind, ProgramExit::Kind::Start);
  EXPECT_EQ(out.exit->dosName, "VLD");
  EXPECT_FALSE(out.exit->block);
  EXPECT_EQ(r.screen().mode(), rt::ScreenMode::Text80);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(r.screen().rowText(row), "") << "row " << row;
}

// An empty block gives the same result as code "" above: a prompt without instruction, and the
// quiz taken from drive B. In "2x1" the x costs the one beep. The quiz still receives a block,
// with this lesson's number in it.
TEST(LessonFlow, StartedWithoutABlockTheQuizIsChainedFromDriveB) {
  KeyScript keys = spaces(static_cast<int>(lessonData(5).screens.size()));
  keys.type("2x1");
  LessonRun r(keys);
  r.installPrograms();
  // A program started from the prompt sees an empty block.
  const auto out = r.run(5, rt::Block{});
  ASSERT_TRUE(out.exit) << test::dump(r.screen());
  EXPECT_EQ(out.exit->dosName, "B:SCORE.COM");
  EXPECT_EQ(r.screen().text(10, 3, 75), interior(3, "")) << "no instruction";
  EXPECT_EQ(r.display().beeps(), 1);
  ASSERT_TRUE(out.exit->block);
  EXPECT_EQ(valdor::CommonBlock::fromBlock(*out.exit->block).lessonNumber, 5);
}

}  // namespace
