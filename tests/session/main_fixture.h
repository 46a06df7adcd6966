// An installation in a scratch directory for runs of MAIN's screens: the
// three data files built from readable values, and runs of the program from
// its start or from one of its screens, with the block it ended with.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common_block.h"
#include "harness.h"
#include "installation_files.h"
#include "main_program.h"

// A test of MAIN in its own installation directory.
class MainTest : public ::testing::Test {
 protected:
  void SetUp() override;

  void writeTrainees(const std::vector<test::Trainee>& slots) { test::writeTrainees(dir, slots); }
  std::string trainees() const { return dir.read("CONFIG3.DAT"); }
  std::string traineeField(long n, rt::Field f) const;

  // Runs MAIN from its start with this block.
  test::Outcome start(test::KeyScript keys, const valdor::CommonBlock& block = {});
  // Runs MAIN from one of its screens, set up as its start-up leaves it.
  test::Outcome from(valdor::StepFn first, test::KeyScript keys, const valdor::CommonBlock& block = {});

  // Text at a place of the last screen.
  std::string at(int row, int col, std::size_t len) const { return session->text(row, col, static_cast<int>(len)); }
  void expectAt(int row, int col, const std::string& text) const;
  void expectRowBlank(int row, int col, int len) const;
  // Whether any screen shown during the run had the text at the place.
  bool wasShown(int row, int col, std::string_view text) const { return session->wasShown(row, col, text); }
  std::string screen() const { return session->dump(); }

  test::ScratchDir dir;
  test::Installation setup;
  bool writeSetupFiles = true;  // CONFIG1.DAT and CONFIG2.DAT from `setup` when absent
  mutable std::optional<test::Session> session;
  valdor::CommonBlock endBlock;  // the block when the run ended

 private:
  test::Outcome run(valdor::StepFn first, bool fromStart, test::KeyScript keys, const valdor::CommonBlock& block);
};

// MAIN as its start-up leaves it before its first screen: the error screen
// routine installed, the soft keys set, F1 and F2 trapped, the set-up work
// values read.
void setUpAsTheStartUpDoes(rt::Runtime& rt, valdor::MainProgram& program);
// MAIN from one of its screens, set up so, on a display and clock of the
// test's own.
test::Outcome runMain(rt::Display& display, rt::Clock& clock, valdor::StepFn first, const valdor::CommonBlock& block,
                      rt::Settings settings = test::Session::quickSettings());

// A block as SCORE or a lesson hands it back.
valdor::CommonBlock returnBlock(float gradedMode, float lesson, float score, const std::string& name);
