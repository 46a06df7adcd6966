// A 320 by 200 four-colour drawing surface with the primitives the title
// pictures are made of, and its encoding as a CGA screen image file.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace pictures {

struct Point {
  int x;
  int y;
};

class Canvas {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;

  // Every pixel starts as colour 0, the program's background colour.
  Canvas();

  // Colours are 0 to 3; points outside the surface are ignored.
  void pixel(int x, int y, int colour);
  int at(int x, int y) const;

  void line(int x0, int y0, int x1, int y1, int colour);
  // A line drawn with a square pen `width` pixels wide.
  void thickLine(int x0, int y0, int x1, int y1, int width, int colour);
  void rect(int x, int y, int w, int h, int colour);
  void fillRect(int x, int y, int w, int h, int colour);
  void ellipse(int cx, int cy, int rx, int ry, int colour);
  void fillEllipse(int cx, int cy, int rx, int ry, int colour);
  // A circle as it looks on the 4:3 monitor: CGA pixels are taller than
  // wide, so the vertical radius is five sixths of the horizontal one.
  void circle(int cx, int cy, int r, int colour);
  void fillCircle(int cx, int cy, int r, int colour);
  void polygon(std::span<const Point> points, int colour);
  // Fills the inside of a closed polygon (even-odd rule, pixel centres).
  void fillPolygon(std::span<const Point> points, int colour);
  // Repaints the 4-connected area of the colour found at (x, y).
  void floodFill(int x, int y, int colour);

  // The screen image file: 7 header bytes and the 16384 bytes of video
  // memory (2 bits per pixel, leftmost pixel in the top bits, even rows
  // from offset 0 and odd rows from offset 2000h, 80 bytes a row).
  std::vector<std::uint8_t> grfImage() const;

 private:
  std::vector<std::uint8_t> pixels_;
};

}  // namespace pictures
