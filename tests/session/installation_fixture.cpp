#include "installation_fixture.h"

#include "common_block.h"
#include "records.h"
#include "text.h"

namespace test {

namespace {
void put(std::string& record, rt::Field f, const std::string& text) {
  record.replace(f.offset, f.width, rt::fit(text, f.width));
}
}  // namespace

void Installation::write(const ScratchDir& dir) const {
  using namespace valdor;
  std::string company(CompanyRecord::kLength, ' ');
  put(company, CompanyRecord::setupFlag, "Y");
  put(company, CompanyRecord::companyName, companyName);
  put(company, CompanyRecord::companyLine2, companyLine2);
  put(company, CompanyRecord::streetAddress, street);
  put(company, CompanyRecord::city, city);
  put(company, CompanyRecord::state, state);
  put(company, CompanyRecord::postalCode, postalCode);
  dir.write("CONFIG1.DAT", company);

  std::string setup(SetupRecord::kLength, ' ');
  put(setup, SetupRecord::traineeSlotCount, std::to_string(slots));
  put(setup, SetupRecord::idNumbersInUse, "N");
  for (int k = 1; k <= 5; ++k) put(setup, SetupRecord::hazardousChemicals(k), chemicals[k - 1]);
  put(setup, SetupRecord::displayFlag, displayFlag);
  put(setup, SetupRecord::driveSetupCode, driveSetupCode);
  put(setup, SetupRecord::printerType, printerType);
  std::string codes(SetupRecord::kLength, ' ');
  put(codes, PrinterCodesRecord::printerStartCodes, startCodes);
  put(codes, PrinterCodesRecord::emphasisOnCodes, emphasisOn);
  put(codes, PrinterCodesRecord::emphasisOffCodes, emphasisOff);
  dir.write("CONFIG2.DAT", setup + codes);

  std::string slot(TraineeRecord::kLength, ' ');
  put(slot, TraineeRecord::slotStatus, "&");
  std::string trainees;
  for (int i = 0; i < slots; ++i) trainees += slot;
  dir.write("CONFIG3.DAT", trainees);

  if (displayFlag == "GOOD") {
    std::string image = "\xFD";
    image += std::string(4, '\0');
    image += std::string("\x00\x40", 2);  // 16384 bytes
    image += std::string(16384, '\x55');
    dir.write("INTRO.GRF", image);
  }
}

rt::Block Installation::returnBlock(float gradedMode, const std::string& jobClass) const {
  valdor::CommonBlock b;
  b.displayFlag = displayFlag;
  b.driveSetupCode = driveSetupCode;
  b.printerType = rt::fit(printerType, 6);
  b.printerStartCodes = rt::fit(startCodes, 32);
  b.emphasisOnCodes = rt::fit(emphasisOn, 32);
  b.emphasisOffCodes = rt::fit(emphasisOff, 32);
  b.codeField3 = std::string(32, ' ');
  b.codeField4 = std::string(32, ' ');
  b.sessionDate = "04-25-1994";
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
