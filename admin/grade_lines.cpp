/*
 * Turns the trainee record in the buffer into lines of text and leaves printing or display to the
 * caller. A lesson line joins a fixed title from the table to that lesson's grade through the
 * shared three-argument lessonGradeLine. The grade block takes its ten lesson entries from
 * gradeColumn, which puts "N/A" in place of a lesson the trainee's class leaves out. Nothing here
 * reads the file or changes the record, so the caller must have the right record loaded first.
 */
#include "grade_lines.h"

#include <string_view>

#include "records.h"

namespace valdor {

namespace {
// The same lines as MAIN's grade listing (session/signin.cpp) but for one
// word: lesson 6 reads "Mixing And Handling" here, "Mixing and Handling"
// there. Each program keeps its own wording, so the two tables stay apart.
constexpr std::string_view kLessonLiterals[10] = {
    "   LESSON 1.  Historical Perspectives/Basic Requirements  GRADE: ",
    "   LESSON 2.  An Overview Of Basic Chemistry              GRADE: ",
    "   LESSON 3.  Chemical Types, Hazards, And Precautions    GRADE: ",
    "   LESSON 4.  Incompatible Chemicals                      GRADE: ",
    "   LESSON 5.  Moving And Storage                          GRADE: ",
    "   LESSON 6.  Mixing And Handling                         GRADE: ",
    "   LESSON 7.  Labeling And Hazard Classifications         GRADE: ",
    "   LESSON 8.  Material Safety Data Sheets                 GRADE: ",
    "   LESSON 9.  Safety Clothing And Equipment               GRADE: ",
    "   LESSON 10. Emergency Procedures                        GRADE: ",
};
// Evaluated by the compiler through the assertion below. A title edited to 64 or 66 characters
// stops the build instead of shifting one grade out of line.
constexpr bool allOfLength(std::size_t n) {
  for (auto s : kLessonLiterals)
    if (s.size() != n) return false;
  return true;
}
static_assert(allOfLength(65), "every lesson literal puts the grade in columns 66 to 68");
}  // namespace

// Lessons count from 1 and the table from 0, so lesson 10 takes entry 9. The number isn't checked:
// callers must pass 1 to 10.
std::string lessonGradeLine(const rt::RecordFile& trainee, int lesson) {
  return lessonGradeLine(kLessonLiterals[lesson - 1], trainee, lesson);
}

std::string gradeColumn(const rt::RecordFile& trainee, int lesson) {
  if (markedNotRequired(trainee, lesson)) return "N/A";
  return trainee.get(TraineeRecord::lessonGrades(lesson));
}

// The second row starts with 17 blanks, the width of "LESSON GRADES:" and its three blanks, so 6)
// stands under 1). Lesson 10 has one blank fewer before it to make room for its second digit,
// which keeps its bracket under that of 5).
std::array<std::string, 7> gradeBlockLines(const rt::RecordFile& trainee) {
  auto col = [&](int n) { return gradeColumn(trainee, n); };
  return {
      "EMPLOYEE NAME:  " + trainee.get(TraineeRecord::traineeName),
      "",
      "LESSON GRADES:   1) " + col(1) + "    2) " + col(2) + "    3) " + col(3) + "    4) " + col(4) +
          "    5) " + col(5),
      "",
      "                 6) " + col(6) + "    7) " + col(7) + "    8) " + col(8) + "    9) " + col(9) +
          "   10) " + col(10),
      "",
      "FINAL EXAM GRADE:   " + trainee.get(TraineeRecord::finalGrade) + " %",
  };
}

}  // namespace valdor
