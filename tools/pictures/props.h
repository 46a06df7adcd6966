// Drawings of things that appear in more than one picture.
#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "canvas.h"

namespace pictures {

// A conical laboratory flask standing on row `bottom`, `w` wide and `h`
// tall, filled to `fill` (0 to 100 per cent of the cone) with `liquid`.
void drawFlask(Canvas& c, int cx, int bottom, int w, int h, int outline,
               int liquid, int fill);
// A steel drum standing on row `bottom`: body `w` wide and `h` tall with
// an elliptical lid and two ribs.
void drawDrum(Canvas& c, int cx, int bottom, int w, int h, int body,
              int outline);
// A warning triangle with an exclamation mark, point up, `w` wide.
void drawWarningTriangle(Canvas& c, int cx, int top, int w, int fill, int edge);

// Places a shape given along a tilted axis: u runs from `origin` towards
// `angle` (degrees below the horizontal; negative is upwards), v across
// it, both in screen columns; rows are scaled for the taller CGA pixel.
std::vector<Point> alongAxis(Point origin, double angle,
                             std::initializer_list<std::pair<int, int>> uv);

// Copies the shape drawn in any non-zero colour on `shape` onto `c`,
// filled with `fill` and edged with `edge` where it borders empty pixels.
void stampShape(Canvas& c, const Canvas& shape, int fill, int edge);

}  // namespace pictures
