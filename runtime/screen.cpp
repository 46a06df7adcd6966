/*
 * Keeps a text grid with its cursor and colors, and beside it the video bytes of the graphics
 * picture. Text goes in through write(), which fills cells at the cursor and calls newLine(), and
 * that scrolls on the last row. Rows and columns count from 1 outside and from 0 in the arrays.
 */
#include "screen.h"

#include <algorithm>

namespace rt {

Screen::Screen() { clear(); }

void Screen::setMode(ScreenMode m) {
  mode_ = m;
  if (m == ScreenMode::Graphics320) gfxBackground_ = 0, palette_ = 1;
  clear();
}

// Colors 16 and up blink: 20 gives color 4 with blinking on, 4 the same color without it.
void Screen::setForeground(int fg) {
  blink_ = fg >= 16;
  fg_ = static_cast<std::uint8_t>(fg & 15);
  touch();
}

void Screen::setBackground(int bg) {
  bg_ = static_cast<std::uint8_t>(bg & 15);
  touch();
}

void Screen::setGraphicsColors(int background, int palette) {
  gfxBackground_ = background & 15;
  palette_ = palette & 1;
  touch();
}

void Screen::clear() {
  const Cell blank{' ', fg_, bg_, false};
  for (auto& r : cells_) r.fill(blank);
  video_.fill(0);
  row_ = col_ = 1;
  pendingWrap_ = false;
  touch();
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, columns());
  pendingWrap_ = false;
  touch();
}

void Screen::scrollUp() {
  for (int r = 0; r + 1 < kRows; ++r) cells_[r] = cells_[r + 1];
  cells_[kRows - 1].fill(Cell{' ', fg_, bg_, false});
}

void Screen::newLine() {
  col_ = 1;
  pendingWrap_ = false;
  if (row_ == kRows)
    scrollUp();
  else
    ++row_;
}

void Screen::write(std::string_view bytes, bool lineEnd) {
  for (char c : bytes) {
    // A character in the last column leaves the cursor there and only the next one wraps. So 80
    // characters from column 1 of an 80-column row, ended with lineEnd, move down one row, not
    // two.
    if (pendingWrap_) newLine();
    cells_[row_ - 1][col_ - 1] = Cell{static_cast<std::uint8_t>(c), fg_, bg_, blink_};
    if (col_ == columns())
      pendingWrap_ = true;
    else
      ++col_;
  }
  if (lineEnd) newLine();
  touch();
}

void Screen::writeAt(int row, int col, std::string_view bytes, bool lineEnd) {
  locate(row, col);
  write(bytes, lineEnd);
}

const Cell& Screen::at(int row, int col) const {
  return cells_[std::clamp(row, 1, kRows) - 1][std::clamp(col, 1, kMaxColumns) - 1];
}

std::string Screen::text(int row, int col, int len) const {
  std::string out;
  if (row < 1 || row > kRows) return out;
  // The end counts from col as given, even below 1: col -1 with len 4 reads columns 1 and 2.
  const int last = len < 0 ? columns() : std::min(columns(), col + len - 1);
  for (int c = std::max(col, 1); c <= last; ++c) out += static_cast<char>(cells_[row - 1][c - 1].ch);
  return out;
}

std::string Screen::rowText(int row) const {
  std::string s = text(row, 1);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

int Screen::pixel(int x, int y) const {
  if (x < 0 || x >= 320 || y < 0 || y >= 200) return 0;
  // Even rows fill the first 0x2000 bytes, odd rows follow, 80 bytes a row and four pixels a byte,
  // leftmost in the high bits. Pixel (5, 3) is in byte 8192 + 80 + 1 = 8273, shifted by 4.
  const std::size_t offset = (y & 1) * 0x2000 + (y / 2) * 80 + x / 4;
  const int shift = 6 - 2 * (x % 4);
  return (video_[offset] >> shift) & 3;
}

}  // namespace rt
