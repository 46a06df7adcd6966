// The name question of the five functions that work on one trainee, the
// scan of the trainee file by name, and the not-found prompt.
#include <string>

#include "admin_program.h"
#include "conventions.h"
#include "records.h"
#include "text.h"
#include "trainee_scan.h"

namespace valdor {

namespace {
struct NameQuestion {
  int row;
  std::string_view prompt;
  int lead;  // blanks before the dashes and the hint
};

NameQuestion questionOf(char callerCode) {
  switch (callerCode) {
    case '1': return {4, "      INDIVIDUAL TO SEARCH FOR ", 33};
    case '2': return {1, "    NAME OF INDIVIDUAL TO EDIT ", 33};
    case '3': return {1, "  NAME OF INDIVIDUAL TO DELETE ", 33};
    case '4': return {4, "INDIVIDUAL TO PRINT REPORT FOR ", 33};
    default: return {4, "INDIVIDUAL TO PRINT CERTIFICATE FOR ", 37};
  }
}
}  // namespace

void AdminProgram::AskTraineeName(char callerCode) {
  const NameQuestion q = questionOf(callerCode);
  rt_.cls();
  rt_.printAt(q.row + 1, 1, rt::spaces(q.lead) + std::string(33, '-'));
  rt_.printAt(q.row + 2, 1, rt::spaces(q.lead) + "(Enter individuals name.)");
  rt_.locate(q.row, 1);
  typedName_ = rt_.lineInput(q.prompt, true);
}

AdminProgram::Search AdminProgram::FindTrainee(char callerCode) {
  // An empty name finds a trainee whose name was blanked, never a free slot.
  if (rt_.guard([&] { return ScanTraineeFile(trainee_, typedName_, recordNumber_); })) {
    slotName_ = trainee_.get(TraineeRecord::traineeName);
    return Search::Found;
  }
  if (callerCode == '5') rt_.beep();
  rt_.printAt(15, 15, "INDIVIDUAL AS ENTERED IS NOT ON FILE");
  rt_.pause(3242);
  if (NameNotFoundPrompt()) return Search::Restart;
  trainee_.close();
  return Search::GiveUp;
}

bool AdminProgram::NameNotFoundPrompt() {
  rt_.cls();
  rt_.printAt(4, 10, "This is how you just entered the individuals name:");
  rt_.printAt(7, 20, typedName_);
  rt_.pause(1500);
  rt_.printAt(10, 16, "Please double check your spelling.");
  rt_.pause(2700);
  rt_.printAt(14, 10, "WAS IT ENTERED CORRECTLY?  Y = Yes  N = No");
  if (askYesNo(rt_, {18, 20, kIncorrectEntry, 1245, 27})) return false;
  trainee_.close();
  return true;
}

AdminStep AdminProgram::afterFailedSearch(Search result, AdminStep restart) {
  if (result == Search::Restart) return restart;
  return {&AdminProgram::RunAdminMenu};
}

}  // namespace valdor
