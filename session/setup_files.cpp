// The set-up check, the set-up notice and the reading of CONFIG2.DAT.
#include "conventions.h"
#include "main_program.h"
#include "records.h"
#include "text.h"

namespace valdor {

// Goes on only when the flag in record 1 is exactly "Y"; a blank or a lower-case "y" leads to the
// notice. The file is closed before that, since the notice ends by starting VLD instead of
// returning to this session's work.
void MainProgram::CheckSetupFlag() {
  rt::RecordFile file = OpenCompanyFile(rt_);
  rt_.readRecord(file, 1);
  if (file.get(CompanyRecord::setupFlag) != "Y") {
    file.close();
    ShowSetupNotice();
  }
  companyName_ = file.get(CompanyRecord::companyName);
  companyLine2_ = file.get(CompanyRecord::companyLine2);
  streetAddress_ = file.get(CompanyRecord::streetAddress);
  city_ = file.get(CompanyRecord::city);
  state_ = file.get(CompanyRecord::state);
  postalCode_ = file.get(CompanyRecord::postalCode);
}

void MainProgram::ShowSetupNotice() {
  rt_.cls();
  rt_.beep();
  rt_.printAt(6, 32, "**  NOTICE  **");
  rt_.printAt(7, 32, "--------------");
  rt_.printAt(9, 25, "This program has not been setup");
  rt_.printAt(10, 25, "for your business yet.  Please,");
  rt_.printAt(11, 25, "run the `CONFIGURATION' program");
  rt_.printAt(12, 25, "so that V-L-D is ready to begin");
  rt_.printAt(13, 25, "your training program.");
  rt_.printAt(15, 25, "At the main menu, simply select");
  rt_.printAt(16, 25, "the `CONFIGURATION' routine.");
  rt_.printAt(18, 25, std::string(33, '-'));
  rt_.printAt(20, 22, "**  PRESS THE SPACE BAR TO CONTINUE  **");
  // Keys typed ahead are dropped here, so that an earlier keystroke cannot dismiss the notice
  // before it has been read.
  rt_.flushKeyboard();
  rt_.waitKey();
  rt_.cls();
  rt_.startProgram("VLD");
}

namespace {
void readRecordOne(rt::Runtime& rt, rt::RecordFile& file, std::string& idNumbersInUse,
                   std::string (&chemicals)[5]) {
  rt.readRecord(file, 1);
  idNumbersInUse = file.get(SetupRecord::idNumbersInUse);
  // The record's fields count from 1 and the array from 0, so field 5 goes to chemicals[4].
  for (int k = 1; k <= 5; ++k) chemicals[k - 1] = file.get(SetupRecord::hazardousChemicals(k));
}
}  // namespace

void MainProgram::LoadSetup() {
  rt::RecordFile file = OpenSetupFile(rt_);
  readRecordOne(rt_, file, idNumbersInUse_, hazardousChemicals_);
  traineeSlotCount_ = file.get(SetupRecord::traineeSlotCount);
  cb_.displayFlag = file.get(SetupRecord::displayFlag);
  cb_.driveSetupCode = file.get(SetupRecord::driveSetupCode);
  cb_.printerType = file.get(SetupRecord::printerType);
  // Everything wanted from record 1 must be copied out before this read, which puts record 2 into
  // the same buffer. From here on the PrinterCodesRecord layout applies.
  rt_.readRecord(file, 2);
  cb_.printerStartCodes = file.get(PrinterCodesRecord::printerStartCodes);
  cb_.emphasisOnCodes = file.get(PrinterCodesRecord::emphasisOnCodes);
  cb_.emphasisOffCodes = file.get(PrinterCodesRecord::emphasisOffCodes);
  cb_.codeField3 = file.get(PrinterCodesRecord::codeField3);
  cb_.codeField4 = file.get(PrinterCodesRecord::codeField4);
}

// Refreshes just the ID-number setting and the five chemicals; traineeSlotCount_ and the fields of
// cb_ keep the values they have.
void MainProgram::ReadSetupWorkValues() {
  rt::RecordFile file = OpenSetupFile(rt_);
  readRecordOne(rt_, file, idNumbersInUse_, hazardousChemicals_);
}

}  // namespace valdor
