/*
 * Plays SCORE inside the test process and answers its question screens from the bank. QuizRun
 * joins a scratch directory, a scripted session and an Answering, which the display consults with
 * the current screen. Answering reads the question's first line, finds its bank entry and lets the
 * test's plan choose the keys; for other screens it returns nothing. After run, the exit and the
 * block it carries can be examined. The bank is loaded once and never changed, so pointers to its
 * entries stay valid.
 */
#include "quiz_rig.h"

#include "bank_text.h"
#include <stdexcept>

#include "text.h"

namespace scoretest {

const std::vector<BankEntry>& bankEntries() {
  static const std::vector<BankEntry> entries = [] {
    valdor::score::BankReader reader(valdor::score::bankText());
    const auto tables = valdor::score::LoadQuestionBank(reader);
    std::vector<BankEntry> all;
    // Lessons and rows count from 1 and the tables from 0: lesson 3, row 20 is read from [2][19].
    for (int lesson = 1; lesson <= 10; ++lesson)
      for (int row = 1; row <= 20; ++row) all.push_back({(*tables)[lesson - 1][row - 1], lesson, row});
    return all;
  }();
  return entries;
}

// The match is exact, and of two equal first lines the earlier entry wins.
const BankEntry* findInBank(const std::string& line1) {
  for (const auto& e : bankEntries())
    if (e.question.questionLine1 == line1) return &e;
  return nullptr;
}

std::string answerFor(const Question& q, bool right) {
  if (right) return q.answerLetter;
  return q.answerLetter == "T" ? "F" : "T";
}

AnswerPlan firstRight(int right) {
  return [right](const Asked& a) { return answerFor(a.entry->question, a.index < right) + "\r"; };
}

std::string Answering::operator()(const rt::Screen& screen) {
  if (screen.text(6, 36, 13) != "TESTING PHASE") return "";
  // This test must come first: the question still stands on the verdict screen and would be taken
  // for a new one.
  if (screen.text(23, 25, 9) == "PRESS THE") {
    ++verdicts_;
    attempts_ = 0;
    return " ";
  }
  const std::string line1 = rt::trimRight(screen.text(10, 16, 60));
  // A question asked again after a wrong entry is recorded once.
  if (attempts_ == 0) shown_.push_back(line1);
  const BankEntry* entry = findInBank(line1);
  if (!entry) throw std::logic_error("question not in the bank: " + line1);
  std::string keys = plan_({verdicts_, attempts_++, entry, screen, clock_.now()});
  for (char& c : keys)
    if (c == '\r') c = '\n';
  return keys;
}

valdor::CommonBlock quizBlock(float lesson, float graded, std::string jobClass) {
  valdor::CommonBlock cb;
  cb.displayFlag = "MONO";
  cb.noPrinterFlag = "";
  cb.recordNumber = 4;
  cb.traineeName = "JOHN Q SMITH";
  cb.traineeId = "123456789";
  cb.gradedMode = graded;
  cb.lessonNumber = lesson;
  // No number of right answers gives 55, so an untouched score is noticed.
  cb.scorePercent = 55;
  cb.driveSetupCode = "3";
  cb.sessionDate = test::kClockDate;
  cb.jobClass = std::move(jobClass);
  cb.printerType = test::kPrinterType;
  cb.printerStartCodes = "027064027069                    ";
  cb.emphasisOnCodes = "027069027071";
  cb.emphasisOffCodes = "027070";
  cb.codeField3 = "field three";
  cb.codeField4 = "field four";
  return cb;
}

namespace {
rt::Settings rigSettings(rt::Settings s, const std::string& dir) {
  s.countMicros = test::kCountMicros;
  // printed() reads this same file, so it sees nothing when a test names its own printer.
  if (s.printer.empty()) s.printer = dir + "/printer.out";
  return s;
}
}  // namespace

QuizRun::QuizRun(test::KeyScript script, AnswerPlan plan, rt::Settings settings, std::time_t wallStart)
    : session(std::move(script), rigSettings(std::move(settings), dir.path()), wallStart),
      answering(session.clock(), std::move(plan)) {
  // The hook keeps this, so a QuizRun must stay where it was built.
  session.display().answerWith([this](const rt::Screen& screen) { return answering(screen); });
  dir.program("MAIN");
}

void QuizRun::run(const valdor::CommonBlock& block) {
  const test::Outcome out = session.run(
      [&](rt::Runtime& rt) { valdor::score::ScoreProgram(rt, block).Run(); }, block.toBlock());
  exit = out.exit;
  scriptExhausted = out.scriptExhausted;
}

valdor::CommonBlock QuizRun::returnedBlock() const {
  // Without an exit block this decodes an empty one, so check exit first.
  return valdor::CommonBlock::fromBlock(exit && exit->block ? *exit->block : rt::Block{});
}

test::KeyScript operator+(test::KeyScript a, const test::KeyScript& b) {
  a.steps.insert(a.steps.end(), b.steps.begin(), b.steps.end());
  return a;
}

test::KeyScript afterTest(bool offer, bool diskKey) {
  test::KeyScript s;
  s.space();
  if (offer) s.type("N");
  if (diskKey) s.type("1");
  return s;
}

}  // namespace scoretest
