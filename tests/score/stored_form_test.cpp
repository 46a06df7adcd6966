// Reading the bank's stored form field by field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank_text.h"
#include "question_bank.h"
#include "stored_form.h"
#include "case_names.h"

namespace {

using valdor::score::BankFormatError;
using valdor::score::BankReader;

// Returns one flat list without marking where a record ends, so "A,B,T\nC,D,F" gives six fields. A
// fault in any field throws out of here and the fields read before it are lost.
std::vector<std::string> readAll(std::string_view text) {
  BankReader reader(text);
  std::vector<std::string> fields;
  while (!reader.atEnd()) fields.push_back(reader.next());
  return fields;
}

// Between them the cases fix the rules: blanks around an unquoted field are dropped, quotes keep
// commas and blanks, an empty field still counts as a field, and the last line may lack its line
// end.
struct FormCase {
  const char* name;
  const char* text;
  std::vector<std::string> fields;
};

class StoredForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(StoredForm, ReadsFieldsByPosition) { EXPECT_EQ(readAll(GetParam().text), GetParam().fields); }

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredForm,
    ::testing::Values(
        FormCase{"plain", "ONE LINE,SECOND LINE,T\n", {"ONE LINE", "SECOND LINE", "T"}},
        FormCase{"quotedComma", "\"IN A MIXTURE, EACH\",,T\nNEXT,LINE,F\n",
                 {"IN A MIXTURE, EACH", "", "T", "NEXT", "LINE", "F"}},
        FormCase{"blanksOnlySecond", "A STATEMENT,   ,F\n", {"A STATEMENT", "", "F"}},
        FormCase{"blanksAroundUnquoted", "  LEFT  ,  RIGHT ,  T  \n", {"LEFT", "RIGHT", "T"}},
        FormCase{"blanksInsideQuotesKept", "\"  KEPT, BLANKS  \",X,T\n", {"  KEPT, BLANKS  ", "X", "T"}},
        FormCase{"lastLineWithoutEnd", "A,B,T\nC,D,F", {"A", "B", "T", "C", "D", "F"}}),
    test::namedBy([](const FormCase& c) { return std::string(c.name); }));

struct BadCase {
  const char* name;
  const char* text;
};

class StoredFormFault : public ::testing::TestWithParam<BadCase> {};

// The whole text is read inside the check because the fault need not be in the first field: in
// "A,B,T\r\n" the first two are good and the third is refused.
TEST_P(StoredFormFault, IsRefused) { EXPECT_THROW(readAll(GetParam().text), BankFormatError); }

INSTANTIATE_TEST_SUITE_P(Cases, StoredFormFault,
                         ::testing::Values(BadCase{"quoteNotClosed", "\"A, B,C,T\n"},
                                           BadCase{"quoteInsideField", "A\"B,C,T\n"},
                                           BadCase{"textAfterClosingQuote", "\"A, B\"X,C,T\n"},
                                           BadCase{"carriageReturn", "A,B,T\r\n"}),
    test::namedBy([](const BadCase& c) { return std::string(c.name); }));

TEST(ReadingPosition, LoadingTakesAll600FieldsAndRestoreStartsAgain) {
  BankReader reader(valdor::score::bankText());
  const auto tables = valdor::score::LoadQuestionBank(reader);
  EXPECT_TRUE(reader.atEnd());
  // Reading past the end throws rather than returning an empty field, which could not be told from
  // a real empty one.
  EXPECT_THROW(reader.next(), BankFormatError);
  reader.restore();
  EXPECT_EQ(reader.next(), (*tables)[0][0].questionLine1);
  // Starts at 1 because the comparison above has already taken the first field after the restore.
  // The total is 200 records of 3 fields.
  long fields = 1;
  for (; !reader.atEnd(); ++fields) reader.next();
  EXPECT_EQ(fields, 600);
}

TEST(LessonTables, RowsHoldTheirBankRecords) {
  // Record k of the bank is its k-th line; lesson n row r is record 20(n-1)+r.
  const std::string_view text = valdor::score::bankText();
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = text.find('\n', pos);
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  BankReader reader(text);
  const auto tables = valdor::score::LoadQuestionBank(reader);
  struct Row {
    int lesson, row, record;
  };
  // The rows include the first and last records and a lesson's first row. Lesson 8 row 5, for
  // example, is record 20 x 7 + 5 = 145.
  for (const Row r : {Row{1, 1, 1}, Row{3, 1, 41}, Row{8, 5, 145}, Row{10, 14, 194}, Row{10, 20, 200}}) {
    // Reads the record from its line alone, independently of how the loader fills the tables.
    // Records count from 1 and the vector from 0, hence the subtraction.
    BankReader one(lines[static_cast<std::size_t>(r.record - 1)]);
    EXPECT_EQ((*tables)[r.lesson - 1][r.row - 1], valdor::score::ReadQuestion(one))
        << "lesson " << r.lesson << " row " << r.row;
  }
}

}  // namespace
