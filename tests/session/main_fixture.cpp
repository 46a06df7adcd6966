#include "main_fixture.h"

#include "error_screen.h"
#include "records.h"
#include "text.h"

void MainTest::SetUp() {
  dir.program("VLD");
  dir.program("SCORE");
  for (int n = 1; n <= 10; ++n) dir.program("LESSON" + std::to_string(n));
}

void MainTest::writeTrainees(const std::vector<fixture::Trainee>& slots) {
  std::string bytes;
  for (const auto& t : slots) bytes += fixture::traineeRecord(t);
  dir.write("CONFIG3.DAT", bytes);
}

std::string MainTest::traineeField(long n, rt::Field f) const {
  return fixture::field(trainees(), valdor::TraineeRecord::kLength, n, f.offset, f.width);
}

test::Session::Outcome MainTest::start(rt::KeyScript keys, const valdor::CommonBlock& block) {
  return run(&valdor::MainProgram::Start, true, std::move(keys), block);
}

test::Session::Outcome MainTest::from(valdor::StepFn first, rt::KeyScript keys, const valdor::CommonBlock& block) {
  return run(first, false, std::move(keys), block);
}

test::Session::Outcome MainTest::run(valdor::StepFn first, bool fromStart, rt::KeyScript keys,
                                     const valdor::CommonBlock& block) {
  if (writeSetupFiles && !dir.exists("CONFIG1.DAT")) dir.write("CONFIG1.DAT", fixture::companyFile(setup));
  if (writeSetupFiles && !dir.exists("CONFIG2.DAT")) dir.write("CONFIG2.DAT", fixture::setupFile(setup));
  session.emplace(std::move(keys));
  session->display().record(true);
  endBlock = block;
  return session->run(
      [&](rt::Runtime& rt) {
        valdor::MainProgram program(rt, block);
        struct Keep {
          valdor::MainProgram& p;
          valdor::CommonBlock& out;
          ~Keep() { out = p.block(); }
        } keep{program, endBlock};
        if (!fromStart) {
          valdor::installErrorScreen(rt, valdor::kMainErrorScreen);
          program.SetSoftKeys();
          rt.trap(rt::Key::function(1), true);
          rt.trap(rt::Key::function(2), true);
          program.ReadSetupWorkValues();
        }
        program.RunFrom({first});
      },
      block.toBlock());
}

void MainTest::expectAt(int row, int col, const std::string& text) const {
  EXPECT_EQ(at(row, col, text.size()), text) << "at row " << row << ", column " << col << "\n" << screen();
}

void MainTest::expectRowBlank(int row, int col, int len) const {
  EXPECT_EQ(at(row, col, static_cast<std::size_t>(len)), std::string(static_cast<std::size_t>(len), ' '))
      << "at row " << row << ", column " << col << "\n" << screen();
}

bool MainTest::wasShownAt(int row, int col, const std::string& text) const {
  // A dump holds 25 lines "NN|text", without trailing blanks.
  for (const std::string& dump : session->display().shown()) {
    std::size_t start = 0;
    for (int r = 1; r < row && start != std::string::npos; ++r) {
      start = dump.find('\n', start);
      if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) continue;
    const std::size_t end = dump.find('\n', start);
    std::string line = dump.substr(start + 3, end - start - 3);
    line.resize(80, ' ');
    if (line.compare(static_cast<std::size_t>(col - 1), text.size(), text) == 0) return true;
  }
  return false;
}

valdor::CommonBlock returnBlock(float gradedMode, float lesson, float score, const std::string& name) {
  valdor::CommonBlock b;
  b.displayFlag = "MONO";
  b.driveSetupCode = "3";
  b.printerType = "MATRIX";
  b.traineeName = name;
  b.gradedMode = gradedMode;
  b.lessonNumber = lesson;
  b.scorePercent = score;
  b.jobClass = "W";
  b.sessionDate = "04-25-1994";
  return b;
}
