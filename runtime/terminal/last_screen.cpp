#include "last_screen.h"

// After curses itself: the terminfo output routines (tputs).
#include <ncursesw/term.h>

#include "cp437.h"

namespace rt::term {

namespace {

// tputs and vid_puts hand their bytes to a plain function, one at a time.
std::string* gBytes = nullptr;

int collect(int c) {
  gBytes->push_back(static_cast<char>(c));
  return c;
}

bool usable(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

void moveTo(int row, int col) { tputs(tiparm(tigetstr("cup"), row, col), 1, collect); }

void look(attr_t attrs, int pair) {
  vid_puts(attrs & ~A_COLOR, static_cast<short>(pair), &pair, collect);
}

}  // namespace

std::string lastScreenBytes(WINDOW* window, int top, int left, int height, int width) {
  std::string bytes;
  gBytes = &bytes;
  const char* clearToEnd = tigetstr("el");
  for (int r = 0; r < height; ++r) {
    // The row alone: whatever the shell had on it goes.
    look(A_NORMAL, 0);
    moveTo(top + r, 0);
    if (usable(clearToEnd)) tputs(clearToEnd, 1, collect);
    moveTo(top + r, left);
    attr_t lastAttrs = A_NORMAL;
    int lastPair = 0;
    for (int c = 0; c < width; ++c) {
      cchar_t cell{};
      mvwin_wch(window, top + r, left + c, &cell);
      wchar_t text[CCHARW_MAX + 1] = {};
      attr_t attrs = A_NORMAL;
      short shortPair = 0;
      int pair = 0;
      getcchar(&cell, text, &attrs, &shortPair, &pair);
      if (attrs != lastAttrs || pair != lastPair) {
        look(attrs, pair);
        lastAttrs = attrs;
        lastPair = pair;
      }
      appendUtf8(bytes, text[0] != 0 ? static_cast<char32_t>(text[0]) : U' ');
    }
  }
  look(A_NORMAL, 0);
  moveTo(top + height - 1, 0);
  bytes += "\r\n";
  gBytes = nullptr;
  return bytes;
}

}  // namespace rt::term
