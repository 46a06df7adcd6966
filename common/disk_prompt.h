// The disk prompt before a lesson program or SCORE chains on: on a floppy
// installation the instruction for the drive set-up code and a key that
// says the disk is in; on the hard disk only the wait text.
#pragma once
#include <string>
#include <string_view>

#include "runtime.h"

namespace valdor {

struct DiskPrompt {
  std::string_view oneDrive;   // drive set-up code "1", row 10, column 12
  std::string_view twoDrives;  // drive set-up code "2", row 10, column 12
  double noticePause;          // counts the invalid-entry notice stays
};

// Code "3": the wait text at row 10, column 16, and no key. Any other code
// (an unknown one shows no instruction): waits for "1" or "2", either one
// whatever the code, and then shows the wait text at row 17, column 16;
// every other key beeps and gives the notice at row 17, column 20. The
// type-ahead is not emptied first.
void promptForDisk(rt::Runtime& rt, const std::string& driveSetupCode, const DiskPrompt& prompt);

}  // namespace valdor
