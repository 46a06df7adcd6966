/*
 * Turns a key into the text a program reads and into a readable name. Character keys give their
 * single byte; extended keys give a zero byte and the code that scanCode picks.
 */
#include "key.h"

namespace rt {

namespace {
// Scan codes of the extended keys, as the old keyboard read gave them.
std::uint8_t scanCode(KeyCode k) {
  switch (k) {
    case KeyCode::F1: return 59;
    case KeyCode::F2: return 60;
    case KeyCode::F3: return 61;
    case KeyCode::F4: return 62;
    case KeyCode::F5: return 63;
    case KeyCode::F6: return 64;
    case KeyCode::F7: return 65;
    case KeyCode::F8: return 66;
    case KeyCode::F9: return 67;
    case KeyCode::F10: return 68;
    case KeyCode::Home: return 71;
    case KeyCode::Up: return 72;
    case KeyCode::PageUp: return 73;
    case KeyCode::Left: return 75;
    case KeyCode::Right: return 77;
    case KeyCode::End: return 79;
    case KeyCode::Down: return 80;
    case KeyCode::PageDown: return 81;
    case KeyCode::Insert: return 82;
    case KeyCode::Delete: return 83;
    case KeyCode::Char: break;
  }
  return 0;
}
}  // namespace

std::string keyText(Key k) {
  if (k.isChar()) return std::string(1, static_cast<char>(k.ch));
  // The braces build a string of two bytes, so the leading zero counts in its length: F1 gives
  // bytes 0 and 59.
  return std::string{'\0', static_cast<char>(scanCode(k.code))};
}

std::string keyName(Key k) {
  // Indexed by the numeric KeyCode value, so the order here must follow the enum, not the scan
  // codes; slot 0 is blank.
  static const char* names[] = {"", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
                                "Up", "Down", "Left", "Right", "Home", "End", "PageUp",
                                "PageDown", "Insert", "Delete"};
  if (!k.isChar()) return names[static_cast<int>(k.code)];
  if (k.ch == kEnter) return "Enter";
  if (k.ch == kEsc) return "Esc";
  if (k.ch == kBackspace) return "Backspace";
  if (k.ch == ' ') return "Space";
  return std::string("'") + static_cast<char>(k.ch) + "'";
}

}  // namespace rt
