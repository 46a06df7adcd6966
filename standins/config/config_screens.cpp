#include "config_screens.h"

#include <exception>

#include "configuration.h"
#include "conventions.h"
#include "error_screen.h"
#include "text.h"

namespace valdor::config {

namespace {

constexpr std::string_view kKeepHint = "Press ENTER alone to keep the value shown in brackets.";

void heading(rt::Runtime& rt, std::string_view title, bool questions = true) {
  rt.color(3, 0);
  rt.cls();
  DrawScreenFrame(rt);
  rt.printAt(4, 40 - static_cast<int>(title.size()) / 2, title);
  rt.printAt(5, 40 - static_cast<int>(title.size()) / 2, std::string(title.size(), '-'));
  if (questions) rt.printAt(20, 12, kKeepHint);
}

// One typed entry at a row: the label, the value in force, a new one.
// Gives true when a new value was typed.
bool entry(rt::Runtime& rt, int row, std::string_view label, std::string& value, int width) {
  rt.printAt(row, 5, std::string(label) + " [" + value + "]");
  rt.locate(row + 1, 8);
  const std::string typed = rt.lineInput("", true, width);
  if (typed.empty()) return false;
  value = typed;
  return true;
}

// "Y or N", "1, 2 or 3": the keys as the screens name them.
std::string keyList(std::string_view keys) {
  std::string list;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) list += i + 1 == keys.size() ? " or " : ", ";
    list += keys[i];
  }
  return list;
}

// One of `keys`, without Enter, echoed after the prompt. Enter alone gives
// `kept`, the key of the value in force ('\0' when that value is none of
// them: the caller then keeps it as it stands).
char oneKey(rt::Runtime& rt, int row, std::string_view keys, char kept) {
  const std::string prompt = "Select " + keyList(keys) + ": ";
  rt.printAt(row, 5, prompt, false);
  // Enter stands after the keys, for the value in force.
  const std::string answers = std::string(keys) + static_cast<char>(rt::kEnter);
  const std::size_t at = waitForChoice(rt, answers, {row + 1, 5, kIncorrectEntry, 1500, 26});
  const char c = at < keys.size() ? keys[at] : kept;
  if (c != '\0') rt.printAt(row, 5 + static_cast<int>(prompt.size()), std::string(1, c), false);
  return c;
}

char keyOf(std::string_view value, std::string_view keys) {
  return value.size() == 1 && keys.find(value[0]) != std::string_view::npos ? value[0] : '\0';
}

void companyScreen(rt::Runtime& rt, Configuration& c) {
  heading(rt, "C O M P A N Y");
  entry(rt, 7, "Company name", c.companyName, 35);
  entry(rt, 9, "Second name or address line", c.companyLine2, 35);
  entry(rt, 11, "Street address", c.streetAddress, 35);
  entry(rt, 13, "City", c.city, 20);
  if (entry(rt, 15, "State (2 letters)", c.state, 2)) c.state = rt::upper(c.state);
  entry(rt, 17, "Postal code", c.postalCode, 15);
}

// A slot count as typed: digits only, 1 to 999999 (the field's six places).
bool validSlotCount(const std::string& text) {
  return !text.empty() && text.size() <= 6 && text.find_first_not_of("0123456789") == std::string::npos &&
         std::stol(text) >= 1;
}

void traineeScreen(rt::Runtime& rt, Configuration& c, long currentSlots) {
  heading(rt, "T R A I N E E S");
  for (;;) {
    std::string slots = std::to_string(c.slots);
    // Room for more than the field holds, so that a longer count is seen
    // and refused rather than cut.
    if (!entry(rt, 7, "Number of trainee slots (1 to 999999)", slots, 12)) break;
    if (validSlotCount(slots)) {
      c.slots = std::stol(slots);
      break;
    }
    showNotice(rt, {9, 8, kIncorrectEntry, 1500, 26});
    rt.printAt(7, 5, rt::spaces(70));
    rt.printAt(8, 5, rt::spaces(70));
  }
  if (c.slots < currentSlots)
    rt.printAt(10, 5, "Only empty slots at the end of the file are removed.");
  rt.printAt(12, 5, "Are identification numbers recorded for trainees? (Y or N) [" + c.idNumbersInUse + "]");
  if (const char a = oneKey(rt, 13, "YN", keyOf(c.idNumbersInUse, "YN"))) c.idNumbersInUse = std::string(1, a);
}

