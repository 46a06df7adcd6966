/*
 * Shows the trainee the outcome of the test just taken and waits for the space bar. It reads the
 * correct count, the course subject and the score percent, so it must run after a test has set
 * them.
 */
#include "conventions.h"
#include "number_item.h"
#include "records.h"
#include "score_program.h"

namespace valdor::score {

void ScoreProgram::ShowResults() {
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(6, 6, " COURSE SUBJECT:   " + courseSubject_);
  rt_.printAt(8, 9, " EMPLOYEE'S NAME:   " + cb_.traineeName);
  rt_.printAt(10, 9, " TODAY'S DATE:   " + cb_.sessionDate);
  rt_.printAt(12, 9, " SCORE:");
  // The sign's place and the blank after the digits separate the number from the words around it:
  // 8 prints as "You have 8 questions".
  const std::string count = numberItem(correctCount_);
  // Ten questions give steps of 10 and fifty give steps of 2, so the percent is whole and prints
  // without a decimal point.
  const std::string percent = numberItem(cb_.scorePercent);
  const bool passed = scorePasses(cb_.scorePercent);
  if (isFinalTest()) {
    rt_.printAt(14, 12, "You have" + count + "questions correct from a total of 50.");
    rt_.printAt(16, 12, "This is equal to a score of" + percent + "percent.");
    rt_.printAt(18, 12, passed ? "You have completed this course satisfactorily to be certified."
                               : "Your score must be at least 80 % for certification.");
  } else {
    rt_.printAt(14, 12, " You have" + count + "questions correct from a total of 10.");
    rt_.printAt(16, 12, "This is equal to a score of" + percent + "percent.");
    // In practice mode the message is the same for a pass and a fail, since no grade depends on
    // it.
    if (cb_.gradedMode == kGraded)
      rt_.printAt(18, 12, passed ? "You may continue on to the next lesson."
                                 : "You must score at least 80 % to continue to the next lesson.");
    else
      rt_.printAt(18, 12, "You may choose another lesson or begin the course for a grade.");
  }
  rt_.printAt(23, 25, "PRESS THE SPACE BAR TO CONTINUE.");
  // Flushed before the wait so that keys typed earlier do not dismiss the results.
  rt_.flushKeyboard();
  rt_.waitSpace();
}

}  // namespace valdor::score
