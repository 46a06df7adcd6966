// An installation's data files for every program's tests, built from
// readable values with one set of defaults: the company file CONFIG1.DAT,
// the set-up file CONFIG2.DAT (the set-up record and the printer codes) and
// the trainee file CONFIG3.DAT; and a field read back from a file's bytes.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"

namespace test {

// A trainee slot from readable values; the default is an empty slot.
struct Trainee {
  std::string status = "&";
  std::string name;
  std::string id;
  std::string finalGrade;
  std::array<std::string, 10> grades{};
  char filler = ' ';
};
// The slot's 79 bytes.
std::string traineeRecord(const Trainee& t);
// A used slot of the given job class ("M", "W", "C") with grades given from
// lesson 1; lessons not required keep "999".
Trainee trainee(const std::string& name, char jobClass = 'W', std::vector<std::string> grades = {},
                const std::string& finalGrade = "");
std::string emptySlots(int n);
// CONFIG3.DAT of these slots, given as records or as readable values;
// gives back the file's bytes.
std::string writeTrainees(const ScratchDir& dir, const std::vector<std::string>& records);
std::string writeTrainees(const ScratchDir& dir, const std::vector<Trainee>& slots);

// The set-up of an installation.
struct Installation {
  // CONFIG1.DAT
  std::string setupFlag = "Y";
  std::string companyName = "ACME CHEMICAL COMPANY";
  std::string companyLine2 = "PLANT 2";
  std::string street = "100 MAIN STREET";
  std::string city = "SPRINGFIELD";
  std::string state = "IL";
  std::string postalCode = "62701";
  // CONFIG2.DAT, the set-up record
  std::string slotCount = "     3";  // as stored
  std::string idNumbersInUse = "Y";
  std::array<std::string, 5> chemicals = {"SULFURIC ACID", "SODIUM HYDROXIDE", "CHLORINE", "ACETONE",
                                          "HYDROGEN PEROXIDE"};
  std::string displayFlag = "MONO";
  std::string driveSetupCode = "3";
  std::string printerType{kPrinterType};
  // CONFIG2.DAT, the printer codes that the programs use (the other code
  // fields stay blank)
  std::string startCodes = "027064";
  std::string codeField3;
  std::string codeField4;
  std::string emphasisOn = "027069";
  std::string emphasisOff = "027070";
  // The fillers after the fields, which no program shows.
  std::string filler = "xx";

  std::string companyFile() const;
  std::string setupFile() const;
  // CONFIG1.DAT and CONFIG2.DAT.
  void writeSetupFiles(const ScratchDir& dir) const;
  // Those and CONFIG3.DAT of `slots` empty slots; with the display flag
  // "GOOD" also the intro picture INTRO.GRF.
  void write(const ScratchDir& dir, int slots = 3) const;
};

// Field of record n (from 1) of a file's bytes.
std::string field(const std::string& bytes, int recordLength, long n, int offset, int width);

}  // namespace test
