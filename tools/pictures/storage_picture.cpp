// Lesson 5, moving and storage: a drum on a hand truck beside shelves
// stocked with boxes, cans and drums.
#include "colours.h"
#include "font.h"
#include "pictures.h"
#include "props.h"

namespace pictures {

using namespace lesson;

namespace {

// Top row of the floor. The shelf boards at 84 and 124 and the top of the truck's frame are fixed
// rows, so changing this stretches the scene instead of shifting it.
constexpr int kFloor = 166;

void drawHandTruck(Canvas& c, int dx) {
  c.thickLine(dx + 112, 52, dx + 112, kFloor - 4, 4, kBrown);  // the frame
  c.thickLine(dx + 112, 52, dx + 122, 42, 4, kBrown);          // handle
  c.thickLine(dx + 122, 42, dx + 130, 42, 4, kBrown);
  c.thickLine(dx + 112, 96, dx + 104, 96, 3, kBrown);  // cross bar
  c.fillRect(dx + 56, kFloor - 5, 58, 5, kBrown);      // nose plate
  // The drum's base curves 44 / 8 + 1 = 6 rows below the bottom given, so 158 puts its rim at row
  // 164, over the nose plate and above the floor at 166.
  drawDrum(c, dx + 80, kFloor - 8, 44, 64, kGreen, kRed);
  c.thickLine(dx + 57, 120, dx + 112, 120, 2, kRed);  // strap
  c.fillCircle(dx + 118, kFloor - 10, 12, kRed);      // wheel
  c.fillCircle(dx + 118, kFloor - 10, 4, kBrown);
}

void drawBox(Canvas& c, int x, int bottom, int w, int h) {
  c.fillRect(x, bottom - h, w, h, kGreen);
  c.rect(x, bottom - h, w, h, kRed);
  c.fillRect(x + w / 2 - 2, bottom - h, 4, h, kBrown);  // tape
}

void drawCan(Canvas& c, int x, int bottom) {
  Point can[] = {{x, bottom},
                 {x, bottom - 22},
                 {x + 6, bottom - 28},
                 {x + 20, bottom - 28},
                 {x + 20, bottom}};
  c.fillPolygon(can, kRed);
  c.fillRect(x + 2, bottom - 33, 6, 6, kRed);     // spout
  c.fillRect(x + 10, bottom - 32, 8, 3, kBrown);  // handle
  c.rect(x + 4, bottom - 18, 13, 12, kBrown);
}

void drawShelves(Canvas& c) {
  const int left = 164, right = 300;
  for (int x : {left, right - 4}) c.fillRect(x, 42, 5, kFloor - 42, kBrown);
  for (int y : {84, 124, kFloor - 4})
    c.fillRect(left, y, right - left, 4, kBrown);
  // A box's last row is bottom - 1, so 84 rests it exactly on the board that starts there. Boxes
  // 34 wide at steps of 40 leave gaps of 6.
  for (int k = 0; k < 3; ++k) drawBox(c, 172 + k * 40, 84, 34, 30);
  for (int k = 0; k < 4; ++k) drawCan(c, 174 + k * 30, 124);
  // Drawn after the boards, because the base curves down to row 163 and must overlap the lowest
  // board, which starts at 162.
  drawDrum(c, 194, kFloor - 8, 38, 28, kGreen, kRed);
  drawDrum(c, 250, kFloor - 8, 38, 28, kGreen, kRed);
}

}  // namespace

void drawStoragePicture(Canvas& c) {
  drawLessonLayout(c, "LESSON FIVE", "MOVING AND STORAGE");
  c.fillRect(10, kFloor, 300, 2, kRed);  // the floor
  drawHandTruck(c, 10);
  drawShelves(c);
}

}  // namespace pictures
