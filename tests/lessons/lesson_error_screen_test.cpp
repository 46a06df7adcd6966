// The lesson error screen: the four wordings of a missing file, for the
// quiz program and for the picture (shown in the picture's 40-column
// mode), a drive without its disk, and the retry once the file is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lesson_program.h"
#include "lesson_run.h"

namespace {

using lessons_test::LessonRun;
using lessons_test::spaces;
using test::KeyScript;
using valdor::lessonData;

const struct Wording {
  int wording, lesson;
  const char* line18;
  const char* line20;
} kWordings[] = {
    {1, 1, "MAKE SURE YOU HAVE INSERTED THE CORRECT DISK, THEN", "PRESS THE SPACE BAR TO RESUME THE PROGRAM."},
    {2, 2, "MAKE SURE THAT YOU HAVE INSERTED THE CORRECT DISK, THEN", "PRESS THE SPACE BAR TO RESUME THE PROGRAM."},
    {3, 7, "MAKE SURE THAT YOU INSERTED THE CORRECT DISK, THEN", "PRESS THE SPACE BAR TO RESUME THE PROGRAM."},
    {4, 9, "MAKE SURE THAT YOU INSERTED THE CORRECT DISK, THEN", "PRESS THE SPACE TO RESUME THE PROGRAM."},
};

struct Placed {
  int row, col;
  std::string text;
};

// Where a text written at (row, col) lands on a screen of `columns`.
std::vector<Placed> wrapped(int row, int col, std::string text, int columns) {
  std::vector<Placed> out;
  while (!text.empty()) {
    const std::size_t room = static_cast<std::size_t>(columns - col + 1);
    out.push_back({row, col, text.substr(0, room)});
    text = text.size() > room ? text.substr(room) : "";
    ++row;
    col = 1;
  }
  return out;
}

// The texts of the file-not-found screen of a wording.
std::vector<Placed> fileNotFound(const Wording& w) {
  return {{16, 24, "F I L E  N O T  F O U N D"}, {18, 10, w.line18}, {20, 16, w.line20}};
}

// Every cell of the screen: blank except the texts written, which wrap at
// the last column.
void expectScreen(const rt::Screen& s, const std::vector<Placed>& written) {
  std::vector<std::string> rows(26, std::string(s.columns(), ' '));
  for (const Placed& w : written)
    for (const Placed& p : wrapped(w.row, w.col, w.text, s.columns()))
      rows[p.row].replace(p.col - 1, p.text.size(), p.text);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.text(row, 1), rows[row]) << "row " << row;
}

TEST(LessonErrorScreen, MissingQuizProgramShowsTheWordingAgainAndAgainUntilTheDiskIsIn) {
  for (const Wording& w : kWordings) {
    SCOPED_TRACE("wording " + std::to_string(w.wording));
    KeyScript keys = spaces(static_cast<int>(lessonData(w.lesson).screens.size()));
    keys.type("21ab");
    LessonRun r(keys);
    int shown = 0;
    r.when("F I L E  N O T  F O U N D", 1, [&] {
      ++shown;
      EXPECT_EQ(r.screen().mode(), rt::ScreenMode::Text80);
      expectScreen(r.screen(), fileNotFound(w));
    });
    // Still missing at the first retry; in the drive at the second.
    r.when("F I L E  N O T  F O U N D", 2, [&] {
      ++shown;
      r.dir().program("SCORE");
    });
    const auto out = r.run(w.lesson, LessonRun::block("", "1"));
    ASSERT_TRUE(out.exit) << test::dump(r.screen());
    EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Chain);
    EXPECT_EQ(out.exit->dosName, "SCORE.COM");
    EXPECT_EQ(shown, 2);
  }
}

TEST(LessonErrorScreen, MissingPictureShowsTheScreenInFortyColumnsThenThePictureStepGoesOn) {
  for (const Wording& w : kWordings) {
    SCOPED_TRACE("wording " + std::to_string(w.wording));
    LessonRun r(KeyScript{}.type("ab"));
    bool shown = false;
    // The banner wraps in 40 columns.
    r.when("F I L E  N O T", 1, [&] {
      shown = true;
      EXPECT_EQ(r.screen().mode(), rt::ScreenMode::Graphics320);
      expectScreen(r.screen(), fileNotFound(w));
      r.installPicture(w.lesson);
    });
    ASSERT_TRUE(r.run(w.lesson, LessonRun::block("GOOD", "3")).scriptExhausted);
    EXPECT_TRUE(shown);
    // "a" left the error screen, "b" the picture: the first tutorial screen.
    const valdor::ScreenLine& first = lessonData(w.lesson).screens[0].lines[0];
    EXPECT_EQ(r.screen().mode(), rt::ScreenMode::Text80);
    EXPECT_EQ(r.screen().text(first.row, first.col, first.text.size()), first.text) << test::dump(r.screen());
    EXPECT_EQ(r.screen().at(first.row, first.col).fg, 6);
  }
}

TEST(LessonErrorScreen, DriveWithoutItsDiskShowsDiskNotReadyAndRetries) {
  KeyScript keys = spaces(static_cast<int>(lessonData(5).screens.size()));
  keys.type("22k");
  LessonRun r(keys);
  std::filesystem::remove_all(r.dir().path() + "/b");
  bool shown = false;
  r.when("D I S K  N O T  R E A D Y", 1, [&] {
    shown = true;
    expectScreen(r.screen(),
                 {{18, 24, "D I S K  N O T  R E A D Y"},
                  {20, 2, "C H E C K  D I S C,  T H E N  P R E S S  S P A C E  B A R  T O  C O N T I N U E."}});
    std::filesystem::create_directory(r.dir().path() + "/b");
    r.dir().program("b/SCORE");
  });
  const auto out = r.run(5, LessonRun::block("", "2"));
  ASSERT_TRUE(out.exit) << test::dump(r.screen());
  EXPECT_TRUE(shown);
  EXPECT_EQ(out.exit->dosName, "B:SCORE.COM");
}

}  // namespace
