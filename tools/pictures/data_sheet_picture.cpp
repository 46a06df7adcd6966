// Lesson 8, material safety data sheets: a sheet with its sections under
// a magnifying glass.
#include <array>

#include "colours.h"
#include "font.h"
#include "pictures.h"

namespace pictures {

using namespace lesson;

namespace {

void drawSheet(Canvas& c, int x, int y, int w, int h) {
  // The shadow goes down first; the sheet, filled in the background colour, then hides all but a
  // strip 5 pixels wide at the right and bottom.
  c.fillRect(x + 5, y + 5, w, h, kBrown);  // shadow
  c.fillRect(x, y, w, h, kCyan);
  c.rect(x, y, w, h, kRed);
  c.fillRect(x + 4, y + 4, w - 8, 24, kRed);
  drawCentredText(c, x + w / 2, y + 7, "MATERIAL SAFETY", kCyan);
  drawCentredText(c, x + w / 2, y + 18, "DATA SHEET", kCyan);
  const std::array<const char*, 4> sections{"SECTION I", "SECTION II",
                                            "SECTION III", "SECTION IV"};
  for (int k = 0; k < 4; ++k) {
    int sy = y + 34 + k * 24;
    drawText(c, x + 8, sy, sections[k], kRed);
    c.fillRect(x + 8, sy + 10, w - 16, 2, kGreen);
    c.fillRect(x + 8, sy + 15, w - 16 - (k % 2 ? 30 : 12), 2, kGreen);
  }
}

// A lens that shows, enlarged, the hazard line of the sheet beneath.
void drawMagnifier(Canvas& c, int cx, int cy, int r) {
  c.thickLine(cx + r * 3 / 4, cy + r * 3 / 5, cx + r * 9 / 5, cy + r * 13 / 10,
              8, kBrown);
  // A scratch canvas with the same coordinates as the picture. It starts as colour 0, so a higher
  // value in the copy loop marks something drawn, and elsewhere the plain disc stays.
  Canvas enlarged;
  drawCentredText(enlarged, cx + 1, cy - 14, "HAZARD", kRed, 2);
  enlarged.fillRect(cx - r, cy + 4, 2 * r, 4, kGreen);
  enlarged.fillRect(cx - r, cy + 14, 2 * r, 4, kGreen);
  c.fillCircle(cx, cy, r, kCyan);
  int ry = (r * 5 + 3) / 6;
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      double dx = double(x - cx) / r, dy = double(y - cy) / ry;
      // A squared distance of 0.85 stops the copy at about 0.92 of the lens: 44 of 48 columns,
      // just inside the innermost rim ring of radius 45. The divisions need r above zero.
      if (dx * dx + dy * dy < 0.85 && enlarged.at(x, y) > 0)
        c.pixel(x, y, enlarged.at(x, y));
    }
  for (int k = 0; k < 4; ++k) c.circle(cx, cy, r - k, kBrown);
}

}  // namespace

void drawDataSheetPicture(Canvas& c) {
  drawLessonLayout(c, "LESSON EIGHT", "MATERIAL SAFETY DATA SHEETS");
  drawSheet(c, 60, 38, 122, 130);
  drawMagnifier(c, 192, 100, 48);
}

}  // namespace pictures
