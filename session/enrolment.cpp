// Enrolment of a trainee who is not on file: the question whether to be
// added, the identification number, the job classification and the first
// empty slot of the trainee file.
#include <vector>

#include "conventions.h"
#include "main_program.h"
#include "records.h"
#include "text.h"

namespace valdor {

namespace {
constexpr auto kMaxIdLength = static_cast<std::size_t>(TraineeRecord::idNumber.width);
const std::string kDashes52(52, '-');

struct TextAt {
  int row, col;
  std::string_view text;
};

struct JobClassScreen {
  char letter;
  double wrongKeyPause;
  std::string_view setupMessage;
  int setupColumn;
  std::vector<TextAt> lines;
};

const JobClassScreen& jobClassScreen(char letter) {
  static const std::string dashes27(27, '-'), dashes32(32, '-');
  static const JobClassScreen management{
      'M', 1450, "***  YOUR FILE IS NOW SETUP FOR MANAGEMENT V-L-D TRAINING.  ***", 9,
      {{4, 25, "MANAGEMENT TRAINING PROGRAM"},
       {5, 25, dashes27},
       {7, 10, "You have selected the `Management' job classification"},
       {8, 10, "to establish your training program.  It will cover "},
       {9, 10, "the following 7 Lessons:"},
       {11, 15, "1.  Historical Perspectives/Basic Requirements"},
       {12, 15, "2.  An Overview Of Basic Chemistry"},
       {13, 15, "3.  Chemical Types, Hazards, And Precautions"},
       {14, 15, "5.  Moving And Storage"},
       {15, 15, "7.  Labeling And Hazard Classification"},
       {16, 15, "8.  Material Safety Data Sheets"},
       {17, 14, "10.  Emergency Procedures"},
       {18, 10, kDashes52},
       {19, 10, "IS THIS THE PROGRAM YOU WANT TO DO?  Y = Yes  N = No"}}};
  static const JobClassScreen worker{
      'W', 1450, "***  YOUR FILE IS NOW SETUP FOR CHEMICAL WORKER V-L-D TRAINING.  ***", 6,
      {{4, 25, "CHEMICAL WORKER TRAINING PROGRAM"},
       {5, 25, dashes32},
       {6, 10, "You have selected the `Chemical Worker' job classifi-"},
       {7, 10, "cation to establish your training program.  It will "},
       {8, 10, "cover all 10 Lessons:"},
       {9, 15, "1.  Historical Perspectives/Basic Requirements"},
       {10, 15, "2.  An Overview Of Basic Chemistry"},
       {11, 15, "3.  Chemical Types, Hazards, And Precautions"},
       {12, 15, "4.  Incompatible Chemicals"},
       {13, 15, "5.  Moving And Storage"},
       {14, 15, "6.  Mixing And Handling"},
       {15, 15, "7.  Labeling And Hazard Classification"},
       {16, 15, "8.  Material Safety Data Sheets"},
       {17, 15, "9.  Safety Clothing And Equipment"},
       {18, 14, "10.  Emergency Procedures"},
       {19, 10, kDashes52},
       {20, 10, "IS THIS THE PROGRAM YOU WANT TO DO?  Y = Yes  N = No"}}};
  static const JobClassScreen clerical{
      'C', 3450, "***  YOUR FILE IS NOW SETUP FOR CLERICAL V-L-D TRAINING.  ***", 10,
      {{4, 25, "CLERICAL WORKER TRAINING PROGRAM"},
       {5, 25, dashes32},
       {7, 10, "You have selected the `Clerical' job classification"},
       {8, 10, "to establish your training program.  It will cover"},
       {9, 10, "the following 5 Lessons:"},
       {12, 15, "1.  Historical Perspectives/Basic Requirements"},
       {13, 15, "3.  Chemical Types, Hazards, And Precautions"},
       {14, 15, "7.  Labeling And Hazard Classification"},
       {15, 15, "8.  Material Safety Data Sheets"},
       {16, 14, "10.  Emergency Procedures"},
       {17, 10, kDashes52},
       {19, 10, "IS THIS THE PROGRAM YOU WANT TO DO?  Y = Yes  N = No"}}};
  return letter == 'M' ? management : letter == 'C' ? clerical : worker;
}

// The first slot marked empty, read with the file's own reads; one past the
// last whole record when there is none.
long firstEmptySlot(rt::RecordFile& file) {
  const long slots = file.wholeRecords();
  long record = 1;
  for (; record <= slots; ++record) {
    file.read(record);
    if (file.get(TraineeRecord::slotStatus) == EmptySlotMark) break;
  }
  return record;
}
}  // namespace

Step MainProgram::AskToBeAdded() {
  rt_.cls();
  rt_.printAt(8, 18, "DO YOU WANT TO BE ADDED TO THE FILE AT THIS TIME?");
  rt_.printAt(12, 15, "(Y = Yes I want to be added, or N = No I want to quit.)");
  rt_.flushKeyboard();
  if (askYesNo(rt_, {18, 20, kIncorrectEntry, 3500, 27})) return {&MainProgram::EnterIdNumber};
  traineeFile_.close();
  rt_.end();
}

Step MainProgram::EnterIdNumber() {
  if (idNumbersInUse_ == "N") {
    idEntry_ = std::string(" ");
    return {&MainProgram::ChooseJobClass};
  }
  rt_.printAt(14, 16, "What is your employee identification number?");
  rt_.printAt(16, 16, "Please press enter key after typing information.");
  rt_.printAt(19, 16, "      ---------");
  rt_.flushKeyboard();
  for (;;) {
    rt_.locate(18, 16);
    std::string id = rt_.lineInput("No. ", true);
    if (id.size() <= kMaxIdLength) {
      idEntry_ = std::move(id);
      return {&MainProgram::ChooseJobClass};
    }
    rt_.beep();
    rt_.printAt(20, 9, "YOUR ID NUMBER IS TOO LONG.  ONLY 9 CHARACTERS IS PERMITTED.");
    rt_.pause(1580);
    rt_.printAt(20, 9, rt::spaces(61));
  }
}

Step MainProgram::ChooseJobClass() {
  const std::string dashes30(30, '-');
  for (;;) {
    rt_.cls();
    DrawScreenFrame(rt_);
    rt_.printAt(4, 25, "SELECT YOUR JOB CLASSIFICATION");
    rt_.printAt(5, 25, dashes30);
    rt_.printAt(7, 30, "1.  Management");
    rt_.printAt(9, 30, "2.  Chemical Worker");
    rt_.printAt(11, 30, "3.  Clerical");
    rt_.printAt(12, 25, dashes30);
    rt_.printAt(14, 15, "Please enter your job classification (1, 2, or 3).");
    rt_.flushKeyboard();
    const char letter = kJobClassLetters[waitForChoice(rt_, "123", {20, 20, kIncorrectEntry, 1450, 28})];
    const JobClassScreen& screen = jobClassScreen(letter);
    rt_.cls();
    DrawScreenFrame(rt_);
    for (const TextAt& line : screen.lines) rt_.printAt(line.row, line.col, line.text);
    rt_.flushKeyboard();
    if (askYesNo(rt_, {22, 23, kIncorrectEntry, screen.wrongKeyPause, 27})) {
      cb_.jobClass = std::string(1, letter);
      return InitTraineeRecord(letter);
    }
  }
}

// True when a slot marked empty was found, with the file open; false after
// the no-empty-files message, with the file closed. The slot is taken only
// at the write (InitTraineeRecord), under the file's lock.
bool MainProgram::FindEmptySlot() {
  rt_.cls();
  rt_.printAt(8, 18, "PLEASE WAIT WHILE LOOKING FOR AN EMPTY RECORD.");
  rt_.pause(9232);
  traineeFile_ = OpenTraineeFile(rt_);
  const long record = rt_.guard([&] { return firstEmptySlot(traineeFile_); });
  record_ = record;
  cb_.recordNumber = static_cast<float>(record);
  if (record <= traineeFile_.wholeRecords()) return true;
  ShowNoEmptySlot();
  return false;
}

void MainProgram::ShowNoEmptySlot() {
  rt_.beep();
  rt_.printAt(8, 7, "THERE ARE NO EMPTY FILES AVAILABLE.  PLEASE NOTIFY YOUR SUPERVISOR.");
  rt_.beep();
  rt_.pause(29542);
  traineeFile_.close();
}

Step MainProgram::InitTraineeRecord(char jobClass) {
  // Putting the trainee on file is one step: F1 or F2 pressed meanwhile
  // takes effect once the record is written (or no slot was found).
  enum class Outcome { NoSlot, Written, OnFile };
  Outcome outcome = Outcome::NoSlot;
  rt_.unbroken([&] {
    rt_.cls();
    if (!FindEmptySlot()) return;
    rt_.printAt(8, 10, "***  PLEASE WAIT WHILE INITIALIZING YOUR TRAINING FILE.  ***");
    rt_.pause(9200);
    // Another session may have enrolled the same name, or taken the slot,
    // since the search: under the lock the name is looked for again and the
    // slot is the first one still empty.
    long record = 0;
    outcome = rt_.underLock(traineeFile_, [&] {
      if (SearchTrainee(record)) return Outcome::OnFile;
      record = firstEmptySlot(traineeFile_);
      if (record > traineeFile_.wholeRecords()) return Outcome::NoSlot;
      traineeFile_.set(TraineeRecord::slotStatus, UsedSlotMark);
      traineeFile_.set(TraineeRecord::traineeName, cb_.traineeName);
      traineeFile_.set(TraineeRecord::idNumber, idEntry_);
      for (int lesson = 1; lesson <= 10; ++lesson)
        if (lessonNotRequired(jobClass, lesson)) traineeFile_.set(TraineeRecord::lessonGrades(lesson), NotRequiredMark);
      traineeFile_.write(record);
      return Outcome::Written;
    });
    record_ = record;
    cb_.recordNumber = static_cast<float>(record);
    if (outcome == Outcome::NoSlot) {
      ShowNoEmptySlot();
      return;
    }
    cb_.traineeId = traineeFile_.get(TraineeRecord::idNumber);
    if (outcome == Outcome::Written) traineeFile_.close();
  });
  if (outcome == Outcome::NoSlot) return {&MainProgram::CourseOptions};
  // Enrolled by another session meanwhile: he goes on as a trainee found
  // at the sign-in, with the record as that session wrote it.
  if (outcome == Outcome::OnFile) return ShowFoundTrainee();
  const JobClassScreen& screen = jobClassScreen(jobClass);
  rt_.printAt(8, screen.setupColumn, screen.setupMessage);
  rt_.waitCounts(43200);
  return {&MainProgram::CourseOptions};
}

}  // namespace valdor
