#include "drawing.h"

#include <algorithm>

namespace valdor::score {

const std::vector<int>& poolLessons(char jobClass) {
  static const std::vector<int> worker{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  static const std::vector<int> clerical{1, 3, 7, 8, 10};
  static const std::vector<int> management{1, 2, 3, 5, 7, 8, 10};
  static const std::vector<int> none;
  switch (jobClass) {
    case 'W': return worker;
    case 'C': return clerical;
    case 'M': return management;
    default: return none;
  }
}

int drawRow(rt::Runtime& rt, int n) {
  const double r = rt.rnd();
  const int x = static_cast<int>(r * n + 1);
  return std::clamp(x, 1, n);
}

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
