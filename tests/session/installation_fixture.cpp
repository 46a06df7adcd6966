#include "installation_fixture.h"

#include "common_block.h"
#include "text.h"

namespace test {

rt::Block returnBlock(const Installation& inst, float gradedMode, const std::string& jobClass) {
  valdor::CommonBlock b;
  b.displayFlag = inst.displayFlag;
  b.driveSetupCode = inst.driveSetupCode;
  b.printerType = rt::fit(inst.printerType, 6);
  b.printerStartCodes = rt::fit(inst.startCodes, 32);
  b.emphasisOnCodes = rt::fit(inst.emphasisOn, 32);
  b.emphasisOffCodes = rt::fit(inst.emphasisOff, 32);
  b.codeField3 = rt::fit(inst.codeField3, 32);
  b.codeField4 = rt::fit(inst.codeField4, 32);
  b.sessionDate = std::string(kClockDate);
  b.traineeName = "JOHN Q PUBLIC";
  b.jobClass = jobClass;
  b.gradedMode = gradedMode;
  b.lessonNumber = 1;
  b.scorePercent = 90;
  return b.toBlock();
}

test::KeyScript freshStartKeys(char printerAnswer, bool picture) {
  test::KeyScript k;
  if (picture) k.type("x");
  k.space();                           // prompts box
  k.type("Y");                         // the date is right
  k.space();                           // operational notes
  k.type(std::string(1, printerAnswer));
  k.idle();                            // entries box: the wait runs out
  k.space();                           // title screen
  k.idle();                            // company title: the wait runs out
  k.space().space().space().space();   // introduction, objective, plan, notice
  return k;
}

bool blank(const rt::Screen& s, int row, int col, int len) {
  return s.text(row, col, len) == std::string(len, ' ');
}

}  // namespace test
