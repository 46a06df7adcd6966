// The printer side shared by MAIN, SCORE and ADMIN: the printer types, the
// code fields (three decimal digits per control byte, the PCL laser forms
// followed by characters sent as they stand), the start sequence that opens
// every printout, the emphasised heading line and the year text of the
// maker's lines. The programs differ in a few details of these forms; the
// differences are parameters here.
#pragma once
#include <string>
#include <string_view>

#include "runtime.h"

namespace valdor {

enum class PrinterType {
  Matrix,    // "MATRIX": dot matrix, escape codes
  ILaser,    // "ILASER": laser printer driven like a dot matrix printer
  HLaser,    // "HLASER": laser printer with PCL commands
  Daisy,     // "DAISY": daisy wheel, plain text
  Unlisted,  // any other value
};

// The type of a printer-type field, compared without its trailing blanks.
PrinterType printerTypeOf(std::string_view field);

// The control byte written as the three characters from position `first`
// (counted from 1) of a code field: read as a number, blanks ignored, a
// missing or blank part giving 0.
std::string codeByte(std::string_view field, int first);

// Characters 7 to 10 of the system date (mm-dd-yyyy); a year below
// `earliest` gives `earliest` instead.
std::string yearText(std::string_view systemDate, int earliest);

// How a program opens a printout for the daisy wheel and after the codes.
struct PrinterStartForm {
  int daisyLines;               // lines sent for the daisy wheel ...
  std::string_view daisyText;   // ... each holding this text
  bool emptyLineAfterCodes;     // one empty line follows the code line
};
inline constexpr PrinterStartForm kMainPrinterStart{2, "", true};
inline constexpr PrinterStartForm kAdminPrinterStart{1, " ", false};

// The line of start codes for a type (without its line end): HLASER three
// code bytes and characters 10 to 13 as they stand; every other type four
// code bytes; both followed by two blanks. Empty for the daisy wheel.
std::string printerStartLine(PrinterType type, std::string_view startCodes);

// Sends the start sequence: the codes are used without their trailing blanks.
void sendPrinterStart(rt::Runtime& rt, std::string_view printerType, std::string_view startCodes,
                      const PrinterStartForm& form = kMainPrinterStart);

// Emphasis around a heading, from the emphasis code fields as stored:
// MATRIX and ILASER two code bytes on and one off; HLASER one code byte and
// characters 4 to 8 as they stand, on and off; other types none.
std::string emphasisOn(PrinterType type, std::string_view onCodes);
std::string emphasisOff(PrinterType type, std::string_view offCodes);
bool hasEmphasis(PrinterType type);

// Blanks before a heading text: with emphasis codes and without them.
struct HeadingIndent {
  int coded;
  int plain;
};
inline constexpr HeadingIndent kMainHeadingIndent{27, 20};

// One emphasised heading line: the indent, the emphasis on, the text, the
// emphasis off, the line end (no codes for the daisy wheel and unlisted types).
void printReportHeading(rt::Runtime& rt, std::string_view printerType, std::string_view onCodes,
                        std::string_view offCodes, std::string_view text, HeadingIndent indent);

// The maker's lines of the printouts: the maker line names the maker as the
// program's developer; the notice ends with the year text.
inline constexpr std::string_view kMakerLine = "AMBRELO - Developer of the VALDOR Training Program";
std::string makerNotice(std::string_view year);

}  // namespace valdor
