// The progress list of every trainee slot, two slots to a screen.
#include <cmath>
#include <string>

#include "admin_program.h"
#include "grade_lines.h"
#include "records.h"
#include "text.h"

namespace valdor {

AdminStep AdminProgram::ShowTraineeProgress() {
  rt::RecordFile setup = OpenSetupFile(rt_);
  rt_.readRecord(setup, 1);
  rt_.cls();
  const double total = std::nearbyint(rt::textToNum(setup.get(SetupRecord::traineeSlotCount)));
  setup.close();

  rt_.printAt(2, 15, "***   TRAINING PROGRESS FOR ALL EMPLOYEES   ***");
  rt_.printAt(3, 15, "      " + std::string(35, '-'));
  trainee_ = OpenTraineeFile(rt_);
  rt_.print("");

  // The slot total comes from the set-up, not from the file; a slot past
  // the end of the file holds no trainee and shows as empty.
  const long inFile = trainee_.wholeRecords();
  double onScreen = 0;
  for (double slot = 1; slot <= total; ++slot) {
    const long n = static_cast<long>(slot);
    rt_.readRecord(trainee_, n);
    onScreen += 1;
    if (n > inFile || trainee_.get(TraineeRecord::slotStatus) == EmptySlotMark) {
      if (slot >= total) break;
      for (const char* line : {"", "", "                           EMPTY FILE", "", "", ""}) rt_.print(line);
      rt_.print(std::string(68, '-'));
    } else {
      for (const std::string& line : gradeBlockLines(trainee_)) rt_.print(line);
      rt_.print("");
      rt_.print(std::string(77, '-'));
    }
    if (onScreen == 2) {
      rt_.printAt(23, 7, "PRESS THE `ESC' KEY TO STOP OR THE SPACE BAR TO SEE MORE RECORDS.");
      onScreen = 0;
      for (;;) {
        const rt::Key k = rt_.waitKey();
        if (k.is(rt::kEsc)) {
          trainee_.close();
          return {&AdminProgram::RunAdminMenu};
        }
        if (k.is(' ')) break;
      }
      rt_.cls();
      rt_.printAt(2, 12, "***   TRAINING PROGRESS FOR ALL EMPLOYEES (Con't)   ***");
      rt_.printAt(3, 12, "      " + std::string(43, '-') + " ");
      rt_.print("");
    }
  }
  rt_.printAt(23, 16, "ALL CURRENT RECORDS HAVE BEEN SHOWN AT THIS TIME.");
  rt_.pause(3500);
  rt_.printAt(23, 16, "PRESS THE SPACE BAR TO RETURN TO THE MAIN MENU.  ");
  rt_.waitKey();
  trainee_.close();
  return {&AdminProgram::RunAdminMenu};
}

}  // namespace valdor
