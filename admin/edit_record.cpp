// Editing one trainee's name, identification number or job classification.
#include <string>

#include "admin_program.h"
#include "conventions.h"
#include "job_class_change.h"
#include "records.h"
#include "text.h"

namespace valdor {

void AdminProgram::ReadIdNumberFlag() {
  rt::RecordFile setup = OpenSetupFile(rt_);
  rt_.readRecord(setup, 1);
  idNumbersInUse_ = setup.get(SetupRecord::idNumbersInUse);
  setup.close();
}

// Needs a record in the trainee buffer and the flag from ReadIdNumberFlag. The number is shown
// when the flag is exactly "Y".
void AdminProgram::ShowFoundHeading() {
  rt_.printAt(3, 1, rt::spaces(60));
  rt_.printAt(2, 1, " ");
  rt_.print(std::string(11, '-') + "INDIVIDUAL WAS FOUND" + std::string(47, '-'));
  if (idNumbersInUse_ == "Y") {
    rt_.print("");
    rt_.print("Identification number:  " + trainee_.get(TraineeRecord::idNumber));
  }
}

AdminStep AdminProgram::SlotChangedMeanwhile() {
  static constexpr std::string_view kChanged = "THIS RECORD WAS CHANGED MEANWHILE; NOTHING WAS WRITTEN.";
  // The last value is the length of the text itself, so it follows when the wording changes.
  showNotice(rt_, {20, 20, kChanged, 3242, static_cast<int>(kChanged.size())});
  trainee_.close();
  return {&AdminProgram::EditDeleteMenu};
}

// Reads the flag once per edit. A failed search restarts at EditNameQuestion, past this step.
AdminStep AdminProgram::EditTraineeRecord() {
  ReadIdNumberFlag();
  return EditNameQuestion();
}

namespace {
// Any letter other than "M" or "C" reads as Chemical Worker.
std::string classTextOf(const std::string& letter) {
  if (letter == "M") return "Management";
  if (letter == "C") return "Clerical";
  return "Chemical Worker";
}

// A key that the edit menu or the follow-up question does not take.
constexpr Notice kWrongKey{20, 20, kIncorrectEntry, 1450, 27};
}  // namespace

AdminStep AdminProgram::EditNameQuestion() {
  trainee_ = OpenTraineeFile(rt_);
  AskTraineeName('2');
  const Search found = FindTrainee('2');
  if (found != Search::Found) return afterFailedSearch(found, {&AdminProgram::EditNameQuestion});

  ShowFoundHeading();
  rt_.print("");
  rt_.print("Setup for the following job classification:  " + classTextOf(DeriveJobClass(trainee_)));
  rt_.print("");
  rt_.print(std::string(78, '-'));
  rt_.print("");
  rt_.print("                      PRESS THE SPACE BAR TO CONTINUE");
  rt_.waitKey();

  // One handler per choice of the edit menu, "1" to "4".
  static constexpr AfterEdit (AdminProgram::*kChoices[])() = {
      &AdminProgram::EditName, &AdminProgram::EditIdNumber, &AdminProgram::EditJobClass, &AdminProgram::LeaveEdit};
  // Starting with MenuAgain makes the first pass draw the menu. Later passes redraw it only when a
  // handler asks for it.
  AfterEdit next = AfterEdit::MenuAgain;
  for (;;) {
    if (next == AfterEdit::MenuAgain) ShowEditMenu();
    // The key's position in "1234" is the index into kChoices, so the string and the table must
    // keep the same order: key "3" gives 2, which is EditJobClass.
    next = (this->*kChoices[waitForChoice(rt_, "1234", kWrongKey)])();
    // Returns at once, as SlotChangedMeanwhile closes the file. A normal end goes through the
    // break and is closed after the last key.
    if (next == AfterEdit::ChangedMeanwhile) return SlotChangedMeanwhile();
    if (next == AfterEdit::End) break;
  }

  rt_.print("");
  rt_.print(std::string(78, '-'));
  rt_.print("                     PRESS THE SPACE BAR TO CONTINUE");
  rt_.waitKey();
  trainee_.close();
  return {&AdminProgram::RunAdminMenu};
}

// The heading shows typedName_, which EditName replaces, so a menu redrawn after a change of name
// carries the new one. The twelve lines leave row 16 free for the input and the follow-up
// question.
void AdminProgram::ShowEditMenu() {
  rt_.cls();
  rt_.print("        ENTER REVISED INFORMATION FOR " + typedName_);
  rt_.print("        " + std::string(65, '-'));
  rt_.print("                    Do not exceed the length of the field.");
  rt_.print(std::string(78, '-'));
  rt_.print("                What do you want to edit?");
  rt_.print("");
  rt_.print("                 1.  Name");
  rt_.print("                 2.  Identification number");
  rt_.print("                 3.  Job classification");
  rt_.print("                 4.  Return To Main Menu");
  rt_.print("                 " + std::string(25, '-'));
  rt_.print("                       CHOICE ?");
}

// The name is typed before RewriteSlot takes the record lock, so the lock isn't held while the
// user types. After the write RewriteSlot keeps the stored name in slotName_; without that, the
// next change in the same edit would take the renamed slot for another trainee's.
AdminProgram::AfterEdit AdminProgram::EditName() {
  rt_.locate(16, 10);
  typedName_ = rt_.lineInput("INDIVIDUALS' NAME:  ", false);
  if (!RewriteSlot([&](rt::RecordFile& f) { f.set(TraineeRecord::traineeName, typedName_); }))
    return AfterEdit::ChangedMeanwhile;
  return AskOtherChanges(AfterEdit::SameMenu);
}

AdminProgram::AfterEdit AdminProgram::EditIdNumber() {
  rt_.locate(16, 10);
  const std::string id = rt_.lineInput("INDIVIDUALS' ID #:  ", false);
  if (!RewriteSlot([&](rt::RecordFile& f) { f.set(TraineeRecord::idNumber, id); }))
    return AfterEdit::ChangedMeanwhile;
  return AskOtherChanges(AfterEdit::SameMenu);
}

// "4" returns before any write. Otherwise ApplyJobClass works on the record as re-read under the
// lock, so the old class is told from the current lesson marks, and the final grade is blanked as
// well.
AdminProgram::AfterEdit AdminProgram::EditJobClass() {
  const char choice = ChangeJobClass();
  if (choice == '4') return AfterEdit::MenuAgain;
  if (!RewriteSlot([&](rt::RecordFile& f) { ApplyJobClass(f, choice); })) return AfterEdit::ChangedMeanwhile;
  // The class menu has cleared the screen, so "Y" must draw the edit menu again. The name and
  // number handlers leave it standing and pass SameMenu.
  return AskOtherChanges(AfterEdit::MenuAgain);
}

AdminProgram::AfterEdit AdminProgram::LeaveEdit() { return AfterEdit::End; }

// "N" ends the edit whatever onYes says. On "Y" the 59 blanks cover the 57 characters of the
// question, so the next input on row 16 doesn't begin among its remains.
AdminProgram::AfterEdit AdminProgram::AskOtherChanges(AfterEdit onYes) {
  rt_.printAt(16, 10, "ANY OTHER CHANGES FOR THIS INDIVIDUAL?  (Y = Yes  N = No)");
  if (!askYesNo(rt_, kWrongKey)) return AfterEdit::End;
  rt_.printAt(16, 10, rt::spaces(59));
  return onYes;
}

}  // namespace valdor
