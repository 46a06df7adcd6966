// The lessons of each job class as every program reads them: the one table
// of the records, the test data's trainees, the course outline on the
// screen and on the printer, the final test's pool and ADMIN's change of
// class. A fault in the table, or a place that reads it otherwise, shows
// here as a row that disagrees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "course_outline.h"
#include "installation_files.h"
#include "drawing.h"
#include "harness.h"
#include "job_class_change.h"
#include "records.h"

namespace {

using valdor::TraineeRecord;

struct ClassCase {
  const char* name;
  const char* jobClass;  // the block's item; its first character is the letter
  const char* notTaken;  // lessons 1 to 10: x for a lesson the class does not take
  const char* outline;   // x for a lesson the course outline shows as not required
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

constexpr ClassCase kClasses[] = {
    {"management", "M", "...x.x..x.", "...x.x..x."},
    {"chemical worker", "W", "..........", ".........."},
    {"clerical", "C", ".x.xxx..x.", ".x.xxx..x."},
    // A letter or text that names no class: it takes every lesson, has no
    // final test, and the outline reads it as a class other than "W".
    {"other letter", "X", "..........", "...x.x..x."},
    {"lower case letter", "c", "..........", "...x.x..x."},
    {"no letter", "", "..........", "...x.x..x."},
};

class JobClassTable : public ::testing::TestWithParam<ClassCase> {
 protected:
  char letter() const { return GetParam().jobClass[0]; }
  bool notTaken(int n) const { return GetParam().notTaken[n - 1] == 'x'; }
};

TEST_P(JobClassTable, EveryPlaceReadsTheSameLessons) {
  const ClassCase& c = GetParam();
  const bool isClass = std::string(c.jobClass).size() == 1 && valdor::isJobClass(letter());
  std::vector<int> taken;
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("lesson " + std::to_string(n));
    EXPECT_EQ(valdor::lessonNotRequired(letter(), n), notTaken(n));
    EXPECT_EQ(valdor::outlineLessonNotRequired(c.jobClass, n), c.outline[n - 1] == 'x');
    if (notTaken(n)) {
      EXPECT_TRUE(valdor::lessonMayBeMarked(n));
    }
    // The test data's trainee of the class: the mark exactly where the
    // class leaves the lesson out.
    EXPECT_EQ(test::trainee("ANN LEE", letter()).grades[n - 1] == "999", notTaken(n));
    if (!notTaken(n)) taken.push_back(n);
  }
  // The final test draws from the lessons the class takes; no class, no pool.
  EXPECT_EQ(valdor::score::poolLessons(letter()), isClass ? taken : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Classes, JobClassTable, ::testing::ValuesIn(kClasses),
                         test::namedBy([](const ClassCase& c) { return std::string(c.name); }));

// ADMIN's change of class, from a trainee of each class (every lesson he
// takes graded) to each class: the new class's marks, the grades of the
// lessons both take, blanks where only the new one takes the lesson, and
// the class read back from the record is the new one.
TEST(JobClassChange, FromEachClassToEachFollowsTheTable) {
  test::ScratchDir dir;
  rt::RecordFile file("CONFIG3.DAT", TraineeRecord::kLength);
  const std::string letters(valdor::kJobClassLetters);
  for (std::size_t from = 0; from < letters.size(); ++from) {
    for (std::size_t to = 0; to < letters.size(); ++to) {
      SCOPED_TRACE(std::string("from ") + letters[from] + " to " + letters[to]);
      const std::vector<std::string> grades(10, " 90");
      file.buffer() = test::traineeRecord(test::trainee("ANN LEE", letters[from], grades, " 95"));
      valdor::ApplyJobClass(file, static_cast<char>('1' + to));
      for (int n = 1; n <= 10; ++n) {
        const bool outBefore = valdor::lessonNotRequired(letters[from], n);
        const bool outNow = valdor::lessonNotRequired(letters[to], n);
        const std::string expected = outNow ? "999" : outBefore ? "   " : " 90";
        EXPECT_EQ(file.get(TraineeRecord::lessonGrades(n)), expected) << "lesson " << n;
      }
      EXPECT_EQ(file.get(TraineeRecord::finalGrade), "   ");
      EXPECT_EQ(valdor::DeriveJobClass(file), std::string(1, letters[to]));
    }
  }
}

}  // namespace
