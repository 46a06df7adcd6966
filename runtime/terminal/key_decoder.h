// Keys from curses (wget_wch) to the keys of the PC keyboard.
#pragma once
#include <optional>

#include "curses_wide.h"
#include "key.h"

namespace rt::term {

// Teaches curses the raw sequences that some terminals send for keys their
// terminal description does not name (Home and End under tmux with an
// xterm TERM, the F1-F4 and Home/End forms of other emulators).
void defineExtraKeys();

// The key for one wget_wch result: `kind` is OK for a character and
// KEY_CODE_YES for a key code. Nothing for keys the PC had no code for
// (mouse events, characters outside code page 437).
std::optional<Key> decodeKey(int kind, wint_t value);

}  // namespace rt::term
