// An installation for runs of MAIN in tests: the block that a return from
// SCORE carries, and the keys that lead through a fresh start.
#pragma once
#include <string>

#include "harness.h"
#include "installation_files.h"
#include "text.h"

namespace test {

// The block with which SCORE hands back to MAIN: the set-up items as a
// fresh start set them from the installation, the graded-mode flag and the
// job class letter.
rt::Block returnBlock(const Installation& inst, float gradedMode, const std::string& jobClass);

// Keys from the prompts box up to the name entry: date confirmed, the
// printer answer, the waits of the entries box and the company title let
// run out, each opening screen left with the space bar. A colour display
// takes one more key for the start picture.
test::KeyScript freshStartKeys(char printerAnswer = 'Y', bool picture = false);

// The text of `len` cells is all blanks.
bool blank(const rt::Screen& s, int row, int col, int len);

}  // namespace test
