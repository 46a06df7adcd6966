// Drawing the questions of a test at random without repetition, and the
// score percent.
#pragma once
#include <functional>
#include <vector>

#include "runtime.h"

namespace valdor::score {

inline constexpr int kLessonQuizQuestions = 10;
inline constexpr int kFinalTestQuestions = 50;

// The lessons whose records make the final test's pool: those the job
// class takes ("W" all ten, "C" 1, 3, 7, 8, 10, "M" 1, 2, 3, 5, 7, 8, 10);
// none for a letter that names no job class.
std::vector<int> poolLessons(char jobClass);

// One draw: the integer part of (r * n + 1) for the next random number r,
// so a row from 1 to n.
int drawRow(rt::Runtime& rt, int n);

// Draws m different rows of 1 to n, each one against the rows drawn before
// it (a repeated row is drawn again), and calls ask with each row in the
// order drawn. Gives back the rows drawn.
std::vector<int> drawAndAsk(rt::Runtime& rt, int n, int m, const std::function<void(int row)>& ask);

// correct / questions * 100, exact for the whole numbers of a test.
float scorePercent(int correct, int questions);

}  // namespace valdor::score
