// The three data files of the suite: CONFIG1.DAT (the company record),
// CONFIG2.DAT (the set-up record and the printer codes, two layouts over one
// buffer) and CONFIG3.DAT (one trainee record per slot). All fields are
// text; numbers are decimal text read back with the text-to-number rule.
// MAIN and ADMIN share these layouts and open routines.
#pragma once
#include <string>
#include <string_view>

#include "runtime.h"

namespace valdor {

// CONFIG1.DAT, record 1.
struct CompanyRecord {
  static constexpr int kLength = 145;
  static constexpr rt::Field setupFlag{0, 1};  // "Y" when configured
  static constexpr rt::Field companyName{1, 35};
  static constexpr rt::Field companyLine2{36, 35};
  static constexpr rt::Field streetAddress{71, 35};
  static constexpr rt::Field city{106, 20};
  static constexpr rt::Field state{126, 2};
  static constexpr rt::Field postalCode{128, 15};
  static constexpr rt::Field filler{143, 2};
};

// CONFIG2.DAT, record 1.
struct SetupRecord {
  static constexpr int kLength = 620;
  static constexpr rt::Field traineeSlotCount{0, 6};
  static constexpr rt::Field idNumbersInUse{6, 1};  // "N": no identification numbers
  // The five most hazardous chemicals, k = 1 to 5.
  static constexpr rt::Field hazardousChemicals(int k) { return {7 + 30 * (k - 1), 30}; }
  static constexpr rt::Field displayFlag{157, 4};
  static constexpr rt::Field driveSetupCode{161, 1};
  static constexpr rt::Field printerType{162, 6};
  static constexpr rt::Field filler{168, 2};
};

// CONFIG2.DAT, record 2: fourteen code fields of 32 characters, field k at
// offset 32 * (k - 1).
struct PrinterCodesRecord {
  static constexpr rt::Field codeField(int k) { return {32 * (k - 1), 32}; }
  static constexpr rt::Field printerStartCodes{0, 32};   // field 1
  static constexpr rt::Field codeField3{64, 32};         // field 3
  static constexpr rt::Field codeField4{96, 32};         // field 4
  static constexpr rt::Field emphasisOnCodes{192, 32};   // field 7
  static constexpr rt::Field emphasisOffCodes{224, 32};  // field 8
  static constexpr rt::Field filler{448, 2};
};

// CONFIG3.DAT: one record per trainee slot.
struct TraineeRecord {
  static constexpr int kLength = 79;
  static constexpr rt::Field slotStatus{0, 1};
  static constexpr rt::Field traineeName{1, 35};
  static constexpr rt::Field idNumber{36, 9};
  static constexpr rt::Field finalGrade{45, 3};
  // The quiz grade of lesson n, n = 1 to 10.
  static constexpr rt::Field lessonGrades(int n) { return {48 + 3 * (n - 1), 3}; }
  static constexpr rt::Field filler{78, 1};
};

inline constexpr std::string_view EmptySlotMark = "&";
inline constexpr std::string_view UsedSlotMark = "!";
inline constexpr std::string_view NotRequiredMark = "999";
// A score or grade whose number is at least this passes.
inline constexpr double kPassMark = 80;
inline bool scorePasses(double score) { return score >= kPassMark; }

// Open routines: plain names in the current directory, the layout's record
// length, the filler blanked in the buffer. The caller reads and closes.
rt::RecordFile OpenCompanyFile(rt::Runtime& rt);
rt::RecordFile OpenSetupFile(rt::Runtime& rt);
rt::RecordFile OpenTraineeFile(rt::Runtime& rt);

// Slots of an open trainee file: its length / 79, fractional when a partial
// record ends the file (that record is never read). The whole records, the
// last record number a search reads, are the file's wholeRecords().
double slotCount(const rt::RecordFile& traineeFile);

// The stored form of a score percent: the last three characters of the
// number as text (with its leading blank), left-justified in three: 100 ->
// "100", 80 -> " 80", 6 -> " 6 ", 0 -> " 0 ".
std::string GradeText(double scorePercent);
// A stored grade read back as a number (blanks give 0, "999" gives 999).
double gradeValue(std::string_view field);
// Whether a stored grade passes: "999" does, blanks do not.
bool gradePasses(std::string_view field);

// The job class letters in the order of the class menus of enrolment and
// of ADMIN's edit: "1" Management, "2" Chemical Worker, "3" Clerical.
inline constexpr std::string_view kJobClassLetters = "MWC";
// Whether the letter is one of them.
bool isJobClass(char letter);
// The job class letter of the record in the buffer, from its not-required
// marks: lesson 2 marked "C", else lesson 4 marked "M", else "W".
std::string DeriveJobClass(const rt::RecordFile& traineeFile);
// Whether the job class does not take lesson n, whose grade its records
// mark "999": 4, 6 and 9 for Management ("M"), 2, 4, 5, 6 and 9 for
// Clerical ("C"), none for Chemical Worker ("W") or any other letter. The
// one table of the lessons of each class: enrolment, the change of a
// trainee's class, the course outline and the final test's pool read it.
bool lessonNotRequired(char jobClass, int lesson);
// Whether some job class leaves lesson n out (2, 4, 5, 6 and 9): only
// there does a "999" read as not required.
bool lessonMayBeMarked(int lesson);
// Whether lesson n of the record in the buffer is marked not required.
bool markedNotRequired(const rt::RecordFile& traineeFile, int lesson);
// Lesson n's line of a grade listing for the record in the buffer: the
// line's start (its title up to "GRADE: "), then the grade field as stored
// and " %", or " Not Required".
std::string lessonGradeLine(std::string_view lineStart, const rt::RecordFile& traineeFile, int lesson);

}  // namespace valdor
