// Lesson 9, safety clothing and equipment: goggles, a respirator and a
// pair of gloves.
#include "colours.h"
#include "font.h"
#include "pictures.h"
#include "props.h"

namespace pictures {

using namespace lesson;

namespace {

void drawGoggles(Canvas& c, int cx, int cy) {
  c.fillRect(cx - 50, cy - 4, 101, 7, kBrown);  // the strap
  Canvas frame;
  frame.fillEllipse(cx - 20, cy, 22, 17, 1);
  frame.fillEllipse(cx + 20, cy, 22, 17, 1);
  frame.fillRect(cx - 20, cy - 17, 41, 30, 1);
  stampShape(c, frame, kRed, kRed);
  c.fillEllipse(cx - 19, cy - 1, 16, 12, kGreen);
  c.fillEllipse(cx + 19, cy - 1, 16, 12, kGreen);
  Point nose[] = {{cx - 7, cy + 18}, {cx, cy + 6}, {cx + 7, cy + 18}};
  c.fillPolygon(nose, kCyan);
  for (int side : {-1, 1})  // shine on the lenses
    c.thickLine(cx + side * 19 - 8, cy - 2, cx + side * 19 - 3, cy - 8, 2,
                kCyan);
  for (int x = -12; x <= 12; x += 6)  // vents in the frame
    c.fillRect(cx + x - 1, cy - 16, 3, 2, kBrown);
}

void drawRespirator(Canvas& c, int cx, int cy) {
  c.thickLine(cx - 20, cy - 24, cx - 44, cy - 44, 3, kBrown);  // head straps
  c.thickLine(cx + 20, cy - 24, cx + 44, cy - 44, 3, kBrown);
  c.thickLine(cx - 26, cy + 10, cx - 46, cy + 2, 3, kBrown);
  c.thickLine(cx + 26, cy + 10, cx + 46, cy + 2, 3, kBrown);
  Canvas mask;
  Point body[] = {{cx - 6, cy - 34},  {cx + 6, cy - 34}, {cx + 30, cy - 4},
                  {cx + 26, cy + 22}, {cx, cy + 32},     {cx - 26, cy + 22},
                  {cx - 30, cy - 4}};
  mask.fillPolygon(body, 1);
  stampShape(c, mask, kBrown, kRed);
  for (int side : {-1, 1}) {  // the filter cartridges
    int fx = cx + side * 30;
    c.fillCircle(fx, cy + 12, 17, kGreen);
    c.circle(fx, cy + 12, 17, kRed);
    c.circle(fx, cy + 12, 11, kRed);
    c.fillCircle(fx, cy + 12, 4, kRed);
  }
  c.fillRect(cx - 7, cy + 14, 15, 12, kRed);  // exhalation valve
  for (int y = cy + 17; y < cy + 25; y += 3)
    c.line(cx - 4, y, cx + 4, y, kCyan);
}

void drawGlove(Canvas& c, int cx, int bottom, int side, int fill) {
  Canvas glove;
  Point cuff[] = {{cx - 20, bottom},
                  {cx + 20, bottom},
                  {cx + 15, bottom - 28},
                  {cx - 15, bottom - 28}};
  glove.fillPolygon(cuff, 1);
  glove.fillRect(cx - 15, bottom - 60, 31, 36, 1);  // the fingers stand
  // 1 pixel apart, so the edging draws the gaps between them.
  const int heights[] = {20, 26, 24, 17};
  for (int k = 0; k < 4; ++k) {
    int fx = cx + side * (11 - k * 8);  // from the index finger outwards
    int h = heights[k];
    glove.fillRect(fx - 3, bottom - 58 - h, 7, h, 1);
    glove.fillEllipse(fx, bottom - 58 - h, 3, 3, 1);
  }
  int tx = cx + side * 15;  // the thumb, out to the side
  glove.thickLine(tx, bottom - 34, tx + side * 13, bottom - 52, 7, 1);
  glove.fillCircle(tx + side * 13, bottom - 53, 4, 1);
  stampShape(c, glove, fill, kRed);
  c.fillRect(cx - 18, bottom - 14, 37, 3, kRed);  // the cuff's band
}

}  // namespace

void drawProtectionPicture(Canvas& c) {
  drawLessonLayout(c, "LESSON NINE", "SAFETY CLOTHING AND EQUIPMENT");
  drawGoggles(c, 62, 96);
  drawRespirator(c, 160, 96);
  drawGlove(c, 240, 144, -1, kBrown);
  drawGlove(c, 270, 140, 1, kGreen);
  drawCentredText(c, 62, 154, "GOGGLES", kRed);
  drawCentredText(c, 161, 154, "RESPIRATOR", kRed);
  drawCentredText(c, 256, 154, "GLOVES", kRed);
}

}  // namespace pictures
