// One trainee's grade screen and the final-test verdict.
#include "admin_fixture.h"

namespace admintest {
namespace {

using test::KeyScript;

using ViewRecordTest = AdminTest;

// Index n - 1 holds lesson n. Each text is 65 characters long, so what is appended to it starts in
// column 66.
const char* const kLiterals[10] = {
    "   LESSON 1.  Historical Perspectives/Basic Requirements  GRADE: ",
    "   LESSON 2.  An Overview Of Basic Chemistry              GRADE: ",
    "   LESSON 3.  Chemical Types, Hazards, And Precautions    GRADE: ",
    "   LESSON 4.  Incompatible Chemicals                      GRADE: ",
    "   LESSON 5.  Moving And Storage                          GRADE: ",
    "   LESSON 6.  Mixing And Handling                         GRADE: ",
    "   LESSON 7.  Labeling And Hazard Classifications         GRADE: ",
    "   LESSON 8.  Material Safety Data Sheets                 GRADE: ",
    "   LESSON 9.  Safety Clothing And Equipment               GRADE: ",
    "   LESSON 10. Emergency Procedures                        GRADE: ",
};

TEST_F(ViewRecordTest, GradeScreenOfEachClassification) {
  struct Case {
    const char* name;
    Grades grades;
    std::vector<int> notRequired;
  };
  Grades worker = chemicalWorkerGrades();
  worker[2] = "   ";   // lesson 3 not yet taken
  worker[9] = "100";
  Grades clerk = clericalGrades();
  // Stored off its usual alignment to show that the screen prints the three characters as they
  // are: "GRADE:  6  %".
  clerk[6] = " 6 ";
  const Case cases[] = {{"worker", worker, {}}, {"management", managementGrades(), {4, 6, 9}},
                        {"clerical", clerk, {2, 4, 5, 6, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeTrainees({trainee("JOHN SMITH", " 90", c.grades)});
    // No key follows the name, so the run ends with the grade screen still up and the checks read
    // that screen.
    run(KeyScript{}.type("1").line("JOHN SMITH"));
    EXPECT_EQ(rowText(1), "-----------INDIVIDUAL WAS FOUND-----------------------------------");
    for (int n = 1; n <= 10; ++n) {
      // The list holds lesson numbers from 1, while c.grades is indexed from 0. The expectation
      // comes from this list and not from the grade text.
      const bool marked = std::find(c.notRequired.begin(), c.notRequired.end(), n) != c.notRequired.end();
      const std::string line =
          std::string(kLiterals[n - 1]) + (marked ? " Not Required" : c.grades[n - 1] + " %");
      // Lesson 1 is on row 3 and lesson 10 on row 21, with a blank row above each. Comparing all
      // 80 columns also catches characters left over to the right.
      EXPECT_EQ(text(2 * n + 1, 1, 80), line + std::string(80 - line.size(), ' ')) << n;
      EXPECT_EQ(rowText(2 * n), "") << n;
    }
    EXPECT_EQ(rowText(22), std::string(78, '-'));
    EXPECT_EQ(rowText(23), "                      PRESS THE SPACE BAR TO CONTINUE");
  }
  // The grade stands in columns 66 to 68.
  EXPECT_EQ(text(3, 66, 5), " 90 %");
}

TEST_F(ViewRecordTest, VerdictByTheFinalGrade) {
  struct Case {
    const char* finalGrade;
    bool passed;
  };
  // The pass mark lies between 79 and 80; a zero and a blank grade both get the failing text.
  const Case cases[] = {{" 80", true}, {"100", true}, {" 79", false}, {" 0 ", false}, {"   ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finalGrade);
    writeTrainees({trainee("JOHN SMITH", c.finalGrade)});
    // The x leaves the grade screen for the verdict. The name is typed in another case than
    // stored, and the verdict repeats it as typed.
    run(KeyScript{}.type("1").line("john Smith").type("x"));
    if (c.passed) {
      EXPECT_EQ(text(4, 13, 20), "Student:  john Smith");
      EXPECT_EQ(rowText(6), std::string(12, ' ') + "This student's grade on the final test was " + c.finalGrade + " %.");
      EXPECT_EQ(rowText(8), std::string(12, ' ') + "A certificate of completion can be provided to this individual.");
      // The failing layout starts in column 8, so blanks up to column 12 show that the passing one
      // is used.
      EXPECT_EQ(text(4, 1, 12), std::string(12, ' '));
    } else {
      EXPECT_EQ(text(4, 8, 20), "Student:  john Smith");
      EXPECT_EQ(rowText(6), std::string(7, ' ') + "This student has not taken or not past the final test as of yet.");
      EXPECT_EQ(rowText(8), "");
    }
    EXPECT_EQ(rowText(11), "                -------------------------------------------");
    EXPECT_EQ(rowText(12), "                ***   PRESS THE SPACE BAR TO CONTINUE   ***");
    EXPECT_DOUBLE_EQ(counts(), 1590);
    // During the pause the verdict stands alone.
    EXPECT_TRUE(anyShown([](const rt::Screen& s) {
      // Columns 8 to 15 cover the start of both layouts, since the passing text begins in column
      // 13. Row 11 empty means the prompt is not up yet, and row 1 empty means the grade screen is
      // gone.
      return s.text(4, 8, 8) != "        " && s.rowText(11).empty() && s.rowText(1).empty();
    }));
  }
}

TEST_F(ViewRecordTest, AnyKeysLeaveBothScreensForTheMenu) {
  // The q ends the grade screen and the z the verdict; no key may be left over.
  run(KeyScript{}.type("1").line("JOHN SMITH").type("qz"));
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
  EXPECT_EQ(keysLeft(), 0u);
}

}  // namespace
}  // namespace admintest
