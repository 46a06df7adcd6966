// SCORE, the quiz program: one object per run, its screens as member
// functions, run in one straight pass from the opening screen to the chain
// back to MAIN.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common_block.h"
#include "question_bank.h"
#include "runtime.h"

namespace valdor::score {

class ScoreProgram {
 public:
  ScoreProgram(rt::Runtime& rt, CommonBlock block);
  // Runs the program to its chain back to MAIN.
  void Run();

  // ---- start-up and the choice of test (score_program.cpp)
  void ShowOpeningScreen();
  void SeedRandomNumbers();
  // Runs the test that the lesson number and the job class letter name;
  // false when they name none.
  bool RunTest();

  // ---- the lesson quiz and the final test (quiz_and_final_test.cpp)
  void LessonQuiz(int lesson);
  // The final test of a job class ('W', 'C' or 'M'): 50 questions from
  // the pool of the lessons that the job class takes.
  void FinalTest(char jobClass);

  // ---- screens (question_screen.cpp, results_screen.cpp,
  // result_sheet.cpp, return_to_main.cpp)
  // Asks q; true when the trainee answered it right.
  bool AskQuestion(const Question& q);
  void ShowResults();
  void OfferResultSheet();
  void PrintResultSheet();
  void PromptDiskSwap();
  [[noreturn]] void ChainToMain();

 private:
  bool isFinalTest() const { return cb_.lessonNumber == kFinalTest; }
  int questionsAsked() const;

  rt::Runtime& rt_;
  CommonBlock cb_;
  BankReader bank_;
  std::unique_ptr<LessonTables> lessonTables_;
  std::vector<Question> pool_;
  int correctCount_ = 0;
  std::string courseSubject_;
};

}  // namespace valdor::score

namespace valdor {
// The program's entry: SCORE.
void RunScore(rt::Runtime& rt);
}  // namespace valdor
