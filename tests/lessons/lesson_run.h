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
  explicit LessonRun(rt::KeyScript script = {});

  // Scratch installation: VLD and SCORE in the current directory, SCORE on
  // drive B too (directory "b").
  void installPrograms() const;
  // A picture file, in the current directory or on drive B.
  void installPicture(int lesson, bool onDriveB = false) const;
  static std::string pictureBytes();

  void when(std::string needle, int nth, std::function<void()> action) {
    display_.when(std::move(needle), nth, std::move(action));
  }
  test::Session::Outcome run(int lesson, const valdor::CommonBlock& block) { return run(lesson, block.toBlock()); }
  test::Session::Outcome run(int lesson, rt::Block block);
  // The block of a course run: display flag and drive set-up code as
  // given, the other items filled so that a change would show.
  static valdor::CommonBlock block(std::string displayFlag, std::string driveSetupCode);

  rt::Screen& screen() { return rt_->screen(); }
  rt::Runtime& runtime() { return *rt_; }
  rt::VirtualClock& clock() { return clock_; }
  rt::HeadlessDisplay& display() { return display_; }
  const test::ScratchDir& dir() const { return dir_; }
  // Counts elapsed on the virtual clock since the start of the run.
  double countsSinceStart() const;

 private:
  test::ScratchDir dir_;
  rt::VirtualClock clock_;
  rt::HeadlessDisplay display_;
  rt::Settings settings_;
  std::unique_ptr<rt::Runtime> rt_;
  rt::Micros start_{0};
};

// Keys that page through the first n tutorial screens.
rt::KeyScript spaces(int n);

}  // namespace lessons_test
