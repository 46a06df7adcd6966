// SCORE's title picture: a true or false answer sheet being marked, with
// a pencil and a large check mark.
#include <array>

#include "colours.h"
#include "font.h"
#include "pictures.h"
#include "props.h"

namespace pictures {

using namespace score;

namespace {

void drawAnswerSheet(Canvas& c, int x, int y, int w, int h) {
  c.fillRect(x + 5, y + 5, w, h, kBrown);  // shadow
  c.fillRect(x, y, w, h, kGreen);
  c.rect(x, y, w, h, kRed);
  drawCentredText(c, x + w / 2, y + 6, "ANSWER SHEET", kRed);
  c.fillRect(x + 8, y + 15, w - 16, 2, kRed);
  const std::array<bool, 6> answers{true, false, true, true, false, true};
  for (int k = 0; k < 6; ++k) {
    int ry = y + 24 + k * 17;
    int tx = x + 40, fx = x + 64;
    drawText(c, x + 10, ry, std::array{"1.", "2.", "3.", "4.", "5.", "6."}[k],
             kRed);
    drawText(c, tx, ry, "T", kRed);
    drawText(c, fx, ry, "F", kRed);
    int ax = answers[k] ? tx : fx;
    c.ellipse(ax + 2, ry + 3, 7, 6, kRed);
    // A tick for each answer marked right.
    int mx = x + w - 26;
    c.thickLine(mx, ry + 3, mx + 3, ry + 6, 2, kBrown);
    c.thickLine(mx + 3, ry + 6, mx + 10, ry - 2, 2, kBrown);
  }
}

// A pencil lying at a slant, its point at `tip`.
void drawPencil(Canvas& c, Point tip, double angle) {
  Canvas body;
  body.fillPolygon(
      alongAxis(tip, angle, {{16, -6}, {100, -6}, {100, 6}, {16, 6}}), 1);
  stampShape(c, body, kBrown, kRed);
  auto edge = alongAxis(tip, angle, {{16, 0}, {100, 0}});
  c.line(edge[0].x, edge[0].y, edge[1].x, edge[1].y, kRed);
  c.fillPolygon(alongAxis(tip, angle, {{0, 0}, {16, -6}, {16, 6}}), kGreen);
  c.fillPolygon(alongAxis(tip, angle, {{0, 0}, {6, -2}, {6, 2}}), kRed);
  c.fillPolygon(
      alongAxis(tip, angle, {{100, -6}, {108, -6}, {108, 6}, {100, 6}}),
      kGreen);
  c.fillPolygon(
      alongAxis(tip, angle, {{108, -6}, {118, -6}, {118, 6}, {108, 6}}), kRed);
}

}  // namespace

void drawScorePicture(Canvas& c) {
  c.rect(2, 2, 316, 196, kGreen);
  c.rect(3, 3, 314, 194, kGreen);
  c.rect(6, 6, 308, 188, kBrown);
  drawCentredText(c, 161, 13, "TEST YOUR KNOWLEDGE", kBrown, 2);
  drawCentredText(c, 160, 12, "TEST YOUR KNOWLEDGE", kGreen, 2);
  drawAnswerSheet(c, 44, 38, 130, 132);
  drawPencil(c, {192, 168}, -28);
  // The big check mark of a passed test.
  c.thickLine(212, 70, 234, 100, 9, kRed);
  c.thickLine(234, 100, 288, 40, 9, kRed);
}

}  // namespace pictures
