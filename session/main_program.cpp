#include "main_program.h"

#include "conventions.h"
#include "error_screen.h"
#include "records.h"

namespace valdor {

MainProgram::MainProgram(rt::Runtime& rt, CommonBlock block) : rt_(rt), cb_(std::move(block)) {}

void MainProgram::Run() { RunFrom(Step{&MainProgram::Start}); }

void MainProgram::RunFrom(Step step) {
  while (step.fn) {
    try {
      step = (this->*step.fn)();
    } catch (const rt::KeyTrap& trap) {
      // F1 and F2 abandon whatever screen was running; nothing of it
      // resumes, and the trainee file it may have had open is closed.
      traineeFile_.close();
      // A trap on the intro picture leaves the graphics mode for the
      // text screens of the outline and the options menu.
      if (rt_.screen().mode() != rt::ScreenMode::Text80) {
        rt_.screenMode(rt::ScreenMode::Text80);
        rt_.color(kMainPicture.fg, kMainPicture.bg);
      }
      step = trap.key == rt::Key::function(1) ? Step{&MainProgram::DisplayCourseOutline}
                                              : Step{&MainProgram::PrintCourseOutline};
    }
  }
}

Step MainProgram::Start() {
  rt_.cls();
  rt_.color(3, 0);
  SetSoftKeys();
  rt_.trap(rt::Key::function(1), true);
  rt_.trap(rt::Key::function(2), true);
  installErrorScreen(rt_, kMainErrorScreen);
  if (cb_.gradedMode == kGraded) {
    ReadSetupWorkValues();
    return {&MainProgram::StoreResult};
  }
  if (cb_.gradedMode == kPractice) {
    ReadSetupWorkValues();
    return {&MainProgram::CourseOptions};
  }
  return {&MainProgram::FreshStart};
}

// The soft-key line is never shown and F1 and F2 are trapped, so that only
// the empty labels tell: F3 to F10 produce nothing for the whole run.
void MainProgram::SetSoftKeys() {
  for (int n = 3; n <= 10; ++n) rt_.silence(rt::Key::function(n), true);
}

Step MainProgram::FreshStart() {
  // The set-up notice of an installation that is not set up leaves the
  // suite on any key: F1 and F2 count as keys there, not as a way into the
  // course options of an installation that has no set-up.
  rt_.trap(rt::Key::function(1), false);
  rt_.trap(rt::Key::function(2), false);
  CheckSetupFlag();
  rt_.trap(rt::Key::function(1), true);
  rt_.trap(rt::Key::function(2), true);
  LoadSetup();
  if (cb_.displayFlag == "GOOD") showStartPicture(rt_, "INTRO.GRF", kMainPicture);
  return {&MainProgram::ShowPromptsBox};
}

void RunMain(rt::Runtime& rt) {
  MainProgram program(rt, CommonBlock::fromBlock(rt.incomingBlock()));
  program.Run();
}

}  // namespace valdor
