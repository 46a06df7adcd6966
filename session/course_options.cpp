// The course options menu, the hub of the session once the trainee is
// known, and quitting to the menu program.
#include "conventions.h"
#include "main_program.h"
#include "text.h"

namespace valdor {

// Shows the menu and returns the member function to run next instead of calling it, so screens do
// not nest. The choice also fixes the grading mode that later steps read from the common block.
Step MainProgram::CourseOptions() {
  rt_.cls();
  DrawScreenFrame(rt_);
  // Reset at each entry, so that a mode chosen on an earlier visit does not carry over.
  cb_.gradedMode = kNoTest;
  outlineDisplayFlag_ = std::string("N");
  rt_.printAt(4, 25, "***  COURSE OPTIONS  ***");
  rt_.printAt(5, 25, std::string(24, '-'));
  rt_.printAt(6, 10, "1.  Begin (or continue) the entire course for certification?");
  rt_.printAt(8, 10, "2.  Take a comprehensive Pretest and skip the lessons?");
  rt_.printAt(10, 10, "3.  Take a specific lesson for practice only?");
  rt_.printAt(12, 10, "4.  Quit this session and return to the main menu?");
  rt_.printAt(13, 8, std::string(63, '-'));
  rt_.printAt(14, 9, "NOTE:  Each Lesson takes approximately 45 minutes to complete.");
  rt_.printAt(16, 12, "Please enter the number of your choice to continue.");
  rt_.printAt(18, 8, "Press `F1' to display the Course Outline or `F2' to print it out.");
  rt_.printAt(19, 31, std::string(11, '-'));
  rt_.printAt(20, 33, "CHOICE?");
  // Drops keys typed before the menu was complete, which could otherwise be taken as a choice.
  rt_.flushKeyboard();
  // The result is the position of the key in "1234" counted from 0, so key 1 arrives as case 0.
  switch (waitForChoice(rt_, "1234", {23, 22, "INCORRECT INPUT, TRY AGAIN", 4343, 28})) {
    case 0:
      cb_.gradedMode = kGraded;
      return {&MainProgram::ContinueCourse};
    case 1:
      cb_.gradedMode = kGraded;
      return {&MainProgram::StartFinalTest};
    case 2:
      cb_.gradedMode = kPractice;
      return {&MainProgram::ChoosePracticeLesson};
    // Key 4 ends here, together with any result other than 0 to 2.
    default:
      return {&MainProgram::QuitSession};
  }
}

// Shows the closing message for a while, then clears the screen and leaves through `startProgram`,
// with no next step given back.
Step MainProgram::QuitSession() {
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(8, 12, "PLEASE PUT ANY MATERIALS USED DURING THIS SESSION");
  rt_.printAt(10, 12, "        SAFELY AWAY FOR THE NEXT TIME.");
  rt_.pause(9450);
  rt_.waitCounts(13597);
  rt_.cls();
  rt_.startProgram("VLD");
}

}  // namespace valdor
