// Code page 437: the glyph of every byte, and the byte of a Unicode
// character where the code page has one; the UTF-8 form of a character.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// Unicode code point of the glyph of a byte (0x00..0xFF); every byte has
// one, the control range included (0x01 is the smiling face, 0x0D the note).
char32_t cp437ToUnicode(std::uint8_t byte);
// The byte whose glyph is this code point, if any.
std::optional<std::uint8_t> unicodeToCp437(char32_t cp);
// Appends the UTF-8 bytes of a code point.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace rt
