// Whole tests taken in SCORE: lesson quizzes, the final test of each job
// class and practice quizzes, answered from the bank, with the results
// screen and the score handed back to MAIN.
#include <gtest/gtest.h>

#include <malloc.h>

#include <set>

#include "bank_text.h"
#include "drawing.h"
#include "quiz_rig.h"
#include "case_names.h"

namespace {

using namespace scoretest;

// Opening screen: a space ends its wait.
test::KeyScript opening() { return test::KeyScript().space(); }

// Every line must be in the bank, because findInBank gives null for a line it does not know and
// the result is dereferenced unchecked.
std::set<int> lessonsOf(const std::vector<std::string>& shown) {
  std::set<int> lessons;
  for (const auto& line1 : shown) lessons.insert(findInBank(line1)->lesson);
  return lessons;
}

// The text stands at the column, with a blank before and after it.
void expectAt(const rt::Screen& s, int row, int col, const std::string& text) {
  EXPECT_EQ(s.text(row, col - 1, static_cast<int>(text.size()) + 2), " " + text + " ") << "row " << row;
}

// The run must have stopped at the results screen, so its script may hold no key after the opening
// one.
void expectResults(const QuizRun& run, const std::string& subject, const std::string& row14,
                   const std::string& row16, const std::string& row18) {
  const rt::Screen& s = run.screen();
  // A leading blank in the text moves the words one column on: COURSE starts at column 7, not 6.
  expectAt(s, 6, 6, " COURSE SUBJECT:   " + subject);
  expectAt(s, 8, 9, " EMPLOYEE'S NAME:   JOHN Q SMITH");
  expectAt(s, 10, 9, " TODAY'S DATE:   " + std::string(test::kClockDate));
  expectAt(s, 12, 9, " SCORE:");
  expectAt(s, 14, 12, row14);
  expectAt(s, 16, 12, row16);
  expectAt(s, 18, 12, row18);
  expectAt(s, 23, 25, "PRESS THE SPACE BAR TO CONTINUE.");
  EXPECT_EQ(s.at(2, 2).ch, 0xDA);
}

// The block comes back as it went, but for the score percent.
void expectHandedBack(const QuizRun& run, valdor::CommonBlock sent, float percent) {
  // A failed ASSERT leaves only this helper, which keeps the lines below from dereferencing an
  // empty exit. The calling test goes on.
  ASSERT_TRUE(run.exit.has_value());
  EXPECT_EQ(run.exit->kind, rt::ProgramExit::Kind::Chain);
  EXPECT_EQ(run.exit->dosName, "MAIN.COM");
  // quizBlock sends a score of 55, which no test of 10 or 50 questions can produce, so a score
  // that was never written back fails the comparison.
  sent.scorePercent = percent;
  EXPECT_EQ(run.returnedBlock(), sent);
}

std::string number(int n) { return std::to_string(n); }

// Whether the questions shown are the rows that one of the sixty seeds (the
// seconds of the time of day) draws from a pool of poolSize rows: the given
// lessons' records in bank order, 20 a lesson.
bool drawnFromPool(const std::vector<std::string>& shown, const std::set<int>& lessons, std::size_t poolSize) {
  // Each question is turned into its 1-based row in the pool. For lessons 1, 3, 7, 8 and 10, row 4
  // of lesson 7 has two lessons before it and becomes 2 * 20 + 4 = 44.
  std::vector<int> rows;
  for (const std::string& line1 : shown) {
    const BankEntry* e = findInBank(line1);
    // A lesson outside the set counts as coming after all of them, which gives a row beyond the
    // pool that no seed can draw.
    const auto before = std::distance(lessons.begin(), lessons.find(e->lesson));
    rows.push_back(static_cast<int>(before) * valdor::score::kQuestionsPerLesson + e->row);
  }
  test::Session session;
  for (int seed = 0; seed < 60; ++seed) {
    // The generator is seeded afresh for each try, since the draw before has moved it on.
    session.runtime().randomize(seed);
    // The callback does nothing, as only the drawn rows matter here. They must match in order as
    // well as in value, and the pool size takes part in the draw, so this also checks how many
    // records the program drew from.
    if (valdor::score::drawAndAsk(session.runtime(), static_cast<int>(poolSize), static_cast<int>(rows.size()), [](int) {}) == rows)
      return true;
  }
  return false;
}

// How much the heap in use grew from the opening screen, before the bank
// is read, to the first question of a test.
long heapGrowthToFirstQuestion(const valdor::CommonBlock& block) {
  // Both readings are taken inside the run: one when the opening text first shows, the other when
  // the first question waits for its answer.
  long atOpening = 0, atQuestion = 0;
  QuizRun run(opening(), [&](const Asked& a) {
    // The plan is called again for every later entry, so the reading is limited to the first entry
    // of the first question.
    if (a.index == 0 && a.attempt == 0) atQuestion = static_cast<long>(mallinfo2().uordblks);
    return answerFor(a.entry->question, false) + "\r";
  });
  // The hook has to be in place before run, because the opening screen is the first thing it must
  // catch.
  run.display().when("THIS NOW BEGINS", 1, [&] { atOpening = static_cast<long>(mallinfo2().uordblks); });
  run.run(block);
  return atQuestion - atOpening;
}

struct LessonCase {
  int lesson;
  float graded;
  int right;
  const char* subject;
  const char* row18;
};

class LessonQuiz : public ::testing::TestWithParam<LessonCase> {};

TEST_P(LessonQuiz, AsksTenOfTheLessonShowsAndHandsBackTheScore) {
  const LessonCase c = GetParam();
  const auto sent = quizBlock(static_cast<float>(c.lesson), c.graded);
  const int percent = c.right * 10;

  // Two runs are needed. This one has no key for the results screen and stops there, so the screen
  // can be read; the second one goes on to MAIN, so the block can be read.
  QuizRun atResults(opening(), firstRight(c.right));
  atResults.run(sent);
  // Running out of keys is the expected end here: it shows that SCORE was waiting and had not yet
  // chained.
  ASSERT_TRUE(atResults.scriptExhausted);
  const auto& shown = atResults.shownQuestions();
  EXPECT_EQ(shown.size(), 10u);
  // A set drops duplicates, so ten entries mean that no question was asked twice.
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 10u);
  EXPECT_EQ(lessonsOf(shown), std::set<int>{c.lesson});
  expectResults(atResults, c.subject, " You have " + number(c.right) + " questions correct from a total of 10.",
                "This is equal to a score of " + number(percent) + " percent.", c.row18);

