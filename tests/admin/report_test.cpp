// The printout menu and the bytes of the individual report and the report
// on all trainees, for each printer type.
#include "admin_fixture.h"
#include "case_names.h"

using namespace std::string_literals;

namespace admintest {
namespace {

using test::KeyScript;

// Held as a string of its own because a hex escape takes in every hex digit after it: "\x1BE"
// would be one escape with the value 1BE, not ESC and then the letter E. Joining with + keeps the
// two bytes apart.
const std::string kEsc = "\x1B";
const std::string kDashes78(78, '-');

class ReportTest : public AdminTest {
 protected:
  // The two maker lines as the MATRIX type with the fixture's codes prints them.
  void expectMatrixHeading(const std::vector<std::string>& lines, std::size_t at, const std::string& year) {
    // Returns before lines[at + 1] could reach past the end. The cut lengths follow from the
    // layout: 28 blanks, 2 code bytes and the 8 characters of "AMBRELO " make 38, and 33 + 2 + 8
    // make 43. Emphasis off is the single letter F here, so the second line ends in four year
    // digits and that byte. The wording between the two ends is not compared.
    ASSERT_GT(lines.size(), at + 1);
    const std::string on = kEsc + "E", off = "F";
    EXPECT_EQ(lines[at].substr(0, 38), std::string(28, ' ') + on + "AMBRELO ");
    EXPECT_EQ(lines[at].substr(lines[at].size() - 1), off);
    EXPECT_EQ(lines[at + 1].substr(0, 43), std::string(33, ' ') + on + "AMBRELO ");
    EXPECT_EQ(lines[at + 1].substr(lines[at + 1].size() - 5), year + off);
  }
};

TEST_F(ReportTest, PrintoutMenuTextsAndWrongKey) {
  run(KeyScript{}.type("4").type("7"));
  EXPECT_EQ(text(5, 14, 1), "\xDA");
  EXPECT_EQ(text(15, 63, 1), "\xD9");
  EXPECT_EQ(text(6, 23, 32), "PLEASE CHOOSE A PRINTOUT ROUTINE");
  EXPECT_EQ(text(7, 23, 32), std::string(32, '-'));
  EXPECT_EQ(text(8, 23, 25), "    1.  INDIVIDUAL REPORT");
  EXPECT_EQ(text(9, 23, 21), "    2.  REPORT ON ALL");
  EXPECT_EQ(text(10, 23, 25), "    3.  FINAL CERTIFICATE");
  EXPECT_EQ(text(11, 23, 27), "    4.  RETURN TO MAIN MENU");
  EXPECT_EQ(text(13, 23, 32), std::string(32, '-'));
  EXPECT_EQ(text(14, 23, 28), "   CHOICE ?  (1, 2, 3, or 4)");
  // Looked for among the screens shown during the run, because by its end row 20 is blank again.
  EXPECT_TRUE(wasShown(20, 20, "INCORRECT ENTRY, TRY AGAIN"));
  EXPECT_EQ(rowText(20), "");
  EXPECT_DOUBLE_EQ(counts(), 1550);
  // The first 4 opens the printout menu; the second picks that menu's own entry 4, which leads
  // back to the main menu.
  run(KeyScript{}.type("44"));
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
}

// Grades are indexed from 0, so g[6] is lesson 7 and g[7] is lesson 8. The name is stored in mixed
// case but typed in capitals: the record must still be found, and the report prints the stored
// spelling. A blank grade keeps its blanks before the percent sign and does not become "Not
// Required".
TEST_F(ReportTest, IndividualReportOfAClericalTraineeWhoNeverTookTheTest) {
  Grades g = clericalGrades();
  g[6] = "100";
  g[7] = "   ";
  writeTrainees({trainee("ANN LEE"), trainee("Mary Jones", "   ", g)});
  run(KeyScript{}.type("41").line("MARY JONES"));
  EXPECT_TRUE(wasShown(9, 9, "***   PLEASE WAIT WHILE PRINTING OUT REPORT INFORMATION.   ***"));
  EXPECT_DOUBLE_EQ(counts(), 9713);
  EXPECT_EQ(text(6, 23, 32), "PLEASE CHOOSE A PRINTOUT ROUTINE");  // back at the printout menu

  const std::vector<std::string> lines = printedLines();
  ASSERT_EQ(lines.size(), 58u);
  const std::string lesson = "GRADE: ";
  // Elements 4 and 5 are copied from the output itself, so the comparison below cannot fail on
  // them; expectMatrixHeading checks them instead. That copy needs the size check above. Lesson n
  // stands at index 21 + 3 * (n - 1), which puts lesson 10 at 48 and the final test at 51.
  const std::vector<std::string> want = {
      kEsc + "@" + kEsc + "0  ",
      "                  VALDOR TRAINING PROGRAM INDIVIDUAL DATA",
      "                  ---------------------------------------",
      " ",
      lines[4],
      lines[5],
      "",
      "",
      "",
      kDashes78,
      "",
      "As of this date:   " + std::string(test::kClockDate),
      "",
      "The following information represents the current training progress for:",
      "",
      "                        Mary Jones                         ",
      "",
      "This individuals job classification is:  CLERICAL WORKER",
      "",
      kDashes78,
      "",
      "   LESSON 1.  Historical Perspectives/Basic Requirements  GRADE:  90 %", "", "",
      "   LESSON 2.  An Overview Of Basic Chemistry              GRADE:  Not Required", "", "",
      "   LESSON 3.  Chemical Types, Hazards, And Precautions    GRADE:  90 %", "", "",
      "   LESSON 4.  Incompatible Chemicals                      GRADE:  Not Required", "", "",
      "   LESSON 5.  Moving And Storage                          GRADE:  Not Required", "", "",
      "   LESSON 6.  Mixing And Handling                         GRADE:  Not Required", "", "",
      "   LESSON 7.  Labeling And Hazard Classifications         GRADE: 100 %", "", "",
      "   LESSON 8.  Material Safety Data Sheets                 GRADE:     %", "", "",
      "   LESSON 9.  Safety Clothing And Equipment               GRADE:  Not Required", "", "",
      "   LESSON 10. Emergency Procedures                        GRADE:  90 %", "", "",
      "   FINAL TEST - For Certification                         GRADE:     %",
      "",
      kDashes78,
      "",
      "",
      "                                Page 1 of 1",
      "\x0C",
  };
  EXPECT_EQ(lines, want);
  expectMatrixHeading(lines, 4, "1994");
  EXPECT_EQ(printed().substr(printed().size() - 3), "\x0C\r\n");
}

TEST_F(ReportTest, ClassTextOfTheReport) {
  // std::pair{...} turns both string literals into const char*, so the two elements have one type
  // although the texts differ in length. Only the grades change between the cases, so the class
  // text has to follow from them.
  for (const auto& [grades, classText] : {std::pair{managementGrades(), "MANAGEMENT"},
                                         std::pair{chemicalWorkerGrades(), "CHEMICAL WORKER"}}) {
    writeTrainees({trainee("ANN LEE", " 80", grades)});
    // Removes the previous pass's printout, so that the 58 lines counted below come from this run
    // alone.
    std::remove((dir.path() + "/PRINTER.OUT").c_str());
    run(KeyScript{}.type("41").line("ann lee"));
    const auto lines = printedLines();
    ASSERT_EQ(lines.size(), 58u);
    EXPECT_EQ(lines[17], std::string("This individuals job classification is:  ") + classText);
    EXPECT_EQ(lines[51], "   FINAL TEST - For Certification                         GRADE:  80 %");
  }
}

TEST_F(ReportTest, StartLineAndHeadingsOfEachPrinterType) {
  struct Case {
    const char* type;
    const char* startCodes;
    const char* on;
    const char* off;
    std::string start, heading1, heading2;  // heading texts with "M" for the maker text
  };
  const std::string e = kEsc;
  // Codes are read in groups of three characters, each a decimal byte: "027064027048" gives ESC @
  // ESC 0, and "27 " with a trailing blank is also ESC. An absent group gives a NUL byte, hence
  // the s suffix, without which the literal would end at its first NUL. MATRIX and ILASER print
  // two bytes for emphasis on and one for off, whatever else the field holds. HLASER also passes
  // plain text such as "(s3B" through. DAISY and the blank type print no emphasis and indent the
  // first maker line by 19 instead of 28.
  const Case cases[] = {
      {"MATRIX", "027064027048", "027069027071", "070", e + "@" + e + "0  ", std::string(28, ' ') + e + "EMF",
       std::string(33, ' ') + e + "EMF"},
      {"ILASER", "27 64 27 48 ", "027071", "027072", e + "@\x1B\x30  ", std::string(28, ' ') + e + "GM" + e,
       std::string(33, ' ') + e + "GM" + e},
      {"HLASER", "027069027(8U", "027(s3B", "027(s0B", e + "E" + e + "(8U  ", std::string(28, ' ') + e + "(s3B M" + e + "(s0B ",
       std::string(33, ' ') + e + "(s3B M" + e + "(s0B "},
      {"DAISY ", "027064027048", "027069", "027070", " ", std::string(19, ' ') + "M", std::string(28, ' ') + "M"},
      {"      ", "027064", "027069", "027070", e + "@\0\0  "s, std::string(19, ' ') + "M", std::string(28, ' ') + "M"},
      {"MATRIX", "", "", "", "\0\0\0\0  "s, std::string(28, ' ') + "\0\0M\0"s, std::string(33, ' ') + "\0\0M\0"s},
  };
  for (const Case& c : cases) {
    // The type alone would not tell the cases apart, since MATRIX occurs twice.
    SCOPED_TRACE(std::string(c.type) + "|" + c.startCodes);
    writeSetup(Setup{.printerType = c.type, .startCodes = c.startCodes, .emphasisOn = c.on, .emphasisOff = c.off});
    std::remove((dir.path() + "/PRINTER.OUT").c_str());
    run(KeyScript{}.type("41").line("JOHN SMITH"));
    const auto lines = printedLines();
    ASSERT_EQ(lines.size(), 58u);
    EXPECT_EQ(lines[0], c.start);
    // The maker texts: the developer line, then the notice of rights ending in the year.
    auto maker = [](const std::string& line, const std::string& pattern) {
      // The first M in a pattern is the placeholder, as no code before it contains that letter.
      // For the first MATRIX heading it is at 30 (28 blanks, ESC, E) and the tail is 1, the
      // closing F.
      const std::size_t m = pattern.find('M');
      const std::size_t tail = pattern.size() - m - 1;
      // Without this check, line.size() - m - tail below could drop under zero and wrap to a huge
      // unsigned length.
      if (line.size() < pattern.size()) return std::string("too short: ") + line;
      const std::string text = line.substr(m, line.size() - m - tail);
      // Rebuilds the line with M in place of the maker text, so a wrong code byte shows up as a
      // plain difference from the pattern. The rfind call with position 0 tests whether the text
      // starts with the name.
      return line.substr(0, m) + "M" + line.substr(line.size() - tail) + (text.rfind("AMBRELO", 0) == 0 ? "" : " no maker");
    };
    EXPECT_EQ(maker(lines[4], c.heading1), c.heading1);
    EXPECT_EQ(maker(lines[5], c.heading2), c.heading2);
    EXPECT_NE(lines[5].find("1994"), std::string::npos);
    EXPECT_EQ(lines[1], "                  VALDOR TRAINING PROGRAM INDIVIDUAL DATA");
  }
}

TEST_F(ReportTest, YearTextOfTheMakerLine) {
  // DAISY puts no emphasis code after the maker text, so the last four characters of the line are
  // the year itself.
  writeSetup(Setup{.printerType = "DAISY"});
  struct Case {
    long offsetDays;
    const char* year;
  };
  for (const Case c : {Case{-200, "1994"}, Case{700, "1996"}, Case{0, "1994"}}) {
    std::remove((dir.path() + "/PRINTER.OUT").c_str());
    run(KeyScript{}.type("41").line("JOHN SMITH"), settings(c.offsetDays));
    const auto lines = printedLines();
    ASSERT_EQ(lines.size(), 58u);
    EXPECT_EQ(lines[5].substr(lines[5].size() - 4), c.year);
    EXPECT_EQ(lines[11].substr(0, 19), "As of this date:   ");
  }
}

// ---- the report on all trainees

std::vector<std::string> block(const std::string& name, const std::string& row1, const std::string& row2,
                               const std::string& finalGrade) {
  // One trainee takes eight printed lines. The name must have at most 35 characters: with a longer
  // one the unsigned subtraction wraps and the padding string cannot be built.
  return {"EMPLOYEE NAME:  " + name + std::string(35 - name.size(), ' '),
          "",
          "LESSON GRADES:   " + row1,
          "",
          "                 " + row2,
          "",
          "FINAL EXAM GRADE:   " + finalGrade + " %",
          std::string(68, '-')};
}
std::vector<std::string> workerBlock(const std::string& name) {
  return block(name, "1)  90    2)  90    3)  90    4)  90    5)  90", "6)  90    7)  90    8)  90    9)  90   10)  90",
               " 90");
}

// A test calls print() once, builds the expected printout in page order with heading(), add(),
// empties() and the page functions, then calls checkPrinted().
class ReportOnAllTest : public ReportTest {
 protected:
  // Leaves out the printer's start line, which checkPrinted() tests separately. It is not cleared
  // between printouts, so it suits one report per test.
  std::vector<std::string> want;
  void add(const std::vector<std::string>& lines) { want.insert(want.end(), lines.begin(), lines.end()); }
  void empties(int n) { want.insert(want.end(), static_cast<std::size_t>(n), ""); }
  void heading(bool continued) {
    const std::string title = continued ? "V-L-D TRAINING PROGRAM COMPLETE REPORT ON STUDENT PROGRESS (Cont'd)"
                                        : "VALDOR TRAINING PROGRAM COMPLETE REPORT ON STUDENT PROGRESS";
    add({"      " + title, "      " + std::string(title.size(), '-'), " ", "<maker>", "<notice>",
         std::string(25, ' ') + std::string(28, '-'), "",
         "                             REPORT DATE:  " + std::string(test::kClockDate), kDashes78});
  }
  void pageNumber(int page) {
    add({kDashes78, "", "                                     Page  " + std::to_string(page), "\x0C"});
  }
  void pageBreak(int page) {
    empties(2);
    pageNumber(page);
  }
  void checkPrinted() {
    std::vector<std::string> lines = printedLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], kEsc + "@" + kEsc + "0  ");
    lines.erase(lines.begin());
    // Bounded by both lists, so a printout of the wrong length is reported by the full comparison
    // at the end and not read past its end here.
    for (std::size_t i = 0; i < lines.size() && i < want.size(); ++i) {
      if (want[i] == "<maker>" || want[i] == "<notice>") {
        // The name must start right after the indent and the two emphasis bytes: 28 + 2 = 30 on
        // the first maker line, 33 + 2 = 35 on the second. The line is then replaced by its
        // placeholder so that the full comparison can match it.
        EXPECT_EQ(lines[i].substr(0, want[i] == "<maker>" ? 38 : 43).find("AMBRELO"),
                  want[i] == "<maker>" ? 30u : 35u)
            << i;
        lines[i] = want[i];
      }
    }
    EXPECT_EQ(lines, want);
  }
  void print(const std::vector<std::string>& slots) {
    writeTrainees(slots);
    std::remove((dir.path() + "/PRINTER.OUT").c_str());
    run(KeyScript{}.type("42"));
  }
};

