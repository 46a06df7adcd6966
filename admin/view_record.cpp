// One trainee's grades, lesson by lesson, and the final-test verdict.
#include <string>

#include "admin_program.h"
#include "grade_lines.h"
#include "records.h"
#include "text.h"

namespace valdor {

// Shows the record in two screens, first the ten lesson grades and then the final test. Both read
// the buffer that FindTrainee filled, so the file is not searched again in between.
AdminStep AdminProgram::ViewTraineeRecord() {
  trainee_ = OpenTraineeFile(rt_);
  AskTraineeName('1');
  const Search found = FindTrainee('1');
  // Both failed outcomes have already closed the file; a restart comes back to this step and opens
  // it anew.
  if (found != Search::Found) return afterFailedSearch(found, {&AdminProgram::ViewTraineeRecord});

  rt_.cls();
  rt_.print(std::string(11, '-') + "INDIVIDUAL WAS FOUND" + std::string(35, '-'));
  for (int lesson = 1; lesson <= 10; ++lesson) {
    rt_.print("");
    rt_.print(lessonGradeLine(trainee_, lesson));
  }
  rt_.print(std::string(78, '-'));
  rt_.print("                      PRESS THE SPACE BAR TO CONTINUE");
  rt_.waitKey();

  rt_.cls();
  const std::string finalGrade = trainee_.get(TraineeRecord::finalGrade);
  // gradePasses alone picks the screen, and its other branch words a missing and a failed test the
  // same way.
  if (gradePasses(finalGrade)) {
    // This is the name as typed, which can differ in letter case from the one in the record.
    rt_.printAt(4, 13, "Student:  " + typedName_);
    rt_.printAt(6, 13, "This student's grade on the final test was " + finalGrade + " %.");
    rt_.printAt(8, 13, "A certificate of completion can be provided to this individual.");
  } else {
    rt_.printAt(4, 8, "Student:  " + typedName_);
    rt_.printAt(6, 8, "This student has not taken or not past the final test as of yet.");
  }
  rt_.printAt(10, 1, " ");
  rt_.pause(1590);
  rt_.print("                -------------------------------------------");
  rt_.print("                ***   PRESS THE SPACE BAR TO CONTINUE   ***");
  rt_.waitKey();
  trainee_.close();
  return {&AdminProgram::RunAdminMenu};
}

}  // namespace valdor
