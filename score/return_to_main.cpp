#include "conventions.h"
#include "score_program.h"

namespace valdor::score {

namespace {
constexpr double kNoticePause = 1430;
constexpr std::string_view kPleaseWait = "PLEASE WAIT UNTIL YOUR CHOICE IS READY";
}  // namespace

void ScoreProgram::PromptDiskSwap() {
  const std::string& code = cb_.driveSetupCode;
  if (code == "1") {
    rt_.printAt(10, 12, "Remove your SCORE DISK, insert your VLD DISK, and press 1");
  } else if (code == "2") {
    rt_.printAt(10, 12, "Make sure your VLD DISK is in Drive A, and press 2");
  } else if (code == "3") {
    rt_.printAt(10, 16, kPleaseWait);
    return;
  }
  waitForChoice(rt_, "12", {17, 20, kIncorrectEntry, kNoticePause, 27});
  rt_.printAt(17, 16, kPleaseWait);
}

void ScoreProgram::ChainToMain() {
  rt_.chain(chainName("MAIN.COM", "A:", cb_.driveSetupCode), cb_.toBlock());
}

}  // namespace valdor::score
