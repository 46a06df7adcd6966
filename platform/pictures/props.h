// Drawings of things that appear in more than one picture.
#pragma once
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
void drawWarningTriangle(Canvas& c, int cx, int top, int w, int fill,
                         int edge);

}  // namespace pictures
