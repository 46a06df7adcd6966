/*
 * Turns a block into one line of printable text and back. Encoding writes a head with the process
 * id, then the items, a closing ';' and a checksum over all of that. Decoding goes the other way
 * and gives up at the first mismatch: checksum, head, items, and last the item kinds against the
 * caller's layout.
 */
#include "block.h"

#include <cstdint>
#include <cstring>

namespace rt {

namespace {
constexpr const char* kMagic = "VB1";
const char* kHex = "0123456789abcdef";

std::uint32_t fnv1a(std::string_view s) {
  std::uint32_t h = 2166136261u;
  // Bytes are taken as unsigned, since a sign-extended one would alter the upper bits; the product
  // wraps at 32 bits.
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

void putHex(std::string& out, std::uint32_t v, int digits) {
  for (int i = digits - 1; i >= 0; --i) out += kHex[(v >> (4 * i)) & 15];
}

bool getHex(const std::string& s, std::size_t& pos, int digits, std::uint32_t& v) {
  if (pos + digits > s.size()) return false;
  v = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = s[pos++];
    const char* p = std::strchr(kHex, c);
    // strchr also matches the terminating zero of kHex, so a NUL in the text needs its own test.
    // Capital hex digits are refused.
    if (!p || c == '\0') return false;
    v = (v << 4) | static_cast<std::uint32_t>(p - kHex);
  }
  return true;
}
}  // namespace

// With pid 7 and the single text "A" the result is "VB1;7;T0000000141;" followed by eight checksum
// digits.
std::string encodeBlock(const Block& block, long pid) {
  std::string body = std::string(kMagic) + ";" + std::to_string(pid) + ";";
  for (const auto& item : block.items) {
    if (const auto* s = std::get_if<std::string>(&item)) {
      body += 'T';
      putHex(body, static_cast<std::uint32_t>(s->size()), 8);
      for (unsigned char c : *s) putHex(body, c, 2);
    } else {
      const float f = std::get<float>(item);
      std::uint32_t bits;
      // Copying the bits brings the number back exactly, with no decimal rounding.
      std::memcpy(&bits, &f, sizeof bits);
      body += 'N';
      putHex(body, bits, 8);
    }
  }
  body += ';';
  putHex(body, fnv1a(body), 8);
  return body;
}

std::optional<Block> decodeBlock(const std::string& text, long pid, const Block& layout) {
  // Also keeps the size() - 8 below from wrapping round.
  if (text.size() < 12) return std::nullopt;
  const std::string sum = text.substr(text.size() - 8);
  const std::string body = text.substr(0, text.size() - 8);
  std::string expect;
  putHex(expect, fnv1a(body), 8);
  if (sum != expect) return std::nullopt;
  const std::string head = std::string(kMagic) + ";" + std::to_string(pid) + ";";
  // The head ends in ';', so pid 12 does not match a text written for 123.
  if (body.compare(0, head.size(), head) != 0) return std::nullopt;
  std::size_t pos = head.size();
  Block out;
  while (pos < body.size() && body[pos] != ';') {
    const char kind = body[pos++];
    std::uint32_t v;
    if (!getHex(body, pos, 8, v)) return std::nullopt;
    if (kind == 'T') {
      if (v > body.size()) return std::nullopt;
      std::string s;
      for (std::uint32_t i = 0; i < v; ++i) {
        std::uint32_t c;
        if (!getHex(body, pos, 2, c)) return std::nullopt;
        s += static_cast<char>(c);
      }
      out.items.emplace_back(std::move(s));
    } else if (kind == 'N') {
      float f;
      std::memcpy(&f, &v, sizeof f);
      out.items.emplace_back(f);
    } else {
      return std::nullopt;
    }
  }
  // The counts must agree before the loop indexes both lists.
  if (out.items.size() != layout.items.size()) return std::nullopt;
  for (std::size_t i = 0; i < out.items.size(); ++i)
    if (out.items[i].index() != layout.items[i].index()) return std::nullopt;
  return out;
}

}  // namespace rt
