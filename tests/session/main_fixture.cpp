/*
 * Prepares a scratch installation and runs MAIN in it, from its start or from a chosen step. A
 * test writes its trainees and then calls start or from; both pass through run, which keeps the
 * session and the final block. The text checks read the session of the latest run, so a run must
 * come before them. The free functions at the end do the same set-up for tests that bring their
 * own display and clock.
 */
#include "main_fixture.h"

#include "error_screen.h"
#include "records.h"
#include "text.h"

void MainTest::SetUp() {
  dir.program("VLD");
  dir.program("SCORE");
  for (int n = 1; n <= 10; ++n) dir.program("LESSON" + std::to_string(n));
}

std::string MainTest::traineeField(long n, rt::Field f) const {
  return test::field(trainees(), valdor::TraineeRecord::kLength, n, f.offset, f.width);
}

test::Outcome MainTest::start(test::KeyScript keys, const valdor::CommonBlock& block) {
  return run(&valdor::MainProgram::Start, true, std::move(keys), block);
}

test::Outcome MainTest::from(valdor::StepFn first, test::KeyScript keys, const valdor::CommonBlock& block) {
  return run(first, false, std::move(keys), block);
}

test::Outcome MainTest::run(valdor::StepFn first, bool fromStart, test::KeyScript keys,
                            const valdor::CommonBlock& block) {
  // A file already in the directory is kept, so a test can supply its own, and later runs find
  // what earlier ones left.
  if (writeSetupFiles && !dir.exists("CONFIG1.DAT")) dir.write("CONFIG1.DAT", setup.companyFile());
  if (writeSetupFiles && !dir.exists("CONFIG2.DAT")) dir.write("CONFIG2.DAT", setup.setupFile());
  // Replaces the session of an earlier run, so screens, beeps and clock start afresh while the
  // directory stays.
  session.emplace(std::move(keys));
  session->display().record(true);
  endBlock = block;
  return session->run(
      [&](rt::Runtime& rt) {
        valdor::MainProgram program(rt, block);
        struct Keep {
          valdor::MainProgram& p;
          valdor::CommonBlock& out;
          // Copies the block out however RunFrom is left, by return or by exception. The guard is
          // declared after the program and is therefore destroyed first, while the program's block
          // still exists.
          ~Keep() { out = p.block(); }
        } keep{program, endBlock};
        // A run that begins at a later step skips the start-up, so its traps, soft keys and work
        // values are set here first.
        if (!fromStart) setUpAsTheStartUpDoes(rt, program);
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

void setUpAsTheStartUpDoes(rt::Runtime& rt, valdor::MainProgram& program) {
  valdor::installErrorScreen(rt, valdor::kMainErrorScreen);
  program.SetSoftKeys();
  rt.trap(rt::Key::function(1), true);
  rt.trap(rt::Key::function(2), true);
  program.ReadSetupWorkValues();
}

test::Outcome runMain(rt::Display& display, rt::Clock& clock, valdor::StepFn first, const valdor::CommonBlock& block,
                      rt::Settings settings) {
  rt::Runtime rt(display, clock, std::move(settings));
  valdor::MainProgram program(rt, block);
  return test::runProgram([&] {
    setUpAsTheStartUpDoes(rt, program);
    program.RunFrom({first});
  });
}

valdor::CommonBlock returnBlock(float gradedMode, float lesson, float score, const std::string& name) {
  valdor::CommonBlock b;
  b.displayFlag = "MONO";
  b.driveSetupCode = "3";
  b.printerType = test::kPrinterType;
  b.traineeName = name;
  b.gradedMode = gradedMode;
  b.lessonNumber = lesson;
  b.scorePercent = score;
  b.jobClass = "W";
  b.sessionDate = test::kClockDate;
  return b;
}