void chemicalsScreen(rt::Runtime& rt, Configuration& c) {
  heading(rt, "H A Z A R D O U S   C H E M I C A L S");
  rt.printAt(6, 5, "The five most hazardous chemicals at your business:");
  for (int k = 0; k < 5; ++k) entry(rt, 8 + 2 * k, std::to_string(k + 1) + ".", c.chemicals[k], 30);
}

void equipmentScreen(rt::Runtime& rt, Configuration& c) {
  heading(rt, "E Q U I P M E N T");
  const bool colour = c.displayFlag == "GOOD";
  rt.printAt(7, 5, "Can your monitor show colour graphics? (Y or N) [" + std::string(colour ? "Y" : "N") + "]");
  if ((oneKey(rt, 8, "YN", colour ? 'Y' : 'N') == 'Y') != colour) c.displayFlag = colour ? "MONO" : "GOOD";
  rt.printAt(10, 5, "Drives: 1 = one floppy drive, 2 = two floppy drives, 3 = hard disk [" + c.driveSetupCode + "]");
  if (const char a = oneKey(rt, 11, "123", keyOf(c.driveSetupCode, "123"))) c.driveSetupCode = std::string(1, a);
  rt.printAt(13, 5, "Printer: 1 = dot matrix, 2 = laser (like dot matrix), 3 = laser (PCL),");
  rt.printAt(14, 5, "         4 = daisy wheel  [" + c.printerType + "]");
  static const std::string_view types[] = {"MATRIX", "ILASER", "HLASER", "DAISY"};
  char kept = '\0';
  for (int k = 0; k < 4; ++k)
    if (types[k] == c.printerType) kept = static_cast<char>('1' + k);
  const char a = oneKey(rt, 15, "1234", kept);
  if (a != kept) {
    c.printerType = types[a - '1'];
    c.printerCodes = defaultPrinterCodes(c.printerType);
  }
}

// The end of a run that could not read or save the files: what failed,
// and what it left of the files.
[[noreturn]] void failed(rt::Runtime& rt, std::string_view what, const std::exception& why, std::string& failure) {
  failure = failureMessage(why);
  heading(rt, "C O N F I G U R A T I O N", false);
  rt.printAt(8, 10, "The set-up of V-L-D could not be " + std::string(what) + ".");
  rt.printAt(10, 10, std::string(why.what()).substr(0, 66));
  int row = 12;
  for (const std::string& line : filesLeftBy(why)) rt.printAt(row++, 10, line);
  rt.printAt(17, 25, "PRESS ANY KEY TO LEAVE CONFIG");
  rt.beep();
  rt.waitKey();
  rt.end(1);
}

}  // namespace

void RunConfig(rt::Runtime& rt, std::string& failure, const SaveHook& hook) {
  installErrorScreen(rt, kMainErrorScreen);
  Configuration c;
  long currentSlots = 0;
  try {
    settleUnfinishedSave(hook);
    c = readConfiguration(rt);
    currentSlots = traineeSlotsInFile(rt);
  } catch (const std::exception& e) {
    failed(rt, "read", e, failure);
  }
  companyScreen(rt, c);
  traineeScreen(rt, c, currentSlots);
  chemicalsScreen(rt, c);
  equipmentScreen(rt, c);
  heading(rt, "C O N F I G U R A T I O N", false);
  rt.printAt(8, 10, "Saving the set-up of V-L-D . . .");
  rt.refresh();
  SlotResult r;
  try {
    r = writeConfiguration(rt, c, hook);
  } catch (const std::exception& e) {
    failed(rt, "saved", e, failure);
  }
  rt.printAt(8, 10, "The set-up of V-L-D has been saved.");
  rt.printAt(10, 10, "Trainee slots: " + std::to_string(r.after) + " (before: " + std::to_string(r.before) + ")");
  if (r.keptUsedSlots) rt.printAt(12, 10, "Slots that hold trainees were kept.");
  rt.printAt(17, 22, "PRESS ANY KEY TO RETURN TO THE MENU");
  rt.waitKey();
  rt.cls();
  rt.startProgram("VLD");
}

}  // namespace valdor::config
