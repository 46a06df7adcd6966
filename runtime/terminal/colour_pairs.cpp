#include "colour_pairs.h"

namespace rt::term {

namespace {

// PC colour 0..7 (black, blue, green, cyan, red, magenta, brown, grey) to
// the ANSI order of curses (black, red, green, yellow, blue, magenta, cyan,
// white).
constexpr int kAnsi[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                          COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

constexpr std::uint32_t kCga[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

int luminance(int pc) {
  std::uint32_t rgb = kCga[pc & 15];
  return 299 * static_cast<int>(rgb >> 16) + 587 * static_cast<int>((rgb >> 8) & 0xFF) +
         114 * static_cast<int>(rgb & 0xFF);
}

}  // namespace

std::uint32_t cgaRgb(int pc) { return kCga[pc & 15]; }

void ColourPairs::start() {
  depth_ = ColourDepth::None;
  if (!has_colors() || start_color() == ERR || COLORS < 8) return;
  maxPairs_ = COLOR_PAIRS;
  if (COLORS >= 0x1000000) {
    depth_ = ColourDepth::Direct;
  } else if (COLORS >= 16 && COLOR_PAIRS >= 128) {
    depth_ = ColourDepth::Sixteen;
  } else {
    depth_ = ColourDepth::Eight;
  }
  // Pair 0 (the terminal's own default colours, which need not be grey on
  // black) is never used for a cell: pairs come on demand, and no screen
  // needs more than the 63 pairs of the smallest colour terminals.
  reset();
}

void ColourPairs::reset() {
  pairs_.clear();
  next_ = 1;
  exhausted_ = false;
}

int ColourPairs::curses(int pc) const {
  switch (depth_) {
    case ColourDepth::Direct: return static_cast<int>(kCga[pc & 15]);
    case ColourDepth::Sixteen: return kAnsi[pc & 7] + (pc & 8);
    default: return kAnsi[pc & 7];
  }
}

Look ColourPairs::pc(int fg, int bg, bool blink) {
  Look look;
  if (blink) look.attrs |= A_BLINK;
  switch (depth_) {
    case ColourDepth::None:
      if (fg & 8) look.attrs |= A_BOLD;
      if (luminance(bg) > luminance(fg)) look.attrs |= A_REVERSE;
      break;
    case ColourDepth::Eight:
      if (fg & 8) look.attrs |= A_BOLD;
      look.pair = pairFor(curses(fg & 7), curses(bg & 7));
      break;
    default:
      look.pair = pairFor(curses(fg), curses(bg));
      break;
  }
  return look;
}

int ColourPairs::pairFor(int fg, int bg) {
  const std::uint64_t key = (static_cast<std::uint64_t>(fg) << 32) | static_cast<std::uint32_t>(bg);
  if (auto it = pairs_.find(key); it != pairs_.end()) return it->second;
  if (next_ < maxPairs_ && init_extended_pair(next_, fg, bg) == OK) {
    pairs_[key] = next_;
    return next_++;
  }
  // Out of pairs: keep at least the background right.
  exhausted_ = true;
  for (const auto& [k, pair] : pairs_)
    if (static_cast<int>(k & 0xFFFFFFFFu) == bg) return pair;
  return 0;
}

}  // namespace rt::term
