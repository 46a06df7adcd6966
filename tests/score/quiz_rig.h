// A run of SCORE in-process on a scripted keyboard that can answer the
// question screens: it reads the question off the screen, looks its answer
// up in the bank and types what the test's plan says. Every other key comes
// from the test's own script, in order.
#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_block.h"
#include "harness.h"
#include "headless_display.h"
#include "question_bank.h"
#include "runtime.h"
#include "score_program.h"

namespace scoretest {

using valdor::score::Question;

// The bank as the program loads it, with each question's lesson and row.
struct BankEntry {
  Question question;
  int lesson;  // 1..10
  int row;     // 1..20
};
const std::vector<BankEntry>& bankEntries();
const BankEntry* findInBank(const std::string& line1);

// What the plan sees on a question screen waiting for an answer.
struct Asked {
  int index;    // 0 for the first question of the test
  int attempt;  // 0 for the first entry at this question
  const BankEntry* entry;
  const rt::Screen& screen;   // as it stands when the entry waits
  std::chrono::microseconds now;
};
// Keys to type at the entry (Enter included).
using AnswerPlan = std::function<std::string(const Asked&)>;
// The first `right` questions answered right, the rest wrong.
AnswerPlan firstRight(int right);
// The letter that answers q right or wrong.
std::string answerFor(const Question& q, bool right);

// The test display, answering every question screen by the plan.
class AnsweringDisplay final : public rt::Display {
 public:
  AnsweringDisplay(rt::VirtualClock& clock, rt::KeyScript script, AnswerPlan plan);
  void present(const rt::Screen& screen) override { inner_.present(screen); }
  std::optional<rt::Key> readKey(rt::Micros maxWait, bool asking) override { return inner_.readKey(maxWait, asking); }
  void beep() override { inner_.beep(); }
  void suspend() override {}
  void finish() override {}

  int beeps() const { return inner_.beeps(); }
  // Every screen shown, as its dump.
  std::vector<std::string> shownScreens() const { return inner_.shown(); }
  void record() { inner_.record(true); }
  // Runs action at the nth ask for a key (1 = the first) while `needle`
  // stands on the screen: a disk put into the drive, a look at the colours.
  void when(std::string needle, int nth, std::function<void()> action) {
    inner_.when(std::move(needle), nth, std::move(action));
  }
  // The first lines of the questions in the order they were shown.
  const std::vector<std::string>& shownQuestions() const { return shown_; }

 private:
  // The keys for the screen when it is a question or its verdict; none
  // for any other screen.
  std::string answer(const rt::Screen& screen);

  rt::HeadlessDisplay inner_;
  AnswerPlan plan_;
  rt::VirtualClock& clock_;
  std::vector<std::string> shown_;
  int verdicts_ = 0, attempts_ = 0;
};

// The block a lesson program hands over for lesson n.
valdor::CommonBlock quizBlock(float lesson, float graded = valdor::kGraded, std::string jobClass = "W");

struct QuizRun {
  explicit QuizRun(rt::KeyScript script, AnswerPlan plan = firstRight(0), rt::Settings settings = {},
                   std::time_t wallStart = 0);
  // Runs SCORE with the block until it chains or the script runs out.
  void run(const valdor::CommonBlock& block);

  test::ScratchDir dir;
  rt::VirtualClock clock;
  AnsweringDisplay display;
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<valdor::score::ScoreProgram> program;
  rt::Settings settings_;
  std::optional<rt::ProgramExit> exit;
  bool scriptExhausted = false;

  const rt::Screen& screen() const { return runtime->screen(); }
  valdor::CommonBlock returnedBlock() const;
  std::string printed() const { return dir.read("printer.out"); }
};

// The steps of a followed by those of b.
rt::KeyScript operator+(rt::KeyScript a, const rt::KeyScript& b);

// Keys for the screens after the test: the results (space), the offer
// (N when shown) and the disk prompt ("1" unless the code is "3").
rt::KeyScript afterTest(bool offer = true, bool diskKey = false);

}  // namespace scoretest
