// VLD: the menu from which the suite's programs are started. It stands
// outside the suite: it starts MAIN, ADMIN and the configuration routine
// by a plain start, with no common block.
#include "conventions.h"
#include "error_screen.h"
#include "program.h"
#include "text.h"

namespace {

// A program that cannot be started is reported on the error screen, and
// the menu comes back.
struct BackToMenu {};

void drawMenu(rt::Runtime& rt) {
  rt.color(3, 0, 0);
  rt.cls();
  valdor::drawScreenFrame(rt);
  rt.printAt(4, 27, "V - L - D    M A I N    M E N U");
  rt.printAt(5, 27, "-------------------------------");
  rt.printAt(7, 22, "HAZARD COMMUNICATION TRAINING PROGRAM");
  rt.printAt(10, 25, "1.  Training Session");
  rt.printAt(12, 25, "2.  Records Administration");
  rt.printAt(14, 25, "3.  Configuration");
  rt.printAt(16, 25, "4.  Exit to the Operating System");
  rt.printAt(19, 30, " Select 1, 2, 3 or 4 ");
}

void runMenu(rt::Runtime& rt) {
  rt.onError([&rt](int code) -> rt::ErrorAction {
    valdor::showErrorScreen(rt, valdor::kMainErrorScreen, code);
    throw BackToMenu{};
  });
  for (;;) {
    drawMenu(rt);
    const rt::Key k = rt.waitKey();
    const char* program = nullptr;
    if (k.is('1')) program = "MAIN";
    else if (k.is('2')) program = "ADMIN";
    else if (k.is('3')) program = "CONFIG";
    else if (k.is('4')) {
      rt.cls();
      rt.end();
    } else {
      valdor::showNotice(rt, {22, 27, valdor::kIncorrectEntry, 1500, 26});
      continue;
    }
    try {
      rt.cls();
      rt.startProgram(program);
    } catch (const BackToMenu&) {
    }
  }
}

}  // namespace

int main() { return rt::runProgram(rt::Block{}, runMenu); }
