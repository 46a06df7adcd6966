// How long the sign-in, enrolment, course and recording screens hold, in
// counts on the virtual clock: every pause and timed wait along a path,
// up to the first wait for a key that the script leaves unanswered, and
// the beeps on the way.
#include <gtest/gtest.h>

#include "main_fixture.h"
#include "records.h"

namespace {

using test::trainee;
using valdor::MainProgram;

// Exactly 36 characters, which the name entry refuses as too long.
const std::string kName36 = "ALEXANDRA MARGARET PENNYWORTH-SMYTHE";

// One path through the program with the total time it must take. Steps are started directly where
// first is set; otherwise the run starts as a return in the given mode, with the lesson number in
// the block. The name comes last with a default, so cases for ANN LEE can leave it out.
struct CountsCase {
  const char* what;
  valdor::StepFn first;  // nullptr: from the program's start
  float gradedMode;      // of the block (a return when started from the start)
  float lesson;
  std::vector<test::Trainee> slots;
  test::KeyScript keys;
  long long counts;
  int beeps;
  const char* name = "ANN LEE";  // the trainee name of the block
};

class PauseCountsTest : public MainTest {};

TEST_F(PauseCountsTest, EachPathHoldsForItsCountsWithItsBeeps) {
  // The three files decide the path: one with a free slot for a newcomer, one with no slot left,
  // and one whose trainee has a passing final grade.
  const std::vector<test::Trainee> annAndFree = {trainee("ANN LEE"), test::Trainee{}};
  const std::vector<test::Trainee> full = {trainee("ANN LEE")};
  const std::vector<test::Trainee> certified = {trainee("ANN LEE", 'W', {" 90"}, " 90")};
  // Sums list the pauses in the order they occur. A wait counts in full when the script idles and
  // adds nothing when a key ends it: quitting takes 9450 + 13597 = 23047 counts if left alone, but
  // 9450 if q is typed at the second wait. A misspelt name left idle adds 12500 and 12700, and the
  // wrong key after them 1245.
  const CountsCase cases[] = {
      {"name too long", &MainProgram::EnterTraineeName, 0, 0, annAndFree, test::KeyScript().line(kName36), 1580, 1},
      {"found: search", &MainProgram::EnterTraineeName, 0, 0, annAndFree, test::KeyScript().line("ANN LEE"), 21232, 0},
      {"certified: wrong key", &MainProgram::EnterTraineeName, 0, 0, certified,
       test::KeyScript().line("ANN LEE").type("x"), 21232 + 3300, 1},
      {"not on file, file full, wrong key", &MainProgram::EnterTraineeName, 0, 0, full,
       test::KeyScript().line("BOB").type("x"), 21232 + 3242 + 3500, 2},
      {"spelling: both waits run out, wrong key", &MainProgram::EnterTraineeName, 0, 0, annAndFree,
       test::KeyScript().line("BOB").idle(2).type("x"), 21232 + 3242 + 12500 + 12700 + 1245, 1},
      {"spelling: keys end the waits", &MainProgram::EnterTraineeName, 0, 0, annAndFree,
       test::KeyScript().line("BOB").type("ab"), 21232 + 3242, 0},
      {"added? wrong key", &MainProgram::AskToBeAdded, 0, 0, annAndFree, test::KeyScript().type("x"), 3500, 1, "DANA CRUZ"},
      {"identification too long", &MainProgram::AskToBeAdded, 0, 0, annAndFree,
       test::KeyScript().type("Y").line("1234567890"), 1580, 1, "DANA CRUZ"},
      {"class menu: wrong key", &MainProgram::AskToBeAdded, 0, 0, annAndFree,
       test::KeyScript().type("Y").line("1").type("x"), 1450, 1, "DANA CRUZ"},
      {"enrolled, message waits out", &MainProgram::AskToBeAdded, 0, 0, annAndFree,
       test::KeyScript().type("Y").line("1").type("2").type("Y").idle(), 9232 + 9200 + 43200, 0, "DANA CRUZ"},
      {"enrolled, key ends the message", &MainProgram::AskToBeAdded, 0, 0, annAndFree,
       test::KeyScript().type("Y").line("1").type("2").type("Y").type("z"), 9232 + 9200, 0, "DANA CRUZ"},
      {"no empty slot", &MainProgram::AskToBeAdded, 0, 0, full,
       test::KeyScript().type("Y").line("1").type("2").type("Y"), 9232 + 29542, 2, "DANA CRUZ"},
      {"option 1: not found", nullptr, valdor::kPractice, 4, {trainee("BOB")}, test::KeyScript().type("1"),
       850 + 1232 + 6242, 0},
      {"option 1: wrong key at the confirmation", nullptr, valdor::kPractice, 4, annAndFree,
       test::KeyScript().type("1").type("x"), 850 + 1232 + 3300, 1},
      {"option 2: wrong key", nullptr, valdor::kPractice, 4, annAndFree, test::KeyScript().type("2").type("x"), 3300, 1},
      {"quit, both waits run out", nullptr, valdor::kPractice, 4, annAndFree, test::KeyScript().type("4").idle(),
       9450 + 13597, 0},
      {"quit, a key ends the second wait", nullptr, valdor::kPractice, 4, annAndFree,
       test::KeyScript().type("4").type("q"), 9450, 0},
      {"grade stored", nullptr, valdor::kGraded, 4, annAndFree, test::KeyScript(), 1232 + 3000, 0},
      {"grade not stored", nullptr, valdor::kGraded, 4, {trainee("BOB")}, test::KeyScript(), 1232 + 6242, 1},
  };
  for (const CountsCase& c : cases) {
    // Written anew for each case, so that a trainee enrolled by one case is not on file in the
    // next.
    writeTrainees(c.slots);
    const valdor::CommonBlock block = returnBlock(c.gradedMode, c.lesson, 75, c.name);
    if (c.first)
      from(c.first, c.keys, block);
    else
      start(c.keys, block);
    // The comparison is exact and each run has its own session, so a pause added, lost or changed
    // on a path shows up in that path's case alone.
    EXPECT_EQ(session->clock().now().count(), c.counts * test::kCountMicros) << c.what << "\n" << screen();
    EXPECT_EQ(session->display().beeps(), c.beeps) << c.what;
  }
}

}  // namespace
