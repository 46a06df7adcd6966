// The question bank as supplied: its counts, lengths, characters and
// quoting, read from the text built into the program.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bank_text.h"
#include "question_bank.h"
#include "quiz_rig.h"
#include "case_names.h"

namespace {

using scoretest::bankEntries;

// The figures expected of one lesson. In each row of the table the true and false answers add up
// to 20, the number of records, so an answer letter other than T or F would show as a count too
// low.
struct LessonFigures {
  int lesson, emptySecondLines, trueAnswers, falseAnswers;
};

class BankLessonFigures : public ::testing::TestWithParam<LessonFigures> {};

TEST_P(BankLessonFigures, RecordsSecondLinesAndAnswersCountAsSupplied) {
  const LessonFigures f = GetParam();
  int records = 0, empty = 0, t = 0, fa = 0;
  for (const auto& e : bankEntries()) {
    if (e.lesson != f.lesson) continue;
    ++records;
    // The comparisons give 0 or 1, so adding them counts the records for which they hold.
    empty += e.question.questionLine2.empty();
    t += e.question.answerLetter == "T";
    fa += e.question.answerLetter == "F";
  }
  EXPECT_EQ(records, 20);
  EXPECT_EQ(empty, f.emptySecondLines);
  EXPECT_EQ(t, f.trueAnswers);
  EXPECT_EQ(fa, f.falseAnswers);
}

INSTANTIATE_TEST_SUITE_P(Lessons, BankLessonFigures,
                         ::testing::Values(LessonFigures{1, 3, 13, 7}, LessonFigures{2, 11, 13, 7},
                                           LessonFigures{3, 5, 11, 9}, LessonFigures{4, 6, 9, 11},
                                           LessonFigures{5, 0, 6, 14}, LessonFigures{6, 2, 8, 12},
                                           LessonFigures{7, 4, 12, 8}, LessonFigures{8, 3, 11, 9},
                                           LessonFigures{9, 0, 9, 11}, LessonFigures{10, 1, 11, 9}),
    test::namedBy([](const LessonFigures& c) { return "lesson " + std::to_string(c.lesson); }));

// The totals are the sums of the lesson table above, so a changed question may need both places
// changed.
TEST(BankFigures, WholeBankCounts200Records35EmptySecondLines103TrueAnd97False) {
  int empty = 0, t = 0, f = 0;
  for (const auto& e : bankEntries()) {
    empty += e.question.questionLine2.empty();
    t += e.question.answerLetter == "T";
    f += e.question.answerLetter == "F";
  }
  EXPECT_EQ(bankEntries().size(), 200u);
  EXPECT_EQ(empty, 35);
  EXPECT_EQ(t, 103);
  EXPECT_EQ(f, 97);
}

std::string where(const scoretest::BankEntry& e) {
  return "lesson " + std::to_string(e.lesson) + " record " + std::to_string(e.row);
}

// A second line may be missing altogether, but one that is there has at least three characters.
TEST(BankFigures, LinesKeepTheirLengths) {
  for (const auto& e : bankEntries()) {
    const auto n1 = e.question.questionLine1.size(), n2 = e.question.questionLine2.size();
    EXPECT_TRUE(n1 >= 33 && n1 <= 58) << where(e) << " first line has " << n1 << " characters";
    EXPECT_TRUE(n2 == 0 || (n2 >= 3 && n2 <= 58)) << where(e) << " second line has " << n2 << " characters";
  }
}

TEST(BankFigures, LinesAreUpperCaseOfTheListedCharactersOnly) {
  // The double quote is not in the list, so the quotes of the stored form must be gone from the
  // parsed lines.
  const std::string allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,'`-/()&%";
  for (const auto& e : bankEntries()) {
    for (const std::string* line : {&e.question.questionLine1, &e.question.questionLine2})
      for (char c : *line) EXPECT_NE(allowed.find(c), std::string::npos) << where(e) << " holds '" << c << "'";
  }
}

// The comma separates the fields of a stored record, so a first line that holds one has to stand
// in quotes. This checks the parsed lines first and then the raw text.
TEST(BankFigures, CommasStandOnlyInTheThreeQuotedFirstLines) {
  for (const auto& e : bankEntries()) {
    const bool quoted = (e.lesson == 2 && e.row == 5) || (e.lesson == 8 && e.row == 5) ||
                        (e.lesson == 10 && e.row == 14);
    EXPECT_EQ(e.question.questionLine1.find(',') != std::string::npos, quoted) << where(e);
    EXPECT_EQ(e.question.questionLine2.find(','), std::string::npos) << where(e);
  }
  // In the stored form exactly those three records hold quotes, each a
  // pair around the first field.
  const std::string_view text = valdor::score::bankText();
  int line = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // The walk relies on the text ending in a newline: pos then lands on text.size() after the
    // last record and the loop stops.
    const std::size_t end = text.find('\n', pos);
    const std::string_view record = text.substr(pos, end - pos);
    const int lesson = line / 20 + 1, row = line % 20 + 1;
    const bool quoted = (lesson == 2 && row == 5) || (lesson == 8 && row == 5) || (lesson == 10 && row == 14);
    const auto quotes = std::count(record.begin(), record.end(), '"');
    EXPECT_EQ(quotes, quoted ? 2 : 0) << "lesson " << lesson << " record " << row;
    if (quoted) {
      EXPECT_EQ(record.front(), '"');
      // The first quote followed by a comma is also the last quote of the record, so the quoted
      // part is the first field and nothing after it is quoted.
      EXPECT_EQ(record.find("\","), record.rfind('"'));
    }
    ++line;
    pos = end + 1;
  }
  EXPECT_EQ(line, 200);
}

TEST(BankFigures, TextIsAbout14200Characters) {
  long chars = 0;
  for (const auto& e : bankEntries())
    chars += static_cast<long>(e.question.questionLine1.size() + e.question.questionLine2.size() +
                               e.question.answerLetter.size());
  // Three percent either way, which is 13774 to 14626 characters. Only the two lines and the
  // answer letter are counted, not the separators, quotes or newlines of the stored form.
  EXPECT_GE(chars, 14200 * 97 / 100);
  EXPECT_LE(chars, 14200 * 103 / 100);
}

// Compares byte for byte, so a lesson file and the built-in text have to change together. The
// files are read in binary mode to keep their line ends as they are.
TEST(BankFigures, BuiltInTextIsTheLessonFilesInLessonOrder) {
  std::string joined;
  for (int n = 1; n <= 10; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/lesson%02d.txt", n);
    std::ifstream in(std::string(VALDOR_SCORE_BANK_DIR) + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    std::ostringstream s;
    s << in.rdbuf();
    joined += s.str();
    // A file without a newline at its end gets one, or its last record would run into the first
    // record of the next lesson.
    if (!joined.empty() && joined.back() != '\n') joined += '\n';
  }
  EXPECT_EQ(std::string(valdor::score::bankText()), joined);
}

}  // namespace
