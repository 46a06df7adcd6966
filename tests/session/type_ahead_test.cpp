// Keys typed ahead of a question: the questions that discard them first,
// and those that take them (the certified trainee's question, and every
// question read again after a wrong answer).
#include <gtest/gtest.h>

#include "main_fixture.h"
#include "records.h"

namespace {

using test::trainee;
using valdor::MainProgram;

// A case proves its point by the screen it ends on: where the typed-ahead key must be discarded,
// the text is that of the question still unanswered; where it must be taken, it is what the answer
// leads to.
struct AheadCase {
  const char* what;
  valdor::StepFn first;  // nullptr: the course options after a practice lesson
  std::vector<test::Trainee> slots;
  // The earlier steps bring the session to the question under test; the closing ahead() holds the
  // keys in doubt.
  test::KeyScript keys;
  // What the last screen shows at this place.
  int row, col;
  // Its length is also the width compared, so trailing blanks count: "No. ?    " fails if the 42
  // typed ahead shows up in the field.
  std::string text;
};

class TypeAheadTest : public MainTest {};

TEST_F(TypeAheadTest, DiscardedOrTakenByEachQuestion) {
  const std::vector<test::Trainee> annAndFree = {trainee("ANN LEE", 'W', {" 90"}), test::Trainee{}};
  // With no empty slot, the unknown name BOB leads to the space bar message; with annAndFree the
  // same name leads to the spelling question.
  const std::vector<test::Trainee> full = {trainee("ANN LEE")};
  // Differs from the ANN LEE of annAndFree only in the last argument, which is what brings up the
  // questions for a certified trainee.
  const std::vector<test::Trainee> certified = {trainee("ANN LEE", 'W', {" 90"}, " 90")};
  // Each call returns a new script, so the keys one case appends do not reach another.
  const auto enrol = [] { return test::KeyScript().type("Y"); };
  // The pairs show the rule: at the class menu a 2 typed ahead leaves the menu standing, but after
  // the wrong key x a 3 typed ahead opens the clerical program. The 44 blanks of "to be added"
  // cover exactly the place where the employee number question, 44 characters long, would appear
  // had the Y been taken.
  const AheadCase cases[] = {
      // Discarded.
      {"name entry", &MainProgram::EnterTraineeName, annAndFree, test::KeyScript().ahead("ANN LEE\r"), 10, 16,
       "Name?         "},
      {"grade listing", &MainProgram::EnterTraineeName, annAndFree, test::KeyScript().line("ANN LEE").ahead(" "), 23,
       1, "                      PRESS THE SPACE BAR TO CONTINUE"},
      {"full file", &MainProgram::EnterTraineeName, full, test::KeyScript().line("BOB").ahead(" "), 19, 20,
       "PRESS THE SPACE BAR TO CONTINUE."},
      {"spelling", &MainProgram::EnterTraineeName, annAndFree, test::KeyScript().line("BOB").idle(2).ahead("Y"), 14,
       12, "IS IT SPELLED CORRECTLY?  Y = Yes  N = No"},
      {"to be added", &MainProgram::AskToBeAdded, annAndFree, test::KeyScript().ahead("Y"), 14, 16,
       std::string(44, ' ')},
      {"identification", &MainProgram::AskToBeAdded, annAndFree, enrol().ahead("42\r"), 18, 16, "No. ?    "},
      {"class menu", &MainProgram::AskToBeAdded, annAndFree, enrol().line("1").ahead("2"), 4, 25,
       "SELECT YOUR JOB CLASSIFICATION"},
      {"program screen", &MainProgram::AskToBeAdded, annAndFree, enrol().line("1").type("2").ahead("Y"), 4, 25,
       "CHEMICAL WORKER TRAINING PROGRAM"},
      {"session confirmation", nullptr, annAndFree, test::KeyScript().type("1").ahead("Y"), 8, 15,
       "IS THIS CORRECT?  Y = Yes  N = No"},
      {"already certified", nullptr, certified, test::KeyScript().type("1").type("Y").ahead(" "), 17, 22,
       "PRESS THE SPACE BAR TO CONTINUE"},
      {"final test confirmation", nullptr, annAndFree, test::KeyScript().type("2").ahead("Y"), 11, 17,
       "IS THIS CORRECT?  Y = Yes  N = No"},
      // Taken.
      {"certified trainee's question", &MainProgram::EnterTraineeName, certified,
       test::KeyScript().line("ANN LEE").ahead("Y"), 1, 1, "-- LESSON GRADES CURRENTLY IN DATABASE FOR ANN LEE --"},
      {"name after one too long", &MainProgram::EnterTraineeName, annAndFree,
       test::KeyScript().line("ALEXANDRA MARGARET PENNYWORTH-SMYTHE").ahead("BOB\r"), 7, 20, "BOB"},
      {"to be added after a wrong key", &MainProgram::AskToBeAdded, annAndFree, test::KeyScript().type("x").ahead("Y"),
       14, 16, "What is your employee identification number?"},
      {"identification after one too long", &MainProgram::AskToBeAdded, annAndFree,
       enrol().line("1234567890").ahead("42\r"), 4, 25, "SELECT YOUR JOB CLASSIFICATION"},
      {"class after a wrong key", &MainProgram::AskToBeAdded, annAndFree, enrol().line("1").type("x").ahead("3"), 4,
       25, "CLERICAL WORKER TRAINING PROGRAM"},
      {"program after a wrong key", &MainProgram::AskToBeAdded, annAndFree,
       enrol().line("1").type("2").type("x").ahead("N"), 4, 25, "SELECT YOUR JOB CLASSIFICATION"},
      {"final test after a wrong key", nullptr, annAndFree, test::KeyScript().type("2").type("x").ahead("N"), 6, 16,
       "What is your full name, including middle initial?"},
  };
  for (const AheadCase& c : cases) {
    // The slots decide which question comes up, so the file is written anew before each run.
    writeTrainees(c.slots);
    if (c.first) {
      valdor::CommonBlock b;
      // The AskToBeAdded cases begin past the name question, so the block must already carry a
      // name, and one that no slot holds.
      b.traineeName = "DANA CRUZ";
      b.driveSetupCode = "3";
      from(c.first, c.keys, b);
    } else {
      // ANN LEE must be on file in each case that starts here; whether her slot is the certified
      // one decides what follows the confirmed lesson.
      start(c.keys, returnBlock(valdor::kPractice, 4, 60, "ANN LEE"));
    }
    EXPECT_EQ(at(c.row, c.col, c.text.size()), c.text) << c.what << "\n" << screen();
  }
}

}  // namespace
