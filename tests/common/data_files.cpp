/*
 * Builds the bytes of the suite's trainee, company and set-up files by joining fields brought to
 * set widths, and cuts single fields back out. Nothing separates the fields, so the order and
 * widths of the joined parts alone fix where each one lies.
 */
#include "data_files.h"

#include "records.h"
#include "text.h"

namespace fixture {

using valdor::TraineeRecord;

std::string traineeRecord(const Trainee& t) {
  std::string r = rt::fit(t.status, 1) + rt::fit(t.name, 35) + rt::fit(t.id, 9) + rt::fit(t.finalGrade, 3);
  for (const auto& g : t.grades) r += rt::fit(g, 3);
  return r + t.filler;
}

Trainee trainee(const std::string& name, char jobClass, std::vector<std::string> grades,
                const std::string& finalGrade) {
  Trainee t;
  t.status = "!";
  t.name = name;
  t.id = "12345";
  t.finalGrade = finalGrade;
  for (int n = 1; n <= 10; ++n) {
    // The class comes first: a grade given for a lesson that is not required is ignored but still
    // takes its place in the list.
    if (valdor::lessonNotRequired(jobClass, n))
      t.grades[n - 1] = "999";
    else if (n <= static_cast<int>(grades.size()))
      t.grades[n - 1] = grades[n - 1];
  }
  return t;
}

std::string emptySlots(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += traineeRecord(Trainee{});
  return s;
}

std::string companyFile(const Setup& s) {
  return rt::fit(s.setupFlag, 1) + rt::fit("ACME CHEMICAL CO.", 35) + rt::fit("PLANT 2", 35) +
         rt::fit("1 MAIN STREET", 35) + rt::fit("SPRINGFIELD", 20) + "IL" + rt::fit("62701", 15) + "  ";
}

std::string setupFile(const Setup& s) {
  std::string r1 = rt::fit("   100", 6) + rt::fit(s.idNumbersInUse, 1);
  for (const char* c : {"CHLORINE", "AMMONIA", "SULFURIC ACID", "TOLUENE", "ACETONE"}) r1 += rt::fit(c, 30);
  r1 += rt::fit(s.displayFlag, 4) + rt::fit(s.driveSetupCode, 1) + rt::fit(s.printerType, 6) + "  ";
  r1 = rt::fit(r1, 620);
  std::string r2;
  for (int k = 1; k <= 14; ++k) r2 += rt::fit("0" + std::to_string(10 + k) + "027", 32);
  return r1 + rt::fit(r2, 620);
}

std::string field(const std::string& bytes, int recordLength, long n, int offset, int width) {
  // Offsets count from 0: record 2 of 79-byte slots with offset 1 starts at byte 80.
  return bytes.substr(static_cast<std::size_t>((n - 1) * recordLength + offset), static_cast<std::size_t>(width));
}

}  // namespace fixture
