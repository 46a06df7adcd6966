// The sign-in: the name entry, the search of the trainee file, the screens
// of a trainee who was found, the full-file screen and the spelling check.
#include "conventions.h"
#include "main_program.h"
#include "records.h"
#include "text.h"

namespace valdor {

namespace {
constexpr auto kMaxNameLength = static_cast<std::size_t>(TraineeRecord::traineeName.width);
const std::string kDashes78(78, '-');
constexpr std::string_view kFoundHeading = "----------- YOUR FILE WAS FOUND --------------------------";

// The lesson lines of the grade listing, each 65 characters up to the field.
// ADMIN's grade lines (admin/grade_lines.cpp) are the same but for one
// word: this listing writes lesson 6 "Mixing and Handling", ADMIN "Mixing
// And Handling". Each program keeps its own wording, so the two tables stay
// apart.
constexpr std::string_view kLessonLines[10] = {
    "   LESSON 1.  Historical Perspectives/Basic Requirements  GRADE: ",
    "   LESSON 2.  An Overview Of Basic Chemistry              GRADE: ",
    "   LESSON 3.  Chemical Types, Hazards, And Precautions    GRADE: ",
    "   LESSON 4.  Incompatible Chemicals                      GRADE: ",
    "   LESSON 5.  Moving And Storage                          GRADE: ",
    "   LESSON 6.  Mixing and Handling                         GRADE: ",
    "   LESSON 7.  Labeling And Hazard Classifications         GRADE: ",
    "   LESSON 8.  Material Safety Data Sheets                 GRADE: ",
    "   LESSON 9.  Safety Clothing And Equipment               GRADE: ",
    "   LESSON 10. Emergency Procedures                        GRADE: ",
};
}  // namespace

Step MainProgram::EnterTraineeName() {
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(6, 16, "What is your full name, including middle initial?");
  rt_.printAt(8, 16, "Please press Enter key after typing information.");
  rt_.printAt(11, 16, "      " + std::string(33, '-'));
  rt_.printAt(12, 16, rt::spaces(11));
  rt_.flushKeyboard();
  for (;;) {
    rt_.locate(10, 16);
    std::string name = rt_.lineInput("Name", true);
    if (name.size() > kMaxNameLength) {
      rt_.beep();
      rt_.printAt(20, 8, "YOUR NAME AS ENTERED IS TOO LONG.  ONLY 35 LETTERS ARE ALLOWED.");
      rt_.pause(1580);
      rt_.printAt(20, 8, rt::spaces(63));
      rt_.printAt(10, 16, rt::spaces(49));
      continue;
    }
    // An empty line names nobody: ask again.
    if (name.empty()) continue;
    cb_.traineeName = std::move(name);
    break;
  }
  const Step next = FindTrainee();
  if (next.fn) return next;
  return notFoundFlag_ == "Y" ? Step{&MainProgram::AskToBeAdded} : Step{&MainProgram::CourseOptions};
}

// Returns the next screen when the sign-in leaves early (the full-file
// screen, the spelling refused); an empty step when it comes back with the
// not-found flag set.
Step MainProgram::FindTrainee() {
  rt_.cls();
  rt_.printAt(10, 18, "PLEASE WAIT WHILE SEARCHING FOR RECORDS.");
  rt_.pause(21232);
  traineeFile_ = OpenTraineeFile(rt_);
  double usedSlots = 0;
  long record = 1;
  const bool found = rt_.guard([&] { return SearchTrainee(record, &usedSlots); });
  cb_.recordNumber = static_cast<float>(record);
  cb_.traineeId = traineeFile_.get(TraineeRecord::idNumber);
  if (found) return ShowFoundTrainee();

  rt_.printAt(10, 18, "  YOU ARE CURRENTLY NOT ON FILE.                     ");
  rt_.pause(3242);
  if (!CheckFreeSlots(usedSlots, slotCount(traineeFile_))) return {&MainProgram::CourseOptions};
  if (!ConfirmNameSpelling()) return {&MainProgram::EnterTraineeName};
  notFoundFlag_ = std::string("Y");
  traineeFile_.close();
  return {};
}

Step MainProgram::ShowFoundTrainee() {
  rt_.cls();
  cb_.jobClass = DeriveJobClass(traineeFile_);
  bool listing = true;
  if (gradePasses(traineeFile_.get(TraineeRecord::finalGrade))) {
    rt_.print(kFoundHeading);
    rt_.print("");
    rt_.print("   " + cb_.traineeName);
    rt_.print("");
    rt_.print("     Records indicate that you've passed the final test with a");
    rt_.print("     grade of " + traineeFile_.get(TraineeRecord::finalGrade) + " %");
    rt_.print(kDashes78);
    rt_.print("      DO YOU WANT TO DISPLAY YOUR GRADES FROM EARLIER LESSONS?  (Y or N)");
    listing = askYesNo(rt_, {16, 20, kIncorrectEntry, 3300, 27});
    if (listing) {
      rt_.cls();
      rt_.print("-- LESSON GRADES CURRENTLY IN DATABASE FOR " + rt::upper(cb_.traineeName) + " --");
    }
  } else {
    rt_.print(kFoundHeading);
  }
  if (listing) {
    ShowGradeListing();
    rt_.flushKeyboard();
    rt_.waitSpace();
  }
  traineeFile_.close();
  notFoundFlag_ = std::string("N");
  return {&MainProgram::CourseOptions};
}

// The lines under the heading, from the cursor down.
void MainProgram::ShowGradeListing() {
  for (int lesson = 1; lesson <= 10; ++lesson) {
    rt_.print("");
    rt_.print(lessonGradeLine(kLessonLines[lesson - 1], traineeFile_, lesson));
  }
  rt_.print(kDashes78);
  rt_.print("                      PRESS THE SPACE BAR TO CONTINUE");
}

// True when a slot is left; false after the full-file screen (the trainee
// goes to the course options without a record).
bool MainProgram::CheckFreeSlots(double usedSlots, double slotCount) {
  if (usedSlots < slotCount) return true;
  rt_.printAt(12, 10, "IN ADDITION, THERE ARE NO EMPTY FILE RECORDS WHERE YOU CAN BE STORED.");
  rt_.beep();
  rt_.printAt(14, 2, "INFORM YOUR SUPERVISOR THAT THE PROGRAM MUST BE CONFIGURED FOR MORE STUDENTS.");
  // The prompt is written again, and the type-ahead emptied, before every key.
  auto prompt = [this] {
    rt_.printAt(19, 20, "PRESS THE SPACE BAR TO CONTINUE.");
    rt_.flushKeyboard();
  };
  prompt();
  waitForChoice(rt_, " ", {22, 22, kIncorrectEntry, 3500, 27}, prompt);
  traineeFile_.close();
  return false;
}

// True when the trainee confirms his name as typed; false on "N" (the file
// is closed and the name is asked again).
bool MainProgram::ConfirmNameSpelling() {
  rt_.cls();
  rt_.printAt(4, 10, "This is how you just entered your name:");
  rt_.printAt(7, 20, cb_.traineeName);
  rt_.waitCounts(12500);
  rt_.printAt(10, 7, "Double check your spelling since you could have made a typo error.");
  rt_.waitCounts(12700);
  rt_.printAt(14, 12, "IS IT SPELLED CORRECTLY?  Y = Yes  N = No");
  rt_.flushKeyboard();
  if (askYesNo(rt_, {18, 20, kIncorrectEntry, 1245, 27})) return true;
  traineeFile_.close();
  return false;
}

}  // namespace valdor
