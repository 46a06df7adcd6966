// Lesson 10, emergency procedures: a safety shower with its eye wash, a
// first aid kit and a fire extinguisher.
#include "colours.h"
#include "font.h"
#include "pictures.h"
#include "props.h"

namespace pictures {

using namespace lesson;

namespace {

constexpr int kFloor = 146;

// The pipe stands at column x: the shower on an arm to the right, the eye
// wash bowl on an arm to the left.
void drawShower(Canvas& c, int x) {
  c.fillRect(x - 16, kFloor, 33, 4, kBrown);      // foot plate
  c.fillRect(x - 2, 46, 5, kFloor - 46, kBrown);  // the pipe
  c.fillRect(x - 2, 46, 34, 5, kBrown);           // arm
  Point head[] = {{x + 26, 50}, {x + 36, 50}, {x + 46, 62}, {x + 16, 62}};
  c.fillPolygon(head, kRed);
  for (int k = 0; k < 4; ++k)  // falling water
    for (int y = 66 + (k % 2) * 5; y < 112; y += 10)
      c.fillRect(x + 19 + k * 8, y, 2, 5, kGreen);
  c.line(x + 10, 51, x + 10, 84, kRed);  // pull rod
  Point grip[] = {{x + 10, 84}, {x + 15, 94}, {x + 5, 94}};
  c.polygon(grip, kRed);
  c.fillRect(x - 22, 112, 20, 4, kBrown);   // eye wash arm
  c.fillEllipse(x - 30, 112, 16, 6, kRed);  // bowl
  c.fillRect(x - 47, 105, 34, 7, kCyan);
  c.line(x - 46, 112, x - 14, 112, kRed);
  for (int side : {-1, 1}) {  // the two jets
    c.fillRect(x - 30 + side * 6, 104, 2, 6, kBrown);
    c.ellipse(x - 29 + side * 8, 98, 3, 4, kGreen);
  }
  c.fillRect(x - 22, 118, 3, 12, kBrown);  // push flag
  c.fillRect(x - 34, 126, 15, 7, kRed);
}

void drawFirstAidKit(Canvas& c, int cx) {
  c.thickLine(cx - 14, 64, cx - 14, 54, 4, kBrown);  // handle
  c.thickLine(cx + 14, 64, cx + 14, 54, 4, kBrown);
  c.thickLine(cx - 14, 54, cx + 14, 54, 4, kBrown);
  c.fillRect(cx - 40, 64, 81, 80, kGreen);
  c.rect(cx - 40, 64, 81, 80, kRed);
  c.fillRect(cx - 40, 76, 81, 3, kBrown);  // lid line
  c.fillCircle(cx, 111, 26, kCyan);
  c.fillRect(cx - 18, 105, 37, 13, kRed);
  c.fillRect(cx - 6, 93, 13, 37, kRed);
}

void drawExtinguisher(Canvas& c, int cx) {
  int top = 64;
  c.fillEllipse(cx, top, 16, 10, kRed);
  c.fillRect(cx - 16, top, 33, kFloor - top, kRed);
  c.fillRect(cx - 5, top - 18, 11, 10, kBrown);                 // valve
  c.thickLine(cx - 4, top - 18, cx + 20, top - 26, 3, kBrown);  // lever
  c.thickLine(cx + 4, top - 12, cx + 22, top - 14, 3, kBrown);  // grip
  c.thickLine(cx - 6, top - 12, cx - 26, top + 2, 3, kBrown);   // hose
  c.thickLine(cx - 26, top + 2, cx - 28, top + 54, 3, kBrown);
  c.fillRect(cx - 31, top + 54, 7, 10, kBrown);  // nozzle
  c.fillRect(cx - 12, top + 26, 25, 30, kCyan);  // label
  c.rect(cx - 12, top + 26, 25, 30, kBrown);
  drawCentredText(c, cx + 1, top + 30, "ABC", kRed);
  for (int k = 0; k < 3; ++k)
    c.line(cx - 8, top + 42 + 4 * k, cx + 8, top + 42 + 4 * k, kRed);
  c.fillRect(cx - 12, top + 6, 3, 14, kCyan);  // shine
}

}  // namespace

void drawEmergencyPicture(Canvas& c) {
  drawLessonLayout(c, "LESSON TEN", "EMERGENCY PROCEDURES");
  drawShower(c, 66);
  drawFirstAidKit(c, 164);
  drawExtinguisher(c, 262);
  drawCentredText(c, 62, 158, "SHOWER/EYE WASH", kRed);
  drawCentredText(c, 165, 158, "FIRST AID", kRed);
  drawCentredText(c, 256, 158, "FIRE", kRed);
}

}  // namespace pictures
