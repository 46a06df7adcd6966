/*
 * Draws the frame common to lesson pictures, with the title underlined to its measured width.
 */
#include "colours.h"
#include "font.h"
#include "pictures.h"

namespace pictures {

using namespace lesson;

void drawLessonLayout(Canvas& c, std::string_view title,
                      std::string_view subject) {
  c.rect(2, 2, 316, 196, kBrown);
  c.rect(3, 3, 314, 194, kBrown);
  c.rect(6, 6, 308, 188, kRed);
  drawCentredText(c, 160, 12, title, kRed, 2);
  // Same 2 as the title's call, so underline and text agree.
  int w = textWidth(title, 2);
  c.fillRect(160 - w / 2, 28, w, 2, kBrown);
  drawCentredText(c, 160, 181, subject, kRed);
}

}  // namespace pictures