  // The default afterTest keys have no disk key, because quizBlock sends drive code "3".
  QuizRun whole(opening() + afterTest(), firstRight(c.right));
  whole.run(sent);
  expectHandedBack(whole, sent, static_cast<float>(percent));
}

// Seven right is 70 percent and fails, eight is 80 and passes, so the mark itself is enough. In
// practice the line is the same for 0 and for 10 right.
INSTANTIATE_TEST_SUITE_P(
    Scores, LessonQuiz,
    ::testing::Values(
        LessonCase{1, 1, 7, "HISTORICAL PERSPECTIVES/BASIC REQUIREMENTS",
                   "You must score at least 80 % to continue to the next lesson."},
        LessonCase{3, 1, 8, "CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS", "You may continue on to the next lesson."},
        LessonCase{10, 1, 10, "EMERGENCY PROCEDURES", "You may continue on to the next lesson."},
        LessonCase{5, 2, 0, "MOVING AND STORAGE", "You may choose another lesson or begin the course for a grade."},
        LessonCase{9, 2, 10, "SAFETY CLOTHING AND EQUIPMENT",
                   "You may choose another lesson or begin the course for a grade."}),
    test::namedBy([](const LessonCase& c) {
      return "lesson " + std::to_string(c.lesson) + (c.graded == valdor::kGraded ? " graded " : " practice ") +
             std::to_string(c.right) + " right";
    }));

// pool is 20 records for each lesson in the set: 5 lessons give 100, 7 give 140 and 10 give 200.
struct FinalCase {
  const char* jobClass;
  float graded;
  int right;
  std::set<int> lessons;
  std::size_t pool;
  const char* row18;
};

class FinalTest : public ::testing::TestWithParam<FinalCase> {};

