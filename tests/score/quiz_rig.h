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

// Types the answers at the question screens by the plan, for the test
// display: the question read off the screen, its answer looked up in the
// bank; the verdict left with the space bar.
class Answering {
 public:
  Answering(const rt::VirtualClock& clock, AnswerPlan plan) : clock_(clock), plan_(std::move(plan)) {}
  // The keys for the screen when it is a question or its verdict; none
  // for any other screen.
  std::string operator()(const rt::Screen& screen);
  // The first lines of the questions in the order they were shown.
  const std::vector<std::string>& shownQuestions() const { return shown_; }

 private:
  const rt::VirtualClock& clock_;
  AnswerPlan plan_;
  std::vector<std::string> shown_;
  int verdicts_ = 0, attempts_ = 0;
};

// The block a lesson program hands over for lesson n.
valdor::CommonBlock quizBlock(float lesson, float graded = valdor::kGraded, std::string jobClass = "W");

struct QuizRun {
  explicit QuizRun(test::KeyScript script, AnswerPlan plan = firstRight(0), rt::Settings settings = {},
                   std::time_t wallStart = 0);
  // Runs SCORE with the block until it chains or the script runs out.
  void run(const valdor::CommonBlock& block);

  test::ScratchDir dir;
  test::Session session;
  Answering answering;
  std::optional<rt::ProgramExit> exit;
  bool scriptExhausted = false;

  test::HeadlessDisplay& display() { return session.display(); }
  rt::VirtualClock& clock() { return session.clock(); }
  const rt::Screen& screen() const { return session.screen(); }
  const std::vector<std::string>& shownQuestions() const { return answering.shownQuestions(); }
  valdor::CommonBlock returnedBlock() const;
  std::string printed() const { return dir.read("printer.out"); }
};

// The steps of a followed by those of b.
test::KeyScript operator+(test::KeyScript a, const test::KeyScript& b);

// Keys for the screens after the test: the results (space), the offer
// (N when shown) and the disk prompt ("1" unless the code is "3").
test::KeyScript afterTest(bool offer = true, bool diskKey = false);

}  // namespace scoretest
