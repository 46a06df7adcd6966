// The lesson program: one template that every lesson fills with its own
// data. It shows the lesson picture, pages through the tutorial screens on
// the space bar, and ends at the closing menu: review, the quiz (through
// the disk-swap prompt and a chain to SCORE) or the menu program VLD.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "runtime.h"

namespace valdor {

inline constexpr std::string_view kPromptWithStop = "PRESS THE SPACE BAR TO CONTINUE.";
inline constexpr std::string_view kPromptPlain = "PRESS THE SPACE BAR TO CONTINUE";

// One text line of a tutorial screen, written exactly as stored.
struct ScreenLine {
  int row;
  int col;
  std::string_view text;
};

// One page of lesson text; its prompt stands at row 23, column 25.
struct TutorialScreen {
  std::span<const ScreenLine> lines;
  std::string_view prompt;
};

// What makes one lesson program out of the template.
struct LessonData {
  int number;                             // written into the block on "2"
  std::string_view frameTitle;            // "LESSON ONE" .. "LESSON TEN"
  std::string_view pictureName;           // "LES1.GRF" .. "LES10.GRF"
  char diskLetter;                        // the lesson disk, 'A' .. 'E', named in the disk prompt
  std::span<const TutorialScreen> screens;
  std::array<std::string_view, 4> closingMenu;  // rows 6, 8, 10 and 12
  std::string_view menuNotice;
  int noticeBlanks;                       // blanks written over the menu notice
  std::string_view swapTwoDrives;         // disk-swap instruction, drive set-up code "2"
  double swapPause;                       // counts the disk-swap notice stays
  int errorWording;                       // 1 to 4, see lessonErrorScreen
};

// The data of lesson 1 to 10.
const LessonData& lessonData(int number);

// The lesson frame: the single-line box, the title at row 4, column 35 and
// as many dashes under it at row 5. Clears nothing.
void DrawLessonFrame(rt::Runtime& rt, const LessonData& lesson);

// Runs the lesson program to its exit: the chain to SCORE or the start of VLD.
void RunLesson(rt::Runtime& rt, const LessonData& lesson);

// The tutorial texts, made at build time from lessons/text/lessonNN.txt.
std::span<const TutorialScreen> lesson01Screens();
std::span<const TutorialScreen> lesson02Screens();
std::span<const TutorialScreen> lesson03Screens();
std::span<const TutorialScreen> lesson04Screens();
std::span<const TutorialScreen> lesson05Screens();
std::span<const TutorialScreen> lesson06Screens();
std::span<const TutorialScreen> lesson07Screens();
std::span<const TutorialScreen> lesson08Screens();
std::span<const TutorialScreen> lesson09Screens();
std::span<const TutorialScreen> lesson10Screens();

}  // namespace valdor
