// Lesson 4, incompatible chemicals: a bottle of acid and a jug of bleach
// kept apart by a warning burst.
#include "colours.h"
#include "font.h"
#include "pictures.h"

namespace pictures {

using namespace lesson;

namespace {

void drawAcidBottle(Canvas& c, int cx, int bottom) {
  int top = bottom - 96;
  c.fillRect(cx - 9, top, 19, 12, kRed);  // cap
  Point glass[] = {{cx - 7, top + 12},  {cx + 7, top + 12}, {cx + 7, top + 24},
                   {cx + 28, top + 38}, {cx + 28, bottom},  {cx - 28, bottom},
                   {cx - 28, top + 38}, {cx - 7, top + 24}};
  c.fillPolygon(glass, kBrown);
  // fillPolygon also traces the edge in its own colour, so the red outline has to follow it.
  c.polygon(glass, kRed);
  c.fillRect(cx - 22, top + 50, 45, 28, kCyan);
  c.rect(cx - 22, top + 50, 45, 28, kRed);
  drawCentredText(c, cx + 1, top + 57, "ACID", kRed);
  c.fillRect(cx - 18, top + 68, 37, 2, kRed);
}

void drawBleachJug(Canvas& c, int cx, int bottom) {
  int top = bottom - 92;
  c.fillRect(cx - 20, top, 15, 10, kRed);  // cap
  Point body[] = {{cx - 22, top + 10}, {cx - 4, top + 10}, {cx + 26, top + 24},
                  {cx + 30, top + 34}, {cx + 30, bottom},  {cx - 30, bottom},
                  {cx - 30, top + 26}};
  c.fillPolygon(body, kGreen);
  c.polygon(body, kRed);
  Point hole[] = {{cx + 2, top + 18},
                  {cx + 20, top + 26},
                  {cx + 22, top + 34},
                  {cx + 4, top + 30}};
  c.polygon(hole, kRed);
  // The closed red outline holds the fill in: floodFill moves in four directions only, so it can't
  // slip through a diagonal line. The seed must stay on the green inside; on the red line it would
  // recolour the outline instead.
  c.floodFill(cx + 12, top + 26, kCyan);  // the handle's opening
  c.fillRect(cx - 24, top + 46, 49, 28, kCyan);
  c.rect(cx - 24, top + 46, 49, 28, kRed);
  drawCentredText(c, cx + 1, top + 53, "BLEACH", kRed);
  c.fillRect(cx - 20, top + 64, 41, 2, kRed);
}

// A prohibition sign over a plus: the two must never be put together.
void drawNoMixingSign(Canvas& c, int cx, int cy) {
  c.fillCircle(cx, cy, 40, kRed);
  // Leaves a ring 8 pixels wide at the sides and 6 at top and bottom, as the vertical radii are 33
  // and 27.
  c.fillCircle(cx, cy, 32, kCyan);
  c.fillRect(cx - 20, cy - 4, 41, 9, kBrown);
  c.fillRect(cx - 4, cy - 18, 9, 37, kBrown);
  // Comes last so that the bar crosses over the plus.
  c.thickLine(cx - 22, cy - 18, cx + 22, cy + 18, 8, kRed);
}

}  // namespace

void drawIncompatiblePicture(Canvas& c) {
  drawLessonLayout(c, "LESSON FOUR", "INCOMPATIBLE CHEMICALS");
  drawCentredText(c, 161, 40, "DO NOT MIX!", kRed, 2);
  drawAcidBottle(c, 62, 166);
  drawBleachJug(c, 258, 166);
  // The sign spans columns 120 to 200, between the bottle's edge at 90 and the jug's at 228.
  drawNoMixingSign(c, 160, 114);
}

}  // namespace pictures
