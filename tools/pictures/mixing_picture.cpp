// Lesson 6, mixing and handling: a bottle poured slowly through a funnel
// into a beaker, and a second beaker being stirred.
#include <cmath>

#include "colours.h"
#include "font.h"
#include "pictures.h"
#include "props.h"

namespace pictures {

using namespace lesson;

namespace {

void drawPouringBottle(Canvas& c, Point base, double angle) {
  auto glass = alongAxis(base, angle,
                         {{0, -18},
                          {48, -18},
                          {58, -6},
                          {74, -6},
                          {74, 6},
                          {58, 6},
                          {48, 18},
                          {0, 18}});
  c.fillPolygon(glass, kGreen);
  c.polygon(glass, kRed);
  auto label =
      alongAxis(base, angle, {{12, -18}, {34, -18}, {34, 18}, {12, 18}});
  c.fillPolygon(label, kBrown);
  c.polygon(label, kRed);
  auto lip = alongAxis(base, angle, {{72, -8}, {76, -8}, {76, 8}, {72, 8}});
  c.fillPolygon(lip, kRed);
}

void drawBeaker(Canvas& c, int x, int bottom, int w, int h, int level) {
  int top = bottom - h;
  c.fillRect(x + 2, bottom - level, w - 3, level - 1, kGreen);
  c.thickLine(x, top, x, bottom, 2, kRed);
  c.thickLine(x + w, top, x + w, bottom, 2, kRed);
  c.thickLine(x, bottom, x + w, bottom, 2, kRed);
  c.thickLine(x - 4, top - 3, x, top, 2, kRed);  // spout
  for (int k = 1; k <= 4; ++k)                   // graduations
    c.line(x + 3, top + k * h / 5, x + (k % 2 ? 8 : 12), top + k * h / 5, kRed);
}

}  // namespace

void drawMixingPicture(Canvas& c) {
  drawLessonLayout(c, "LESSON SIX", "MIXING AND HANDLING");
  // The pour: bottle, stream, funnel and beaker.
  const int fx = 124;  // funnel centre
  const Point base{50, 44};
  drawPouringBottle(c, base, 35);
  auto mouth = alongAxis(base, 35, {{77, 0}})[0];
  for (int y = mouth.y; y < 106; ++y) {  // the stream falls in an arc
    double t = double(y - mouth.y) / (106 - mouth.y);
    int x = int(std::lround(mouth.x + (fx - mouth.x) * std::sqrt(t)));
    c.fillRect(x - 2, y, 4, 1, kGreen);
  }
  drawBeaker(c, fx - 40, 166, 80, 52, 26);
  Point funnel[] = {{fx - 30, 100}, {fx + 30, 100}, {fx + 4, 122},
                    {fx + 4, 140},  {fx - 3, 140},  {fx - 3, 122}};
  c.fillPolygon(funnel, kCyan);
  Point inFunnel[] = {{fx - 18, 108}, {fx + 18, 108}, {fx + 3, 122},
                      {fx + 3, 140},  {fx - 2, 140},  {fx - 2, 122}};
  c.fillPolygon(inFunnel, kGreen);
  c.polygon(funnel, kRed);
  Point rim[] = {{fx - 31, 99}, {fx + 31, 99}, {fx + 31, 101}, {fx - 31, 101}};
  c.fillPolygon(rim, kRed);
  c.fillRect(fx - 1, 140, 3, 26, kGreen);  // running down into the beaker

  // Stirring: a beaker with a glass rod and swirls.
  drawBeaker(c, 214, 166, 72, 64, 40);
  c.thickLine(262, 88, 240, 160, 3, kRed);
  c.rect(196, 42, 108, 36, kBrown);  // the rule for diluting acids
  c.rect(197, 43, 106, 34, kBrown);
  drawCentredText(c, 250, 49, "ALWAYS ADD", kRed);
  drawCentredText(c, 250, 61, "ACID TO WATER", kRed);
  for (int k = 0; k < 2; ++k)
    c.ellipse(250, 140 + k * 10, 22 - k * 6, 3, kCyan);
}

}  // namespace pictures
