// The disk prompt before MAIN chains to a lesson or to the final test:
// which disk goes where for the drive set-up code, then a short wait.
#include <string>

#include "conventions.h"
#include "main_program.h"

namespace valdor {

namespace {

// The disk that lesson number n (11: the final test) needs; empty when
// the number is none of them.
std::string diskFor(float lessonNumber) {
  const int n = lessonNumberOf(lessonNumber);
  if (!n) return {};
  if (n == 11) return "SCORE DISK";
  return std::string("LESSON DISK ") + static_cast<char>('A' + (n - 1) / 2);
}

}  // namespace

void MainProgram::PromptDiskSwap() {
  const std::string& code = cb_.driveSetupCode;
  const std::string disk = diskFor(cb_.lessonNumber);
  if (code == "1" && !disk.empty()) rt_.printAt(10, 18, "Remove your VLD DISK, insert your " + disk + ".");
  if (code == "2" && !disk.empty()) rt_.printAt(10, 18, "Make sure your " + disk + " is in Drive B.");
  if (code != "3") {
    rt_.printAt(17, 19, "PRESS THE SPACE BAR WHEN READY.");
    rt_.printAt(18, 19, std::string(31, '-'));
    rt_.flushKeyboard();
    rt_.waitSpace();
    rt_.cls();
    DrawScreenFrame(rt_);
  }
  rt_.printAt(10, 16, "PLEASE WAIT UNTIL YOUR CHOICE IS READY.");
  rt_.pause(3857);
}

}  // namespace valdor
