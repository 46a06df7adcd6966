/*
 * Draws props from integer proportions of the sizes passed in, laying fills down first and
 * outlines over them, so the order of calls within a routine matters. alongAxis only computes
 * points, which callers hand to the polygon calls. stampShape turns a scratch canvas into a filled
 * and edged shape. Nothing is kept between calls.
 */
#include "props.h"

#include <cmath>

namespace pictures {

void drawFlask(Canvas& c, int cx, int bottom, int w, int h, int outline,
               int liquid, int fill) {
  int top = bottom - h;
  int neck = w / 8;
  int shoulder = top + h * 2 / 5;
  // Half the cone's width at row y, growing evenly from neck at the shoulder to w / 2 at the
  // bottom. With w 80, h 100, bottom 150 and fill 50, the shoulder is row 90, the level row 120
  // and the half width 10 + 30 * 30 / 60 = 25. An h of 0 would divide by zero.
  auto halfAt = [&](int y) {
    return neck + (w / 2 - neck) * (y - shoulder) / (bottom - shoulder);
  };
  int level = bottom - (bottom - shoulder) * fill / 100;
  Point surface[] = {{cx - halfAt(level), level},
                     {cx + halfAt(level), level},
                     {cx + w / 2, bottom},
                     {cx - w / 2, bottom}};
  c.fillPolygon(surface, liquid);
  Point glass[] = {{cx - neck, top},      {cx + neck, top},
                   {cx + neck, shoulder}, {cx + w / 2, bottom},
                   {cx - w / 2, bottom},  {cx - neck, shoulder}};
  c.polygon(glass, outline);
  Point inner[] = {{cx - neck + 1, top},         {cx + neck - 1, top},
                   {cx + neck - 1, shoulder},    {cx + w / 2 - 1, bottom - 1},
                   {cx - w / 2 + 1, bottom - 1}, {cx - neck + 1, shoulder}};
  c.polygon(inner, outline);
  c.fillRect(cx - neck - 2, top - 2, 2 * neck + 5, 3, outline);
}

void drawDrum(Canvas& c, int cx, int bottom, int w, int h, int body,
              int outline) {
  int rx = w / 2, ry = w / 8 + 1;
  int top = bottom - h;
  c.fillEllipse(cx, bottom, rx, ry, body);
  c.fillRect(cx - rx, top, w + 1, h, body);
  c.ellipse(cx, bottom, rx, ry, outline);
  // Painted again to hide the upper half of the base outline, which the drum's body covers.
  c.fillRect(cx - rx, top, w + 1, h, body);
  c.fillEllipse(cx, top, rx, ry, body);
  c.ellipse(cx, top, rx, ry, outline);
  c.ellipse(cx + rx / 2, top, rx / 6, ry / 3 + 1, outline);  // bung
  c.line(cx - rx, top, cx - rx, bottom, outline);
  c.line(cx + rx, top, cx + rx, bottom, outline);
  for (int k = 1; k <= 2; ++k) {
    int y = top + h * k / 3;
    for (int x = -rx; x <= rx; ++x) {
      // A parabola, deepest at the centre and 0 at the sides, bends each rib like the lid's front
      // edge.
      int dy = ry * (rx * rx - x * x) / (rx * rx);
      c.pixel(cx + x, y + dy / 2, outline);
      c.pixel(cx + x, y + dy / 2 + 1, outline);
    }
  }
  for (int x = -rx; x <= rx; ++x) {  // the front half of the bottom rim
    int yy = ry * ry - ry * ry * x * x / (rx * rx);
    // Whole-number square root: for w 44, rx is 22 and ry 6, so x = 11 gives yy = 27 and dy = 5.
    int dy = 0;
    while ((dy + 1) * (dy + 1) <= yy) ++dy;
    c.pixel(cx + x, bottom + dy, outline);
  }
}

void drawWarningTriangle(Canvas& c, int cx, int top, int w, int fill,
                         int edge) {
  int h = w * 13 / 18;  // equilateral on the 4:3 screen
  Point outer[] = {{cx, top}, {cx + w / 2, top + h}, {cx - w / 2, top + h}};
  // The full triangle goes down in the edge colour; the smaller one over it leaves the border.
  c.fillPolygon(outer, edge);
  int b = w / 10;
  Point inner[] = {{cx, top + b * 2},
                   {cx + w / 2 - b * 7 / 4, top + h - b + 1},
                   {cx - w / 2 + b * 7 / 4, top + h - b + 1}};
  c.fillPolygon(inner, fill);
  int bar = w / 12 + 1;
  int markTop = top + h * 2 / 5;
  int markBottom = top + h - b - h / 5;
  Point stroke[] = {{cx - bar / 2 - 1, markTop},
                    {cx + bar / 2 + 1, markTop},
                    {cx + bar / 2 - 1, markBottom},
                    {cx - bar / 2 + 1, markBottom}};
  c.fillPolygon(stroke, edge);
  c.fillRect(cx - bar / 2, markBottom + h / 14 + 1, bar, bar, edge);
}

std::vector<Point> alongAxis(Point origin, double angle,
                             std::initializer_list<std::pair<int, int>> uv) {
  double a = angle * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
  std::vector<Point> out;
  for (auto [u, v] : uv) {
    // Rotates first, then scales rows by 5/6: {48, 0} at 30 degrees lands 42 columns right and 20
    // rows down.
    double x = u * ca - v * sa, y = u * sa + v * ca;
    out.push_back({origin.x + int(std::lround(x)),
                   origin.y + int(std::lround(y * 5 / 6))});
  }
  return out;
}

void stampShape(Canvas& c, const Canvas& shape, int fill, int edge) {
  for (int y = 0; y < Canvas::kHeight; ++y)
    for (int x = 0; x < Canvas::kWidth; ++x) {
      if (shape.at(x, y) <= 0) continue;
      // At column 0 this asks for column -1, so at() must accept coordinates one step outside the
      // canvas.
      bool border = shape.at(x - 1, y) <= 0 || shape.at(x + 1, y) <= 0 ||
                    shape.at(x, y - 1) <= 0 || shape.at(x, y + 1) <= 0;
      c.pixel(x, y, border ? edge : fill);
    }
}

}  // namespace pictures
