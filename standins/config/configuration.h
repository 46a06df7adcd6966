// The configuration routine's model of an installation: what it writes
// into CONFIG1.DAT, CONFIG2.DAT and CONFIG3.DAT.
#pragma once
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "data_files.h"
#include "runtime.h"

namespace valdor::config {

// The fields as the files hold them (trailing blanks removed), so that
// writing back what was read gives the same bytes.
struct Configuration {
  std::string companyName, companyLine2, streetAddress, city, state, postalCode;
  long slots = 25;
  std::string idNumbersInUse = "Y";
  std::array<std::string, 5> chemicals;
  std::string displayFlag = "GOOD";
  std::string driveSetupCode = "3";
  std::string printerType = "MATRIX";
  std::array<std::string, 14> printerCodes;  // code fields 1 to 14
};

// The sample business of the demo installation.
Configuration demoConfiguration();
// Sensible control codes for a printer type, in the three-digit form.
std::array<std::string, 14> defaultPrinterCodes(const std::string& printerType);
// What the files of the current directory hold now (defaults where absent).
// Reads only: an absent file stays absent. A file that cannot be read
// raises FileError.
Configuration readConfiguration(rt::Runtime& rt);
// Whole slots of the trainee file (0 when absent).
long traineeSlotsInFile(rt::Runtime& rt);

struct SlotResult {
  long before = 0, after = 0;
  bool keptUsedSlots = false;  // fewer slots were asked for than trainees need
};
// Writes the set-up files and brings CONFIG3.DAT to the slot count: adds
// empty slots, and removes slots only from the end and only while empty.
// Trainee records are never changed; bytes of the set-up files that hold
// no field stay as they are, and a file whose contents do not change is not
// written. Also creates the empty spool file LPT1.PRN when it is absent.
// The files are changed all together at the end, with the signals that
// end a program held off meanwhile; on a failure (FileError) they are put
// back as they were. A save that an earlier run left unfinished is settled
// first (saving.h).
SlotResult writeConfiguration(rt::Runtime& rt, const Configuration& c, const SaveHook& hook = {});
// Settles a save that an earlier run left unfinished, so that the files
// read next are those in force.
void settleUnfinishedSave(const SaveHook& hook = {});
// What a failure left of the files, in lines: that they are as they were,
// or which data files are new and which are not.
std::vector<std::string> filesLeftBy(const std::exception& failure);
// The reason and those lines, one a line.
std::string failureMessage(const std::exception& failure);

}  // namespace valdor::config
