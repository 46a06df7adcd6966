// Emptying one trainee's slot after a confirmation.
#include <string>

#include "admin_program.h"
#include "conventions.h"
#include "records.h"
#include "text.h"

namespace valdor {

// The flag is read once here, ahead of the question. A failed search restarts at
// DeleteNameQuestion and keeps the value, which ShowFoundHeading uses to decide whether to show
// the number.
AdminStep AdminProgram::DeleteTraineeRecord() {
  ReadIdNumberFlag();
  return DeleteNameQuestion();
}

AdminStep AdminProgram::DeleteNameQuestion() {
  trainee_ = OpenTraineeFile(rt_);
  AskTraineeName('3');
  const Search found = FindTrainee('3');
  if (found != Search::Found) return afterFailedSearch(found, {&AdminProgram::DeleteNameQuestion});

  ShowFoundHeading();
  rt_.print("");
  rt_.print("Individual's name:      " + trainee_.get(TraineeRecord::traineeName));
  rt_.print("");
  rt_.print(std::string(78, '-'));
  rt_.print("");
  rt_.beep();
  rt_.print("     ARE YOU SURE THIS IS THE RECORD YOU WANT TO DELETE?  Y = Yes  N = No");
  if (!askYesNo(rt_, {20, 20, kIncorrectEntry, 2580, 28})) {
    trainee_.close();
    return {&AdminProgram::RunAdminMenu};
  }

  rt_.cls();
  rt_.printAt(8, 10, "***   PLEASE WAIT WHILE DELETING RECORD.   ***");
  rt_.pause(3450);
  // The record isn't taken out of the file: its slot is marked empty and its fields are blanked,
  // so the other trainees keep their record numbers. RewriteSlot first checks that the slot still
  // holds the name found, because another session may have changed it while the question was on
  // the screen.
  const bool written = RewriteSlot([](rt::RecordFile& f) {
    f.set(TraineeRecord::slotStatus, EmptySlotMark);
    f.set(TraineeRecord::traineeName, "");
    f.set(TraineeRecord::idNumber, "");
    f.set(TraineeRecord::finalGrade, "");
    for (int n = 1; n <= 10; ++n) f.set(TraineeRecord::lessonGrades(n), "");
  });
  // SlotChangedMeanwhile closes the trainee file itself, so this path leaves before the close
  // below.
  if (!written) return SlotChangedMeanwhile();
  trainee_.close();
  rt_.pause(1455);
  return {&AdminProgram::RunAdminMenu};
}

}  // namespace valdor
