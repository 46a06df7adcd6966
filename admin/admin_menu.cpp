// Start-up, the administration menu, the set-up check, the edit/delete
// menu and the exit.
#include <string>

#include "admin_program.h"
#include "conventions.h"
#include "error_screen.h"
#include "printer_codes.h"
#include "records.h"
#include "text.h"

namespace valdor {

AdminProgram::AdminProgram(rt::Runtime& rt) : rt_(rt) {}

// Each screen returns the next one instead of calling it, so moving between menus doesn't deepen
// the call stack. The loop ends on a step whose fn is null, or earlier when a screen starts
// another program.
void AdminProgram::Run() {
  installErrorScreen(rt_, kAdminErrorScreen);
  rt_.cls();
  rt_.color(3, 0);
  AdminStep step{&AdminProgram::RunAdminMenu};
  while (step.fn) step = (this->*step.fn)();
}

void RunAdmin(rt::Runtime& rt) { AdminProgram(rt).Run(); }

AdminStep AdminProgram::RunAdminMenu() {
  static constexpr std::string_view kChoicePrompt = "CHOICE? (1, 2, 3, 4 or 5)";
  rt_.cls();
  drawBox(rt_, kMenuFrame);
  rt_.printAt(6, 27, "VALDOR TRAINING");
  rt_.printAt(7, 27, " DATABASE INFORMATION");
  rt_.printAt(8, 25, std::string(25, '-'));
  rt_.printAt(9, 25, "1. VIEW INDIVIDUAL RECORD");
  rt_.printAt(10, 25, "2. VIEW TRAINEES PROGRESS");
  rt_.printAt(11, 25, "3. EDIT/DELETE A RECORD");
  rt_.printAt(12, 25, "4. PRINTOUT SELECTIONS");
  rt_.printAt(13, 25, "5. EXIT PROGRAM");
  rt_.printAt(14, 25, std::string(25, '-'));
  rt_.printAt(15, 25, kChoicePrompt);
  rt_.printAt(23, 14, kMakerLine);
  // The result is the position of the key in "12345", counted from zero: key "3" gives 2 and so
  // leads to the edit/delete menu. The case numbers below depend on the order of that string.
  const std::size_t choice = waitForChoice(rt_, "12345", {20, 25, kIncorrectEntry, 1342, 27},
                                           [this] { rt_.printAt(15, 25, kChoicePrompt); });
  // This runs after the key and before the switch, so without a completed set-up no choice is
  // carried out, not even "5".
  CheckSetupFlag();
  switch (choice) {
    case 0: return {&AdminProgram::ViewTraineeRecord};
    case 1: return {&AdminProgram::ShowTraineeProgress};
    case 2: return {&AdminProgram::EditDeleteMenu};
    case 3: return {&AdminProgram::PrintoutMenu};
    // ExitAdmin is declared [[noreturn]], which is why this branch needs no step to return.
    default: ExitAdmin();
  }
}

// Takes the flag from record 1 of the company file. Anything other than exactly "Y", a blank field
// included, counts as not set up, and control then passes to VLD instead of returning to the menu.
void AdminProgram::CheckSetupFlag() {
  rt::RecordFile company = OpenCompanyFile(rt_);
  rt_.readRecord(company, 1);
  if (company.get(CompanyRecord::setupFlag) == "Y") {
    company.close();
    return;
  }
  rt_.cls();
  rt_.beep();
  company.close();
  rt_.printAt(6, 15, "***  PROGRAM SETUP HAS NOT BEEN PERFORMED.  ***");
  rt_.printAt(8, 15, "YOU MUST RUN THE `CONFIGURATION' ROUTINE FIRST.");
  rt_.printAt(9, 15, std::string(47, '-'));
  rt_.waitCounts(36950);
  rt_.cls();
  // On the first pass through the menu no search has opened trainee_ yet, so this close also runs
  // on a file object that was never assigned.
  trainee_.close();
  rt_.startProgram("VLD");
}

AdminStep AdminProgram::EditDeleteMenu() {
  rt_.cls();
  drawBox(rt_, kMenuBox);
  rt_.printAt(6, 23, "PLEASE CHOOSE AN EDITING FUNCTION");
  rt_.printAt(7, 23, std::string(33, '-'));
  rt_.printAt(9, 23, "      1.  EDIT A RECORD");
  rt_.printAt(10, 23, "      2.  DELETE A RECORD");
  rt_.printAt(11, 23, "      3.  RETURN TO MAIN MENU");
  rt_.printAt(13, 23, std::string(33, '-'));
  rt_.printAt(14, 23, "     CHOICE ?  (1, 2 or 3)");
  // Both record functions come back as steps, so Run() starts them after this menu has ended. Key
  // "3" falls to the default.
  switch (waitForChoice(rt_, "123", {20, 20, kIncorrectEntry, 1550, 26})) {
    case 0: return {&AdminProgram::EditTraineeRecord};
    case 1: return {&AdminProgram::DeleteTraineeRecord};
    default: return {&AdminProgram::RunAdminMenu};
  }
}

void AdminProgram::ExitAdmin() {
  trainee_.close();
  rt_.cls();
  rt_.startProgram("VLD");
}

}  // namespace valdor
