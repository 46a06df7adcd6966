// The program's last screen written once more to the terminal's normal
// screen after curses has left the alternate one, so that what the program
// last showed stays in front of the shell's prompt.
#pragma once
#include <string>

#include "curses_wide.h"

namespace rt::term {

// The bytes that draw the given rows and columns of the window again, at
// the same place and in the same glyphs and colours, and leave the cursor
// at the start of the row below them. Only after endwin().
std::string lastScreenBytes(WINDOW* window, int top, int left, int height, int width);

}  // namespace rt::term
