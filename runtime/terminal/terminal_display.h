// The display of a real terminal, over ncursesw (and libchafa for the
// pictures of the graphics mode).
#pragma once
#include <memory>

#include "display.h"

namespace rt {

// Opens the terminal (full screen, keypad, 16 or 8 colours). Restores it on
// every way out, signals and crashes included. Throws, having written
// nothing, when the standard input or output is not a terminal.
std::unique_ptr<Display> openTerminalDisplay();

}  // namespace rt
