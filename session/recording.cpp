// Recording of a graded score that SCORE hands back: the grade text of the
// score percent goes into the field of the lesson number (11: the final
// grade) of the trainee's record.
#include "main_program.h"
#include "records.h"

namespace valdor {

Step MainProgram::StoreResult() {
  const int lesson = lessonNumberOf(cb_.lessonNumber);
  if (!lesson) return {&MainProgram::CourseOptions};
  const rt::Field field = lesson == 11 ? TraineeRecord::finalGrade : TraineeRecord::lessonGrades(lesson);
  const std::string grade = GradeText(cb_.scorePercent);
  // F1 or F2 pressed before the grade is on file takes effect once it is.
  bool stored = false;
  rt_.unbroken([&] {
    stored = RefindTrainee([&](rt::RecordFile& file) { file.set(field, grade); });
    traineeFile_.close();
  });
  if (!stored) return {&MainProgram::CourseOptions};
  rt_.pause(3000);
  return {&MainProgram::CourseOptions};
}

}  // namespace valdor
