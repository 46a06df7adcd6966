// Putting the terminal back as the shell had it, on every way out: the
// final exit, the exit hook, and the signals that end the program.
#pragma once
#include <string_view>

namespace rt::term {

// Sets the handlers of the ending signals (keeping those ignored) and the
// exit hook, once per process. Before curses takes the terminal.
void installRestoreHandlers();
// Before curses takes the terminal: notes its modes as the shell left them.
void noteShellModes();
// Once curses has the terminal: from now on every way out restores it.
void terminalTaken();
// Ends curses (cursor shown, alternate screen left) if this process took
// the terminal and has not yet given it back.
void restoreTerminal();
// Writes all of `bytes` to the standard output with nothing but write(2),
// so that a signal handler may call it; a failure ends the write, since
// nothing more can be done for the terminal.
void writeToTerminal(std::string_view bytes);

}  // namespace rt::term