TEST_F(ReportOnAllTest, SlotOneEmptyAndNoneInUse) {
  print({emptySlot(), emptySlot()});
  heading(false);
  add({"", "", "     Sorry, no employee records were found in the database.", "", ""});
  // The message block is charged as 7 of the 46 blank lines that an empty page gets, although it
  // prints 5 lines.
  empties(39);
  pageNumber(1);
  checkPrinted();
  EXPECT_TRUE(wasShown(7, 9, "***   PLEASE WAIT WHILE PRINTING OUT REPORT INFORMATION.   ***"));
  EXPECT_DOUBLE_EQ(counts(), 7935);
  EXPECT_EQ(text(6, 23, 32), "PLEASE CHOOSE A PRINTOUT ROUTINE");
}

TEST_F(ReportOnAllTest, AnEmptyFilePrintsNoRecordsBlock) {
  print({});
  heading(false);
  empties(46);
  pageNumber(1);
  checkPrinted();
}

// Five trainees fill a page; the next page starts with the continued
// heading and ends with the blank lines that fill it.
struct PagesCase {
  const char* what;
  int trainees;
  // A page without trainees gets 46 blank lines, and each trainee on it takes off 9, although a
  // block prints 8 lines. Seven trainees leave two for page 2: 46 - 2 * 9 = 28.
  int blankLinesOnPage2;
};

