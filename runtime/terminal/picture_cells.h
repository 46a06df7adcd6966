// The 320x200 four-colour picture as a grid of 80x25 terminal cells, each a
// block or space glyph with a foreground and a background colour, as
// libchafa finds them, given as PC colours of the picture's four: a picture
// cell goes to the terminal in the colours of a text cell.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "colour_pairs.h"
#include "screen.h"

typedef struct ChafaCanvasConfig ChafaCanvasConfig;
typedef struct ChafaSymbolMap ChafaSymbolMap;

namespace rt::term {

struct ChafaLibrary;

struct PictureCell {
  char32_t glyph = U' ';
  int fg = 7;  // PC colours 0..15
  int bg = 0;
};

class PictureCells {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  // Without colours only the glyphs count: every cell is grey on black.
  // Loads libchafa if no picture was shown before; throws
  // std::runtime_error when it cannot.
  explicit PictureCells(ColourDepth depth);
  ~PictureCells();
  PictureCells(const PictureCells&) = delete;
  PictureCells& operator=(const PictureCells&) = delete;

  // The cells of the screen's picture, row by row; computed again only when
  // the picture or its colours changed.
  const std::vector<PictureCell>& render(const Screen& screen);

 private:
  const ChafaLibrary& lib_;
  ChafaCanvasConfig* config_ = nullptr;
  ChafaSymbolMap* symbols_ = nullptr;
  std::vector<PictureCell> cells_;
  std::array<std::uint8_t, Screen::kVideoBytes> video_{};
  bool coloured_ = true;
  int background_ = -1, palette_ = -1;
};

}  // namespace rt::term
