/*
 * Builds the data files of an installation as fixed-length records and writes them into a scratch
 * directory. Each record starts as blanks of its full length, and put lays the fields over it at
 * the offsets of the program's own record layouts. Trainee records are joined without separators,
 * so a slot's place in the file follows from its number alone, which is how field finds it again.
 */
#include "installation_files.h"

#include "records.h"
#include "text.h"

namespace test {

using valdor::CompanyRecord;
using valdor::PrinterCodesRecord;
using valdor::SetupRecord;
using valdor::TraineeRecord;

namespace {
// The text is fitted to the field's width before it replaces the same number of characters, so the
// record keeps its length and later fields their offsets.
void put(std::string& record, rt::Field f, std::string_view text) {
  record.replace(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.width),
                 rt::fit(text, static_cast<std::size_t>(f.width)));
}
}  // namespace

std::string traineeRecord(const Trainee& t) {
  std::string r(TraineeRecord::kLength, ' ');
  put(r, TraineeRecord::slotStatus, t.status);
  put(r, TraineeRecord::traineeName, t.name);
  put(r, TraineeRecord::idNumber, t.id);
  put(r, TraineeRecord::finalGrade, t.finalGrade);
  for (int n = 1; n <= 10; ++n) put(r, TraineeRecord::lessonGrades(n), t.grades[n - 1]);
  put(r, TraineeRecord::filler, std::string(1, t.filler));
  return r;
}

// Grades go by lesson number, not by the count of required lessons. With grades 90 and 85 and
// lesson 2 not required, lesson 1 gets 90, lesson 2 gets 999 and the 85 is dropped. Required
// lessons past the end of the list keep the default of Trainee.
Trainee trainee(const std::string& name, char jobClass, std::vector<std::string> grades,
                const std::string& finalGrade) {
  Trainee t;
  t.status = "!";
  t.name = name;
  t.id = "12345";
  t.finalGrade = finalGrade;
  for (int n = 1; n <= 10; ++n) {
    if (valdor::lessonNotRequired(jobClass, n))
      t.grades[n - 1] = "999";
    else if (n <= static_cast<int>(grades.size()))
      t.grades[n - 1] = grades[n - 1];
  }
  return t;
}

// A count of zero gives an empty string, and so an empty file.
std::string emptySlots(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += traineeRecord(Trainee{});
  return s;
}

// Replaces the whole file and returns the bytes written, so that a test can compare them with the
// file after a run.
std::string writeTrainees(const ScratchDir& dir, const std::vector<std::string>& records) {
  std::string bytes;
  for (const auto& r : records) bytes += r;
  dir.write("CONFIG3.DAT", bytes);
  return bytes;
}

std::string writeTrainees(const ScratchDir& dir, const std::vector<Trainee>& slots) {
  std::vector<std::string> records;
  for (const auto& t : slots) records.push_back(traineeRecord(t));
  return writeTrainees(dir, records);
}

std::string Installation::companyFile() const {
  std::string r(CompanyRecord::kLength, ' ');
  put(r, CompanyRecord::setupFlag, setupFlag);
  put(r, CompanyRecord::companyName, companyName);
  put(r, CompanyRecord::companyLine2, companyLine2);
  put(r, CompanyRecord::streetAddress, street);
  put(r, CompanyRecord::city, city);
  put(r, CompanyRecord::state, state);
  put(r, CompanyRecord::postalCode, postalCode);
  put(r, CompanyRecord::filler, filler);
  return r;
}

std::string Installation::setupFile() const {
  std::string setup(SetupRecord::kLength, ' ');
  put(setup, SetupRecord::traineeSlotCount, slotCount);
  put(setup, SetupRecord::idNumbersInUse, idNumbersInUse);
  for (int k = 1; k <= 5; ++k) put(setup, SetupRecord::hazardousChemicals(k), chemicals[k - 1]);
  put(setup, SetupRecord::displayFlag, displayFlag);
  put(setup, SetupRecord::driveSetupCode, driveSetupCode);
  put(setup, SetupRecord::printerType, printerType);
  put(setup, SetupRecord::filler, filler);
  // The second record has the length of the first, so the printer codes begin exactly one
  // SetupRecord::kLength into the file.
  std::string codes(SetupRecord::kLength, ' ');
  put(codes, PrinterCodesRecord::printerStartCodes, startCodes);
  put(codes, PrinterCodesRecord::codeField3, codeField3);
  put(codes, PrinterCodesRecord::codeField4, codeField4);
  put(codes, PrinterCodesRecord::emphasisOnCodes, emphasisOn);
  put(codes, PrinterCodesRecord::emphasisOffCodes, emphasisOff);
  put(codes, PrinterCodesRecord::filler, filler);
  return setup + codes;
}

void Installation::writeSetupFiles(const ScratchDir& dir) const {
  dir.write("CONFIG1.DAT", companyFile());
  dir.write("CONFIG2.DAT", setupFile());
}

// The slots argument sets just the length of CONFIG3.DAT; the slotCount field written to
// CONFIG2.DAT is not derived from it.
void Installation::write(const ScratchDir& dir, int slots) const {
  writeSetupFiles(dir);
  dir.write("CONFIG3.DAT", emptySlots(slots));
  if (displayFlag == "GOOD") {
    std::string image = "\xFD";
    image += std::string(4, '\0');
    // The zero bytes need explicit lengths, since a plain literal would end at the first one. The
    // length field is low byte first: 00 40 is 0x4000, or 16384. With 7 bytes ahead of the data
    // the file has 16391.
    image += std::string("\x00\x40", 2);  // 16384 bytes
    image += std::string(16384, '\x55');
    dir.write("INTRO.GRF", image);
  }
}

// Records count from 1 and offsets from 0: length 100, record 3 and offset 5 start at byte 205. A
// start past the end of the bytes makes substr throw; a field cut off by the end comes back
// shorter.
std::string field(const std::string& bytes, int recordLength, long n, int offset, int width) {
  return bytes.substr(static_cast<std::size_t>((n - 1) * recordLength + offset), static_cast<std::size_t>(width));
}

}  // namespace test
