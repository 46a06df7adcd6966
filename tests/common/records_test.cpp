// The record layouts, the grade text, the job class rule and the name scan.
#include <gtest/gtest.h>

#include "harness.h"
#include "installation_files.h"
#include "records.h"
#include "text.h"
#include "trainee_scan.h"
#include "case_names.h"

namespace {

using valdor::TraineeRecord;

// The text is a blank for the sign, then the digits, in a field of three: 90 gives " 90", while
// 100 loses that blank and 6 is filled up on the right to " 6 ".
TEST(GradeText, StoresTheLastThreeCharactersLeftJustified) {
  const struct {
    float score;
    const char* text;
    double readBack;
  } cases[] = {
      {100, "100", 100}, {90, " 90", 90}, {80, " 80", 80}, {79, " 79", 79}, {6, " 6 ", 6}, {0, " 0 ", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(valdor::GradeText(c.score), c.text) << c.score;
    // The number is read back from the text as stored, so blanks on either side of the digits must
    // not change it.
    EXPECT_EQ(valdor::gradeValue(c.text), c.readBack) << c.text;
  }
}

// A pass starts at 80. The mark "999" of a lesson not required passes as well, while a blank
// grade, a lesson not yet graded, does not.
TEST(GradeText, PassMarkAndNotRequiredMark) {
  const struct {
    const char* field;
    bool passes;
  } cases[] = {{" 80", true}, {"100", true}, {"999", true}, {" 79", false}, {"   ", false}, {" 0 ", false}};
  for (const auto& c : cases) EXPECT_EQ(valdor::gradePasses(c.field), c.passes) << '"' << c.field << '"';
}

TEST(TraineeRecordLayout, FieldsLieAtTheirOffsets) {
  test::ScratchDir dir;
  test::Session session;
  rt::RecordFile file = session.runtime().openRecordFile("CONFIG3.DAT", TraineeRecord::kLength);
  file.set(TraineeRecord::slotStatus, "!");
  file.set(TraineeRecord::traineeName, "ANN");
  // Eleven characters go into a field of nine; the excess must not spill into the final grade that
  // follows.
  file.set(TraineeRecord::idNumber, "123456789XX");  // cut at 9
  file.set(TraineeRecord::finalGrade, " 85");
  // Taking n modulo 10 keeps each text at three characters, so lesson 10 is "0AB" and no cut hides
  // a wrong offset.
  for (int n = 1; n <= 10; ++n) file.set(TraineeRecord::lessonGrades(n), std::to_string(n % 10) + "AB");
  // The parts add up to the whole record: 1 + 35 + 9 + 3 + 30 + 1 = 79. The last byte belongs to
  // no field set here and stays blank.
  const std::string expected = "!" + rt::fit("ANN", 35) + "123456789" + " 85" +
                               "1AB2AB3AB4AB5AB6AB7AB8AB9AB0AB" + " ";
  EXPECT_EQ(file.buffer(), expected);
}

// Lesson 2 decides before lesson 4: "999" in lesson 2 means C whatever lesson 4 holds, then "999"
// in lesson 4 means M, and anything else is W. Marks in lessons 6 and 9 alone therefore still give
// W.
TEST(DeriveJobClass, LooksAtLessonsTwoAndFourOnly) {
  const struct {
    std::array<const char*, 10> grades;
    const char* letter;
  } cases[] = {
      {{"", "999", "", "999", "999", "999", "", "", "999", ""}, "C"},
      {{"", "999", "", "", "", "", "", "", "", ""}, "C"},
      {{"", "", "", "999", "", "999", "", "", "999", ""}, "M"},
      {{"", "", "", "999", "", "", "", "", "", ""}, "M"},
      {{"", "", "", "", "", "999", "", "", "999", ""}, "W"},
      {{" 90", " 80", "100", " 70", "", "", "", "", "", ""}, "W"},
      {{"", " 999", "", "99", "", "", "", "", "", ""}, "W"},
  };
  test::ScratchDir dir;
  test::Session session;
  rt::RecordFile file = session.runtime().openRecordFile("CONFIG3.DAT", TraineeRecord::kLength);
  for (const auto& c : cases) {
    // The buffer is shared by all rows, so each row writes all ten fields, an empty text blanking
    // what the row before left. The text " 999" is cut to " 99" and so is no mark.
    for (int n = 1; n <= 10; ++n) file.set(TraineeRecord::lessonGrades(n), c.grades[n - 1]);
    EXPECT_EQ(valdor::DeriveJobClass(file), c.letter) << file.buffer();
  }
}

// Only C leaves out lesson 2, while M and C both leave out lesson 4. DeriveJobClass depends on
// this difference, so a change to the table must keep it.
TEST(JobClass, NotRequiredLessonsOfEachClass) {
  const struct {
    char letter;
    const char* marked;  // lessons 1 to 10: x marks "999"
  } cases[] = {{'M', "...x.x..x."}, {'W', ".........."}, {'C', ".x.xxx..x."}};
  for (const auto& c : cases)
    for (int n = 1; n <= 10; ++n)
      EXPECT_EQ(valdor::lessonNotRequired(c.letter, n), c.marked[n - 1] == 'x') << c.letter << " lesson " << n;
}

// The scan over a file built from these names (status "!" unless the name
// starts with '&').
struct ScanCase {
  // Also names the case in the test listing, so each row needs a text of its own.
  const char* what;
  std::vector<std::string> names;
  std::string extraBytes;  // appended after the whole records
  std::string typed;
  bool found;
  long record;  // the found record, or one past the last whole record
  // Used slots met up to and including the record found, or in all whole records when there is
  // none.
  double used;
};

// GoogleTest finds this by the argument's type and prints the case by name instead of as raw
// bytes.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.what; }

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, FindsTheFirstMatchingRecord) {
  const ScanCase& c = GetParam();
  test::ScratchDir dir;
  std::string bytes;
  for (const auto& name : c.names) {
    test::Trainee t;
    // The "&" becomes the status and the rest stays as the name, so "&ANN" is a free slot that
    // still holds ANN.
    t.status = name.rfind("&", 0) == 0 ? "&" : "!";
    t.name = t.status == "&" ? name.substr(1) : name;
    bytes += test::traineeRecord(t);
  }
  dir.write("CONFIG3.DAT", bytes + c.extraBytes);
  test::Session session;
  rt::RecordFile file = valdor::OpenTraineeFile(session.runtime());
  long record = 0;
  double used = 0;
  EXPECT_EQ(valdor::ScanTraineeFile(file, c.typed, record, &used), c.found) << c.what;
  EXPECT_EQ(record, c.record) << c.what;
  EXPECT_EQ(used, c.used) << c.what;
  if (c.found) {
    EXPECT_TRUE(valdor::sameName(rt::trimRight(file.get(TraineeRecord::traineeName)), c.typed)) << c.what;
  }
  // The buffer holds the record found, or else the last whole record.
  const long inBuffer = c.found ? c.record : c.record - 1;
  // Record 2 starts at byte (2 - 1) * 79 = 79. With no whole record the expected number is 0 and
  // the buffer must still be all blanks.
  const std::string expected =
      inBuffer > 0 ? bytes.substr(static_cast<std::size_t>((inBuffer - 1) * TraineeRecord::kLength), TraineeRecord::kLength)
                   : std::string(TraineeRecord::kLength, ' ');
  EXPECT_EQ(file.buffer(), expected) << c.what;
  // Without the count the result is the same.
  long again = 0;
  // The same open file is scanned again, so this also shows that a scan begins at record 1
  // wherever the last one stopped.
  EXPECT_EQ(valdor::ScanTraineeFile(file, c.typed, again), c.found) << c.what;
  EXPECT_EQ(again, c.record) << c.what;
}

// Free slots neither match nor count: with "&ANN", "ann", "&" the result is record 2 with one slot
// used. The last row writes "\x81" apart from "BER" because B and E are hex digits and would
// otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTest,
    ::testing::Values(
        ScanCase{"exact", {"ANN", "JOHN Q PUBLIC", "BOB"}, "", "JOHN Q PUBLIC", true, 2, 2},
        ScanCase{"small letters", {"ANN", "JOHN Q PUBLIC"}, "", "john q public", true, 2, 2},
        ScanCase{"mixed case both ways", {"McDonald, Ed"}, "", "MCDONALD, ED", true, 1, 1},
        ScanCase{"typed trailing blank is kept", {"ANN"}, "", "ANN ", false, 2, 1},
        ScanCase{"stored leading blank", {" ANN"}, "", "ANN", false, 2, 1},
        ScanCase{"stored leading blank typed", {" ANN"}, "", " ANN", true, 1, 1},
        ScanCase{"lower record wins", {"&", "ANN", "BOB", "ann"}, "", "Ann", true, 2, 1},
        ScanCase{"prefix is no match", {"ANNE", "ANN"}, "", "ANN", true, 2, 2},
        ScanCase{"not found counts every used slot", {"ANN", "&", "BOB", "&"}, "", "ZED", false, 5, 2},
        ScanCase{"empty file", {}, "", "ANN", false, 1, 0},
        ScanCase{"partial record is never read", {"ANN"}, "!BOB" + std::string(30, ' '), "BOB", false, 2, 1},
        ScanCase{"only a partial record", {}, "!ANN", "ANN", false, 1, 0},
        ScanCase{"an empty name never matches a free slot", {"ANN", "&"}, "", "", false, 3, 1},
        ScanCase{"a free slot that holds the name is passed over", {"&ANN", "ann", "&"}, "", "ANN", true, 2, 1},
        ScanCase{"an empty name finds a used slot whose name was blanked", {"&", "", "BOB"}, "", "", true, 2, 1},
        ScanCase{"name filling the field", {"ANN", std::string(34, 'X') + "Y"}, "", std::string(34, 'x') + "y",
                 true, 2, 2},
        ScanCase{"typed past the field is no match", {std::string(35, 'X')}, "", std::string(35, 'X') + "Z", false,
                 2, 1},
        ScanCase{"letters only fold", {"\x81" "BER"}, "", "\x9A" "BER", false, 2, 1}),
    test::namedBy([](const ScanCase& c) { return std::string(c.what); }));

TEST(SlotCount, IsTheFileLengthOver79) {
  test::ScratchDir dir;
  dir.write("CONFIG3.DAT", test::emptySlots(3) + std::string(40, '&'));
  test::Session session;
  rt::RecordFile file = valdor::OpenTraineeFile(session.runtime());
  // The count keeps its fraction: 237 + 40 bytes over 79 is about 3.51, whereas wholeRecords drops
  // the partial record and gives 3.
  EXPECT_DOUBLE_EQ(valdor::slotCount(file), (3 * 79 + 40) / 79.0);
  EXPECT_EQ(file.wholeRecords(), 3);
}

}  // namespace
