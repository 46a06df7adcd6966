// Lesson 2, basic chemistry: a rack of test tubes, a bubbling flask and
// a water molecule.
#include <array>
#include <cmath>

#include "colours.h"
#include "font.h"
#include "pictures.h"
#include "props.h"

namespace pictures {

using namespace lesson;

namespace {

// `level` counts rows up from the tube's lowest row: with top 80, h 70 and level 26 that row is
// 150 and the liquid starts at 124. Keep it at 12 or more, since the rounded end fills that much
// in any case.
void drawTestTube(Canvas& c, int cx, int top, int h, int liquid, int level) {
  int r = 6;
  int bottom = top + h - r;
  c.fillRect(cx - r, top + h - level, 2 * r + 1, level - r, liquid);
  c.fillEllipse(cx, bottom, r, r, liquid);
  c.line(cx - r, top, cx - r, bottom, kRed);
  c.line(cx + r, top, cx + r, bottom, kRed);
  for (int x = -r; x <= r; ++x) {
    // The radius is the same both ways, as in the fillEllipse call, so the wall follows the
    // liquid's edge. dy runs from 6 in the middle to 0 at the sides, where it meets the straight
    // walls.
    int dy = int(std::lround(std::sqrt(double(r * r - x * x))));
    c.pixel(cx + x, bottom + dy, kRed);
  }
  c.fillRect(cx - r - 2, top - 2, 2 * r + 5, 3, kRed);
}

void drawRack(Canvas& c, int x, int y) {
  c.fillRect(x, y + 24, 84, 6, kBrown);  // upper shelf with the holes
  c.fillRect(x, y + 74, 84, 6, kBrown);  // foot
  c.fillRect(x + 2, y + 24, 5, 56, kBrown);
  c.fillRect(x + 77, y + 24, 5, 56, kBrown);
  const std::array<int, 3> liquids{kGreen, kRed, kBrown};
  for (int k = 0; k < 3; ++k)
    drawTestTube(c, x + 18 + k * 24, y, 70, liquids[k], 26 + 10 * k);
  // Repaints the front of the shelf over the tubes, so they appear to stand in its holes; it must
  // stay after the loop.
  c.fillRect(x, y + 24, 84, 3, kBrown);
}

void drawAtom(Canvas& c, int cx, int cy, int r, int fill, const char* sym) {
  c.fillCircle(cx, cy, r, fill);
  c.circle(cx, cy, r, kRed);
  c.fillCircle(cx - r * 3 / 5, cy - r / 2, r / 7 + 1, kCyan);  // shine
  drawCentredText(c, cx + 1, cy - 6, sym, kCyan, 2);
}

void drawWater(Canvas& c, int cx, int cy) {
  // The bonds run from centre to centre, so they come before the atoms, which cover their ends.
  c.thickLine(cx, cy, cx - 36, cy + 32, 5, kBrown);
  c.thickLine(cx, cy, cx + 36, cy + 32, 5, kBrown);
  drawAtom(c, cx, cy, 24, kRed, "O");
  drawAtom(c, cx - 36, cy + 32, 15, kGreen, "H");
  drawAtom(c, cx + 36, cy + 32, 15, kGreen, "H");
}

}  // namespace

void drawChemistryPicture(Canvas& c) {
  drawLessonLayout(c, "LESSON TWO", "AN OVERVIEW OF BASIC CHEMISTRY");
  drawRack(c, 18, 80);
  drawFlask(c, 152, 166, 80, 96, kRed, kGreen, 60);
  for (auto [x, y, r] : {std::array{140, 150, 4},
                         {162, 156, 3},
                         {152, 140, 3},
                         {170, 145, 2},
                         {146, 130, 2}})
    c.circle(x, y, r, kCyan);
  for (int k = 0; k < 3; ++k) {  // vapour rising from the neck
    int x0 = 140 + k * 12;
    for (int y = 40; y < 64; ++y) {
      // A full wave takes about 25 rows (2 pi times 4), so these 24 rows show nearly one swing of
      // 3 pixels either way. The k * 5 term puts the columns out of step.
      int x = x0 + int(std::lround(3 * std::sin((y + k * 5) / 4.0)));
      c.fillRect(x, y, 2, 1, kBrown);
    }
  }
  drawWater(c, 252, 96);
}

}  // namespace pictures
