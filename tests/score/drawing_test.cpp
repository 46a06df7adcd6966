// The final test's pools, the draw without repetition and the score percent.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bank_text.h"
#include "drawing.h"
#include "harness.h"
#include "question_bank.h"
#include "case_names.h"

namespace {

using namespace valdor::score;

// Says which lesson record stands at a row of a job class's pool, with lessons and rows counted
// from 1.
struct PoolRow {
  char jobClass;
  int poolRow, lesson, lessonRow;
};

class TestPool : public ::testing::TestWithParam<PoolRow> {};

// The pool is filled by a second pass over the bank after the lesson
// tables were loaded, as the program does it.
TEST_P(TestPool, RowHoldsItsLessonRecord) {
  const PoolRow p = GetParam();
  BankReader reader(bankText());
  const auto tables = LoadQuestionBank(reader);
  // The reader has already been through the bank once, so filling the pool has to begin again at
  // the first record.
  const auto pool = FillTestPool(reader, poolLessons(p.jobClass));
  // Ends the test if the pool is too short, before the index below can go past its end.
  ASSERT_GE(pool.size(), static_cast<std::size_t>(p.poolRow));
  EXPECT_EQ(pool[p.poolRow - 1], (*tables)[p.lesson - 1][p.lessonRow - 1]);
}

// Lessons follow each other in blocks of 20 rows. For M, row 41 begins the third block with lesson
// 3 and row 61 the fourth with lesson 5, so lesson 4 is not in that pool.
INSTANTIATE_TEST_SUITE_P(Rows, TestPool,
                         ::testing::Values(PoolRow{'W', 1, 1, 1}, PoolRow{'W', 81, 5, 1}, PoolRow{'W', 200, 10, 20},
                                           PoolRow{'C', 21, 3, 1}, PoolRow{'C', 41, 7, 1},
                                           PoolRow{'C', 100, 10, 20}, PoolRow{'M', 41, 3, 1},
                                           PoolRow{'M', 61, 5, 1}, PoolRow{'M', 81, 7, 1},
                                           PoolRow{'M', 140, 10, 20}),
    test::namedBy([](const PoolRow& c) { return std::string(1, c.jobClass) + " row " + std::to_string(c.poolRow); }));

// One reader serves three fills in a row, so each must start from the beginning, and the last
// leaves it at the end of the bank.
TEST(TestPool, SizesByJobClass) {
  BankReader reader(bankText());
  EXPECT_EQ(FillTestPool(reader, poolLessons('W')).size(), 200u);
  EXPECT_EQ(FillTestPool(reader, poolLessons('C')).size(), 100u);
  EXPECT_EQ(FillTestPool(reader, poolLessons('M')).size(), 140u);
  EXPECT_TRUE(reader.atEnd());
}

struct DrawCase {
  int n, m;
};

class Draw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(Draw, EverySeedGivesDifferentRowsInRange) {
  const auto [n, m] = GetParam();
  test::Session session;
  for (int seed = 0; seed < 60; ++seed) {
    session.runtime().randomize(seed);
    std::vector<int> asked;
    const auto drawn = drawAndAsk(session.runtime(), n, m, [&](int row) { asked.push_back(row); });
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(m));
    EXPECT_EQ(asked, drawn) << "asked in the order drawn";
    // A set drops duplicates, so equal sizes mean that no row was drawn twice.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size()) << "seed " << seed;
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [n](int x) { return x >= 1 && x <= n; }));
  }
}

// Repeats the draw by hand from the same seed: a row already taken is thrown away and the next
// number tried. The results agree only if drawAndAsk() takes its numbers from the generator in the
// same order and uses none for anything else.
TEST_P(Draw, RedrawKeepsTheFirstNewRowOfTheSequence) {
  const auto [n, m] = GetParam();
  test::Session session;
  session.runtime().randomize(37);
  std::vector<int> expected;
  // Ends only because m is never greater than n in the table, as there are just n different rows
  // to find.
  while (expected.size() < static_cast<std::size_t>(m)) {
    const int x = drawRow(session.runtime(), n);
    if (std::find(expected.begin(), expected.end(), x) == expected.end()) expected.push_back(x);
  }
  session.runtime().randomize(37);
  EXPECT_EQ(drawAndAsk(session.runtime(), n, m, [](int) {}), expected);
}

// Drawing all 20 of 20 can finish only if each row turns up sooner or later. With 100 * n draws
// allowed, an even generator would miss a given row with a chance of about e to the power -100.
TEST_P(Draw, EveryRowIsReachableFromEverySeed) {
  const int n = GetParam().n;
  test::Session session;
  for (int seed = 0; seed < 60; ++seed) {
    session.runtime().randomize(seed);
    std::set<int> seen;
    for (int i = 0; i < 100 * n && static_cast<int>(seen.size()) < n; ++i) seen.insert(drawRow(session.runtime(), n));
    EXPECT_EQ(static_cast<int>(seen.size()), n) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Tests, Draw,
                         ::testing::Values(DrawCase{20, 10}, DrawCase{100, 50}, DrawCase{140, 50},
                                           DrawCase{200, 50}, DrawCase{20, 20}),
    test::namedBy([](const DrawCase& c) { return std::to_string(c.m) + " of " + std::to_string(c.n); }));

TEST(ScorePercent, IsTheExactWholeNumber) {
  struct Case {
    int correct, questions;
    float percent;
  };
  // The floats are compared exactly. 29 of 50 must give 58 itself, although 0.58 has no exact
  // binary form and a percent worked out from it could miss by a little.
  for (const Case c : {Case{7, 10, 70}, Case{8, 10, 80}, Case{0, 10, 0}, Case{10, 10, 100}, Case{3, 10, 30},
                       Case{39, 50, 78}, Case{40, 50, 80}, Case{50, 50, 100}, Case{0, 50, 0}, Case{29, 50, 58}})
    EXPECT_EQ(scorePercent(c.correct, c.questions), c.percent) << c.correct << " of " << c.questions;
}

}  // namespace
