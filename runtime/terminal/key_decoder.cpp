/*
 * Turns curses input into PC keys in two stages. defineExtraKeys binds raw escape sequences to
 * curses key codes, so wget_wch reports them like any native key, and decodeKey then maps each
 * result to a Key or to nothing. The bindings belong to the current curses screen, so they are
 * made after newterm.
 */
#include "key_decoder.h"

#include "cp437.h"

namespace rt::term {

namespace {

struct RawKey {
  const char* sequence;
  int code;
};

constexpr RawKey kRawKeys[] = {
    {"\x1b[1~", KEY_HOME}, {"\x1b[4~", KEY_END},  // tmux, screen, linux console
    {"\x1b[7~", KEY_HOME}, {"\x1b[8~", KEY_END},  // rxvt
    {"\x1b[H", KEY_HOME},  {"\x1b[F", KEY_END},   // xterm, normal cursor mode
    {"\x1bOH", KEY_HOME},  {"\x1bOF", KEY_END},   // xterm, application mode
    {"\x1bOP", KEY_F(1)},  {"\x1bOQ", KEY_F(2)},  {"\x1bOR", KEY_F(3)},  {"\x1bOS", KEY_F(4)},
    {"\x1b[11~", KEY_F(1)}, {"\x1b[12~", KEY_F(2)}, {"\x1b[13~", KEY_F(3)}, {"\x1b[14~", KEY_F(4)},
    {"\x1b[[A", KEY_F(1)}, {"\x1b[[B", KEY_F(2)}, {"\x1b[[C", KEY_F(3)},  // linux console
    {"\x1b[[D", KEY_F(4)}, {"\x1b[[E", KEY_F(5)},
};

struct CodeKey {
  int code;
  KeyCode key;
};

// Several curses codes may share one PC key; a code absent here yields no key.
constexpr CodeKey kCodeKeys[] = {
    {KEY_UP, KeyCode::Up},         {KEY_DOWN, KeyCode::Down},
    {KEY_LEFT, KeyCode::Left},     {KEY_RIGHT, KeyCode::Right},
    {KEY_HOME, KeyCode::Home},     {KEY_END, KeyCode::End},
    {KEY_A1, KeyCode::Home},       {KEY_C1, KeyCode::End},  // keypad corners
    {KEY_FIND, KeyCode::Home},     {KEY_SELECT, KeyCode::End},
    {KEY_PPAGE, KeyCode::PageUp},  {KEY_NPAGE, KeyCode::PageDown},
    {KEY_A3, KeyCode::PageUp},     {KEY_C3, KeyCode::PageDown},
    {KEY_IC, KeyCode::Insert},     {KEY_DC, KeyCode::Delete},
};

}  // namespace

// key_defined is negative when the sequence begins a longer bound one; such a sequence is left
// alone too.
void defineExtraKeys() {
  // Only sequences the terminal description leaves unbound: a bound one
  // (xterm's "find" for ESC [ 1 ~) is mapped below.
  for (const RawKey& k : kRawKeys)
    if (key_defined(k.sequence) == 0) define_key(k.sequence, k.code);
}

std::optional<Key> decodeKey(int kind, wint_t value) {
  // The kind must be tested first, because key codes overlap characters: 259 is KEY_UP as a code
  // but U+0103 as a character.
  if (kind == KEY_CODE_YES) {
    const int code = static_cast<int>(value);
    // KEY_F(n) is KEY_F(0) + n, so KEY_F(3) gives 3; F11 and above fall through to nothing.
    if (code >= KEY_F(1) && code <= KEY_F(10)) return Key::function(code - KEY_F(0));
    if (code == KEY_ENTER) return Key::character(kEnter);
    if (code == KEY_BACKSPACE) return Key::character(kBackspace);
    for (const CodeKey& k : kCodeKeys)
      if (k.code == code) return Key::extended(k.key);
    return std::nullopt;  // mouse, resize and keys the PC did not have
  }
  if (kind != OK) return std::nullopt;
  const char32_t c = static_cast<char32_t>(value);
  // Must precede the control range below, which would pass a line feed on as byte 10.
  if (c == U'\r' || c == U'\n') return Key::character(kEnter);
  if (c == 8 || c == 127) return Key::character(kBackspace);
  if (c == 0) return std::nullopt;
  if (c < 32) return Key::character(static_cast<std::uint8_t>(c));
  if (auto byte = unicodeToCp437(c)) return Key::character(*byte);
  return std::nullopt;
}

}  // namespace rt::term
