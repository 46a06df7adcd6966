#include "drawing.h"
#include "score_program.h"

namespace valdor::score {

void ScoreProgram::LessonQuiz(int lesson) {
  const LessonTable& table = (*lessonTables_)[static_cast<std::size_t>(lesson - 1)];
  correctCount_ = 0;
  drawAndAsk(rt_, kQuestionsPerLesson, kLessonQuizQuestions, [&](int row) {
    if (AskQuestion(table[static_cast<std::size_t>(row - 1)])) ++correctCount_;
  });
  cb_.scorePercent = scorePercent(correctCount_, kLessonQuizQuestions);
}

void ScoreProgram::FinalTest(char jobClass) {
  // The lesson tables go before the pool is filled: one copy of the
  // records' text at a time.
  lessonTables_.reset();
  pool_ = FillTestPool(bank_, poolLessons(jobClass));
  correctCount_ = 0;
  drawAndAsk(rt_, static_cast<int>(pool_.size()), kFinalTestQuestions, [&](int row) {
    if (AskQuestion(pool_[static_cast<std::size_t>(row - 1)])) ++correctCount_;
  });
  cb_.scorePercent = scorePercent(correctCount_, kFinalTestQuestions);
}

}  // namespace valdor::score
