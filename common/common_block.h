// The shared common block of MAIN, the lesson programs and SCORE: 17 items
// in a fixed order, carried from program to program when they chain.
#pragma once
#include <string>

#include "block.h"

namespace valdor {

struct CommonBlock {
  std::string displayFlag;        // 1  "GOOD": pictures and colours
  std::string noPrinterFlag;      // 2  "OK": no printer connected
  float recordNumber = 0;         // 3  trainee's record in CONFIG3.DAT
  std::string traineeName;        // 4
  std::string traineeId;          // 5
  float gradedMode = 0;           // 6  0 none, 1 graded, 2 practice
  float lessonNumber = 0;         // 7  1..10 a lesson, 11 the final test
  float scorePercent = 0;         // 8
  std::string driveSetupCode;     // 9  "1" one floppy, "2" two floppies, "3" hard disk
  std::string sessionDate;        // 10 mm-dd-yyyy
  std::string jobClass;           // 11 "M", "W" or "C"
  std::string printerType;        // 12
  std::string printerStartCodes;  // 13
  std::string emphasisOnCodes;    // 14
  std::string emphasisOffCodes;   // 15
  std::string codeField3;         // 16
  std::string codeField4;         // 17

  rt::Block toBlock() const;
  static CommonBlock fromBlock(const rt::Block& block);
  // The kinds of the 17 items, for the run time's hand-over.
  static const rt::Block& layout();
  bool operator==(const CommonBlock&) const = default;
};

// Graded-mode flag values.
inline constexpr float kNoTest = 0;
inline constexpr float kGraded = 1;
inline constexpr float kPractice = 2;
inline constexpr float kFinalTest = 11;  // lesson number of the final test

// The block's lesson number as a whole number: 1 to 10 for a lesson, 11 for
// the final test; 0 for any other number, a fraction included.
int lessonNumberOf(float lessonNumber);

// The name under which a program of the suite is chained: the plain name
// when the drive set-up code is "1" or "3", else with the drive prefix
// ("B:LESSON1.COM", "A:MAIN.COM").
std::string chainName(const std::string& program, const std::string& drivePrefix,
                      const std::string& driveSetupCode);
// A picture file name: "B:" in front only when the code is exactly "2".
std::string pictureName(const std::string& picture, const std::string& driveSetupCode);

}  // namespace valdor
