/*
 * Picks lessons for a job class and draws distinct question rows from the runtime's random
 * numbers, so results depend on the seed set beforehand.
 */
#include "drawing.h"

#include <algorithm>

#include "question_bank.h"
#include "records.h"

namespace valdor::score {

std::vector<int> poolLessons(char jobClass) {
  std::vector<int> lessons;
  if (!isJobClass(jobClass)) return lessons;
  for (int n = 1; n <= kLessons; ++n)
    if (!lessonNotRequired(jobClass, n)) lessons.push_back(n);
  return lessons;
}

int drawRow(rt::Runtime& rt, int n) {
  const double r = rt.rnd();
  const int x = static_cast<int>(r * n + 1);
  // The clamp holds the row inside the table whatever the product rounds to; `n` must be at least
  // 1.
  return std::clamp(x, 1, n);
}

// `m` must not exceed `n`: with all rows drawn, the search for a new one could not end. The
// smallest pool, job class C, has 100 rows for 50 questions.
std::vector<int> drawAndAsk(rt::Runtime& rt, int n, int m, const std::function<void(int row)>& ask) {
  std::vector<int> drawnRows;
  drawnRows.reserve(static_cast<std::size_t>(m));
  for (int i = 1; i <= m; ++i) {
    int x = drawRow(rt, n);
    while (std::find(drawnRows.begin(), drawnRows.end(), x) != drawnRows.end()) x = drawRow(rt, n);
    drawnRows.push_back(x);
    ask(x);
  }
  return drawnRows;
}

float scorePercent(int correct, int questions) {
  return static_cast<float>(correct * 100.0 / questions);
}

}  // namespace valdor::score
