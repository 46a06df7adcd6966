// The question bank: 200 true/false questions, 20 for each of the ten
// lessons, read from the built-in bank text into ten lesson tables.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "stored_form.h"

namespace valdor::score {

struct Question {
  std::string questionLine1;
  std::string questionLine2;  // empty for a question of one line
  std::string answerLetter;   // "T" or "F"
  bool operator==(const Question&) const = default;
};

// The size of the bank, which its build step checks in the lesson files.
inline constexpr int kLessons = 10;
inline constexpr int kQuestionsPerLesson = 20;
inline constexpr int kFieldsPerQuestion = 3;

// The 20 rows of one lesson; row r (1-based) is at index r - 1.
using LessonTable = std::array<Question, kQuestionsPerLesson>;
using LessonTables = std::array<LessonTable, kLessons>;

// The next record (three fields) at the reading position.
Question ReadQuestion(BankReader& bank);

// Fills the ten lesson tables with the next 600 fields of the bank:
// lesson 1 rows 1 to 20, then lesson 2, and so on.
std::unique_ptr<LessonTables> LoadQuestionBank(BankReader& bank);

// The final test's pool: the reading position goes back to the first
// field and the 200 records are read again in bank order; those of the
// given lessons (1 to 10) fill the pool's rows from 1 on, the others are
// read and dropped.
std::vector<Question> FillTestPool(BankReader& bank, const std::vector<int>& lessons);

}  // namespace valdor::score
