#include "conventions.h"

#include "text.h"

namespace valdor {

void drawScreenFrame(rt::Runtime& rt) {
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
  rt.printAt(n.row, n.col, rt::spaces(n.blanks));
}

std::size_t waitForChoice(rt::Runtime& rt, std::string_view keys, const Notice& wrongKey,
                          const std::function<void()>& afterNotice) {
  for (;;) {
    const rt::Key k = rt.waitKey();
    if (k.isChar()) {
      const char typed = rt::upper(std::string(1, static_cast<char>(k.ch)))[0];
      const std::size_t at = keys.find(typed);
      if (at != std::string_view::npos) return at;
    }
    showNotice(rt, wrongKey);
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
  rt.color(c.fg, c.bg, c.border);
  if (c.clearAfter) rt.cls();
}

}  // namespace valdor