TEST_P(FinalTest, AsksFiftyOfThePoolShowsAndHandsBackTheScore) {
  const FinalCase c = GetParam();
  // Lesson number 11 asks for the final test, and the job class then chooses the lessons of the
  // pool.
  const auto sent = quizBlock(11, c.graded, c.jobClass);
  const int percent = c.right * 2;

  QuizRun atResults(opening(), firstRight(c.right));
  atResults.run(sent);
  ASSERT_TRUE(atResults.scriptExhausted);
  const auto& shown = atResults.shownQuestions();
  EXPECT_EQ(shown.size(), 50u);
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 50u);
  // Only strays are looked for here: 50 random questions may miss a lesson altogether, so the
  // shown lessons need not make up the whole set.
  for (int lesson : lessonsOf(shown)) EXPECT_TRUE(c.lessons.count(lesson)) << "lesson " << lesson;
  EXPECT_TRUE(drawnFromPool(shown, c.lessons, c.pool)) << "a pool of " << c.pool;
  expectResults(atResults, "A GENERAL COMPETENCY TEST",
                "You have " + number(c.right) + " questions correct from a total of 50.",
                "This is equal to a score of " + number(percent) + " percent.", c.row18);

  QuizRun whole(opening() + afterTest(), firstRight(c.right));
  whole.run(sent);
  expectHandedBack(whole, sent, static_cast<float>(percent));
}

// The lesson tables go before the pool is filled: a final test from the
// pool of all 200 records holds one copy of their text, not two.
TEST(FinalTestMemory, OneCopyOfTheRecordsAtATime) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer's allocator keeps no count of the heap in use";
#endif
  bankEntries();  // the rig's own copy, made before anything is measured
  // The reader is made before the first heap reading so that its own memory is not counted as part
  // of the copy.
  valdor::score::BankReader reader(valdor::score::bankText());
  const long before = static_cast<long>(mallinfo2().uordblks);
  const auto tables = valdor::score::LoadQuestionBank(reader);
  // tables is still alive at this point, so the difference is what one loaded bank takes.
  const long oneCopy = static_cast<long>(mallinfo2().uordblks) - before;
  // The limit below is worked out from this size, so it must be a real measurement first.
  ASSERT_GT(oneCopy, 0);
  // Job class W draws from all ten lessons, so its pool is as large as the bank. Holding tables
  // and pool together would take about two copies, and the limit of one and a half lies between
  // the two.
  EXPECT_LT(heapGrowthToFirstQuestion(quizBlock(11, valdor::kGraded, "W")), oneCopy + oneCopy / 2)
      << "one copy of the records takes " << oneCopy;
}

const char* const kCertified = "You have completed this course satisfactorily to be certified.";
const char* const kNotCertified = "Your score must be at least 80 % for certification.";

// 39 and 40 right stand on either side of the mark: 39 * 2 = 78 percent and 40 * 2 = 80. The
// practice case expects the same line as a graded pass.
INSTANTIATE_TEST_SUITE_P(JobClasses, FinalTest,
                         ::testing::Values(FinalCase{"W", 1, 39, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 200, kNotCertified},
                                           FinalCase{"W", 1, 40, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 200, kCertified},
                                           FinalCase{"C", 1, 39, {1, 3, 7, 8, 10}, 100, kNotCertified},
                                           FinalCase{"C", 1, 40, {1, 3, 7, 8, 10}, 100, kCertified},
                                           FinalCase{"M", 1, 39, {1, 2, 3, 5, 7, 8, 10}, 140, kNotCertified},
                                           FinalCase{"M", 1, 40, {1, 2, 3, 5, 7, 8, 10}, 140, kCertified},
                                           FinalCase{"M", 2, 50, {1, 2, 3, 5, 7, 8, 10}, 140, kCertified}),
    test::namedBy([](const FinalCase& c) {
                           return std::string(c.jobClass) + (c.graded == valdor::kGraded ? " graded " : " practice ") +
                                  std::to_string(c.right) + " right";
                         }));

TEST(Quiz, EveryTestOfTheCourseCanBeTakenWithFullMarks) {
  for (int lesson = 1; lesson <= 10; ++lesson) {
    QuizRun run(opening() + afterTest(), firstRight(10));
    run.run(quizBlock(static_cast<float>(lesson)));
    ASSERT_TRUE(run.exit.has_value()) << "lesson " << lesson;
    // The block went out with 55, so 100 can only have been put there by the run.
    EXPECT_EQ(run.returnedBlock().scorePercent, 100.0f) << "lesson " << lesson;
  }
}

}  // namespace
