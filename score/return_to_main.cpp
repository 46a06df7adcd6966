/*
 * Ends the session by asking for the disk change and then chaining to MAIN, in that order.
 */
#include "disk_prompt.h"
#include "score_program.h"

namespace valdor::score {

namespace {
constexpr DiskPrompt kProgramDisk{"Remove your SCORE DISK, insert your VLD DISK, and press 1",
                                  "Make sure your VLD DISK is in Drive A, and press 2", 1430};
}  // namespace

void ScoreProgram::PromptDiskSwap() { promptForDisk(rt_, cb_.driveSetupCode, kProgramDisk); }

// Hands the common block on, so changes to it must be made before this call; it is declared not to
// return.
void ScoreProgram::ChainToMain() {
  rt_.chain(chainName("MAIN.COM", "A:", cb_.driveSetupCode), cb_.toBlock());
}

}  // namespace valdor::score
