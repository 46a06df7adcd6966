/*
 * Draws the frame, notices and start picture that the programs' screens share, through the runtime
 * passed in.
 */
#include "conventions.h"

#include "text.h"

namespace valdor {

void drawScreenFrame(rt::Runtime& rt) {
  // Seventy-five dashes and two corners span columns 2 to 78, where the side bars stand.
  const std::string line(75, '\xC4');
  rt.printAt(2, 2, "\xDA" + line + "\xBF");
  for (int row = 3; row <= 20; ++row) {
    rt.printAt(row, 2, "\xB3");
    rt.printAt(row, 78, "\xB3");
  }
  rt.printAt(21, 2, "\xC0" + line + "\xD9");
}

void showNotice(rt::Runtime& rt, const Notice& n) {
  if (n.beep) rt.beep();
  rt.printAt(n.row, n.col, n.text);
  rt.pause(n.pause);
  // `blanks` must be at least the length of the text, or its end stays on the screen.
  rt.printAt(n.row, n.col, rt::spaces(n.blanks));
}

void showStartPicture(rt::Runtime& rt, const std::string& fileName, const PictureColors& c) {
  rt.screenMode(rt::ScreenMode::Graphics320);
  // Picture colours are set before loading, text colours after the return to text mode.
  rt.color(c.background, c.palette);
  rt.loadPicture(fileName);
  rt.waitKey();
  rt.cls();
  rt.screenMode(rt::ScreenMode::Graphics640);
  rt.screenMode(rt::ScreenMode::Text80);
  rt.color(c.fg, c.bg, c.border);
  if (c.clearAfter) rt.cls();
}

}  // namespace valdor
