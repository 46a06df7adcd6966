// A 5 by 7 block font (capitals, digits and a few signs) drawn on a canvas
// at any whole scale. Each character takes 6 columns at scale 1.
#pragma once
#include <string_view>

#include "canvas.h"

namespace pictures {

// Width in pixels of `text` at `scale`, without the gap after the last
// character.
int textWidth(std::string_view text, int scale = 1);
// Draws `text` with its top left corner at (x, y). Characters without a
// glyph are left blank.
void drawText(Canvas& canvas, int x, int y, std::string_view text, int colour,
              int scale = 1);
// Draws `text` centred on column `cx`.
void drawCentredText(Canvas& canvas, int cx, int y, std::string_view text,
                     int colour, int scale = 1);

}  // namespace pictures
