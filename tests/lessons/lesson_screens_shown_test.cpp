// Every tutorial screen of every lesson as the trainee sees it: the frame
// with the lesson's title, the text, the prompt alone on row 23, and the
// frame's bottom edge kept wherever no text stands on row 21.
#include <gtest/gtest.h>

#include <string>

#include "lesson_program.h"
#include "lesson_run.h"

namespace {

using lessons_test::LessonRun;
using lessons_test::spaces;
using valdor::lessonData;

TEST(LessonScreensShown, EveryScreenKeepsFramePromptRowAndEmptyRows) {
  for (int n = 1; n <= 10; ++n) {
    const valdor::LessonData& lesson = lessonData(n);
    for (int i = 0; i < static_cast<int>(lesson.screens.size()); ++i) {
      SCOPED_TRACE("lesson " + std::to_string(n) + " screen " + std::to_string(i + 1));
      LessonRun r(spaces(i));
      ASSERT_TRUE(r.run(n, LessonRun::block("", "3")).scriptExhausted);
      const rt::Screen& s = r.screen();
      const valdor::TutorialScreen& screen = lesson.screens[i];

      // Rows 2 to 21 as the frame and the lines make them.
      std::string rows[26];
      rows[2] = " \xDA" + std::string(75, '\xC4') + "\xBF";
      for (int row = 3; row <= 20; ++row) rows[row] = " \xB3" + std::string(75, ' ') + "\xB3";
      rows[21] = " \xC0" + std::string(75, '\xC4') + "\xD9";
      rows[4].replace(34, lesson.frameTitle.size(), lesson.frameTitle);
      rows[5].replace(34, lesson.frameTitle.size(), std::string(lesson.frameTitle.size(), '-'));
      for (const valdor::ScreenLine& l : screen.lines) rows[l.row].replace(l.col - 1, l.text.size(), l.text);
      for (int row = 2; row <= 21; ++row) EXPECT_EQ(s.text(row, 1, 78), rows[row]) << "row " << row;

      EXPECT_EQ(s.rowText(23), std::string(24, ' ') + std::string(screen.prompt));
      for (int row : {1, 22, 24, 25}) EXPECT_EQ(s.rowText(row), "") << "row " << row;
    }
  }
}

}  // namespace
