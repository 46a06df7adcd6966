// A small program on the run time for the end-to-end tests: a frame and
// coloured text with box characters, every code-page-437 byte, the common
// block it was started with, the last key read, a trapped F1, F3 to F9
// silenced (F10 stays a key), a chain to itself ("c"), a typed line ("l"),
// pictures ("g" in palette 0 on blue, "h" in palette 1 on green, "b" bands,
// and "p" for the screen image file named in PROBE_PICTURE), an end ("q")
// and a crash ("!").
// Rows 5 and 9 chart the sixteen colours as backgrounds and foregrounds.
// With PROBE_CHAIN_TIMES=n it chains to itself until its counter reaches n,
// drawing one screen each time, and then ends.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

#include "key_names.h"
#include "program.h"

namespace {

using rt::Block;
using rt::Key;
using rt::Runtime;

constexpr const char* kSelf = "PROBE.COM";

struct Items {
  std::string text;
  int count = 0;
};

// A write through a null pointer that reaches the hardware even under the
// undefined-behaviour sanitizer, which would otherwise end the program itself.
[[gnu::no_sanitize("undefined")]] void crash() {
  volatile int* nowhere = nullptr;
  *nowhere = 1;
}

Items itemsOf(const Block& block) {
  Items items;
  if (block.items.size() == 2) {
    items.text = std::get<std::string>(block.items[0]);
    items.count = static_cast<int>(std::get<float>(block.items[1]));
  }
  if (items.count == 0) items = {"FIRST", 1};
  return items;
}

Block next(const Items& items) { return Block{{items.text, static_cast<float>(items.count + 1)}}; }

std::string describe(Key k) {
  if (k.isChar()) return "CHAR " + std::to_string(k.ch);
  return test::keyName(k);
}

void drawText(Runtime& rt, const Items& items) {
  rt.screenMode(rt::ScreenMode::Text80);
  rt.color(7, 0, 2);
  rt.cls();
  rt.color(14, 1);
  rt.printAt(2, 2, "\xDA" + std::string(10, '\xC4') + "\xBF");
  rt.printAt(3, 2, "\xB3  PROBE   \xB3");
  rt.printAt(4, 2, "\xC0" + std::string(10, '\xC4') + "\xD9");
  rt.color(4, 7);
  rt.printAt(6, 5, "RED ON GREY");
  rt.color(15, 4);
  rt.printAt(7, 5, "WHITE ON RED \xB2");
  rt.color(16 + 10, 0);
  rt.printAt(8, 5, "BLINKING");
  rt.color(3, 0);
  rt.printAt(10, 5, "TEXT " + items.text);
  rt.printAt(11, 5, "COUNT " + std::to_string(items.count));
  rt.printAt(12, 5, "PID " + std::to_string(::getpid()));
  // Every byte, 32 to a row, rows 15 to 22 from column 5.
  for (int row = 0; row < 8; ++row) {
    std::string bytes;
    for (int i = 0; i < 32; ++i) bytes += static_cast<char>(row * 32 + i);
    rt.printAt(15 + row, 5, bytes);
  }
  // From column 41: colour n as the background of a blank, and as the
  // foreground of a full block on black.
  for (int pc = 0; pc < 16; ++pc) {
    rt.color(7, pc);
    rt.printAt(5, 41 + pc, " ");
    rt.color(pc, 0);
    rt.printAt(9, 41 + pc, "\xDB");
  }
  rt.color(7, 0);
  rt.printAt(24, 1, "READY", false);
}

// 320x200 in a background colour and a palette: the top half in pixel
// value 1, the bottom half in 2, and "PIC" over it at row 1.
void drawPicture(Runtime& rt, int background, int palette) {
  rt.screenMode(rt::ScreenMode::Graphics320);
  rt.color(background, palette);
  auto& video = rt.screen().video();
  for (int y = 0; y < 200; ++y) {
    const std::size_t offset = (y & 1) * 0x2000 + (y / 2) * 80;
    for (int b = 0; b < 80; ++b) video[offset + b] = y < 100 ? 0x55 : 0xAA;
  }
  rt.printAt(1, 1, "PIC");
}

// 320x200 in background 9 (light blue), palette 1: bands of 40 pixel rows
// in pixel values 0, 1, 2, 3, and at the bottom all four mixed in every
// cell; "PIC" over it at row 1.
void drawBands(Runtime& rt) {
  rt.screenMode(rt::ScreenMode::Graphics320);
  rt.color(9, 1);
  auto& video = rt.screen().video();
  for (int y = 0; y < 200; ++y) {
    const std::size_t offset = (y & 1) * 0x2000 + (y / 2) * 80;
    static constexpr std::uint8_t kBands[4] = {0x00, 0x55, 0xAA, 0xFF};
    for (int b = 0; b < 80; ++b) video[offset + b] = y < 160 ? kBands[y / 40] : (y % 2 ? 0x1B : 0xE4);
  }
  rt.printAt(1, 1, "PIC");
}

// The screen image file of PROBE_PICTURE ("A:NAME.GRF background palette").
void drawPictureFile(Runtime& rt) {
  const char* request = std::getenv("PROBE_PICTURE");
  if (request == nullptr) return;
  std::istringstream in(request);
  std::string name;
  int background = 0, palette = 0;
  in >> name >> background >> palette;
  rt.screenMode(rt::ScreenMode::Graphics320);
  rt.color(background, palette);
  rt.loadPicture(name);
  rt.printAt(1, 1, "PIC");
}

}  // namespace

int main() {
  Block layout{{std::string(), 0.0f}};
  return rt::runProgram(layout, [](Runtime& rt) {
    const Items items = itemsOf(rt.incomingBlock());
    rt.trap(Key::function(1), true);
    for (int n = 3; n <= 9; ++n) rt.silence(Key::function(n), true);
    drawText(rt, items);
    if (const char* times = std::getenv("PROBE_CHAIN_TIMES")) {
      if (items.count < std::atoi(times)) {
        rt.refresh();
        rt.chain(kSelf, next(items));
      }
      rt.printAt(24, 1, "DONE ");
      rt.end(0);
    }
    for (;;) {
      try {
        const Key k = rt.waitKey();
        if (k.is('q')) rt.end(0);  // the screen left as it is
        rt.printAt(13, 5, "LAST KEY " + describe(k) + "          ");
        if (k.is('c')) rt.chain(kSelf, next(items));
        if (k.is('l')) {
          rt.locate(20, 5);
          const std::string line = rt.lineInput("NAME", true);
          rt.printAt(21, 5, "LINE " + line);
        }
        if (k.is('g')) drawPicture(rt, 1, 0);
        if (k.is('h')) drawPicture(rt, 2, 1);
        if (k.is('b')) drawBands(rt);
        if (k.is('p')) drawPictureFile(rt);
        if (k.is('t')) drawText(rt, items);
        if (k.is('!')) crash();
      } catch (const rt::KeyTrap& trap) {
        rt.printAt(13, 40, "F1 TRAPPED");
      }
    }
  });
}
