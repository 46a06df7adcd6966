#include "lesson_run.h"

#include <filesystem>

#include "lesson_program.h"

namespace lessons_test {

LessonRun::LessonRun(rt::KeyScript script) : display_(clock_, std::move(script)) {
  display_.record(true);
  settings_ = test::Session::quickSettings();
  settings_.driveB = "b";
  std::filesystem::create_directory(dir_.path() + "/b");
}

void LessonRun::installPrograms() const {
  dir_.program("VLD");
  dir_.program("SCORE");
  dir_.program("b/SCORE");
}

std::string LessonRun::pictureBytes() {
  std::string bytes = {'\xFD', '\0', '\xB8', '\0', '\0', '\x00', '\x40'};
  for (int i = 0; i < 16384; ++i) bytes += static_cast<char>(i % 251);
  return bytes;
}

void LessonRun::installPicture(int lesson, bool onDriveB) const {
  dir_.write(std::string(onDriveB ? "b/" : "") + "LES" + std::to_string(lesson) + ".GRF", pictureBytes());
}

test::Session::Outcome LessonRun::run(int lesson, rt::Block block) {
  rt_ = std::make_unique<rt::Runtime>(display_, clock_, settings_, std::move(block));
  start_ = clock_.now();
  test::Session::Outcome out;
  try {
    valdor::RunLesson(*rt_, valdor::lessonData(lesson));
  } catch (const rt::ProgramExit& e) {
    out.exit = e;
  } catch (const rt::ScriptExhausted&) {
    out.scriptExhausted = true;
  } catch (const rt::FatalRuntimeError& e) {
    out.fatal = e;
  }
  return out;
}

valdor::CommonBlock LessonRun::block(std::string displayFlag, std::string driveSetupCode) {
  valdor::CommonBlock b;
  b.displayFlag = std::move(displayFlag);
  b.noPrinterFlag = "OK";
  b.recordNumber = 7;
  b.traineeName = "PAT DOE";
  b.traineeId = "123456789";
  b.gradedMode = 1;
  b.lessonNumber = 11;
  b.scorePercent = 90;
  b.driveSetupCode = std::move(driveSetupCode);
  b.sessionDate = "04-25-1994";
  b.jobClass = "W";
  b.printerType = "MATRIX";
  b.printerStartCodes = "027064";
  b.emphasisOnCodes = "027069";
  b.emphasisOffCodes = "027070";
  b.codeField3 = "c3";
  b.codeField4 = "c4";
  return b;
}

double LessonRun::countsSinceStart() const {
  return static_cast<double>((clock_.now() - start_).count()) / static_cast<double>(settings_.countMicros);
}

rt::KeyScript spaces(int n) {
  rt::KeyScript s;
  for (int i = 0; i < n; ++i) s.space();
  return s;
}

}  // namespace lessons_test
