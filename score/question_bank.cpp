/*
 * Turns the bank's flat run of fields into questions, either as tables by lesson or as one pool.
 * Both ways share the reader's position, so the order of reading decides which lesson a record
 * belongs to.
 */
#include "question_bank.h"

#include <algorithm>

namespace valdor::score {

Question ReadQuestion(BankReader& bank) {
  Question q;
  q.questionLine1 = bank.next();
  q.questionLine2 = bank.next();
  q.answerLetter = bank.next();
  return q;
}

std::unique_ptr<LessonTables> LoadQuestionBank(BankReader& bank) {
  auto tables = std::make_unique<LessonTables>();
  for (auto& lesson : *tables)
    for (auto& row : lesson) row = ReadQuestion(bank);
  return tables;
}

// The pool keeps bank order whatever the order of `lessons`, and a lesson listed twice is still
// added once.
std::vector<Question> FillTestPool(BankReader& bank, const std::vector<int>& lessons) {
  bank.restore();
  std::vector<Question> pool;
  pool.reserve(lessons.size() * kQuestionsPerLesson);
  for (int lesson = 1; lesson <= kLessons; ++lesson) {
    const bool inPool = std::find(lessons.begin(), lessons.end(), lesson) != lessons.end();
    for (int row = 1; row <= kQuestionsPerLesson; ++row) {
      // Unwanted records are read too, since reading is what moves the position to the next
      // lesson.
      Question q = ReadQuestion(bank);
      if (inPool) pool.push_back(std::move(q));
    }
  }
  return pool;
}

}  // namespace valdor::score
