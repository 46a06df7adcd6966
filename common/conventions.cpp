/*
 * Draws boxes and timed notices, waits for menu keys and shows the start picture. Everything goes
 * through the run time passed in, and no state is kept between calls. waitForChoice uses
 * showNotice to answer a wrong key before it waits again.
 */
#include "conventions.h"

#include "text.h"

namespace valdor {

void drawBox(rt::Runtime& rt, const Box& b) {
  // Corners top left, top right, bottom left, bottom right; across; down.
  const std::string_view c = b.doubleLines ? "\xC9\xBB\xC8\xBC\xCD\xBA" : "\xDA\xBF\xC0\xD9\xC4\xB3";
  // The corners are not counted: columns 10 to 20 give 9 characters. The right edge must lie
  // beyond the left, or the cast makes a negative width huge.
  const std::string across(static_cast<std::size_t>(b.right - b.left - 1), c[4]);
  const std::string down(1, c[5]);
  rt.printAt(b.top, b.left, c[0] + across + c[1]);
  for (int row = b.top + 1; row < b.bottom; ++row) {
    rt.printAt(row, b.left, down);
    rt.printAt(row, b.right, down);
  }
  rt.printAt(b.bottom, b.left, c[2] + across + c[3]);
}

void showNotice(rt::Runtime& rt, const Notice& n) {
  if (n.beep) rt.beep();
  rt.printAt(n.row, n.col, n.text);
  if (!n.below.empty()) rt.printAt(n.row + 1, n.col, n.below);
  rt.pause(n.pause);
  // The blank count comes from the notice, not from its text, so it must cover the text's full
  // length.
  rt.printAt(n.row, n.col, rt::spaces(n.blanks));
  if (!n.below.empty()) rt.printAt(n.row + 1, n.col, rt::spaces(n.belowBlanks));
}

std::size_t waitForChoice(rt::Runtime& rt, std::string_view keys, const Notice& wrongKey,
                          const std::function<void()>& afterNotice) {
  for (;;) {
    const rt::Key k = rt.waitKey();
    if (k.isChar()) {
      // Typed letters are raised to upper case, so letters in keys must be upper case to match.
      const char typed = rt::upper(std::string(1, static_cast<char>(k.ch)))[0];
      const std::size_t at = keys.find(typed);
      if (at != std::string_view::npos) return at;
    }
    showNotice(rt, wrongKey);
    // Lets the caller redraw whatever the notice wiped out.
    if (afterNotice) afterNotice();
  }
}

void showStartPicture(rt::Runtime& rt, const std::string& fileName, const PictureColors& c) {
  rt.screenMode(rt::ScreenMode::Graphics320);
  rt.color(c.background, c.palette);
  rt.loadPicture(fileName);
  rt.waitKey();
  rt.cls();
  rt.screenMode(rt::ScreenMode::Graphics640);
  rt.screenMode(rt::ScreenMode::Text80);
  // The text colours are set after the last mode change, as the picture's colours are set after
  // theirs.
  rt.color(c.fg, c.bg, c.border);
  if (c.clearAfter) rt.cls();
}

}  // namespace valdor
