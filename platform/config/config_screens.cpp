/*
 * Leads the user through four entry screens and then saves the result. One Configuration, read
 * from the files at the start, is passed by reference from screen to screen, and each answer goes
 * straight into it. Nothing reaches the disk until the last screen is done and writeConfiguration
 * takes the whole set. The screens share two ways of asking: a typed line that may be left empty,
 * and a single key out of a fixed set.
 */
#include "config_screens.h"

#include "configuration.h"
#include "conventions.h"
#include "error_screen.h"
#include "text.h"

namespace valdor::config {

namespace {

// Centres the title on column 40: the 13 characters of "C O M P A N Y" start at column 40 - 6 =
// 34, with as many dashes below.
void heading(rt::Runtime& rt, std::string_view title) {
  rt.color(3, 0);
  rt.cls();
  drawScreenFrame(rt);
  rt.printAt(4, 40 - static_cast<int>(title.size()) / 2, title);
  rt.printAt(5, 40 - static_cast<int>(title.size()) / 2, std::string(title.size(), '-'));
  rt.printAt(20, 12, "Press ENTER alone to keep the value shown in brackets.");
}

// One typed entry at a row: the label, the current value, a new one.
void entry(rt::Runtime& rt, int row, std::string_view label, std::string& value, int width) {
  // An entry takes two rows, the label on `row` and the typing on the next, so callers place
  // entries at least two rows apart.
  rt.printAt(row, 5, std::string(label) + " [" + value + "]");
  rt.locate(row + 1, 8);
  const std::string typed = rt.lineInput("", true, width);
  if (!typed.empty()) value = typed;
}

// Waits until one of `keys` is pressed. Typed letters are raised to capitals before the
// comparison, so `keys` must hold capitals.
char choice(rt::Runtime& rt, int row, std::string_view keys) {
  rt.locate(row, 5);
  rt.print("Select " + std::string(keys) + ": ", false);
  for (;;) {
    const rt::Key k = rt.waitKey();
    // A key that yields no character becomes '\0' and is refused like a wrong letter.
    const char c = k.isChar() ? rt::upper(std::string(1, static_cast<char>(k.ch)))[0] : '\0';
    if (c != '\0' && keys.find(c) != std::string_view::npos) {
      rt.print(std::string(1, c), false);
      return c;
    }
    showNotice(rt, {row + 1, 5, kIncorrectEntry, 1500, 26});
  }
}

void companyScreen(rt::Runtime& rt, Configuration& c) {
  heading(rt, "C O M P A N Y");
  entry(rt, 7, "Company name", c.companyName, 35);
  entry(rt, 9, "Second name or address line", c.companyLine2, 35);
  entry(rt, 11, "Street address", c.streetAddress, 35);
  entry(rt, 13, "City", c.city, 20);
  entry(rt, 15, "State (2 letters)", c.state, 2);
  c.state = rt::upper(c.state);
  entry(rt, 17, "Postal code", c.postalCode, 15);
}

void traineeScreen(rt::Runtime& rt, Configuration& c, long currentSlots) {
  heading(rt, "T R A I N E E S");
  // The number is edited as text, so c.slots keeps its last good value while an entry is being
  // refused.
  std::string slots = std::to_string(c.slots);
  for (;;) {
    entry(rt, 7, "Number of trainee slots (1 to 999999)", slots, 6);
    const double n = rt::textToNum(slots);
    // The range is tested before the cast, which then always fits a long. The last test refuses
    // fractions: 12.5 becomes 12 and differs.
    if (n >= 1 && n <= 999999 && n == static_cast<long>(n)) {
      c.slots = static_cast<long>(n);
      break;
    }
    showNotice(rt, {9, 8, kIncorrectEntry, 1500, 26});
    // Both rows are blanked because the next label and value may be shorter than what stands
    // there.
    rt.printAt(7, 5, rt::spaces(70));
    rt.printAt(8, 5, rt::spaces(70));
    slots = std::to_string(c.slots);
  }
  if (c.slots < currentSlots)
    rt.printAt(10, 5, "Only empty slots at the end of the file are removed.");
  rt.printAt(12, 5, "Are identification numbers recorded for trainees? (Y or N) [" + c.idNumbersInUse + "]");
  c.idNumbersInUse = std::string(1, choice(rt, 13, "YN"));
}

void chemicalsScreen(rt::Runtime& rt, Configuration& c) {
  heading(rt, "H A Z A R D O U S   C H E M I C A L S");
  rt.printAt(6, 5, "The five most hazardous chemicals at your business:");
  for (int k = 0; k < 5; ++k) entry(rt, 8 + 2 * k, std::to_string(k + 1) + ".", c.chemicals[k], 30);
}

void equipmentScreen(rt::Runtime& rt, Configuration& c) {
  heading(rt, "E Q U I P M E N T");
  rt.printAt(7, 5, "Can your monitor show colour graphics? (Y or N) [" +
                       std::string(c.displayFlag == "GOOD" ? "Y" : "N") + "]");
  // The lesson programs show their picture only when this flag reads "GOOD".
  c.displayFlag = choice(rt, 8, "YN") == 'Y' ? "GOOD" : "MONO";
  rt.printAt(10, 5, "Drives: 1 = one floppy drive, 2 = two floppy drives, 3 = hard disk [" + c.driveSetupCode + "]");
  c.driveSetupCode = std::string(1, choice(rt, 11, "123"));
  rt.printAt(13, 5, "Printer: 1 = dot matrix, 2 = laser (like dot matrix), 3 = laser (PCL),");
  rt.printAt(14, 5, "         4 = daisy wheel  [" + c.printerType + "]");
  const char* types[] = {"MATRIX", "ILASER", "HLASER", "DAISY"};
  // The key is one of '1' to '4', so the index runs from 0 to 3: '3' gives "HLASER".
  const std::string type = types[choice(rt, 15, "1234") - '1'];
  // Codes are replaced only when the type changes, so codes read from the file survive choosing
  // the same printer again. This must come before printerType is overwritten.
  if (type != rt::trimRight(c.printerType)) c.printerCodes = defaultPrinterCodes(type);
  c.printerType = type;
}

}  // namespace

void RunConfig(rt::Runtime& rt) {
  installErrorScreen(rt, kMainErrorScreen);
  Configuration c = readConfiguration(rt);
  // Taken before the screens change c.slots, so that the trainee screen can tell a reduction from
  // a growth.
  const long currentSlots = c.slots;
  companyScreen(rt, c);
  traineeScreen(rt, c, currentSlots);
  chemicalsScreen(rt, c);
  equipmentScreen(rt, c);
  heading(rt, "C O N F I G U R A T I O N");
  const SlotResult r = writeConfiguration(rt, c);
  rt.printAt(8, 10, "The set-up of V-L-D has been saved.");
  rt.printAt(10, 10, "Trainee slots: " + std::to_string(r.after) + " (before: " + std::to_string(r.before) + ")");
  if (r.keptUsedSlots) rt.printAt(12, 10, "Slots that hold trainees were kept.");
  rt.printAt(17, 22, "PRESS ANY KEY TO RETURN TO THE MENU");
  rt.waitKey();
  rt.cls();
  rt.startProgram("VLD");
}

}  // namespace valdor::config
