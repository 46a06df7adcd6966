// The run-time settings, read from the environment once at start.
#pragma once
#include <string>

namespace rt {

struct Settings {
  long countMicros = 250;        // VALDOR_COUNT_US: duration of one count
  std::string printer;           // VALDOR_PRINTER: file or device; empty: spool file
  std::string printCommand;      // VALDOR_PRINT_COMMAND: command that receives the bytes
  long printTimeoutMs = 30000;   // VALDOR_PRINT_TIMEOUT (seconds): a printer that takes no
                                 // byte (a print command: nor ends) for so long does not answer
  std::string driveA;            // VALDOR_DRIVE_A: directory of drive A; empty: current
  std::string driveB;            // VALDOR_DRIVE_B: directory of drive B; empty: current
  long dateOffsetDays = 0;       // VALDOR_DATE_OFFSET: the session date against the host's

  static Settings fromEnvironment();
};

// The spool file that stands for the first printer port.
inline constexpr const char* kSpoolFile = "LPT1.PRN";

}  // namespace rt