class ReportOnAllPages : public ReportOnAllTest, public ::testing::WithParamInterface<PagesCase> {};

// Needs at least five trainees, because the first page is expected to be full. With exactly five,
// the loop from 6 adds nothing and page 2 is still expected, so the break follows the fifth block
// without depending on a sixth.
TEST_P(ReportOnAllPages, FiveTraineesToAPage) {
  const PagesCase& c = GetParam();
  std::vector<std::string> slots;
  for (int i = 1; i <= c.trainees; ++i) slots.push_back(trainee("TRAINEE " + std::to_string(i)));
  slots.push_back(emptySlot());
  print(slots);
  heading(false);
  for (int i = 1; i <= 5; ++i) add(workerBlock("TRAINEE " + std::to_string(i)));
  pageBreak(1);
  heading(true);
  for (int i = 6; i <= c.trainees; ++i) add(workerBlock("TRAINEE " + std::to_string(i)));
  empties(c.blankLinesOnPage2);
  pageNumber(2);
  checkPrinted();
}

INSTANTIATE_TEST_SUITE_P(Trainees, ReportOnAllPages,
                         ::testing::Values(PagesCase{"seven trainees make two pages", 7, 28},
                                           PagesCase{"exactly five trainees leave a second page with the heading only",
                                                     5, 46}),
                         test::namedBy([](const PagesCase& c) { return c.what; }));

TEST_F(ReportOnAllTest, TraineesAfterADeletedSlotArePrintedWithTheirOwnColumns) {
  Grades clerk = clericalGrades();
  clerk[0] = " 81";
  print({trainee("ANN LEE", " 90", managementGrades()), emptySlot(), trainee("CARL CLERK", "   ", clerk),
         trainee("BOB RAY")});
  heading(false);
  add(block("ANN LEE", "1)  90    2)  90    3)  90    4) N/A    5)  90", "6) N/A    7)  90    8)  90    9) N/A   10)  90",
            " 90"));
  add(block("CARL CLERK", "1)  81    2) N/A    3)  90    4) N/A    5) N/A",
            "6) N/A    7)  90    8)  90    9) N/A   10)  90", "   "));
  add(workerBlock("BOB RAY"));
  // 61 - 15 is the 46 of an empty page, and 27 is three trainees at 9 each, which leaves 19. The
  // deleted slot takes no room.
  empties(61 - 15 - 27);
  pageNumber(1);
  checkPrinted();
}

}  // namespace
}  // namespace admintest
