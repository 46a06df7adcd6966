// Runs a lesson program in-process on a scripted keyboard, with hooks that
// act while a given screen waits for a key (a disk put into the drive, a
// mark painted on the screen), in a scratch installation with drive B as
// its own directory.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common_block.h"
#include "harness.h"
#include "headless_display.h"
#include "runtime.h"

namespace lessons_test {

class LessonRun {
 public:
  explicit LessonRun(test::KeyScript script = {});

  // Scratch installation: VLD and SCORE in the current directory, SCORE on
  // drive B too (directory "b").
  void installPrograms() const;
  // A picture file, in the current directory or on drive B.
  void installPicture(int lesson, bool onDriveB = false) const;
  static std::string pictureBytes();

  void when(std::string needle, int nth, std::function<void()> action) {
    session_.display().when(std::move(needle), nth, std::move(action));
  }
  test::Outcome run(int lesson, const valdor::CommonBlock& block) { return run(lesson, block.toBlock()); }
  test::Outcome run(int lesson, rt::Block block);
  // The block of a course run: display flag and drive set-up code as
  // given, the other items filled so that a change would show.
  static valdor::CommonBlock block(std::string displayFlag, std::string driveSetupCode);

  rt::Screen& screen() { return session_.screen(); }
  rt::Runtime& runtime() { return session_.runtime(); }
  rt::VirtualClock& clock() { return session_.clock(); }
  test::HeadlessDisplay& display() { return session_.display(); }
  const test::ScratchDir& dir() const { return dir_; }
  // Counts elapsed on the virtual clock since the start of the run.
  double countsSinceStart() const { return session_.counts(); }
  // Whether some screen shown held `text` at row, col.
  bool wasShown(int row, int col, std::string_view text) const { return session_.wasShown(row, col, text); }

 private:
  test::ScratchDir dir_;
  test::Session session_;
};

// Keys that page through the first n tutorial screens.
test::KeyScript spaces(int n);

}  // namespace lessons_test
