// Option 1 (the course for certification) and the final test: the check of
// the trainee's record, the first lesson not passed, the already-certified
// screen and the hand-over of the final test to SCORE.
#include "conventions.h"
#include "main_program.h"
#include "records.h"
#include "text.h"
#include "trainee_scan.h"

namespace valdor {

// MAIN's search for the trainee name in the open trainee file, with the
// file's own reads (the caller guards it or holds the lock). An empty name
// means that nobody signed in (F1 leads to the course options before the
// name entry): it matches no record, so nothing is ever found, or written,
// for nobody.
bool MainProgram::SearchTrainee(long& record, double* usedSlots) {
  if (!cb_.traineeName.empty()) return ScanTraineeFile(traineeFile_, cb_.traineeName, record, usedSlots);
  if (usedSlots) *usedSlots = 0;
  record = traineeFile_.wholeRecords() + 1;
  return false;
}

// Finds the trainee's record again. True with the file open and the record
// in the buffer; false after the not-found message, with the file closed.
// The check form sets the job class letter from the record. The update
// form applies `update` to the record found and writes it back, the search
// and the write in one step under the file's lock, so that what another
// session wrote meanwhile is never overwritten with a stale record.
bool MainProgram::RefindTrainee(const std::function<void(rt::RecordFile&)>& update) {
  const bool updateForm = static_cast<bool>(update);
  rt_.cls();
  rt_.printAt(13, 14, updateForm ? "PLEASE WAIT WHILE UPDATING THE TRAINING RECORDS."
                                 : "PLEASE WAIT WHILE CHECKING YOUR TRAINING RECORDS.");
  rt_.pause(1232);
  traineeFile_ = OpenTraineeFile(rt_);
  long record = 1;
  const bool found = updateForm ? rt_.underLock(traineeFile_,
                                                [&] {
                                                  if (!SearchTrainee(record)) return false;
                                                  update(traineeFile_);
                                                  traineeFile_.write(record);
                                                  return true;
                                                })
                                : rt_.guard([&] { return SearchTrainee(record); });
  record_ = record;
  cb_.recordNumber = static_cast<float>(record);
  cb_.traineeId = traineeFile_.get(TraineeRecord::idNumber);
  if (!found) {
    if (updateForm) {
      rt_.beep();
      rt_.printAt(13, 5, "THIS SESSION HAS `NOT' BEEN RECORDED.  PLEASE NOTIFY YOUR SUPERVISOR.");
    } else {
      rt_.printAt(13, 10, "YOUR WEREN'T FOUND IN THE DATABASE.  PLEASE NOTIFY YOUR SUPERVISOR.");
    }
    rt_.pause(6242);
    traineeFile_.close();
    return false;
  }
  if (!updateForm) cb_.jobClass = DeriveJobClass(traineeFile_);
  return true;
}

Step MainProgram::ContinueCourse() {
  rt_.pause(850);  // the course options stay on the screen
  if (!RefindTrainee()) return {&MainProgram::CourseOptions};
  rt_.cls();
  rt_.printAt(5, 5, "THIS SESSION WILL BE RECORDED FOR:  " + cb_.traineeName);
  rt_.printAt(8, 15, "IS THIS CORRECT?  Y = Yes  N = No");
  rt_.flushKeyboard();
  if (!askYesNo(rt_, {16, 20, kIncorrectEntry, 3300, 27})) {
    traineeFile_.close();
    return {&MainProgram::EnterTraineeName};
  }
  if (gradePasses(traineeFile_.get(TraineeRecord::finalGrade))) return {&MainProgram::ShowAlreadyCertified};
  for (int lesson = 1; lesson <= 10; ++lesson) {
    if (!gradePasses(traineeFile_.get(TraineeRecord::lessonGrades(lesson)))) {
      traineeFile_.close();
      return StartLesson(lesson);
    }
  }
  return {&MainProgram::StartFinalTest};
}

Step MainProgram::ShowAlreadyCertified() {
  rt_.cls();
  rt_.beep();
  rt_.printAt(4, 9, "***   YOU HAVE ALREADY BEEN CERTIFIED FOR THIS COURSE.   ***");
  rt_.printAt(7, 15, "YOUR FINAL GRADE WAS " + traineeFile_.get(TraineeRecord::finalGrade) + "%.");
  rt_.beep();
  rt_.printAt(9, 5, "YOU MAY CHOOSE OPTION `3' FROM THE MAIN MENU TO REVIEW LESSON MATERIAL.");
  rt_.printAt(11, 3, "HOWEVER, YOU CANNOT RE-TAKE ANY SESSIONS FOR INCLUSION INTO YOUR DATA FILE.");
  rt_.printAt(17, 22, "PRESS THE SPACE BAR TO CONTINUE");
  rt_.flushKeyboard();
  rt_.waitSpace();
  traineeFile_.close();
  return {&MainProgram::CourseOptions};
}

Step MainProgram::StartFinalTest() {
  rt_.cls();
  rt_.printAt(4, 15, "***   FINAL TEST FOR CERTIFICATION   ***");
  rt_.printAt(5, 15, "      " + std::string(28, '-'));
  rt_.printAt(8, 7, "THIS TEST WILL BE RECORDED FOR:  " + cb_.traineeName);
  rt_.printAt(11, 17, "IS THIS CORRECT?  Y = Yes  N = No");
  rt_.flushKeyboard();
  const bool yes = askYesNo(rt_, {16, 20, kIncorrectEntry, 3300, 27});
  traineeFile_.close();
  if (!yes) return {&MainProgram::EnterTraineeName};
  cb_.lessonNumber = kFinalTest;
  rt_.cls();
  DrawScreenFrame(rt_);
  PromptDiskSwap();
  rt_.chain(chainName("SCORE.COM", "B:", cb_.driveSetupCode), cb_.toBlock());
}

}  // namespace valdor
