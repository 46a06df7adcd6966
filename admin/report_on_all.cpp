// The printed report on all trainees: five grade blocks to a page.
#include <string>
#include <string_view>

#include "admin_program.h"
#include "grade_lines.h"
#include "records.h"
#include "text.h"

namespace valdor {

namespace {
// The page count relies on these numbers: 15 heading lines and five blocks of 9 make exactly 60.
// The page break tests for equality, so a changed value must still let the sum land on kPageLines.
constexpr double kHeadingLines = 15, kBlockLines = 9, kNoRecordsLines = 7, kPageLines = 60;

void printHeadingTitle(rt::Runtime& rt, std::string_view title) {
  rt.lprint(rt::spaces(6) + std::string(title));
  rt.lprint(rt::spaces(6) + std::string(title.size(), '-'));
  rt.lprint(" ");
}

void printPageNumber(rt::Runtime& rt, int page) {
  rt.lprint(std::string(78, '-'));
  rt.lprint("");
  rt.lprint("                                     Page " + rt::numToText(page));
  rt.lprint("\x0C");
}
}  // namespace

// Prints the slots in file order, with one heading routine for the first page and the continuation
// pages. The printer start goes out once, before the first heading.
AdminStep AdminProgram::PrintReportOnAll() {
  auto heading = [&](std::string_view title) {
    printHeadingTitle(rt_, title);
    PrintReportHeading();
    rt_.lprint(rt::spaces(25) + std::string(28, '-'));
    rt_.lprint("");
    rt_.lprint("                             REPORT DATE:  " + rt_.date());
    rt_.lprint(std::string(78, '-'));
  };

  rt_.cls();
  rt_.printAt(7, 9, "***   PLEASE WAIT WHILE PRINTING OUT REPORT INFORMATION.   ***");
  rt_.refresh();  // shown before the printer may keep the program waiting
  SendPrinterStart();
  heading("VALDOR TRAINING PROGRAM COMPLETE REPORT ON STUDENT PROGRESS");

  trainee_ = OpenTraineeFile(rt_);
  double lineCount = kHeadingLines;
  int page = 0;
  int printed = 0;
  // Every slot in use is reported, also those after a free slot that a
  // deletion left in the middle of the file.
  const long slots = trainee_.wholeRecords();
  for (long n = 1; n <= slots; ++n) {
    rt_.readRecord(trainee_, n);
    // A free slot is skipped before the line count moves, so it takes no room on the page.
    if (trainee_.get(TraineeRecord::slotStatus) == EmptySlotMark) continue;
    ++printed;
    for (const std::string& line : gradeBlockLines(trainee_)) rt_.lprint(line);
    rt_.lprint(std::string(68, '-'));
    lineCount += kBlockLines;
    if (lineCount == kPageLines) {
      rt_.lprint("");
      rt_.lprint("");
      // The count starts at 0 and is raised before use, so the first page carries number 1.
      printPageNumber(rt_, ++page);
      heading("V-L-D TRAINING PROGRAM COMPLETE REPORT ON STUDENT PROGRESS (Cont'd)");
      lineCount = kHeadingLines;
    }
  }
  // Reached with nothing printed only when every slot in the file is free.
  if (printed == 0 && slots > 0) {
    for (const char* line : {"", "", "     Sorry, no employee records were found in the database.", "", ""})
      rt_.lprint(line);
    lineCount += kNoRecordsLines;
  }
  // Blank lines push the last page number towards the foot. After two trainees the count is 15 +
  // 18 = 33, and the loop prints 28 lines, for 33 up to and including 60.
  for (double counter = lineCount; counter <= kPageLines; ++counter) rt_.lprint("");
  printPageNumber(rt_, ++page);

  FinishPrintout();
  trainee_.close();
  rt_.pause(7935);
  return {&AdminProgram::PrintoutMenu};
}

}  // namespace valdor
