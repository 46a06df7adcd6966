// Recording of a graded score that SCORE hands back: the grade text of the
// score percent goes into the field of the lesson number (11: the final
// grade) of the trainee's record.
#include "main_program.h"
#include "records.h"

namespace valdor {

Step MainProgram::StoreResult() {
  int lesson = 0;
  for (int n = 1; n <= 11 && !lesson; ++n)
    if (cb_.lessonNumber == static_cast<float>(n)) lesson = n;
  if (!lesson) return {&MainProgram::CourseOptions};
  // The lock is held from the search to the write: a grade written by
  // another session meanwhile is never overwritten with a stale record.
  if (!RefindTrainee(true)) return {&MainProgram::CourseOptions};
  const rt::Field field = lesson == 11 ? TraineeRecord::finalGrade : TraineeRecord::lessonGrades(lesson);
  traineeFile_.set(field, GradeText(cb_.scorePercent));
  rt_.writeRecord(traineeFile_, record_);
  traineeFile_.close();
  rt_.pause(3000);
  return {&MainProgram::CourseOptions};
}

}  // namespace valdor
