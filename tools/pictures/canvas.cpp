/*
 * Draws points, lines, outlines and filled shapes on a 320 by 200 grid with one byte per pixel,
 * and packs that grid into a CGA memory image. Each primitive ends in pixel(), which clips to the
 * surface and masks the colour, so shapes may hang over the edge without checks of their own.
 * Later drawing replaces earlier drawing, so callers paint from back to front. floodFill and
 * grfImage read the grid back through at().
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pictures {

namespace {

// Two banks of 8192 bytes. The 100 rows of 80 bytes use 8000 of each, and the other 192 stay zero.
constexpr int kImageBytes = 16384;
constexpr int kOddRowBank = 0x2000;
constexpr int kBytesPerRow = 80;

}  // namespace

Canvas::Canvas() : pixels_(kWidth * kHeight, 0) {}

void Canvas::pixel(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  // The mask keeps stored values within the two bits that grfImage packs: 5 is stored as 1, and -1
  // as 3.
  pixels_[y * kWidth + x] = static_cast<std::uint8_t>(colour & 3);
}

int Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return -1;
  return pixels_[y * kWidth + x];
}

void Canvas::line(int x0, int y0, int x1, int y1, int colour) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    pixel(x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    // Both tests below use this one copy of the error, so a single pass can move in x and y
    // together. From (0, 0) to (4, 2) the pixels are (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::thickLine(int x0, int y0, int x1, int y1, int width, int colour) {
  // Division truncates towards zero, so an even pen reaches one pixel further right and down:
  // width 5 covers -2 to 2, width 8 covers -3 to 4.
  int lo = -(width - 1) / 2;
  for (int oy = lo; oy < lo + width; ++oy)
    for (int ox = lo; ox < lo + width; ++ox)
      line(x0 + ox, y0 + oy, x1 + ox, y1 + oy, colour);
}

void Canvas::rect(int x, int y, int w, int h, int colour) {
  if (w <= 0 || h <= 0) return;
  line(x, y, x + w - 1, y, colour);
  line(x, y + h - 1, x + w - 1, y + h - 1, colour);
  line(x, y, x, y + h - 1, colour);
  line(x + w - 1, y, x + w - 1, y + h - 1, colour);
}

void Canvas::fillRect(int x, int y, int w, int h, int colour) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) pixel(xx, yy, colour);
}

void Canvas::ellipse(int cx, int cy, int rx, int ry, int colour) {
  if (rx <= 0 || ry <= 0) {
    line(cx - rx, cy - ry, cx + rx, cy + ry, colour);
    return;
  }
  // Walk the quarter where x changes faster by x, the other by y, so the
  // outline has no gaps.
  for (int x = 0; x <= rx; ++x) {
    double t = 1.0 - double(x) * x / (double(rx) * rx);
    int y = int(std::lround(ry * std::sqrt(std::max(0.0, t))));
    pixel(cx + x, cy + y, colour);
    pixel(cx - x, cy + y, colour);
    pixel(cx + x, cy - y, colour);
    pixel(cx - x, cy - y, colour);
  }
  for (int y = 0; y <= ry; ++y) {
    double t = 1.0 - double(y) * y / (double(ry) * ry);
    int x = int(std::lround(rx * std::sqrt(std::max(0.0, t))));
    pixel(cx + x, cy + y, colour);
    pixel(cx - x, cy + y, colour);
    pixel(cx + x, cy - y, colour);
    pixel(cx - x, cy - y, colour);
  }
}

void Canvas::fillEllipse(int cx, int cy, int rx, int ry, int colour) {
  if (ry <= 0) {
    line(cx - rx, cy, cx + rx, cy, colour);
    return;
  }
  // Measured to the pixel edges, so the top and bottom rows are flat
  // rather than single pixels.
  double ex = rx + 0.5, ey = ry + 0.5;
  for (int y = -ry; y <= ry; ++y) {
    double t = 1.0 - y * y / (ey * ey);
    int x = int(std::floor(ex * std::sqrt(std::max(0.0, t))));
    line(cx - x, cy + y, cx + x, cy + y, colour);
  }
}

void Canvas::circle(int cx, int cy, int r, int colour) {
  // Adding 3 rounds five sixths of r to the nearest whole number: 48 gives 40, and 4 gives 3.
  ellipse(cx, cy, r, (r * 5 + 3) / 6, colour);
}

void Canvas::fillCircle(int cx, int cy, int r, int colour) {
  fillEllipse(cx, cy, r, (r * 5 + 3) / 6, colour);
}

void Canvas::polygon(std::span<const Point> points, int colour) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    line(a.x, a.y, b.x, b.y, colour);
  }
}

void Canvas::fillPolygon(std::span<const Point> points, int colour) {
  if (points.size() < 3) return;
  int top = kHeight, bottom = -1;
  for (const Point& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> crossings;
  for (int y = std::max(top, 0); y <= std::min(bottom, kHeight - 1); ++y) {
    crossings.clear();
    double sy = y + 0.5;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      // The sample row lies half a pixel off the whole-numbered vertices, so no vertex sits on it.
      // Horizontal edges are skipped, which avoids a division by zero, and a closed outline yields
      // an even number of crossings.
      if ((a.y <= sy) == (b.y <= sy)) continue;
      crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / double(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Keeps the pixels whose centres lie between the two crossings: 0 and 4 give pixels 0 to 3.
      int from = int(std::ceil(crossings[i] - 0.5));
      int to = int(std::floor(crossings[i + 1] - 0.5));
      for (int x = from; x <= to; ++x) pixel(x, y, colour);
    }
  }
  // The outline too, so thin spikes do not vanish between pixel centres.
  polygon(points, colour);
}

void Canvas::floodFill(int x, int y, int colour) {
  int old = at(x, y);
  // Without the equality test, a repainted pixel would still match `old` and the loop would never
  // end.
  if (old < 0 || old == (colour & 3)) return;
  std::vector<Point> todo{{x, y}};
  while (!todo.empty()) {
    Point p = todo.back();
    todo.pop_back();
    // A point can be queued several times. Checking on removal drops the repeats, and also points
    // outside, where at() gives -1.
    if (at(p.x, p.y) != old) continue;
    pixel(p.x, p.y, colour);
    todo.push_back({p.x + 1, p.y});
    todo.push_back({p.x - 1, p.y});
    todo.push_back({p.x, p.y + 1});
    todo.push_back({p.x, p.y - 1});
  }
}

std::vector<std::uint8_t> Canvas::grfImage() const {
  std::vector<std::uint8_t> out(7 + kImageBytes, 0);
  out[0] = 0xFD;
  out[1] = 0x00;  // segment B800h, little-endian
  out[2] = 0xB8;
  out[3] = 0x00;  // offset 0
  out[4] = 0x00;
  out[5] = kImageBytes & 0xFF;
  out[6] = kImageBytes >> 8;
  for (int y = 0; y < kHeight; ++y) {
    // Row 3 is the second row of the odd bank and starts at 8192 + 80 = 8272.
    int rowStart = (y % 2 ? kOddRowBank : 0) + (y / 2) * kBytesPerRow;
    for (int x = 0; x < kWidth; ++x) {
      // The pixel at x = 5 is the second in byte 1 of its row, so it is shifted by 4.
      int shift = 6 - 2 * (x % 4);
      out[7 + rowStart + x / 4] |= std::uint8_t(at(x, y) << shift);
    }
  }
  return out;
}

}  // namespace pictures
