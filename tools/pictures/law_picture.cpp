// Lesson 1, the law and its requirements: the standard as a sealed
// document beside the scales of justice.
#include "colours.h"
#include "font.h"
#include "pictures.h"

namespace pictures {

using namespace lesson;

namespace {

void drawDocument(Canvas& c, int x, int y, int w, int h) {
  Point page[] = {
      {x, y}, {x + w - 16, y}, {x + w, y + 16}, {x + w, y + h}, {x, y + h}};
  // The page's shape moved by 4 both ways; the two point lists have to change together.
  Point shadow[] = {{x + 4, y + 4},
                    {x + w - 12, y + 4},
                    {x + w + 4, y + 20},
                    {x + w + 4, y + h + 4},
                    {x + 4, y + h + 4}};
  c.fillPolygon(shadow, kBrown);
  c.fillPolygon(page, kCyan);
  c.polygon(page, kRed);
  Point fold[] = {{x + w - 16, y}, {x + w - 16, y + 16}, {x + w, y + 16}};
  c.fillPolygon(fold, kGreen);
  c.polygon(fold, kRed);
  drawCentredText(c, x + w / 2 - 4, y + 8, "RIGHT TO", kRed);
  drawCentredText(c, x + w / 2 - 4, y + 18, "KNOW", kRed);
  c.fillRect(x + 10, y + 28, w - 20, 2, kRed);
  for (int k = 0; k < 8; ++k) {
    // The lines at k = 2 and k = 5 are 28 pixels shorter, like the ends of paragraphs: 62 against
    // 90 when w is 110.
    int len = (k % 3 == 2) ? w - 48 : w - 20;
    c.fillRect(x + 10, y + 36 + k * 9, len, 3, kGreen);
  }
  int sx = x + w - 24, sy = y + h - 16;  // the seal with its ribbons
  Point ribbon1[] = {
      {sx - 4, sy}, {sx - 12, sy + 20}, {sx - 6, sy + 17}, {sx - 2, sy + 22}};
  Point ribbon2[] = {
      {sx + 4, sy}, {sx + 12, sy + 20}, {sx + 6, sy + 17}, {sx + 2, sy + 22}};
  c.fillPolygon(ribbon1, kRed);
  c.fillPolygon(ribbon2, kRed);
  // Painted after the ribbons to hide their upper ends, and after the text lines because it
  // overlaps the last one.
  c.fillCircle(sx, sy, 12, kRed);
  c.circle(sx, sy, 8, kBrown);
  c.circle(sx, sy, 9, kBrown);
}

void drawScales(Canvas& c, int cx, int top, int bottom) {
  Point base[] = {{cx - 30, bottom},
                  {cx + 30, bottom},
                  {cx + 16, bottom - 10},
                  {cx - 16, bottom - 10}};
  c.fillPolygon(base, kBrown);
  // Runs down to row bottom - 9, two rows into the base, so no gap shows between them.
  c.fillRect(cx - 3, top + 8, 7, bottom - top - 16, kBrown);
  c.fillCircle(cx, top + 4, 6, kBrown);
  int beamY = top + 16;
  c.thickLine(cx - 56, beamY, cx + 56, beamY, 3, kBrown);
  c.fillCircle(cx, beamY, 5, kRed);
  for (int side : {-1, 1}) {
    int px = cx + side * 56;
    int panY = beamY + 58;
    c.fillCircle(px, beamY, 3, kRed);
    c.line(px, beamY, px - 22, panY, kRed);
    c.line(px, beamY, px + 22, panY, kRed);
    c.fillEllipse(px, panY, 26, 8, kGreen);
    c.fillRect(px - 27, panY - 9, 55, 9, kCyan);
    c.line(px - 26, panY, px + 26, panY, kRed);
    c.ellipse(px, panY, 26, 8, kRed);
    // The ellipse outline has an upper half as well, so the box above the pan is cleared again to
    // leave only the bowl. With 8 rows of radius, the 9 rows cleared are enough. This also wipes
    // the lower ends of the chains, which is why they are drawn again below.
    c.fillRect(px - 27, panY - 9, 55, 9, kCyan);
    c.line(px - 26, panY, px + 26, panY, kRed);
    c.line(px, beamY, px - 22, panY, kRed);
    c.line(px, beamY, px + 22, panY, kRed);
  }
}

}  // namespace

void drawLawPicture(Canvas& c) {
  drawLessonLayout(c, "LESSON ONE",
                   "HISTORICAL PERSPECTIVES/BASIC REQUIREMENTS");
  // With its shadow the document ends at column 140, and the box cleared above the left pan starts
  // at 230 - 56 - 27 = 147. Moved closer, that box would wipe out part of the page.
  drawDocument(c, 26, 40, 110, 126);
  drawScales(c, 230, 42, 168);
}

}  // namespace pictures
