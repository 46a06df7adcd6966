#include "vld_menu.h"

#include <unistd.h>

#include <optional>

#include "conventions.h"
#include "drives.h"
#include "error_screen.h"
#include "text.h"

namespace valdor::vld {

namespace {

struct MenuItem {
  const char* program;
  const char* line;  // as the menu shows it
};

constexpr MenuItem kItems[] = {
    {"MAIN", "1.  Training Session"},
    {"ADMIN", "2.  Records Administration"},
    {"CONFIG", "3.  Configuration"},
};

void drawHeading(rt::Runtime& rt) {
  rt.color(3, 0, 0);
  rt.cls();
  valdor::DrawScreenFrame(rt);
  rt.printAt(4, 27, "V - L - D    M A I N    M E N U");
  rt.printAt(5, 27, "-------------------------------");
  rt.printAt(7, 22, "HAZARD COMMUNICATION TRAINING PROGRAM");
}

void drawMenu(rt::Runtime& rt) {
  drawHeading(rt);
  for (int i = 0; i < 3; ++i) rt.printAt(10 + 2 * i, 25, kItems[i].line);
  rt.printAt(16, 25, "4.  Exit to the Operating System");
  rt.printAt(19, 30, " Select 1, 2, 3 or 4 ");
}

// The program is there but this account may not run it.
bool notAllowed(const rt::Runtime& rt, const char* program) {
  std::string path;
  try {
    path = rt::resolveFile(program, rt.settings());
  } catch (const rt::RuntimeError&) {
    return false;  // not there: the error screen says so
  }
  return ::access(path.c_str(), X_OK) != 0;
}

void showNotAllowed(rt::Runtime& rt, const MenuItem& item) {
  drawHeading(rt);
  rt.printAt(10, 25, item.line);
  rt.printAt(13, 21, "This account may not run this program.");
  rt.printAt(15, 21, "Please ask your supervisor.");
  rt.printAt(19, 22, "PRESS ANY KEY TO RETURN TO THE MENU");
  rt.beep();
  rt.flushKeyboard();
  rt.waitKey();
}

}  // namespace

void RunMenu(rt::Runtime& rt) {
  // A program that cannot be started is reported on the error screen, and
  // the menu comes back.
  const auto backToMenu = [&rt](int code) {
    valdor::showErrorScreen(rt, valdor::kMainErrorScreen, code);
    return rt::ErrorAction::GiveUp;
  };
  for (;;) {
    drawMenu(rt);
    const std::size_t choice = valdor::waitForChoice(rt, "1234", {22, 27, valdor::kIncorrectEntry, 1500, 26});
    if (choice == std::size(kItems)) {
      rt.cls();
      rt.end();
    }
    const MenuItem* item = &kItems[choice];
    if (notAllowed(rt, item->program)) {
      showNotAllowed(rt, *item);
      continue;
    }
    rt.attempt(backToMenu, [&] {
      rt.cls();
      rt.startProgram(item->program);
    });
  }
}

}  // namespace valdor::vld
