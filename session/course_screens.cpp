// The screens that open the course: the introduction, the course
// objective, the course lesson plan and the notice of professional intent.
// The lesson plan is also the course outline that F1 calls up at any time,
// drawn for the trainee's job class letter.
#include <string>

#include "conventions.h"
#include "course_outline.h"
#include "main_program.h"
#include "text.h"

namespace valdor {

namespace {

// Eight lines, drawn on rows 7 to 14. The rule stands on row 15, so a ninth line would be
// overwritten by it unless ShowIntroduction moves the rows below.
constexpr std::string_view kIntroduction[] = {
    "This course has ten lessons of about 45 minutes each.  Every",
    "lesson opens with an objective screen and then teaches its",
    "subject on tutorial screens that you may review as needed.",
    "A quiz of review questions follows each lesson.  You must score",
    "at least 80 percent on it before the next lesson is offered.",
    "You may quit at any time and come back later: the course will",
    "take you back to the point where you left off.",
    "Read every screen with care and work at your own pace.",
};

// Drawn on every other row from 7, so the five lines take rows 7, 9, 11, 13 and 15; a sixth would
// fall on row 17, where the rule goes.
constexpr std::string_view kObjective[] = {
    "This course gives employees the essential information on",
    "chemical safety that OSHA's Hazard Communication Standard",
    "requires.  Taken in full, the course leads to a",
    "certificate of competence.  A single area can also be",
    "studied on its own, for immediate use on the job.",
};

// Eight lines on rows 9 to 16, with the rule on row 18.
constexpr std::string_view kNotice[] = {
    "This program was made to satisfy the State and Federal",
    "regulations on Hazard Communication.  Your employer bought",
    "it to meet those regulations and to give you the training",
    "that they require.",
    "Please take each lesson seriously and work through it with",
    "diligence.  Your employer's well-being and your own are at",
    "stake: what you learn here protects you and the people you",
    "work with.",
};

// The plan's own wording of the titles, which the printout and the
// practice list word otherwise (lesson_titles.h).
constexpr std::string_view kPlan[] = {
    "LESSON 1:  HISTORICAL PERSPECTIVES AND BASIC REQUIREMENTS",
    "LESSON 2:  AN OVERVIEW OF BASIC CHEMISTRY",
    "LESSON 3:  CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS",
    "LESSON 4:  INCOMPATIBLE CHEMICALS",
    "LESSON 5:  MOVING AND STORAGE",
    "LESSON 6:  MIXING AND HANDLING",
    "LESSON 7:  LABELING AND HAZARD CLASSIFICATIONS",
    "LESSON 8:  MATERIAL SAFETY DATA SHEETS",
    "LESSON 9:  SAFETY CLOTHING AND EQUIPMENT",
    "LESSON 10: EMERGENCY PROCEDURES",
};

// Empties the type-ahead, then waits for the space bar.
void flushAndWaitForSpace(rt::Runtime& rt) {
  // A space typed while the screen was still being drawn would otherwise answer the prompt at
  // once, and the trainee would never get to read the screen.
  rt.flushKeyboard();
  rt.waitSpace();
}

}  // namespace

// First of four screens that follow one another through the step each returns: introduction,
// objective, lesson plan, notice. The last one leads to the entry of the trainee's name.
Step MainProgram::ShowIntroduction() {
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(4, 25, "I N T R O D U C T I O N");
  rt_.printAt(5, 25, std::string(23, '-'));
  int row = 7;
  for (auto line : kIntroduction) rt_.printAt(row++, 10, line);
  rt_.printAt(15, 10, std::string(61, '-'));
  rt_.printAt(17, 30, " LET'S  BEGIN!!!");
  rt_.printAt(19, 25, "PRESS THE SPACE BAR TO BEGIN.");
  flushAndWaitForSpace(rt_);
  return {&MainProgram::ShowCourseObjective};
}

Step MainProgram::ShowCourseObjective() {
  rt_.cls();
  DrawScreenFrame(rt_);
  constexpr std::string_view kHeading = "V A L D O R   C O U R S E   O B J E C T I V E";
  rt_.printAt(4, 12, kHeading);
  // The underline takes its length from the heading, so the two stay equal when the wording
  // changes.
  rt_.printAt(5, 12, std::string(kHeading.size(), '-'));
  int row = 7;
  for (auto line : kObjective) {
    rt_.printAt(row, 12, line);
    row += 2;
  }
  rt_.printAt(17, 11, std::string(60, '-'));
  rt_.printAt(19, 16, " PRESS THE SPACE BAR FOR FURTHER INSTRUCTIONS.");
  flushAndWaitForSpace(rt_);
  // The plan is shown before the trainee has given a name, so his own class is not known yet. The
  // letter must be set before ShowLessonPlan runs, since the plan is drawn from it; ChooseJobClass
  // puts the chosen letter in its place for a new trainee.
  cb_.jobClass = "W";
  return {&MainProgram::ShowLessonPlan};
}

// Serves two callers: the opening of the course, after the objective, and F1 through
// DisplayCourseOutline. The drawing is the same for both; outlineDisplayFlag_ decides the prompt
// and the step that follows.
Step MainProgram::ShowLessonPlan() {
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(5, 21, "C O U R S E  L E S S O N  P L A N");
  rt_.printAt(6, 21, std::string(33, '-'));
  int row = 8;
  // Ten lessons from row 8 end on row 17, just above the rule on row 18. Skipped lessons keep
  // their row, so the count does not depend on the class.
  for (int n = 1; n <= 10; ++n) {
    const std::string text = outlineLessonNotRequired(cb_.jobClass, n)
                                 ? "LESSON " + std::to_string(n) + ":  IS NOT REQUIRED"
                                 : std::string(kPlan[n - 1]);
    rt_.printAt(row++, 12, text);
  }
  rt_.printAt(18, 12, std::string(55, '-'));
  rt_.flushKeyboard();
  // Read once, so that the prompt and the step returned after the wait agree: "Y" promises the
  // menu and leads to CourseOptions, anything else goes on to the notice.
  const bool outline = outlineDisplayFlag_ == "Y";
  if (outline)
    rt_.printAt(19, 18, "PRESS THE SPACE BAR TO RETURN TO THE MENU.");
  else
    rt_.printAt(19, 16, "PRESS THE SPACE BAR FOR FURTHER INSTRUCTIONS.");
  rt_.waitSpace();
  if (outline) return {&MainProgram::CourseOptions};
  return {&MainProgram::ShowProfessionalIntent};
}

Step MainProgram::ShowProfessionalIntent() {
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(6, 19, "***    NOTICE OF PROFESSIONAL INTENT    ***");
  rt_.printAt(7, 19, std::string(43, '-'));
  int row = 9;
  for (auto line : kNotice) rt_.printAt(row++, 10, line);
  rt_.printAt(18, 10, std::string(61, '-'));
  rt_.printAt(20, 20, "**  PRESS THE SPACE BAR TO CONTINUE  **");
  flushAndWaitForSpace(rt_);
  return {&MainProgram::EnterTraineeName};
}

// F1: whatever step was running has been abandoned (its file closed) by
// the loop that caught the key.
Step MainProgram::DisplayCourseOutline() {
  // Must be set before the plan runs, as the plan looks at nothing else to tell an F1 call from
  // the opening of the course. ShowLessonPlan leaves the flag as it is.
  outlineDisplayFlag_ = "Y";
  return {&MainProgram::ShowLessonPlan};
}

}  // namespace valdor
