/*
 * Moves the set-up between a Configuration in memory and the three data files. Reading starts from
 * the defaults of Configuration and overwrites what the files hold, so short files still give a
 * usable set. Writing goes in a fixed order: the trainee file is sized first, the slot count it
 * ends up with goes into CONFIG2.DAT, and CONFIG1.DAT with its set-up flag comes last. The demo
 * set-up takes the same writing path as one typed in.
 */
#include "configuration.h"

#include <filesystem>

#include "records.h"
#include "text.h"

namespace valdor::config {

Configuration demoConfiguration() {
  Configuration c;
  c.companyName = "CRESTVIEW COATINGS, INC.";
  c.companyLine2 = "PLANT NUMBER 2";
  c.streetAddress = "1400 INDUSTRIAL PARKWAY";
  c.city = "DAYTON";
  c.state = "OH";
  c.postalCode = "45414";
  c.slots = 25;
  c.idNumbersInUse = "Y";
  c.chemicals = {"TOLUENE", "METHYL ETHYL KETONE", "SULFURIC ACID", "SODIUM HYDROXIDE", "XYLENE"};
  c.displayFlag = "GOOD";
  c.driveSetupCode = "3";
  c.printerType = "MATRIX";
  c.printerCodes = defaultPrinterCodes(c.printerType);
  return c;
}

// Codes not named here stay empty; a daisy wheel gets fourteen empty ones. A type that is neither
// HLASER nor DAISY, known or not, takes the dot matrix codes.
std::array<std::string, 14> defaultPrinterCodes(const std::string& printerType) {
  std::array<std::string, 14> codes;
  const std::string type = rt::trimRight(printerType);
  if (type == "HLASER") {
    codes[0] = "027069027(10U";  // reset, PC-8 symbol set
    codes[6] = "027(s03B";       // bold on
    codes[7] = "027(s00B";       // bold off
  } else if (type != "DAISY") {
    codes[0] = "027064027080";  // reset, pica
    codes[6] = "027014";        // double width for the line
    codes[7] = "020";           // end of double width
  }
  return codes;
}

Configuration readConfiguration(rt::Runtime& rt) {
  Configuration c;
  {
    auto f = OpenCompanyFile(rt);
    if (f.wholeRecords() >= 1) {
      rt.readRecord(f, 1);
      c.companyName = rt::trimRight(f.get(CompanyRecord::companyName));
      c.companyLine2 = rt::trimRight(f.get(CompanyRecord::companyLine2));
      c.streetAddress = rt::trimRight(f.get(CompanyRecord::streetAddress));
      c.city = rt::trimRight(f.get(CompanyRecord::city));
      c.state = rt::trimRight(f.get(CompanyRecord::state));
      c.postalCode = rt::trimRight(f.get(CompanyRecord::postalCode));
    }
  }
  {
    auto f = OpenSetupFile(rt);
    // Record 1 holds the settings and record 2 the printer codes. Unless both are whole neither is
    // used, and the codes are derived from the default printer type.
    if (f.wholeRecords() >= 2) {
      rt.readRecord(f, 1);
      c.idNumbersInUse = f.get(SetupRecord::idNumbersInUse);
      for (int k = 1; k <= 5; ++k) c.chemicals[k - 1] = rt::trimRight(f.get(SetupRecord::hazardousChemicals(k)));
      c.displayFlag = rt::trimRight(f.get(SetupRecord::displayFlag));
      c.driveSetupCode = f.get(SetupRecord::driveSetupCode);
      c.printerType = rt::trimRight(f.get(SetupRecord::printerType));
      rt.readRecord(f, 2);
      for (int k = 1; k <= 14; ++k) c.printerCodes[k - 1] = rt::trimRight(f.get(PrinterCodesRecord::codeField(k)));
    } else {
      c.printerCodes = defaultPrinterCodes(c.printerType);
    }
  }
  {
    auto f = OpenTraineeFile(rt);
    // The slot count comes from the length of the trainee file, not from the count stored in
    // CONFIG2.DAT. An empty file leaves the default.
    if (f.wholeRecords() > 0) c.slots = f.wholeRecords();
  }
  return c;
}

namespace {
// A free slot is the mark in the first character and blanks for the rest of the record.
std::string emptySlot() {
  std::string r(TraineeRecord::kLength, ' ');
  r[0] = EmptySlotMark[0];
  return r;
}
}  // namespace

SlotResult writeConfiguration(rt::Runtime& rt, Configuration c) {
  SlotResult result;
  // The trainee slots first, so that the slot count written below is the
  // file's own.
  {
    auto f = rt.openRecordFile("CONFIG3.DAT", TraineeRecord::kLength, rt::RecordFile::Growth::MayExtend);
    // Locked before the slots are counted, because the count and the search below decide where the
    // file may end.
    rt.lockRecords(f);
    const long have = f.wholeRecords();
    result.before = have;
    long lastUsed = 0;
    for (long n = 1; n <= have; ++n) {
      rt.readRecord(f, n);
      // Keeps the number of the last slot in use, not how many are used. Free slots before it
      // stay, so no trainee's record number changes.
      if (f.get(TraineeRecord::slotStatus) != EmptySlotMark) lastUsed = n;
    }
    // A negative count is taken as 0.
    const long want = std::max(c.slots, 0L);
    if (want > have) {
      for (long n = have + 1; n <= want; ++n) {
        f.buffer() = emptySlot();
        rt.writeRecord(f, n);
      }
      result.after = want;
    } else {
      // The file is never cut below the last slot in use. With 25 slots, 10 wanted and slot 14 the
      // last used, 14 remain and keptUsedSlots is true; were slot 7 the last, 10 would remain.
      result.after = std::max(want, lastUsed);
      result.keptUsedSlots = want < lastUsed;
      // The size test also catches a partial record at the end, which has to go even when the
      // number of slots stays the same.
      if (result.after < have || f.sizeBytes() != static_cast<std::int64_t>(have) * TraineeRecord::kLength)
        std::filesystem::resize_file("CONFIG3.DAT", static_cast<std::uintmax_t>(result.after) * TraineeRecord::kLength);
    }
  }
  {
    auto f = rt.openRecordFile("CONFIG2.DAT", SetupRecord::kLength, rt::RecordFile::Growth::MayExtend);
    // Blanking the whole record first leaves blanks, not old bytes, wherever no field is set.
    f.buffer().assign(SetupRecord::kLength, ' ');
    // The count the file really has, which can be higher than the one asked for.
    f.set(SetupRecord::traineeSlotCount, std::to_string(result.after));
    f.set(SetupRecord::idNumbersInUse, c.idNumbersInUse);
    for (int k = 1; k <= 5; ++k) f.set(SetupRecord::hazardousChemicals(k), c.chemicals[k - 1]);
    f.set(SetupRecord::displayFlag, c.displayFlag);
    f.set(SetupRecord::driveSetupCode, c.driveSetupCode);
    f.set(SetupRecord::printerType, c.printerType);
    rt.writeRecord(f, 1);
    // The buffer still holds record 1, whose text would otherwise show between the printer codes.
    f.buffer().assign(SetupRecord::kLength, ' ');
    for (int k = 1; k <= 14; ++k) f.set(PrinterCodesRecord::codeField(k), c.printerCodes[k - 1]);
    rt.writeRecord(f, 2);
  }
  {
    auto f = rt.openRecordFile("CONFIG1.DAT", CompanyRecord::kLength, rt::RecordFile::Growth::MayExtend);
    f.buffer().assign(CompanyRecord::kLength, ' ');
    // This record is written last, so an error in the steps before it ends the routine before the
    // flag is set.
    f.set(CompanyRecord::setupFlag, "Y");
    f.set(CompanyRecord::companyName, c.companyName);
    f.set(CompanyRecord::companyLine2, c.companyLine2);
    f.set(CompanyRecord::streetAddress, c.streetAddress);
    f.set(CompanyRecord::city, c.city);
    f.set(CompanyRecord::state, c.state);
    f.set(CompanyRecord::postalCode, c.postalCode);
    rt.writeRecord(f, 1);
  }
  return result;
}

}  // namespace valdor::config
