// The compiled tutorial screens against the catalogue's figures: rows,
// line counts, start columns, headings, prompts, totals and the lines that
// stand on row 21.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "lesson_program.h"

namespace {

using valdor::lessonData;
using valdor::ScreenLine;
using valdor::TutorialScreen;

// A heading and its underline: the next row must hold, from the same column, a line of exactly as
// many dashes as the text has characters.
struct Heading {
  std::string_view text;
  int row, col;
};

constexpr bool S = true;   // prompt with the full stop
constexpr bool P = false;  // prompt without it

// One screen's expected figures. The rows use the form that rowsUsed produces, where "7-8,10-19"
// means 2 + 10 rows; with lines at 12 that leaves one line per row. A second line on a row would
// raise lines and leave rows as it was.
struct Figures {
  int lesson, screen;
  std::string_view rows;
  int lines;
  std::vector<int> starts;
  bool fullStop;
  std::vector<Heading> headings;
};

// The figures test walks this table, not the lessons, so a screen without an entry goes unexamined
// by it; the totals test further down is what catches a screen added or dropped. An entry for a
// new screen needs its line count added to the totals as well.
const std::vector<Figures> kFigures = {
    {1, 1, "7-8,10-19", 12, {9, 11, 19}, S, {{"HISTORICAL PERSPECTIVES / BASIC REQUIREMENTS", 7, 19}}},
    {1, 2, "7-10,12-18", 11, {9, 11, 13, 16}, S, {}},
    {1, 3, "7-10,12-15,17-19", 11, {9, 11, 13, 16}, P, {}},
    {1, 4, "7-10,12-20", 13, {16}, P, {}},
    {1, 5, "7-16,18-19", 12, {5, 9, 16}, P, {}},
    {1, 6, "7-19", 13, {9, 12}, P, {}},
    {1, 7, "7-8,10-19", 12, {5, 9, 12}, P, {}},
    {1, 8, "7-19", 13, {5, 9, 12}, P, {}},
    {1, 9, "7-12,14-19", 12, {5, 9, 12}, P, {}},
    {1, 10, "7-12,14-19", 12, {5, 9, 12}, P, {}},
    {1, 11, "7-16,18-19", 12, {5, 9, 12}, P, {}},
    {1, 12, "7-19", 13, {9, 12}, P, {}},
    {1, 13, "7-16,18-19", 12, {5, 9, 12}, P, {}},
    {1, 14, "7-17", 11, {9, 12}, P, {}},
    {1, 15, "7-19", 13, {5, 9, 12}, P, {}},
    {1, 16, "7-19", 13, {9, 12}, P, {}},

    {2, 1, "7-8,10-19", 12, {9, 11, 29}, S, {{"AN OVERVIEW OF CHEMICALS", 7, 29}}},
    {2, 2, "7-8,10-18", 11, {9, 11}, S, {}},
    {2, 3, "7-9,11-13,15-19", 11, {9, 11}, P, {}},
    {2, 4, "7-8,10-14,16-19", 11, {9, 11}, P, {}},
    {2, 5, "7-10,12-19", 12, {9, 11}, P, {}},
    {2, 6, "7-10,12-18", 11, {9, 11}, P, {}},
    {2, 7, "7-11,13-18", 11, {9, 11}, P, {}},
    {2, 8, "7-8,10-18", 11, {9, 11, 13}, P, {}},
    {2, 9, "7-16,18-19", 12, {9, 11, 13}, P, {}},
    {2, 10, "7-9,11,13-18", 10, {9, 11, 13}, P, {}},
    {2, 11, "7-11,13-19", 12, {9, 11, 13}, P, {}},

    {3, 1, "7-8,10-11,13-18", 10, {9, 11, 20}, S, {{"CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS", 7, 20}}},
    {3, 2, "6-7,9-17", 11, {9, 11, 35}, S, {{"FLAMMABLES", 6, 35}}},
    {3, 3, "6-7,9-15,17-19", 12, {11, 20}, S, {}},
    {3, 4, "6-7,9-10,12-13,15-18", 10, {9, 11, 30}, S, {{"FLAMMABLE PRECAUTIONS", 6, 30}}},
    {3, 5, "6-7,9-13,15-19", 12, {9, 11, 30, 35}, S, {{"OXIDIZERS", 6, 35}, {"COMMON OXIDIZERS", 15, 30}}},
    {3, 6, "6-9,12-13,15,17-18", 9, {9, 11, 30}, S, {{"OXIDIZER PRECAUTIONS", 12, 30}}},
    {3, 7, "6-7,9,11-16,18", 10, {9, 11, 35}, S, {{"CORROSIVES", 6, 35}}},
    {3, 8, "6-7,9-10,12-19", 12, {9, 11, 35}, S, {{"COMMON ACIDS", 6, 35}}},
    {3, 9, "6-8,10-11,13-14", 7, {9, 11}, S, {}},
    {3, 10, "6-11,13-14,16-19", 12, {9, 11, 30}, S, {{"COMMON ALKALIES", 13, 30}}},
    {3, 11, "6-7,9-10,12-13,15-16,18-19", 10, {9, 11, 30}, S, {{"CORROSIVE PRECAUTIONS", 12, 30}}},
    {3, 12, "8,10-11", 3, {9, 11}, S, {}},
    {3, 13, "6-7,9-12,14-15,17-19", 11, {9, 11, 30, 35}, S, {{"POISONS", 6, 35}, {"COMMON POISONS", 14, 30}}},
    {3, 14, "6-11,13-14,16-17,19-20", 12, {9, 11, 30}, S, {{"POISON PRECAUTIONS", 13, 30}}},
    {3, 15, "6-7,9-10,12-13,15-16,18-19", 10, {9, 11, 25, 30}, S,
     {{"SPECIAL TOXIC CHEMICALS", 6, 30}, {"CARCINOGENS, MUTAGENS, TERATOGENS", 9, 25}}},
    {3, 16, "6-7,9-10,12-13,15-18", 10, {9, 11, 25, 35}, S,
     {{"EXAMPLES OF PROVEN CARCINOGENS", 6, 25}, {"PRECAUTIONS", 12, 35}}},
    {3, 17, "6-7,9,11-12,14-20", 12, {11, 20, 30, 35}, S, {{"LOW HAZARD CHEMICALS", 6, 30}, {"EXAMPLES", 11, 35}}},
    {3, 18, "6-7,9-13,15", 8, {9, 11, 35}, S, {{"PRECAUTIONS", 6, 35}}},
    {3, 19, "6-7,9-12,14,16-17,19-20", 11, {9, 11, 25, 35}, S,
     {{"NON FLAMMABLE COMPRESSED GASES", 6, 25}, {"EXAMPLES", 16, 35}}},
    {3, 20, "6-8,10-11,13-16", 9, {9, 11, 35}, S, {{"PRECAUTIONS", 10, 35}}},

    {4, 1, "7-8,10-13,15-19", 11, {9, 11, 30}, S, {{"INCOMPATIBLE CHEMICALS", 7, 30}}},
    {4, 2, "7-18", 12, {9, 11}, S, {}},
    {4, 3, "7-8,10-12,14-19", 11, {9, 11}, P, {}},
    {4, 4, "6-20", 15, {9}, P, {}},
    {4, 5, "6-21", 16, {9}, P, {}},
    {4, 6, "6-21", 16, {9}, P, {}},
    {4, 7, "6-20", 15, {9}, P, {}},
    {4, 8, "6-21", 16, {9}, P, {}},
    {4, 9, "6-21", 16, {9}, P, {}},
    {4, 10, "6-10", 5, {9}, P, {}},

    {5, 1, "7-8,10-15,17-19", 11, {9, 11, 30}, S, {{"MOVING AND STORAGE", 7, 30}}},
    {5, 2, "7-10,12-13,15-19", 11, {9, 11}, S, {}},
    {5, 3, "7,9,11-12,14-15,17-19", 9, {9, 11}, S, {}},
    {5, 4, "7-10", 4, {9}, S, {}},

    {6, 1, "6-7,9-10,12-18", 11, {9, 11, 30, 35}, S, {{"MIXING AND HANDLING", 6, 30}, {"MIXING", 9, 35}}},
    {6, 2, "6-7,9-10,12-15,17-20", 12, {9, 11, 30}, P, {{"THINGS TO CONSIDER", 6, 30}}},
    {6, 3, "7-9,11-16", 9, {9, 11}, P, {}},
    {6, 4, "6-7,9-10,12-13,15-16,18,20-21", 11, {9, 11, 30}, P, {{"HANDLING", 6, 30}}},
    {6, 5, "7-8,10,12-13,15-16,18-19", 9, {9}, P, {}},
    {6, 6, "7-10,12-13,15,17-19", 10, {9, 11}, P, {}},
    {6, 7, "7,9,11,13", 4, {9}, P, {}},

    {7, 1, "7-8,10-11,13-18", 10, {9, 11, 25, 35}, P, {{"LABELING AND HAZARD CLASSIFICATION", 7, 25}}},
    {7, 2, "7-11,13-15,17-21", 13, {9, 11}, S, {}},
    {7, 3, "7-9,11-12,14-17,19-20", 11, {9, 11, 16}, S, {}},
    {7, 4, "6-7,9-14,16-21", 14, {9, 11, 30}, P, {{"HAZARD CLASSIFICATION", 6, 30}}},
    {7, 5, "6-12,14-18,20-21", 14, {9, 11}, P, {}},
    {7, 6, "7-9,11-16", 9, {9, 11}, P, {}},

    {8, 1, "7-8,10-19", 12, {9, 11, 25}, S, {{"MATERIAL SAFETY DATA SHEETS", 7, 25}}},
    {8, 2, "7-18", 12, {9}, S, {}},
    {8, 3, "7,9,11-17,19-21", 12, {9, 11}, S, {}},
    {8, 4, "7-10,12-15,17,19-21", 12, {9, 11}, S, {}},
    {8, 5, "7-10,12-15,17,19-20", 11, {9, 11}, S, {}},
    {8, 6, "7-13,15-19", 12, {9, 11}, S, {}},
    {8, 7, "7,9-11", 4, {9, 11}, S, {}},

    {9, 1, "7-8,10-14,16-18", 10, {9, 11, 14, 24}, S, {{"SAFETY CLOTHING AND EQUIPMENT", 7, 24}}},
    {9, 2, "6-8,10-11,13-14,16-19", 11, {9, 11, 14, 30}, S, {{"EYE PROTECTION", 13, 30}}},
    {9, 3, "6-8,10-13,15-20", 13, {9, 11}, S, {}},
    {9, 4, "6-7,9-12,14-18", 11, {9, 11, 30}, S, {{"HAND PROTECTION", 6, 30}}},
    {9, 5, "6-9,11-13,15-17", 10, {9, 11}, S, {}},
    {9, 6, "6-7,9-10,12-15,17-20", 12, {9, 11, 30}, S, {{"RESPIRATORY PROTECTION", 6, 30}}},
    {9, 7, "6-7,9-10,12-13,15-17", 9, {9, 11, 14}, S, {}},
    {9, 8, "6-8,10-12,14-15,17-20", 12, {9, 11, 14, 30}, S, {{"SHOWERS AND EYE WASHES", 14, 30}}},

    {10, 1, "6-7,9,11,13,15-20", 11, {9, 11, 13, 30}, S, {{"EMERGENCY PROCEDURES", 6, 30}}},
    {10, 2, "7-9,11-14,16,18-19", 10, {11, 13}, P, {}},
    {10, 3, "6-7,9,11-13,15-16,18-19", 10, {9, 11, 35}, P, {{"FIRST AID", 6, 35}}},
    {10, 4, "6-7,9,11-14,16-19", 11, {9, 11, 13, 30}, P, {{"CHEMICAL BURNS", 6, 30}}},
    {10, 5, "7-9,11-12,14-20", 12, {9, 11, 13}, P, {}},
    {10, 6, "6-7,9,11,13-20", 12, {9, 11, 30}, P, {{"SEVERE BLEEDING", 6, 30}}},
    {10, 7, "6-7,9,11,13,15-21", 12, {9, 11, 13, 30}, P, {{"ELECTRIC SHOCK", 6, 30}}},
    {10, 8, "6-7,9-11,13,15-16,18-19", 10, {9, 11, 35}, P, {{"FIRE", 6, 35}}},
    {10, 9, "7-8,10,12-13,15,17,19-21", 10, {9, 11, 30}, P, {{"CHEMICAL SPILLS", 12, 30}}},
    {10, 10, "7-10,12-13,15-20", 12, {9, 11, 25}, P, {{"EVACUATION PROCEDURES", 12, 25}}},
};

// Both numbers count from 1, as the tables write them, while the screens are indexed from 0. The
// index isn't checked here: screen 0 or one past the last would read outside the lesson.
const TutorialScreen& screenOf(int lesson, int screen) { return lessonData(lesson).screens[screen - 1]; }

// The rows a screen uses, as ranges: "7-8,10-19".
std::string rowsUsed(const TutorialScreen& s) {
  // The set puts the rows in order and counts a row with several lines once, which the range
  // building below relies on.
  std::set<int> rows;
  for (const ScreenLine& l : s.lines) rows.insert(l.row);
  std::string out;
  // Each pass takes one unbroken run of rows. For rows 6, 7, 9 the first pass starts at 6,
  // stretches last to 7 and stops with the iterator on 9; the second writes 9 alone, giving
  // "6-7,9". The inner loop moves the iterator itself, so the outer loop has no step of its own.
  for (auto it = rows.begin(); it != rows.end();) {
    const int first = *it;
    int last = first;
    while (++it != rows.end() && *it == last + 1) last = *it;
    if (!out.empty()) out += ',';
    out += std::to_string(first);
    if (last != first) out += '-' + std::to_string(last);
  }
  return out;
}

// The text at (row, col), or nullptr when no line starts there.
const ScreenLine* lineAt(const TutorialScreen& s, int row, int col) {
  // Only the exact start column counts; a line that merely covers the column isn't found. The
  // pointer refers into the screen's lines, so it lasts no longer than they do.
  for (const ScreenLine& l : s.lines)
    if (l.row == row && l.col == col) return &l;
  return nullptr;
}

std::string textAt(const TutorialScreen& s, int row, int col) {
  const ScreenLine* l = lineAt(s, row, col);
  // A missing line gives a marker instead of a null dereference, so the comparison fails with a
  // readable message. At 9 characters the marker is also too short for the length checks of the
  // lesson 3 tables, which therefore stop before indexing into it.
  return l ? std::string(l->text) : "<no line>";
}

// The last column the line covers, inclusive: 69 characters from column 9 end at column 77.
int endColumn(const ScreenLine& l) { return l.col + static_cast<int>(l.text.size()) - 1; }

TEST(LessonTextFigures, EveryScreenHasTheRowsLinesColumnsHeadingsAndPromptOfItsLesson) {
  for (const Figures& f : kFigures) {
    SCOPED_TRACE("lesson " + std::to_string(f.lesson) + " screen " + std::to_string(f.screen));
    ASSERT_LE(f.screen, static_cast<int>(lessonData(f.lesson).screens.size()));
    const TutorialScreen& s = screenOf(f.lesson, f.screen);
    EXPECT_EQ(rowsUsed(s), f.rows);
    EXPECT_EQ(static_cast<int>(s.lines.size()), f.lines);
    std::set<int> starts;
    for (const ScreenLine& l : s.lines) starts.insert(l.col);
    EXPECT_EQ(std::vector<int>(starts.begin(), starts.end()), f.starts);
    EXPECT_EQ(s.prompt, f.fullStop ? "PRESS THE SPACE BAR TO CONTINUE." : "PRESS THE SPACE BAR TO CONTINUE");
    for (const Heading& h : f.headings) {
      EXPECT_EQ(textAt(s, h.row, h.col), h.text) << "heading at row " << h.row;
      // The underline has to be a line of its own with the heading's exact length; a heading that
      // differs in this, such as lesson 7's LABELING, is checked in the layout tests.
      EXPECT_EQ(textAt(s, h.row + 1, h.col), std::string(h.text.size(), '-')) << "underline at row " << h.row + 1;
    }
  }
}

// Counts straight from the lessons, whether or not kFigures lists a screen. Lesson 5, for example,
// has 11 + 11 + 9 + 4 = 35 lines.
TEST(LessonTextFigures, LessonsHaveTheirNumberOfScreensAndLines) {
  const struct {
    int lesson, screens, lines;
  } totals[] = {{1, 16, 195}, {2, 11, 124}, {3, 20, 201}, {4, 10, 133}, {5, 4, 35},
                {6, 7, 66},   {7, 6, 71},   {8, 7, 75},   {9, 8, 88},   {10, 10, 110}};
  for (const auto& t : totals) {
    SCOPED_TRACE("lesson " + std::to_string(t.lesson));
    const auto screens = lessonData(t.lesson).screens;
    EXPECT_EQ(static_cast<int>(screens.size()), t.screens);
    int lines = 0;
    for (const TutorialScreen& s : screens) lines += static_cast<int>(s.lines.size());
    EXPECT_EQ(lines, t.lines);
  }
}

// Compares the furthest end column of a whole group, so it fails both when a line runs past it and
// when the group's longest lines are all shortened. Column 77 is the last one inside the frame,
// whose right side stands in column 78.
TEST(LessonTextFigures, LongestLinesEndAtTheirColumn) {
  const struct {
    int first, last, longestEnd;
  } groups[] = {{1, 3, 76}, {4, 6, 77}, {7, 10, 77}};
  for (const auto& g : groups) {
    SCOPED_TRACE("lessons " + std::to_string(g.first) + " to " + std::to_string(g.last));
    int longest = 0;
    for (int n = g.first; n <= g.last; ++n)
      for (const TutorialScreen& s : lessonData(n).screens)
        for (const ScreenLine& l : s.lines) longest = std::max(longest, endColumn(l));
    EXPECT_EQ(longest, g.longestEnd);
  }
  const ScreenLine* line = nullptr;
  for (const ScreenLine& l : screenOf(7, 5).lines)
    if (l.row == 8) line = &l;
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(endColumn(*line), 77) << "lesson 7 screen 5 row 8";
}

// A line on row 21 overwrites the frame's bottom edge, and blanks at either end count in its
// length. The entry {4, 5, 9, 36, 25, 0} covers columns 9 to 44, with its first visible character
// in column 34.
struct Row21 {
  int lesson, screen, col, length, leadingBlanks, trailingBlanks;
};
// Complete for all ten lessons: a screen missing here is expected to have nothing on row 21, so a
// line added there needs an entry.
const Row21 kRow21[] = {
    {4, 5, 9, 36, 25, 0},  {4, 6, 9, 19, 0, 0},  {4, 8, 9, 35, 24, 0}, {4, 9, 9, 69, 21, 0},
    {6, 4, 9, 35, 4, 0},   {7, 2, 9, 15, 0, 1},  {7, 4, 9, 35, 0, 0},  {7, 5, 9, 61, 0, 3},
    {8, 3, 9, 57, 0, 0},   {8, 4, 9, 66, 0, 0},  {10, 7, 13, 28, 2, 0}, {10, 9, 11, 24, 4, 0},
};

// Both helpers expect a text with at least one character that isn't blank. For an all-blank one
// the search returns npos, and leading comes out as -1 after the usual wrap-around conversion, not
// as the length.
int leading(std::string_view t) { return static_cast<int>(t.find_first_not_of(' ')); }
// With 61 characters and the last visible one at index 57, 61 - 1 - 57 leaves 3 trailing blanks.
int trailing(std::string_view t) { return static_cast<int>(t.size() - 1 - t.find_last_not_of(' ')); }

TEST(LessonTextFigures, OnlyTheGivenLinesStandOnRow21WithTheirLengths) {
  for (int n = 1; n <= 10; ++n) {
    const auto screens = lessonData(n).screens;
    for (int i = 1; i <= static_cast<int>(screens.size()); ++i) {
      SCOPED_TRACE("lesson " + std::to_string(n) + " screen " + std::to_string(i));
      std::vector<const ScreenLine*> onRow21;
      for (const ScreenLine& l : screens[i - 1].lines)
        if (l.row == 21) onRow21.push_back(&l);
      // Stays null for a screen without an entry, which turns the expectation round: no line at
      // all may stand on row 21.
      const Row21* want = nullptr;
      for (const Row21& r : kRow21)
        if (r.lesson == n && r.screen == i) want = &r;
      if (!want) {
        EXPECT_TRUE(onRow21.empty());
        continue;
      }
      ASSERT_EQ(onRow21.size(), 1u);
      const ScreenLine& l = *onRow21[0];
      EXPECT_EQ(l.col, want->col);
      EXPECT_EQ(static_cast<int>(l.text.size()), want->length);
      EXPECT_EQ(leading(l.text), want->leadingBlanks);
      EXPECT_EQ(trailing(l.text), want->trailingBlanks);
    }
  }
}

// ---- special layouts

TEST(LessonTextLayouts, Lesson1IndustryCodeTableStandsInItsTwoColumns) {
  const TutorialScreen& s3 = screenOf(1, 3);
  EXPECT_EQ(textAt(s3, 14, 16), "CODE" + std::string(26, ' ') + "TYPE");
  EXPECT_EQ(textAt(s3, 15, 16), "----" + std::string(26, ' ') + "----");
  // Entry lines start with the code at column 16 and carry the description
  // from column 41 (screens 3 and 4) or 42 (screen 5); continuation lines
  // stand under the description.
  const struct {
    int screen, descriptionOffset;
  } screens[] = {{3, 25}, {4, 25}, {5, 26}};
  // Runs on across the three screens without being reset, so a code that is missing, repeated or
  // out of order breaks the comparison at the entry where the sequence first goes wrong.
  int nextCode = 20;
  for (const auto& t : screens) {
    SCOPED_TRACE("screen " + std::to_string(t.screen));
    for (const ScreenLine& l : screenOf(1, t.screen).lines) {
      if (l.col != 16 || (t.screen == 3 && l.row <= 15)) continue;
      const std::string_view text = l.text;
      ASSERT_GT(static_cast<int>(text.size()), t.descriptionOffset) << "row " << l.row;
      if (text[0] == ' ') {
        EXPECT_EQ(leading(text), t.descriptionOffset) << "continuation at row " << l.row;
        continue;
      }
      EXPECT_EQ(std::string(text.substr(0, 2)), std::to_string(nextCode)) << "row " << l.row;
      ++nextCode;
      // With offset 25, indexes 2 to 24 are the 23 blanks between code and description, and index
      // 25 is column 16 + 25 = 41.
      EXPECT_EQ(text.substr(2, t.descriptionOffset - 2), std::string(t.descriptionOffset - 2, ' '))
          << "row " << l.row;
      EXPECT_NE(text[t.descriptionOffset], ' ') << "row " << l.row;
    }
  }
  // The last entry, 39, moves the counter on to 40; a lower value means entries are missing at the
  // end.
  EXPECT_EQ(nextCode, 40) << "codes 20 to 39";
}

TEST(LessonTextLayouts, Lesson3TablesStandInTheirColumns) {
  const TutorialScreen& s3 = screenOf(3, 3);
  // The 12 characters of the first title and 13 blanks put the second title at column 20 + 25 =
  // 45, where the ranges below also start.
  EXPECT_EQ(textAt(s3, 6, 20), "VAPOR OR GAS" + std::string(13, ' ') + "EXPLOSIVE RANGE");
  EXPECT_EQ(textAt(s3, 7, 20), std::string(12, '-') + std::string(13, ' ') + std::string(15, '-'));
  for (int row = 9; row <= 15; ++row) {
    const std::string entry = textAt(s3, row, 20);
    // Guards the indexes up to 25. Offset 24 is column 44, which must be blank so that the range
    // begins at offset 25.
    ASSERT_GT(entry.size(), 25u) << "row " << row;
    EXPECT_NE(entry[0], ' ') << "row " << row;
    EXPECT_EQ(entry[24], ' ') << "row " << row;
    EXPECT_NE(entry[25], ' ') << "range from column 45, row " << row;
  }
  const TutorialScreen& s17 = screenOf(3, 17);
  for (int row = 14; row <= 20; ++row) {
    const std::string entry = textAt(s17, row, 20);
    ASSERT_GT(entry.size(), 13u) << "row " << row;
    EXPECT_EQ(entry[12], ' ') << "row " << row;
    EXPECT_NE(entry[13], ' ') << "example from column 33, row " << row;
  }
}

TEST(LessonTextLayouts, Lesson7SecondHeadingAndSeverityScale) {
  const TutorialScreen& s1 = screenOf(7, 1);
  // This heading carries a blank at each end, 10 characters over 8 dashes, so it can't stand in
  // kFigures, where the underline must match the heading's length.
  EXPECT_EQ(textAt(s1, 10, 35), " LABELING ");
  EXPECT_EQ(textAt(s1, 11, 35), "--------");
  const TutorialScreen& s3 = screenOf(7, 3);
  // The scale is spread over two lines: 0 and 1 on row 8 from column 16, then 2, 3 and 4 on row 9
  // from column 9.
  const std::string two = textAt(s3, 8, 16), three = textAt(s3, 9, 9);
  EXPECT_EQ(two.substr(0, 5), " 0 - ");
  EXPECT_NE(two.find("1 - "), std::string::npos);
  EXPECT_EQ(three.substr(0, 5), " 2 - ");
  EXPECT_NE(three.find("3 - "), std::string::npos);
  EXPECT_NE(three.find("4 - "), std::string::npos);
}

TEST(LessonTextLayouts, SubHeadingsStandAloneWithoutUnderline) {
  const struct {
    int lesson, screen, row, col;
    std::string_view text;
  } subHeadings[] = {
      {5, 1, 10, 9, "GENERAL MOVING RULES:"},          {5, 1, 17, 9, "GENERAL STORAGE RULES:"},
      {8, 3, 9, 11, "1. Identity Of Material"},        {8, 4, 17, 11, "2. Control Of Hazards"},
      {8, 5, 17, 11, "3. Characteristics Of Material"}, {8, 7, 7, 11, "4. Supplier Or Manufacturer Data"},
  };
  for (const auto& h : subHeadings) {
    SCOPED_TRACE("lesson " + std::to_string(h.lesson) + " screen " + std::to_string(h.screen));
    const TutorialScreen& s = screenOf(h.lesson, h.screen);
    EXPECT_EQ(textAt(s, h.row, h.col), h.text);
    int onRow = 0;
    for (const ScreenLine& l : s.lines) onRow += l.row == h.row;
    EXPECT_EQ(onRow, 1) << "alone on its row";
    for (const ScreenLine& l : s.lines) {
      // The next row may hold ordinary text; a line made up entirely of dashes fails. If no line
      // stands there, there is nothing to check.
      if (l.row == h.row + 1) {
        EXPECT_NE(l.text.find_first_not_of('-'), std::string_view::npos) << "no underline";
      }
    }
  }
}

// Numbers continue over screen breaks: lesson 9's first list has 1 on screen 1 and 2 on screen 2,
// and a new list starts at 1 on screen 7.
TEST(LessonTextLayouts, NumberedItemsStartAtTheirColumns) {
  const struct {
    int lesson, screen, row, col;
    std::string_view number;
  } items[] = {
      {9, 1, 16, 11, "1."},  {9, 2, 6, 11, "2."},   {9, 7, 9, 11, "1."},   {9, 7, 12, 11, "2."},
      {9, 7, 15, 11, "3."},  {9, 8, 6, 11, "4."},   {9, 8, 10, 11, "5."},  {10, 1, 11, 11, "1."},
      {10, 1, 13, 11, "2."}, {10, 1, 15, 11, "3."}, {10, 2, 7, 11, "4."},  {10, 2, 11, 11, "5."},
      {10, 2, 16, 11, "6."}, {10, 2, 18, 11, "7."}, {10, 3, 11, 11, "1."}, {10, 3, 15, 11, "2."},
      {10, 3, 18, 11, "3."},
  };
  for (const auto& it : items) {
    SCOPED_TRACE("lesson " + std::to_string(it.lesson) + " screen " + std::to_string(it.screen) + " row " +
                 std::to_string(it.row));
    // Only the first characters are compared, since the line may go on after its number. A missing
    // line yields the marker of textAt, whose start "<n" fails against every number in the table.
    EXPECT_EQ(textAt(screenOf(it.lesson, it.screen), it.row, it.col).substr(0, it.number.size()), it.number);
  }
  // Lesson 9's rules go on at column 14.
  for (int row : {17, 18}) EXPECT_NE(lineAt(screenOf(9, 1), row, 14), nullptr) << "row " << row;
}

}  // namespace
