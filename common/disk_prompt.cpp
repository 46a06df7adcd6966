/*
 * Shows the instruction for the drive code, holds the program until a disk key and then shows the
 * wait text.
 */
#include "disk_prompt.h"

#include "conventions.h"

namespace valdor {

namespace {
constexpr std::string_view kPleaseWait = "PLEASE WAIT UNTIL YOUR CHOICE IS READY";
// One more than the 26 characters of the notice, so no letter is left behind.
constexpr int kNoticeBlanks = 27;
}  // namespace

void promptForDisk(rt::Runtime& rt, const std::string& driveSetupCode, const DiskPrompt& prompt) {
  if (driveSetupCode == "1") rt.printAt(10, 12, prompt.oneDrive);
  if (driveSetupCode == "2") rt.printAt(10, 12, prompt.twoDrives);
  if (driveSetupCode == "3") {
    rt.printAt(10, 16, kPleaseWait);
    return;
  }
  waitForChoice(rt, "12", Notice{17, 20, kIncorrectEntry, prompt.noticePause, kNoticeBlanks});
  rt.printAt(17, 16, kPleaseWait);
}

}  // namespace valdor
