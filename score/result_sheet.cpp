/*
 * Offers a printout of the session's result and prints it as one page. The offer screen calls the
 * printing after a yes. The sheet draws on what the test left behind: the correct count, the
 * course subject and the score percent in the common block. The advice text depends on the mode,
 * the kind of test and the pass mark.
 */
#include <cstdio>

#include "conventions.h"
#include "number_item.h"
#include "printer_codes.h"
#include "records.h"
#include "score_program.h"
#include "text.h"

namespace valdor::score {

namespace {
constexpr double kNoticePause = 3300;
constexpr int kYearTextEarliest = 1993;

// The ESC/P colour selections that mark the sheet's labels and values,
// sent to every printer type.
const std::string kColour0 = std::string("\x1br") + '\0';  // black
const std::string kColour1 = "\x1br\x01";                  // magenta
const std::string kColour2 = "\x1br\x02";                  // cyan
const std::string kRule(72, '-');

// The score in the form "###.# percent.".
std::string percentField(float percent) {
  char buf[32];
  // Width 5 pads on the left, so 80 gives " 80.0 percent." and 100 gives "100.0 percent.".
  std::snprintf(buf, sizeof buf, "%5.1f percent.", static_cast<double>(percent));
  return buf;
}

// Up to three lines of advice; a null pointer marks the end of a shorter text.
struct Advice {
  const char* lines[3];
};

// The mode is tested first, so an ungraded session gets the practice texts whatever the test was.
// Among graded ones, the final test speaks of certification and a lesson quiz of the next lesson.
Advice adviceFor(bool graded, bool finalTest, bool passed) {
  if (!graded) {
    if (passed)
      return {{"This a very good score.", "You may try another practice lesson or continue with the course",
               "for grading."}};
    return {{"You may want to redo this lesson.",
             "You should try to achieve a grade of at least 80 for each lesson.", nullptr}};
  }
  if (finalTest) {
    if (passed) return {{"This a very good score.", "You are eligible to be certified.", nullptr}};
    return {{"You will have to redo this lesson.",
             "You must have a score of at least 80 before you are eligible to", "be certified."}};
  }
  if (passed) return {{"This a very good score.", "You may continue on to the next lesson.", nullptr}};
  return {{"You will have to redo this lesson.",
           "You must have a score of at least 80 before you may continue to the", "next lesson."}};
}
}  // namespace

void ScoreProgram::OfferResultSheet() {
  rt_.cls();
  DrawScreenFrame(rt_);
  rt_.printAt(5, 7, "***   DO YOU WISH TO RECEIVE A PRINTOUT FROM THIS SESSION?   ***");
  rt_.printAt(8, 8, "(Y = Yes I want a printout . . . . N = No I do not want a printout)");
  // On a no the function returns at once and nothing is sent to the printer.
  if (!askYesNo(rt_, {16, 20, kIncorrectEntry, kNoticePause, 26})) return;
  rt_.printAt(5, 5, "***   PLEASE WAIT WHILE PRINTING THE RESULTS FROM THIS SESSION.   ***");
  rt_.refresh();  // in sight while the printer takes the page
  PrintResultSheet();
}

// Sends the page from top to bottom, line by line. The start codes must go out before the first
// line and the form feed after the last, just before the printout is ended.
void ScoreProgram::PrintResultSheet() {
  // Read from the runtime at printing time, while the results screen shows the date held in the
  // common block.
  const std::string date = rt_.date();
  const std::string year = yearText(date, kYearTextEarliest);
  sendPrinterStart(rt_, cb_.printerType, cb_.printerStartCodes);

  // Columns count from 1, so column 3 puts two blanks before the text. Colour codes inside the
  // text come after these blanks and do not shift the start.
  auto line = [&](int column, const std::string& text) { rt_.lprint(rt::spaces(column - 1) + text); };
  auto empty = [&](int count) {
    for (int i = 0; i < count; ++i) rt_.lprint("");
  };
  line(58, "     DATE: ");
  empty(1);
  line(58, "     " + kColour1 + date);
  empty(3);
  line(32, kColour2 + "     VALDOR");
  empty(1);
  line(31, "TEST RESULTS INFORMATION");
  empty(1);
  line(33, "FOR " + cb_.traineeName);
  line(3, kColour0 + kRule);
  empty(2);
  line(3, kColour0 + " SUBJECT:");
  line(3, kColour0 + "----------");
  empty(1);
  line(5, kColour0 + "The subject matter for this test involved -");
  empty(1);
  line(7, kColour0 + courseSubject_);
  empty(3);
  line(3, kColour0 + "SCORE:");
  line(3, kColour0 + "------");
  empty(1);
  // The number brings its own blanks on both sides, which is why the words around it have none: 8
  // right prints as "You had 8 right out of a possible 10 questions."
  line(5, kColour0 + "You had" + kColour1 + numberItem(correctCount_) + kColour0 + "right out of a possible" +
              kColour1 + numberItem(questionsAsked()) + kColour0 + "questions.");
  line(5, kColour0 + "Thus, your total score was" + kColour1 + percentField(cb_.scorePercent));
  empty(3);
  line(3, kColour0 + "ADVICE:");
  line(3, kColour0 + "-------");
  empty(1);
  const Advice advice = adviceFor(cb_.gradedMode == kGraded, isFinalTest(), scorePasses(cb_.scorePercent));
  // Stops at the null that ends a short advice. The colour is selected with the first line alone
  // and stays in force for the lines that follow.
  for (int i = 0; i < 3 && advice.lines[i]; ++i) line(5, (i == 0 ? kColour0 : "") + advice.lines[i]);
  empty(9);
  line(3, kColour0 + kRule);
  line(11, makerNotice(year));
  empty(5);
  line(3, kColour0 + "                                Page 1 of 1");
  // The form feed ends the page.
  rt_.lprint("\f");
  rt_.endPrintout();
}

}  // namespace valdor::score
