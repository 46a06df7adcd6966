// The screen devices every program shares: the boxes and the single-line
// frame, the invalid-entry notice, the one-key menus, the start picture.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "runtime.h"

namespace valdor {

// A box of lines with its corners at rows top and bottom, columns left and
// right: single lines, or double ones. Clears nothing and sets no colour.
struct Box {
  int top, left, bottom, right;
  bool doubleLines = false;
};
void drawBox(rt::Runtime& rt, const Box& box);

// The frame of nearly every screen: single lines from row 2 to row 21,
// column 2 to column 78.
inline constexpr Box kScreenFrame{2, 2, 21, 78};
inline void DrawScreenFrame(rt::Runtime& rt) { drawBox(rt, kScreenFrame); }

// A notice for an answer that a screen does not take: an optional beep,
// the text at its place (and a second line under it, when given) for a
// pause of counts, then blanks over each.
struct Notice {
  int row, col;
  std::string_view text;
  double pause;
  int blanks;
  bool beep = true;
  std::string_view below = {};
  int belowBlanks = 0;
};
void showNotice(rt::Runtime& rt, const Notice& notice);

inline constexpr std::string_view kIncorrectEntry = "INCORRECT ENTRY, TRY AGAIN";

// Waits for one of `keys` (a letter in either case) and gives its place in
// `keys`. Any other key gives the notice and is dropped, without discarding
// the type-ahead; `afterNotice`, when given, runs after each notice.
std::size_t waitForChoice(rt::Runtime& rt, std::string_view keys, const Notice& wrongKey,
                          const std::function<void()>& afterNotice = {});

// A Y/N answer: true for "Y", false for "N".
inline bool askYesNo(rt::Runtime& rt, const Notice& wrongKey) { return waitForChoice(rt, "YN", wrongKey) == 0; }

// The picture step at a program's start (only with the display flag
// "GOOD"): the 320x200 mode in the program's picture colours, the picture,
// a key, then the 80-column text mode in the program's text colours.
struct PictureColors {
  int background, palette;       // in the graphics mode
  int fg, bg, border;            // text colours after (border -1: unchanged)
  bool clearAfter;               // the lesson programs clear once more
};
inline constexpr PictureColors kMainPicture{2, 1, 3, 0, -1, false};
inline constexpr PictureColors kScorePicture{5, 0, 6, 1, 2, false};
inline constexpr PictureColors kLessonPicture{3, 0, 6, 1, 2, true};
void showStartPicture(rt::Runtime& rt, const std::string& fileName, const PictureColors& colors);

}  // namespace valdor
