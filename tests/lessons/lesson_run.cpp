/*
 * Builds the scratch installation and the common block a lesson runs on, then plays the lesson
 * against a scripted keyboard. The constructor creates the drive B directory, so programs and
 * pictures can be written there afterwards. Install what a run needs before calling run, or from a
 * hook, since the lesson opens its files while it plays.
 */
#include "lesson_run.h"

#include <filesystem>

#include "lesson_program.h"

namespace lessons_test {

namespace {
// Drive B is the directory "b" of the installation.
rt::Settings withDriveB() {
  rt::Settings s = test::Session::quickSettings();
  s.driveB = "b";
  return s;
}
}  // namespace

LessonRun::LessonRun(test::KeyScript script) : session_(std::move(script), withDriveB()) {
  session_.display().record(true);
  std::filesystem::create_directory(dir_.path() + "/b");
}

void LessonRun::installPrograms() const {
  dir_.program("VLD");
  dir_.program("SCORE");
  dir_.program("b/SCORE");
}

std::string LessonRun::pictureBytes() {
  std::string bytes = {'\xFD', '\0', '\xB8', '\0', '\0', '\x00', '\x40'};
  // A period of 251 instead of 256 makes shifted data show: byte 256 holds 5, not 0 again.
  for (int i = 0; i < 16384; ++i) bytes += static_cast<char>(i % 251);
  return bytes;
}

void LessonRun::installPicture(int lesson, bool onDriveB) const {
  dir_.write(std::string(onDriveB ? "b/" : "") + "LES" + std::to_string(lesson) + ".GRF", pictureBytes());
}

test::Outcome LessonRun::run(int lesson, rt::Block block) {
  return session_.run([lesson](rt::Runtime& rt) { valdor::RunLesson(rt, valdor::lessonData(lesson)); },
                      std::move(block));
}

valdor::CommonBlock LessonRun::block(std::string displayFlag, std::string driveSetupCode) {
  valdor::CommonBlock b;
  b.displayFlag = std::move(displayFlag);
  b.noPrinterFlag = "OK";
  b.recordNumber = 7;
  b.traineeName = "PAT DOE";
  b.traineeId = "123456789";
  b.gradedMode = 1;
  // No lesson has this number, so the lesson's own number replacing it is visible in the block
  // handed on.
  b.lessonNumber = 11;
  b.scorePercent = 90;
  b.driveSetupCode = std::move(driveSetupCode);
  b.sessionDate = test::kClockDate;
  b.jobClass = "W";
  b.printerType = test::kPrinterType;
  b.printerStartCodes = "027064";
  b.emphasisOnCodes = "027069";
  b.emphasisOffCodes = "027070";
  b.codeField3 = "c3";
  b.codeField4 = "c4";
  return b;
}

test::KeyScript spaces(int n) {
  test::KeyScript s;
  for (int i = 0; i < n; ++i) s.space();
  return s;
}

}  // namespace lessons_test
