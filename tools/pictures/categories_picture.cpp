// Lesson 3, the categories of chemicals: four hazard tiles for
// flammables, corrosives, poisons and compressed gases.
#include <array>

#include "colours.h"
#include "font.h"
#include "pictures.h"

namespace pictures {

using namespace lesson;

namespace {

constexpr int kTileTop = 40, kTileHeight = 100, kTileWidth = 68;

// Nested polygons painted from the outside in, each over the middle of the last. The tallest tip
// is 80 rows above `base`; with base 124 it reaches row 44, just under the tile's inner frame at
// row 43.
void drawFlame(Canvas& c, int cx, int base) {
  Point outer[] = {
      {cx - 20, base},      {cx - 27, base - 22}, {cx - 20, base - 46},
      {cx - 14, base - 34}, {cx - 10, base - 62}, {cx + 2, base - 80},
      {cx + 4, base - 58},  {cx + 14, base - 70}, {cx + 16, base - 44},
      {cx + 22, base - 50}, {cx + 27, base - 22}, {cx + 20, base}};
  Point inner[] = {{cx - 12, base},      {cx - 16, base - 18},
                   {cx - 8, base - 38},  {cx - 2, base - 26},
                   {cx + 4, base - 46},  {cx + 10, base - 30},
                   {cx + 16, base - 18}, {cx + 12, base}};
  Point core[] = {{cx - 6, base},
                  {cx - 7, base - 10},
                  {cx, base - 24},
                  {cx + 7, base - 10},
                  {cx + 6, base}};
  c.fillPolygon(outer, kRed);
  c.fillPolygon(inner, kBrown);
  c.fillPolygon(core, kCyan);
  c.fillRect(cx - 28, base + 1, 57, 4, kBrown);
}

void drawDrop(Canvas& c, int x, int y) {
  Point tip[] = {{x, y - 5}, {x + 3, y}, {x - 3, y}};
  c.fillPolygon(tip, kRed);
  c.fillCircle(x, y + 1, 3, kRed);
}

void drawCorrosion(Canvas& c, int cx, int base) {
  // A test tube tipped over, dripping onto a bar that it eats away.
  Point tube[] = {{cx - 26, base - 74},
                  {cx - 20, base - 80},
                  {cx + 8, base - 54},
                  {cx + 2, base - 48}};
  c.fillPolygon(tube, kGreen);
  c.polygon(tube, kRed);
  // Centred on the middle of the tube's upper left edge, this disc paints over the red outline
  // there and rounds the end off.
  c.fillCircle(cx - 23, base - 77, 4, kGreen);                 // the closed end
  c.thickLine(cx + 1, base - 47, cx + 9, base - 55, 2, kRed);  // the mouth
  drawDrop(c, cx + 6, base - 38);
  drawDrop(c, cx + 6, base - 24);
  c.fillRect(cx - 28, base - 10, 57, 14, kBrown);
  Point bite[] = {{cx - 6, base - 10},
                  {cx + 18, base - 10},
                  {cx + 12, base - 2},
                  {cx + 6, base + 2},
                  {cx, base - 3}};
  // kCyan is the background colour, so filling with it looks like a hole. The deepest point, base
  // + 2, leaves one row of the bar, whose last row is base + 3.
  c.fillPolygon(bite, kCyan);
  for (int k = 0; k < 3; ++k) {  // fumes
    int x = cx - 12 + k * 8;
    for (int y = base - 30; y < base - 13; ++y)
      c.pixel(x + ((y / 3) % 2 ? 1 : -1), y, kRed);
  }
}

void drawSkull(Canvas& c, int cx, int cy) {
  for (int d : {-1, 1}) {  // the crossed bones
    // `d` flips the slope, so the two bones cross at (cx, cy + 10). They come first because the
    // jaw, rows cy - 4 to cy + 11, has to cover that crossing.
    c.thickLine(cx - 24, cy + 10 - d * 18, cx + 24, cy + 10 + d * 18, 5,
                kBrown);
    c.fillCircle(cx - 26, cy + 6 - d * 18, 4, kBrown);
    c.fillCircle(cx - 24, cy + 13 - d * 18, 4, kBrown);
    c.fillCircle(cx + 26, cy + 6 + d * 18, 4, kBrown);
    c.fillCircle(cx + 24, cy + 13 + d * 18, 4, kBrown);
  }
  c.fillCircle(cx, cy - 12, 18, kRed);
  c.fillRect(cx - 10, cy - 4, 21, 16, kRed);
  c.fillCircle(cx - 7, cy - 10, 5, kCyan);
  c.fillCircle(cx + 7, cy - 10, 5, kCyan);
  Point nose[] = {{cx, cy - 3}, {cx + 3, cy + 2}, {cx - 3, cy + 2}};
  c.fillPolygon(nose, kCyan);
  for (int x = -6; x <= 6; x += 4)
    c.line(cx + x, cy + 6, cx + x, cy + 11, kCyan);
}

void drawCylinder(Canvas& c, int cx, int base) {
  int rx = 14, top = base - 62;
  c.fillRect(cx - 4, top - 16, 9, 8, kBrown);  // valve
  c.fillRect(cx - 10, top - 20, 21, 4, kRed);  // hand wheel
  c.fillRect(cx + 5, top - 12, 8, 4, kBrown);  // outlet
  // The dome covers the last two rows of the valve, so the valve seems to rise out of it.
  c.fillEllipse(cx, top, rx, 10, kGreen);
  c.ellipse(cx, top, rx, 10, kRed);
  // Covers the lower half of the ellipse and its outline, leaving only the dome. The side lines
  // follow because this box also paints columns cx - rx and cx + rx.
  c.fillRect(cx - rx, top, 2 * rx + 1, base - top, kGreen);
  c.line(cx - rx, top, cx - rx, base, kRed);
  c.line(cx + rx, top, cx + rx, base, kRed);
  c.line(cx - rx, base, cx + rx, base, kRed);
  c.fillRect(cx - rx + 1, top + 8, 2 * rx - 1, 6, kBrown);  // shoulder band
  c.fillRect(cx - rx + 4, top + 14, 3, base - top - 18, kCyan);  // shine
}

}  // namespace

void drawCategoriesPicture(Canvas& c) {
  drawLessonLayout(c, "LESSON THREE",
                   "CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS");
  const std::array<const char*, 4> labels{"FLAMMABLE", "CORROSIVE", "POISON",
                                          "COMPRESSED"};
  for (int k = 0; k < 4; ++k) {
    // Tiles are 68 wide with gaps of 6, so their left edges are 14, 88, 162 and 236. The calls
    // after the loop repeat these numbers, and a change of spacing has to be made there too.
    int x = 14 + k * 74;
    c.rect(x, kTileTop, kTileWidth, kTileHeight, kRed);
    c.rect(x + 1, kTileTop + 1, kTileWidth - 2, kTileHeight - 2, kRed);
    c.rect(x + 3, kTileTop + 3, kTileWidth - 6, kTileHeight - 6, kBrown);
    drawCentredText(c, x + kTileWidth / 2 + 1, 146, labels[k], kRed);
  }
  drawCentredText(c, 14 + 3 * 74 + kTileWidth / 2 + 1, 156, "GAS", kRed);
  // Gives 128, eight rows above the inner frame's bottom line at 136. The flame and the corroded
  // bar extend below the base they are given, so theirs is raised by 4 and 2.
  int base = kTileTop + kTileHeight - 12;
  drawFlame(c, 14 + kTileWidth / 2, base - 4);
  drawCorrosion(c, 88 + kTileWidth / 2, base - 2);
  drawSkull(c, 162 + kTileWidth / 2, kTileTop + 50);
  drawCylinder(c, 236 + kTileWidth / 2, base);
}

}  // namespace pictures
