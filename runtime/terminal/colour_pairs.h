// Colours on the terminal: how the PC's sixteen colours become curses colour
// pairs and attributes, on terminals of 8, 16, 256 or direct colours, or
// none. Text cells and picture cells alike go through here, so that a PC
// colour is one terminal colour on the whole screen.
#pragma once
#include <cstdint>
#include <unordered_map>

#include "curses_wide.h"

namespace rt::term {

enum class ColourDepth {
  None,     // monochrome: attributes only
  Eight,    // 8 colours: bright foregrounds as bold, backgrounds low
  Sixteen,  // 16 colours or more with enough pairs (256-colour terminals too)
  Direct,   // colour numbers are 0xRRGGBB values
};

struct Look {
  int pair = 0;
  attr_t attrs = A_NORMAL;
};

// The RGB value of a PC colour 0..15 as the CGA shows it.
std::uint32_t cgaRgb(int pc);

class ColourPairs {
 public:
  // Starts colours on the current curses screen and picks the depth.
  void start();
  ColourDepth depth() const { return depth_; }

  // A cell in PC colours. On an 8-colour terminal a foreground 8..15 is
  // the low colour in bold, a background 8..15 the low colour.
  Look pc(int fg, int bg, bool blink);

  // True once a pair was wanted that could not be had; reset() forgets
  // every allocated pair so that a full redraw can reuse them.
  bool exhausted() const { return exhausted_; }
  void reset();

 private:
  int curses(int pc) const;
  int pairFor(int fg, int bg);

  ColourDepth depth_ = ColourDepth::None;
  int maxPairs_ = 0;
  int next_ = 1;
  bool exhausted_ = false;
  std::unordered_map<std::uint64_t, int> pairs_;
};

}  // namespace rt::term
