// The model of the PC's video memory: 25 rows of 80 (or 40) character
// cells, each a code-page-437 byte with its colours, the cursor, the border
// colour, the screen mode and the CGA graphics memory. Displays only render
// this model, so what a test reads here is what a user sees.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

enum class ScreenMode : std::uint8_t {
  Text80,       // 80x25 text, 16 colours
  Graphics320,  // 320x200 four colours, 40x25 text
  Graphics640,  // 640x200 two colours, 80x25 text
};

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;   // 0..15
  std::uint8_t bg = 0;   // 0..15
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kMaxColumns = 80;
  static constexpr std::size_t kVideoBytes = 16384;

  Screen();

  ScreenMode mode() const { return mode_; }
  int columns() const { return mode_ == ScreenMode::Graphics320 ? 40 : 80; }
  // Switching the mode clears the screen and the graphics memory.
  void setMode(ScreenMode m);

  // Text colours. A foreground of 16 to 31 is the blinking form of 0 to 15.
  void setForeground(int fg);
  void setBackground(int bg);
  void setBorder(int border) { border_ = static_cast<std::uint8_t>(border & 15); touch(); }
  int foreground() const { return fg_; }
  int background() const { return bg_; }
  int border() const { return border_; }

  // Graphics colours of the 320x200 mode: background colour and palette.
  void setGraphicsColors(int background, int palette);
  int graphicsBackground() const { return gfxBackground_; }
  int palette() const { return palette_; }

  // Clears the text cells (in the current background) and the graphics
  // memory; the cursor goes to row 1, column 1.
  void clear();
  void locate(int row, int col);  // 1-based; clamped to the screen
  int row() const { return row_; }
  int col() const { return col_; }
  // Writes bytes at the cursor in the current colours. Each byte is shown as
  // its glyph (no control codes). After the last column the text wraps to
  // the next row; below the last row the screen scrolls up. With lineEnd
  // the cursor then goes to column 1 of the next row.
  void write(std::string_view bytes, bool lineEnd);
  void writeAt(int row, int col, std::string_view bytes, bool lineEnd);

  const Cell& at(int row, int col) const;  // 1-based
  // Text of `len` cells from (row, col); the whole rest of the row when len < 0.
  std::string text(int row, int col, int len = -1) const;
  // The row's text without trailing blanks.
  std::string rowText(int row) const;

  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool v) { cursorVisible_ = v; touch(); }

  std::array<std::uint8_t, kVideoBytes>& video() { touch(); return video_; }
  const std::array<std::uint8_t, kVideoBytes>& video() const { return video_; }
  // Pixel value 0..3 of the 320x200 four-colour image.
  int pixel(int x, int y) const;

  // Grows on every change; displays redraw when it moved.
  std::uint64_t version() const { return version_; }

 private:
  void touch() { ++version_; }
  void newLine();
  void scrollUp();

  std::array<std::array<Cell, kMaxColumns>, kRows> cells_{};
  std::array<std::uint8_t, kVideoBytes> video_{};
  ScreenMode mode_ = ScreenMode::Text80;
  int row_ = 1, col_ = 1;
  bool pendingWrap_ = false;
  std::uint8_t fg_ = 7, bg_ = 0, border_ = 0;
  bool blink_ = false;
  int gfxBackground_ = 0, palette_ = 1;
  bool cursorVisible_ = false;
  std::uint64_t version_ = 1;
};

}  // namespace rt
