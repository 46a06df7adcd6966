#include "picture_cells.h"

#include "chafa_library.h"

namespace rt::term {

namespace {

// PC colour of a pixel value: 0 is the background, 1..3 the palette's.
int pixelColour(int value, int background, int palette) {
  static constexpr int kPalettes[2][3] = {{2, 4, 6}, {3, 5, 7}};
  return value == 0 ? background : kPalettes[palette & 1][value - 1];
}

int distance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift : {16, 8, 0}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

// The one of the picture's colours nearest to a colour chafa found (a cell
// split between more than two colours gets their mean).
int nearest(gint rgb, const int (&pc)[4]) {
  if (rgb < 0) return pc[0];
  int best = pc[0];
  for (int candidate : pc)
    if (distance(static_cast<std::uint32_t>(rgb), cgaRgb(candidate)) <
        distance(static_cast<std::uint32_t>(rgb), cgaRgb(best)))
      best = candidate;
  return best;
}

}  // namespace

PictureCells::PictureCells(ColourDepth depth) : lib_(chafaLibrary()), coloured_(depth != ColourDepth::None) {
  symbols_ = lib_.symbol_map_new();
  lib_.symbol_map_add_by_tags(symbols_,
                              static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE));
  config_ = lib_.canvas_config_new();
  // In full colour chafa's choices are the picture's own RGB values, which
  // map back to its PC colours; the terminal's colours come from those.
  lib_.canvas_config_set_canvas_mode(config_, coloured_ ? CHAFA_CANVAS_MODE_TRUECOLOR : CHAFA_CANVAS_MODE_FGBG);
  lib_.canvas_config_set_pixel_mode(config_, CHAFA_PIXEL_MODE_SYMBOLS);
  lib_.canvas_config_set_geometry(config_, kColumns, kRows);
  lib_.canvas_config_set_symbol_map(config_, symbols_);
  // The picture has four flat colours: no contrast boost, no dithering.
  lib_.canvas_config_set_preprocessing_enabled(config_, FALSE);
  lib_.canvas_config_set_dither_mode(config_, CHAFA_DITHER_MODE_NONE);
  lib_.canvas_config_set_work_factor(config_, 1.0f);
  cells_.resize(kColumns * kRows);
}

PictureCells::~PictureCells() {
  lib_.canvas_config_unref(config_);
  lib_.symbol_map_unref(symbols_);
}

const std::vector<PictureCell>& PictureCells::render(const Screen& screen) {
  if (screen.graphicsBackground() == background_ && screen.palette() == palette_ &&
      screen.video() == video_)
    return cells_;
  background_ = screen.graphicsBackground();
  palette_ = screen.palette();
  video_ = screen.video();

  constexpr int kWidth = 320, kHeight = 200;
  std::vector<std::uint8_t> rgba(kWidth * kHeight * 4);
  int pcOf[4];
  std::uint32_t rgbOf[4];
  for (int v = 0; v < 4; ++v) {
    pcOf[v] = pixelColour(v, background_, palette_);
    rgbOf[v] = cgaRgb(pcOf[v]);
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t rgb = rgbOf[screen.pixel(x, y) & 3];
      std::uint8_t* p = &rgba[(y * kWidth + x) * 4];
      p[0] = static_cast<std::uint8_t>(rgb >> 16);
      p[1] = static_cast<std::uint8_t>(rgb >> 8);
      p[2] = static_cast<std::uint8_t>(rgb);
      p[3] = 0xFF;
    }
  }
  ChafaCanvas* canvas = lib_.canvas_new(config_);
  lib_.canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), kWidth,
                               kHeight, kWidth * 4);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      PictureCell& cell = cells_[r * kColumns + c];
      cell.glyph = lib_.canvas_get_char_at(canvas, c, r);
      if (!coloured_) continue;
      gint fg = 0, bg = 0;
      lib_.canvas_get_raw_colors_at(canvas, c, r, &fg, &bg);
      cell.fg = nearest(fg, pcOf);
      cell.bg = nearest(bg, pcOf);
    }
  }
  lib_.canvas_unref(canvas);
  return cells_;
}

}  // namespace rt::term
