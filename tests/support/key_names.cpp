/*
 * Labels a key for test messages: codes of special keys index a table, a few characters have
 * names, and other characters stand in quotes.
 */
#include "key_names.h"

namespace test {

std::string keyName(rt::Key k) {
  // Order matters: each entry's position must equal the numeric value of its key code.
  static const char* names[] = {"", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
                                "Up", "Down", "Left", "Right", "Home", "End", "PageUp",
                                "PageDown", "Insert", "Delete"};
  if (!k.isChar()) return names[static_cast<int>(k.code)];
  if (k.ch == rt::kEnter) return "Enter";
  if (k.ch == rt::kEsc) return "Esc";
  if (k.ch == rt::kBackspace) return "Backspace";
  if (k.ch == ' ') return "Space";
  return std::string("'") + static_cast<char>(k.ch) + "'";
}

}  // namespace test
