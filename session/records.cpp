/*
 * Opens the three CONFIG data files and interprets what the trainee records hold. The open
 * functions share openWithFiller, and callers then read records into the buffer of the file they
 * get back. Grades travel as three-character text from GradeText, and GradePasses turns them into
 * numbers again to compare with kPassMark.
 */
#include "records.h"

#include "text.h"

namespace valdor {

namespace {
rt::RecordFile openWithFiller(rt::Runtime& rt, std::string_view name, int length, rt::Field filler) {
  rt::RecordFile file = rt.openRecordFile(name, length);
  file.set(filler, "");
  return file;
}
}  // namespace

rt::RecordFile OpenCompanyFile(rt::Runtime& rt) {
  return openWithFiller(rt, "CONFIG1.DAT", CompanyRecord::kLength, CompanyRecord::filler);
}

rt::RecordFile OpenSetupFile(rt::Runtime& rt) {
  // Records 1 and 2 of this file are read through two different layouts over one buffer, so the
  // filler of each layout is set.
  rt::RecordFile file = openWithFiller(rt, "CONFIG2.DAT", SetupRecord::kLength, SetupRecord::filler);
  file.set(PrinterCodesRecord::filler, "");
  return file;
}

rt::RecordFile OpenTraineeFile(rt::Runtime& rt) {
  return openWithFiller(rt, "CONFIG3.DAT", TraineeRecord::kLength, TraineeRecord::filler);
}

double SlotCount(const rt::RecordFile& file) {
  return static_cast<double>(file.sizeBytes()) / TraineeRecord::kLength;
}

long WholeSlots(const rt::RecordFile& file) {
  return static_cast<long>(file.sizeBytes() / TraineeRecord::kLength);
}

std::string GradeText(double scorePercent) {
  return rt::fit(rt::right(rt::numToText(scorePercent), 3), 3);
}

double GradeValue(std::string_view field) { return rt::textToNum(field); }

bool GradePasses(std::string_view field) { return GradeValue(field) >= kPassMark; }

std::string DeriveJobClass(const rt::RecordFile& file) {
  // Lesson 2 has to be tested first: class C is excused from lessons 2 and 4, class M from 4 but
  // not 2, so testing 4 first would turn a C into an M.
  if (file.get(TraineeRecord::lessonGrades(2)) == NotRequiredMark) return "C";
  if (file.get(TraineeRecord::lessonGrades(4)) == NotRequiredMark) return "M";
  return "W";
}

bool LessonNotRequired(char jobClass, int lesson) {
  switch (jobClass) {
    case 'M':
      return lesson == 4 || lesson == 6 || lesson == 9;
    case 'C':
      return lesson == 2 || lesson == 4 || lesson == 5 || lesson == 6 || lesson == 9;
    default:
      return false;
  }
}

}  // namespace valdor
