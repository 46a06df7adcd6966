// The texts that show a trainee's grades: the lesson lines of the grade
// screen and the individual report, and the grade block of the progress
// list and the report on all trainees.
#pragma once
#include <array>
#include <string>

#include "runtime.h"

namespace valdor {

// Lesson n's line of the grade screen and the individual report for the
// record in the buffer.
std::string lessonGradeLine(const rt::RecordFile& trainee, int lesson);

// Lesson n's column of a grade block: the field as stored, or "N/A".
std::string gradeColumn(const rt::RecordFile& trainee, int lesson);

// The first seven lines of a grade block: name, grades, final grade.
std::array<std::string, 7> gradeBlockLines(const rt::RecordFile& trainee);

}  // namespace valdor
