/*
 * Opens the three data files and reads the grades and marks of a trainee record. The functions
 * that take a file look at the record now in its buffer, except slotCount, so the caller must have
 * read one first. Which lessons a class leaves out comes from the table in lessonsNotTaken.
 */
#include "records.h"

#include <algorithm>
#include <span>

#include "save_record.h"
#include "text.h"

namespace valdor {

namespace {
rt::RecordFile withFiller(rt::RecordFile file, rt::Field filler) {
  file.set(filler, "");
  return file;
}
}  // namespace

// The set-up files as the last finished save left them; the trainee file as
// it stands (a save changes it last, in one step).
rt::RecordFile OpenCompanyFile(rt::Runtime& rt) {
  return withFiller(openSavedSetupFile(rt, "CONFIG1.DAT", CompanyRecord::kLength), CompanyRecord::filler);
}

rt::RecordFile OpenSetupFile(rt::Runtime& rt) {
  rt::RecordFile file = withFiller(openSavedSetupFile(rt, "CONFIG2.DAT", SetupRecord::kLength), SetupRecord::filler);
  file.set(PrinterCodesRecord::filler, "");
  return file;
}

rt::RecordFile OpenTraineeFile(rt::Runtime& rt) {
  return withFiller(rt.openRecordFile("CONFIG3.DAT", TraineeRecord::kLength), TraineeRecord::filler);
}

double slotCount(const rt::RecordFile& file) {
  // The cast keeps the fraction: 200 bytes give about 2.53, not 2.
  return static_cast<double>(file.sizeBytes()) / TraineeRecord::kLength;
}

std::string GradeText(double scorePercent) {
  // The number text of 100 is " 100", and right() drops its blank; that of 6 is " 6", which fit()
  // fills to three characters.
  return rt::fit(rt::right(rt::numToText(scorePercent), 3), 3);
}

double gradeValue(std::string_view field) { return rt::textToNum(field); }

bool gradePasses(std::string_view field) { return scorePasses(gradeValue(field)); }

bool isJobClass(char letter) { return kJobClassLetters.find(letter) != std::string_view::npos; }

std::string DeriveJobClass(const rt::RecordFile& file) {
  // Lesson 2 must be tested first: Clerical leaves out lesson 4 as well, so the other order would
  // turn clerical records into "M".
  if (file.get(TraineeRecord::lessonGrades(2)) == NotRequiredMark) return "C";
  if (file.get(TraineeRecord::lessonGrades(4)) == NotRequiredMark) return "M";
  return "W";
}

namespace {
// The lessons that a job class does not take.
std::span<const int> lessonsNotTaken(char jobClass) {
  // Static because the returned span only points at the array, which must outlast the call.
  static constexpr int kManagement[] = {4, 6, 9};
  static constexpr int kClerical[] = {2, 4, 5, 6, 9};
  switch (jobClass) {
    case 'M':
      return kManagement;
    case 'C':
      return kClerical;
    default:
      return {};
  }
}
}  // namespace

bool lessonNotRequired(char jobClass, int lesson) {
  const std::span<const int> notTaken = lessonsNotTaken(jobClass);
  return std::ranges::find(notTaken, lesson) != notTaken.end();
}

bool lessonMayBeMarked(int lesson) {
  return std::ranges::any_of(kJobClassLetters, [&](char c) { return lessonNotRequired(c, lesson); });
}

bool markedNotRequired(const rt::RecordFile& file, int lesson) {
  // Elsewhere, as in lesson 1, a "999" is listed as a grade.
  return lessonMayBeMarked(lesson) && file.get(TraineeRecord::lessonGrades(lesson)) == NotRequiredMark;
}

std::string lessonGradeLine(std::string_view lineStart, const rt::RecordFile& file, int lesson) {
  std::string line(lineStart);
  if (markedNotRequired(file, lesson)) return line + " Not Required";
  return line + file.get(TraineeRecord::lessonGrades(lesson)) + " %";
}

}  // namespace valdor
