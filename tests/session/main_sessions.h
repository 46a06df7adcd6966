// What the tests of sessions that share an installation say of MAIN's runs:
// where a run ended, what it was started with, a newcomer's block.
#pragma once
#include <string>

#include "common_block.h"
#include "harness.h"
#include "headless_display.h"
#include "main_fixture.h"

namespace sessions {

inline bool atCourseOptions(const rt::Screen* screen) {
  return screen && test::find(*screen, "***  COURSE OPTIONS  ***").first == 4;
}
inline bool atCourseOptions(const test::HeadlessDisplay& display) {
  return !display.shownScreens().empty() && atCourseOptions(&display.shownScreens().back());
}

struct SessionRun {
  valdor::StepFn first;
  valdor::CommonBlock block;
  test::KeyScript keys;
};

inline valdor::CommonBlock newcomer(const std::string& name) {
  valdor::CommonBlock b;
  b.traineeName = name;
  b.driveSetupCode = "3";
  return b;
}

}  // namespace sessions
