// Lesson 7, labels and hazard classes: the four-part hazard diamond with
// its health, fire and reactivity ratings and the special hazard square.
#include "colours.h"
#include "font.h"
#include "pictures.h"

namespace pictures {

using namespace lesson;

namespace {

// A square standing on its corner: half diagonals `s` across and five
// sixths of that down, so it looks square on the monitor.
void fillDiamond(Canvas& c, int cx, int cy, int s, int colour) {
  int t = s * 5 / 6;
  Point p[] = {{cx, cy - t}, {cx + s, cy}, {cx, cy + t}, {cx - s, cy}};
  c.fillPolygon(p, colour);
}

void outlineDiamond(Canvas& c, int cx, int cy, int s, int colour) {
  int t = s * 5 / 6;
  Point p[] = {{cx, cy - t}, {cx + s, cy}, {cx, cy + t}, {cx - s, cy}};
  c.polygon(p, colour);
}

}  // namespace

void drawLabelPicture(Canvas& c) {
  drawLessonLayout(c, "LESSON SEVEN", "LABELING AND HAZARD CLASSIFICATION");
  const int cx = 160, cy = 103, s = 36, t = s * 5 / 6;
  fillDiamond(c, cx, cy - t, s, kRed);    // fire
  fillDiamond(c, cx - s, cy, s, kGreen);  // health
  fillDiamond(c, cx + s, cy, s, kBrown);  // reactivity
  for (int k = 0; k < 3; ++k) {           // the border and the crossing
    outlineDiamond(c, cx, cy, 2 * s + k, kRed);
    c.line(cx - s + k - 1, cy - t, cx + s + k - 1, cy + t, kRed);
    c.line(cx + s - k + 1, cy - t, cx - s - k + 1, cy + t, kRed);
  }
  drawCentredText(c, cx + 1, cy - t - 10, "3", kCyan, 3);
  drawCentredText(c, cx - s + 1, cy - 10, "2", kCyan, 3);
  drawCentredText(c, cx + s + 1, cy - 10, "1", kCyan, 3);
  drawCentredText(c, cx + 1, cy + t - 10, "OX", kRed, 3);

  drawCentredText(c, cx, 34, "FIRE", kRed);
  drawText(c, 32, cy - 5, "HEALTH", kRed);
  drawText(c, 240, cy - 5, "REACTIVITY", kRed);
  drawCentredText(c, cx, 166, "SPECIAL", kRed);
  c.fillRect(32, cy + 4, 35, 4, kGreen);  // in the colour of its square
  c.fillRect(240, cy + 4, 59, 4, kBrown);
}

}  // namespace pictures
