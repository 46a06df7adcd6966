// The suite's data files built from readable values: trainee slots, the
// company file and the set-up file, and a field read back from a file.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace fixture {

struct Trainee {
  std::string status = "&";
  std::string name;
  std::string id;
  std::string finalGrade;
  std::array<std::string, 10> grades{};
  char filler = ' ';
};
// A trainee slot of 79 bytes.
std::string traineeRecord(const Trainee& t);
// A used slot of the given job class ("M", "W", "C") with grades given from
// lesson 1; lessons not required keep "999".
Trainee trainee(const std::string& name, char jobClass = 'W', std::vector<std::string> grades = {},
                const std::string& finalGrade = "");
std::string emptySlots(int n);

struct Setup {
  std::string setupFlag = "Y";
  std::string idNumbersInUse = "Y";
  std::string displayFlag = "MONO";
  std::string driveSetupCode = "3";
  std::string printerType = "MATRIX";
};
std::string companyFile(const Setup& s);
std::string setupFile(const Setup& s);

// Field of record n (from 1) of a file's bytes.
std::string field(const std::string& bytes, int recordLength, long n, int offset, int width);

}  // namespace fixture
