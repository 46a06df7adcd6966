// F2: the course outline on the printer, for the trainee's job class
// letter, after a check when the trainee said that no printer is connected.
#include <string>

#include "conventions.h"
#include "course_outline.h"
#include "lesson_titles.h"
#include "main_program.h"
#include "printer_codes.h"
#include "text.h"

namespace valdor {

namespace {

// Asks whether a printer is connected after all; true for "Y".
bool confirmPrinter(rt::Runtime& rt) {
  rt.cls();
  rt.printAt(10, 4, "DO YOU HAVE A PRINTER CONNECTED?  YOU INDICATED EARLIER THAT YOU DIDN'T.");
  for (;;) {
    rt.locate(13, 25);
    // Case is the one thing forgiven: an empty line, a leading blank or a longer word such as
    // "YES" matches neither test below and goes round the loop again after the beep.
    const std::string answer = rt.lineInput("ENTER CHOICE (Y or N): ", true);
    if (answer == "Y" || answer == "y") return true;
    if (answer == "N" || answer == "n") return false;
    rt.beep();
    rt.printAt(18, 25, kIncorrectEntry);
    rt.pause(3232);
    rt.printAt(18, 25, rt::spaces(28));
    // The rejected entry goes before the question is asked again.
    rt.printAt(13, 25, rt::spaces(55), false);
  }
}

// Tests for M and W alone, so an empty or unknown text is headed as clerical, the same as C.
std::string classLine(const std::string& jobClass) {
  if (jobClass == "M") return "                            M A N A G E M E N T";
  if (jobClass == "W") return "                       C H E M I C A L   W O R K E R";
  return "                       C L E R I C A L   W O R K E R";
}

std::string lessonLine(int n, const std::string& jobClass) {
  // A lesson the class skips keeps its number and its place, so the plan has ten entries for every
  // class; for M, lesson 4 prints as "LESSON 4:  IS NOT REQUIRED".
  if (outlineLessonNotRequired(jobClass, n)) return "LESSON " + std::to_string(n) + ":  IS NOT REQUIRED";
  return std::string(kLessonTitles[n - 1]);
}

}  // namespace

Step MainProgram::PrintCourseOutline() {
  // Asked before anything is sent to the printer, so that "N" goes back to the options with
  // nothing printed.
  if (cb_.noPrinterFlag == "OK" && !confirmPrinter(rt_)) return {&MainProgram::CourseOptions};

  const std::string year = yearText(rt_.date(), 1994);
  sendPrinterStart(rt_, cb_.printerType, cb_.printerStartCodes, kMainPrinterStart);
  rt_.lprint(rt::spaces(65) + "Date:");
  rt_.lprint(rt::spaces(65) + cb_.sessionDate);
  rt_.lprint("");
  rt_.lprint("                     VALDOR  TRAINING  PROGRAM");
  rt_.lprint("");
  rt_.lprint(classLine(cb_.jobClass));
  rt_.lprint("");
  rt_.lprint("                   C O U R S E    L E S S O N    P L A N");
  rt_.lprint("                   -------------------------------------");
  printReportHeading(rt_, cb_.printerType, cb_.emphasisOnCodes, cb_.emphasisOffCodes, kMakerLine,
                     kMainHeadingIndent);
  for (int i = 0; i < 3; ++i) rt_.lprint("");
  // Each lesson takes three printed lines, its text and two blank ones, so the ten take 30. A
  // change here moves the notice and the page number further down the sheet.
  for (int n = 1; n <= 10; ++n) {
    rt_.ltab(10);
    rt_.lprint(lessonLine(n, cb_.jobClass));
    rt_.lprint("");
    rt_.lprint("");
  }
  rt_.lprint(" " + std::string(76, '-'));
  rt_.ltab(10);
  rt_.lprint(makerNotice(year));
  for (int i = 0; i < 5; ++i) rt_.lprint("");
  rt_.ltab(35);
  rt_.lprint("Page 1 of 1");
  // The form feed ejects the sheet, so it has to follow the last printed text and come before the
  // printout is ended.
  rt_.lprint("\x0C");
  rt_.endPrintout();
  return {&MainProgram::CourseOptions};
}

}  // namespace valdor
