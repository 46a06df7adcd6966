// The start screens of a fresh start: the prompts box, the date
// confirmation and entry, the operational notes with the printer question,
// the entries box and the title screen.
#include <string>

#include "conventions.h"
#include "main_program.h"
#include "text.h"

namespace valdor {

namespace {

// "Sorts before A": compares lower than the one-character text "A".
bool beforeA(const std::string& s) { return rt::compare(s, "A") < 0; }

// Either mark is accepted in each place, so a mixed date such as 01-15/90 passes too.
bool isSeparator(const std::string& s) { return s == "/" || s == "-"; }

// The five checks of a typed date, in their order.
bool datePassesChecks(const std::string& d) {
  // A check of shape, not of range: 13/45/90 passes and is left for trySetDate to judge. Month and
  // day need two digits, since 1/5/90 has no separator in positions 3 and 6. The year is taken
  // from the end, so 01/15/1990 passes as well.
  return beforeA(rt::right(d, 2)) && isSeparator(rt::mid(d, 6, 1)) && beforeA(rt::mid(d, 4, 1)) &&
         isSeparator(rt::mid(d, 3, 1)) && beforeA(rt::left(d, 2));
}

// Sets the session date; false when the run time refuses the date. The
// refusal is an answer here, not a failure for the error screen.
bool trySetDate(rt::Runtime& rt, const std::string& d) {
  // The handler ignores the error number, so whatever error setDate raises ends as false and
  // EnterDate asks again.
  return rt.attempt([](int) { return rt::ErrorAction::GiveUp; }, [&] { rt.setDate(d); });
}

constexpr std::string_view kTitlePrompt = "                             PRESS SPACE BAR TO CONTINUE.";

// Two rounds of the prompt at row 23, column 3 and blanks over it.
void BlinkContinuePrompt(rt::Runtime& rt, bool colour, int blanks) {
  // Each round ends on the blanks, so the row is empty on return and the caller must write the
  // prompt again if it is to stay. `blanks` must be at least the prompt's length, or its tail
  // would remain. In colour, 6 is left in force, as the title screen expects.
  for (int round = 0; round < 2; ++round) {
    if (colour) rt.color(7);
    rt.printAt(23, 3, kTitlePrompt);
    if (colour) rt.color(6);
    rt.pause(250);
    rt.printAt(23, 3, rt::spaces(blanks));
  }
}

// The operational notes in the box on the right, until the space bar.
void ShowNotesBox(rt::Runtime& rt) {
  static constexpr std::string_view kNotes[] = {
      " ____________________________________",
      "|                                    |",
      "|         OPERATIONAL  NOTES         |",
      "|------------------------------------|",
      "| 1.  Press the `Caps Lock' key to   |",
      "|     enter using capital letters.   |",
      "| 2.  Do not use commas (,).         |",
      "| 3.  Be sure to select the correct  |",
      "|     printer response.              |",
      "| 4.  If the program stops, go to    |",
      "|     the DOS prompt and enter `VLD' |",
      "|     to try again.  If problems per-|",
      "|     sist, contact your Supervisor. |",
      "|____________________________________|",
      " ***  PRESS SPACE BAR TO CONTINUE  ***",
  };
  // The 15 lines fill rows 1 to 15, which puts the space bar prompt on row 15.
  int row = 1;
  for (auto line : kNotes) rt.printAt(row++, 41, line);
  rt.waitSpace();
  // Row 15 is also where ShowEntriesBox starts its box later, so the prompt is wiped once it has
  // been answered.
  rt.printAt(15, 41, rt::spaces(38));
  rt.printAt(16, 41, rt::spaces(35));
}

// The remark on the set-up and the printer question on the left; true
// when the trainee says a printer is connected.
bool AskForPrinter(rt::Runtime& rt) {
  static constexpr std::string_view kRemark[] = {
      " ____________________________________ ",
      "|                                    |",
      "     The program has already been",
      "     configured for the type of ",
      "     monitor and printer that is ",
      "     connected to the computer.",
      "     If you have any difficulty",
      "     just notify your supervisor.",
  };
  // The eight lines take rows 9 to 16; the question follows on rows 17 to 19, so a longer remark
  // would be overwritten.
  int row = 9;
  for (auto line : kRemark) rt.printAt(row++, 1, line);
  rt.printAt(17, 2, "  - - - - - - - - - - - - - - - - -");
  rt.printAt(18, 1, "     Is a printer connected and ");
  static constexpr std::string_view kQuestion = "     operational?  (Y=Yes N=No)";
  rt.printAt(19, 1, kQuestion);
  const Notice wrongKey{20, 45, kIncorrectEntry, 1043, 27, true, "MAKE SURE CAPS LOCK IS DOWN", 28};
  // The result is the position of the key in "YN", so 0 means yes. The callback writes the
  // question line again.
  const bool connected = waitForChoice(rt, "YN", wrongKey, [&rt] { rt.printAt(19, 1, kQuestion); }) == 0;
  rt.print("");
  // Without a printer an empty line takes the place of the reminder, so that the bottom border
  // lands on the same row either way.
  rt.print(connected ? "      Make sure the printer is on!" : "");
  rt.print(" |___________________________________|");
  if (connected) rt.pause(1000);
  return connected;
}

// The box on the entries, on the right, for a while.
void ShowEntriesBox(rt::Runtime& rt) {
  static constexpr std::string_view kEntries[] = {
      " ____________________________________",
      "|                                    |",
      "|    Make all entries as directed    |",
      "|          by the computer.          |",
      "|    - - - - - - - - - - - - - - -   |",
      "|    It will provide final scores    |",
      "|    to individual lesson quizzes    |",
      "|     as well as the final test!     |",
      "|____________________________________|",
  };
  int row = 15;
  for (auto line : kEntries) rt.printAt(row++, 41, line);
  // No key is asked for: the box stays for a fixed wait, and then the title screen replaces it.
  rt.waitCounts(75371);
}

}  // namespace

// Clears the screen for the whole opening sequence. ConfirmDate, EnterDate and
// ShowOperationalNotes go on drawing on it without a cls, so each one has to blank the rows that
// its predecessor wrote.
Step MainProgram::ShowPromptsBox() {
  rt_.cls();
  rt_.printAt(1, 1, " ______________________________________");
  rt_.printAt(2, 1, "|" + rt::spaces(38) + "|");
  rt_.printAt(3, 1, "| Please follow the program prompts to |");
  rt_.printAt(4, 1, "|  conduct Valdor training!!!" + rt::spaces(10) + "|");
  rt_.printAt(5, 1, "|______________________________________|");
  rt_.printAt(7, 1, " ***  PRESS SPACE BAR TO CONTINUE  ***");
  rt_.waitSpace();
  rt_.printAt(7, 1, rt::spaces(40));
  return {&MainProgram::ConfirmDate};
}

Step MainProgram::ConfirmDate() {
  rt_.printAt(9, 1, "     Date:  " + rt_.date());
  rt_.printAt(11, 1, "  Is this the correct date?");
  rt_.printAt(12, 1, "     (Y = Yes  N = No)");
  rt_.flushKeyboard();
  if (askYesNo(rt_, {20, 45, kIncorrectEntry, 2357, 26})) return {&MainProgram::ShowOperationalNotes};
  // EnterDate reuses these rows, and its shorter or later lines would otherwise mix with the old
  // question.
  rt_.printAt(9, 1, rt::spaces(27));
  rt_.printAt(11, 1, rt::spaces(27));
  rt_.printAt(12, 1, rt::spaces(25));
  return {&MainProgram::EnterDate};
}

Step MainProgram::EnterDate() {
  rt_.printAt(9, 1, "     WHAT IS THE CURRENT DATE?");
  for (;;) {
    rt_.printAt(11, 1, "     Please enter mo/da/yr. ");
    rt_.locate(12, 1);
    const std::string d = rt_.lineInput("     Date:        ", false);
    // The shape checks run first, so setDate never sees a text that fails them. This is the one
    // way out of the loop; an empty entry fails the separator checks and is asked again.
    if (datePassesChecks(d) && trySetDate(rt_, d)) return {&MainProgram::ShowOperationalNotes};
    rt_.beep();
    rt_.printAt(14, 5, kIncorrectEntry);
    rt_.pause(1250);
    rt_.printAt(12, 1, rt::spaces(29));
    rt_.pause(1250);
    rt_.printAt(14, 5, rt::spaces(29));
    // The sample date stands in for the mo/da/yr pattern during the pause; the top of the loop
    // then writes the pattern back over it.
    rt_.printAt(11, 1, "     Please enter 01/01/01. ");
    rt_.pause(1950);
    rt_.printAt(12, 1, rt::spaces(29));
    rt_.printAt(14, 10, rt::spaces(28));
  }
}

Step MainProgram::ShowOperationalNotes() {
  // The date is read only now because both ways in, the confirmed date and the newly entered one,
  // meet here; an earlier copy would miss a correction made in EnterDate.
  cb_.sessionDate = rt_.date();
  rt_.printAt(9, 1, rt::spaces(33));
  rt_.printAt(10, 1, rt::spaces(40));
  rt_.printAt(11, 1, rt::spaces(39));
  rt_.printAt(12, 1, rt::spaces(39));
  rt_.printAt(14, 10, rt::spaces(38));
  rt_.printAt(8, 15, rt_.date());
  ShowNotesBox(rt_);
  // "OK" here records that there is no printer. When there is one, the flag is left as it was, not
  // cleared.
  if (!AskForPrinter(rt_)) cb_.noPrinterFlag = "OK";
  ShowEntriesBox(rt_);
  return {&MainProgram::ShowTitleScreen};
}

Step MainProgram::ShowTitleScreen() {
  // Relies on the flag that LoadSetup reads from the set-up file. A value other than "GOOD" gives
  // the plain screen, on which no colour call is made.
  const bool colour = cb_.displayFlag == "GOOD";
  // A piece of text in a colour of its own; the colour then goes back to 6.
  auto put = [&](int row, int col, std::string_view text, int fg) {
    if (colour) rt_.color(fg);
    rt_.printAt(row, col, text);
    if (colour) rt_.color(6);
  };
  // The frame of stars is written without `put`, so it takes the colour 6 set here.
  if (colour) rt_.color(6, 1, 2);
  rt_.cls();

  const std::string stars(77, '*');
  // 77 stars from column 3 end at column 79, which is why the right-hand border of two stars
  // starts at column 78.
  for (int row : {1, 2}) rt_.printAt(row, 3, stars);
  for (int row = 3; row <= 20; ++row) {
    rt_.printAt(row, 3, "**");
    rt_.printAt(row, 78, "**");
  }
  for (int row : {21, 22}) rt_.printAt(row, 3, stars);

  const std::string side = "|" + rt::spaces(38) + "|";
  constexpr std::string_view kProduct = "` VALDOR '";
  put(3, 24, " ______________________________________", 4);
  put(4, 24, side, 4);
  // The product name has its own colour, so the row is written in pieces. The box is 40 wide from
  // column 24: the right bar falls on 63, and the 10-character name after 14 blanks starts at 24 +
  // 1 + 14 = 39.
  if (colour) {
    put(5, 24, "|", 4);
    put(5, 39, kProduct, 7);
    put(5, 63, "|", 4);
  } else {
    rt_.printAt(5, 24, "|" + rt::spaces(14) + std::string(kProduct) + rt::spaces(14) + "|");
  }
  put(6, 24, side, 4);
  put(7, 24, "|        AN EDUCATIONAL SOFTWARE       |", 4);
  put(8, 24, side, 4);
  put(9, 24, "|          PACKAGE TO PROVIDE          |", 4);
  put(10, 24, side, 4);
  put(11, 24, colour ? "|       CHEMICAL SAFETY TRAINING       |" : "|        CHEMICAL SAFETY TRAINING      |", 4);
  put(12, 24, "|______________________________________|", 4);

  put(14, 27, "Prepared by:", 7);
  put(14, 41, "AMBRELO", 3);
  put(15, 41, "Training software for", 3);
  put(16, 40, "hazard communication", 3);
  put(17, 40, "in the workplace", 3);
  put(19, 24, "Copyright (C) AMBRELO.  All rights reserved.", 0);
  put(20, 25, "Licensed for the training of employees.", 0);

  BlinkContinuePrompt(rt_, colour, colour ? 68 : 58);
  // The blinking ends on a blank row, so the prompt is written once more to stay during the wait.
  put(23, 3, kTitlePrompt, 7);
  rt_.waitSpace();
  ShowCompanyTitle();
  return {&MainProgram::ShowIntroduction};
}

}  // namespace valdor
