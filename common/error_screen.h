// The error screen routine that every program installs at its start: a
// letter-spaced banner chosen by the error number, a key, then a retry of
// the failed statement or the end of the program. The programs differ only
// in a few lines and in ADMIN's ending, so each is a wording of one routine.
#pragma once
#include <string_view>

#include "runtime.h"

namespace valdor {

struct ErrorScreenWording {
  bool restartBanner;             // error 10 shows its banner (MAIN)
  std::string_view fileLine18;    // error 53, row 18, column 10
  std::string_view fileLine20;    // error 53, row 20, column 16
  std::string_view printerLine18; // error 24, row 18, column 2
  std::string_view paperLine22;   // error 27, row 22, column 10
  // ADMIN retries only after the space bar and ends after a pause, without
  // a key, on the errors it cannot retry.
  bool adminEnding;
};

extern const ErrorScreenWording kMainErrorScreen;
extern const ErrorScreenWording kScoreErrorScreen;
extern const ErrorScreenWording kAdminErrorScreen;
// The lesson programs' wordings 1 to 4.
const ErrorScreenWording& lessonErrorScreen(int wording);

// Shows the screen for the error and decides retry or end.
rt::ErrorAction showErrorScreen(rt::Runtime& rt, const ErrorScreenWording& wording, int code);
// Installs the routine as the program's handler of every run-time failure.
void installErrorScreen(rt::Runtime& rt, const ErrorScreenWording& wording);

}  // namespace valdor
