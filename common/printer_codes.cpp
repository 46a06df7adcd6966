/*
 * Turns the decimal digits of the configured code fields into control bytes, and sends the opening
 * lines and headings built from them. The printer type decides the form of each sequence, and
 * codeByte does the conversion for the start line and the emphasis codes alike.
 */
#include "printer_codes.h"

#include <cmath>

#include "text.h"

namespace valdor {

PrinterType printerTypeOf(std::string_view field) {
  // The set-up record holds the type in six characters, so "DAISY" arrives with a blank that would
  // spoil the match. Case counts: "daisy" is Unlisted.
  const std::string t = rt::trimRight(field);
  if (t == "MATRIX") return PrinterType::Matrix;
  if (t == "ILASER") return PrinterType::ILaser;
  if (t == "HLASER") return PrinterType::HLaser;
  if (t == "DAISY") return PrinterType::Daisy;
  return PrinterType::Unlisted;
}

std::string codeByte(std::string_view field, int first) {
  // The configuration routine stores 0 to 255; a damaged field is held to
  // that range rather than sending a byte of some other value.
  const double v = std::round(rt::textToNum(rt::mid(field, first, 3)));
  // The range is applied before the cast, since converting a double too large for int is
  // undefined. "027" gives 27, "300" gives 255.
  const int value = v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v);
  return std::string(1, static_cast<char>(value));
}

std::string yearText(std::string_view systemDate, int earliest) {
  const std::string year = rt::mid(systemDate, 7, 4);
  // With 1990 as earliest, "01-02-1980" gives "1990" and "01-02-2024" gives "2024".
  if (rt::textToNum(year) < earliest) return std::to_string(earliest);
  return year;
}

std::string printerStartLine(PrinterType type, std::string_view startCodes) {
  const std::string c = rt::trimRight(startCodes);
  switch (type) {
    case PrinterType::Daisy:
      return {};
    case PrinterType::HLaser:
      return codeByte(c, 1) + codeByte(c, 4) + codeByte(c, 7) + rt::mid(c, 10, 4) + "  ";
    default:
      // "027064013010" gives the bytes 27, 64, 13 and 10; the HLaser form would send the last
      // three digits as the text "010".
      return codeByte(c, 1) + codeByte(c, 4) + codeByte(c, 7) + codeByte(c, 10) + "  ";
  }
}

void sendPrinterStart(rt::Runtime& rt, std::string_view printerType, std::string_view startCodes,
                      const PrinterStartForm& form) {
  const PrinterType type = printerTypeOf(printerType);
  if (type == PrinterType::Daisy) {
    for (int i = 0; i < form.daisyLines; ++i) rt.lprint(form.daisyText);
    return;
  }
  rt.lprint(printerStartLine(type, startCodes));
  if (form.emptyLineAfterCodes) rt.lprint("");
}

bool hasEmphasis(PrinterType type) {
  return type == PrinterType::Matrix || type == PrinterType::ILaser || type == PrinterType::HLaser;
}

std::string emphasisOn(PrinterType type, std::string_view onCodes) {
  if (type == PrinterType::HLaser) return codeByte(onCodes, 1) + rt::mid(onCodes, 4, 5);
  if (hasEmphasis(type)) return codeByte(onCodes, 1) + codeByte(onCodes, 4);
  return {};
}

std::string emphasisOff(PrinterType type, std::string_view offCodes) {
  if (type == PrinterType::HLaser) return codeByte(offCodes, 1) + rt::mid(offCodes, 4, 5);
  if (hasEmphasis(type)) return codeByte(offCodes, 1);
  return {};
}

void printReportHeading(rt::Runtime& rt, std::string_view printerType, std::string_view onCodes,
                        std::string_view offCodes, std::string_view text, HeadingIndent indent) {
  const PrinterType type = printerTypeOf(printerType);
  if (!hasEmphasis(type)) {
    rt.lprint(rt::spaces(indent.plain) + std::string(text));
    return;
  }
  // The off codes go out on the same line, so the emphasis does not run on into the lines below.
  rt.lprint(rt::spaces(indent.coded) + emphasisOn(type, onCodes) + std::string(text) +
            emphasisOff(type, offCodes));
}

std::string makerNotice(std::string_view year) {
  return "AMBRELO - All rights reserved (C) " + std::string(year);
}

}  // namespace valdor
