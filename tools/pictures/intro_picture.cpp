// MAIN's title picture: the course name under a warning sign, between a
// flask and a drum of chemicals.
#include <array>

#include "colours.h"
#include "font.h"
#include "pictures.h"
#include "props.h"

namespace pictures {

using namespace intro;

void drawIntroPicture(Canvas& c) {
  c.rect(2, 2, 316, 196, kWhite);
  c.rect(3, 3, 314, 194, kWhite);
  c.rect(7, 7, 306, 186, kMagenta);

  for (int dx = 0; dx <= 3; ++dx) {  // heavy letters with a shadow
    drawCentredText(c, 157 + dx + 4, 14 + 4, "V-L-D", kMagenta, 6);
  }
  for (int dx = 0; dx <= 3; ++dx)
    drawCentredText(c, 157 + dx, 14, "V-L-D", kWhite, 6);

  drawWarningTriangle(c, 160, 66, 100, kWhite, kMagenta);
  drawFlask(c, 62, 136, 56, 66, kWhite, kCyan, 55);
  for (auto [x, y, r] : {std::array{54, 126, 3}, {70, 122, 2}, {62, 114, 2}})
    c.circle(x, y, r, kWhite);
  drawDrum(c, 258, 134, 46, 56, kCyan, kWhite);

  c.fillRect(24, 146, 272, 2, kMagenta);
  drawCentredText(c, 161, 154, "HAZARD COMMUNICATION", kMagenta, 2);
  drawCentredText(c, 160, 153, "HAZARD COMMUNICATION", kWhite, 2);
  drawCentredText(c, 161, 173, "TRAINING", kMagenta, 2);
  drawCentredText(c, 160, 172, "TRAINING", kWhite, 2);
}

}  // namespace pictures
