// A key as the program sees it: a character of code page 437, or an
// extended key (function keys, cursor keys).
#pragma once
#include <cstdint>

namespace rt {

enum class KeyCode : std::uint8_t {
  Char,  // ch holds the code-page-437 byte (Enter = 13, Esc = 27, Backspace = 8)
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
};

struct Key {
  KeyCode code = KeyCode::Char;
  std::uint8_t ch = 0;

  static constexpr Key character(std::uint8_t c) { return Key{KeyCode::Char, c}; }
  static constexpr Key extended(KeyCode k) { return Key{k, 0}; }
  static constexpr Key function(int n) {
    return Key{static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1), 0};
  }
  bool isChar() const { return code == KeyCode::Char; }
  bool is(std::uint8_t c) const { return isChar() && ch == c; }
  bool isExtended() const { return !isChar(); }
  bool operator==(const Key&) const = default;
};

inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kBackspace = 8;

}  // namespace rt
