// The printout menu, the start and heading lines of every printout, and
// the individual report.
#include <string>

#include "admin_program.h"
#include "conventions.h"
#include "grade_lines.h"
#include "printer_codes.h"
#include "records.h"
#include "text.h"

namespace valdor {

// Loads the printer type from set-up record 1 and the control codes from record 2 into members,
// then offers the printouts. SendPrinterStart and PrintReportHeading read those members, so this
// menu has to run before them. The individual report and the report on all come back here when
// done, which loads the values afresh.
AdminStep AdminProgram::PrintoutMenu() {
  rt::RecordFile setup = OpenSetupFile(rt_);
  rt_.readRecord(setup, 1);
  printerType_ = setup.get(SetupRecord::printerType);
  setup.close();
  rt_.cls();
  setup = OpenSetupFile(rt_);
  rt_.readRecord(setup, 2);
  startCodes_ = setup.get(PrinterCodesRecord::printerStartCodes);
  emphasisOnCodes_ = setup.get(PrinterCodesRecord::emphasisOnCodes);
  emphasisOffCodes_ = setup.get(PrinterCodesRecord::emphasisOffCodes);
  rt_.cls();
  setup.close();

  drawBox(rt_, kMenuBox);
  rt_.printAt(6, 23, "PLEASE CHOOSE A PRINTOUT ROUTINE");
  rt_.printAt(7, 23, std::string(32, '-'));
  rt_.printAt(8, 23, "    1.  INDIVIDUAL REPORT");
  rt_.printAt(9, 23, "    2.  REPORT ON ALL");
  rt_.printAt(10, 23, "    3.  FINAL CERTIFICATE");
  rt_.printAt(11, 23, "    4.  RETURN TO MAIN MENU");
  rt_.printAt(13, 23, std::string(32, '-'));
  // PrintReportHeading puts this text into the maker's notice, so it is set before a printout can
  // be chosen.
  yearText_ = yearText(rt_.date(), 1994);
  rt_.printAt(14, 23, "   CHOICE ?  (1, 2, 3, or 4)");
  // The result is the key's position in the string, counted from 0: "1" gives 0, and "4" gives 3,
  // which takes the default branch. A wrong key does not get this far, as waitForChoice keeps
  // asking.
  switch (waitForChoice(rt_, "1234", {20, 20, kIncorrectEntry, 1550, 26})) {
    case 0: return {&AdminProgram::PrintIndividualReport};
    case 1: return {&AdminProgram::PrintReportOnAll};
    case 2: return {&AdminProgram::PrintCertificate};
    default: return {&AdminProgram::RunAdminMenu};
  }
}

void AdminProgram::SendPrinterStart() { sendPrinterStart(rt_, printerType_, startCodes_, kAdminPrinterStart); }

void AdminProgram::PrintReportHeading() {
  printReportHeading(rt_, printerType_, emphasisOnCodes_, emphasisOffCodes_, kMakerLine, {28, 19});
  printReportHeading(rt_, printerType_, emphasisOnCodes_, emphasisOffCodes_, makerNotice(yearText_), {33, 28});
}

// A printout is done: the port is let go, so that a print command or a
// spooler receives the whole job now rather than when ADMIN ends; a printer
// that fails then brings up the error screen like any other printer fault.
void AdminProgram::FinishPrintout() { rt_.endPrintout(); }

// Prints one page from the record that the search left in the trainee_ buffer; the buffer must not
// be read over until the last grade is out.
AdminStep AdminProgram::PrintIndividualReport() {
  trainee_ = OpenTraineeFile(rt_);
  AskTraineeName('4');
  const Search found = FindTrainee('4');
  // The file needs no close on this path: FindTrainee closes it when it gives up, and the
  // not-found prompt closes it before a restart, which opens it again.
  if (found != Search::Found) return afterFailedSearch(found, {&AdminProgram::PrintIndividualReport});

  rt_.cls();
  rt_.printAt(9, 9, "***   PLEASE WAIT WHILE PRINTING OUT REPORT INFORMATION.   ***");
  rt_.refresh();  // shown before the printer may keep the program waiting
  static constexpr std::string_view kTitle = "VALDOR TRAINING PROGRAM INDIVIDUAL DATA";
  const std::string dashes78(78, '-');
  SendPrinterStart();
  rt_.lprint(rt::spaces(18) + std::string(kTitle));
  // The underline takes its length from the title, so a changed title keeps a matching line.
  rt_.lprint(rt::spaces(18) + std::string(kTitle.size(), '-'));
  rt_.lprint(" ");
  PrintReportHeading();
  for (int i = 0; i < 3; ++i) rt_.lprint("");
  rt_.lprint(dashes78);
  rt_.lprint("");
  rt_.lprint("As of this date:   " + rt_.date());
  rt_.lprint("");
  rt_.lprint("The following information represents the current training progress for:");
  rt_.lprint("");
  rt_.lprint(rt::spaces(24) + trainee_.get(TraineeRecord::traineeName));
  rt_.lprint("");
  const std::string letter = DeriveJobClass(trainee_);
  // Chemical worker is the fallback: a letter other than "C" or "M" prints as that class.
  const char* classText = letter == "C" ? "CLERICAL WORKER" : letter == "M" ? "MANAGEMENT" : "CHEMICAL WORKER";
  rt_.lprint(std::string("This individuals job classification is:  ") + classText);
  rt_.lprint("");
  rt_.lprint(dashes78);
  rt_.lprint("");
  for (int lesson = 1; lesson <= 10; ++lesson) {
    rt_.lprint(lessonGradeLine(trainee_, lesson));
    rt_.lprint("");
    rt_.lprint("");
  }
  rt_.lprint("   FINAL TEST - For Certification                         GRADE: " +
             trainee_.get(TraineeRecord::finalGrade) + " %");
  rt_.lprint("");
  rt_.lprint(dashes78);
  rt_.lprint("");
  rt_.lprint("");
  rt_.lprint("                                Page 1 of 1");
  // The form feed ejects the page and has to go out before FinishPrintout ends the job.
  rt_.lprint("\x0C");
  FinishPrintout();
  trainee_.close();
  rt_.pause(9713);
  return {&AdminProgram::PrintoutMenu};
}

}  // namespace valdor
