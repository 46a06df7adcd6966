// The change of a trainee's job classification: the class menu, and the
// lesson marks of the new class over the record.
#include "job_class_change.h"

#include <string>

#include "admin_program.h"
#include "conventions.h"
#include "records.h"

namespace valdor {

namespace {

// A change to one class. The class the trainee had is told by the mark on
// one lesson; a lesson the new class leaves out and the old one took gets
// the mark, a lesson the old one left out and the new one takes is blanked.
struct ClassChange {
  int toldBy;               // the lesson whose mark tells the class he had
  char ifMarked, otherwise;  // that class when the lesson is marked, and when not
  bool onlyMarksOtherwise;   // when not: only marked lessons are blanked, a grade stays
};
// By the new class, in the order of kJobClassLetters.
constexpr ClassChange kClassChanges[] = {
    {2, 'C', 'W', false},  // Management
    {2, 'C', 'M', true},   // Chemical Worker
    {4, 'M', 'W', false},  // Clerical
};

}  // namespace

void ApplyJobClass(rt::RecordFile& trainee, char choice) {
  if (choice < '1' || choice > '3') return;
  const auto index = static_cast<std::size_t>(choice - '1');
  const char newClass = kJobClassLetters[index];
  const ClassChange& change = kClassChanges[index];
  auto marked = [&](int n) { return trainee.get(TraineeRecord::lessonGrades(n)) == NotRequiredMark; };
  const bool toldMarked = marked(change.toldBy);
  const char oldClass = toldMarked ? change.ifMarked : change.otherwise;
  const bool onlyMarks = !toldMarked && change.onlyMarksOtherwise;
  for (int n = 1; n <= 10; ++n) {
    const bool leftOutBefore = lessonNotRequired(oldClass, n);
    const bool leftOutNow = lessonNotRequired(newClass, n);
    if (leftOutNow && !leftOutBefore)
      trainee.set(TraineeRecord::lessonGrades(n), NotRequiredMark);
    else if (leftOutBefore && !leftOutNow && (!onlyMarks || marked(n)))
      trainee.set(TraineeRecord::lessonGrades(n), "");
  }
  trainee.set(TraineeRecord::finalGrade, "");
}

char AdminProgram::ChangeJobClass() {
  rt_.cls();
  rt_.printAt(4, 22, "SELECT PROPER JOB CLASSIFICATION");
  rt_.printAt(5, 22, std::string(32, '-'));
  rt_.printAt(7, 27, "1.  Management");
  rt_.printAt(9, 27, "2.  Chemical Worker");
  rt_.printAt(11, 27, "3.  Clerical");
  rt_.printAt(13, 27, "4.  Return to Edit Menu");
  rt_.printAt(15, 22, std::string(32, '-'));
  rt_.printAt(16, 22, "  NEW CHOICE?  (1, 2, 3, or 4)");
  return "1234"[waitForChoice(rt_, "1234", {20, 20, kIncorrectEntry, 1342, 27})];
}

}  // namespace valdor
