// An installation for runs of MAIN in tests: the set-up files and the
// trainee file written into the scratch directory, the block that a return
// from SCORE carries, and the keys that lead through a fresh start.
#pragma once
#include <string>

#include "harness.h"
#include "text.h"

namespace test {

struct Installation {
  std::string displayFlag = "MONO";
  std::string driveSetupCode = "3";
  std::string printerType = "MATRIX";
  std::string startCodes = "027064";
  std::string emphasisOn = "027069";
  std::string emphasisOff = "027070";
  std::string companyName = "ACME CHEMICAL SUPPLY";
  std::string companyLine2 = "PLANT NUMBER TWO";
  std::string street = "100 MAIN STREET";
  std::string city = "SPRINGFIELD";
  std::string state = "IL";
  std::string postalCode = "62701-0001";
  std::string chemicals[5] = {"SULFURIC ACID", "SODIUM HYDROXIDE", "CHLORINE", "ACETONE",
                              "HYDROGEN PEROXIDE"};
  int slots = 3;

  // CONFIG1.DAT, CONFIG2.DAT and CONFIG3.DAT (all slots empty); with the
  // display flag "GOOD" also an INTRO.GRF.
  void write(const ScratchDir& dir) const;
  // The block with which SCORE hands back to MAIN: the set-up items as a
  // fresh start set them, the graded-mode flag and the job class letter.
  rt::Block returnBlock(float gradedMode, const std::string& jobClass) const;
};

// Keys from the prompts box up to the name entry: date confirmed, the
// printer answer, the waits of the entries box and the company title let
// run out, each opening screen left with the space bar. A colour display
// takes one more key for the start picture.
test::KeyScript freshStartKeys(char printerAnswer = 'Y', bool picture = false);

// The text of `len` cells is all blanks.
bool blank(const rt::Screen& s, int row, int col, int len);

}  // namespace test
