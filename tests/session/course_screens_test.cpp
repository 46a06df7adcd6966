// The opening screens of the course and the course outline of F1, which
// can be called up at any moment and leads to the course options.
#include <gtest/gtest.h>

#include <algorithm>

#include "installation_fixture.h"
#include "main_program.h"
#include "case_names.h"

namespace {

using test::blank;
using test::Installation;

// The keys of a fresh start up to the opening screen number `screens`
// (0: the introduction, 1: the objective, 2: the plan, 3: the notice).
test::KeyScript toOpeningScreen(int screens) {
  test::KeyScript k;
  k.space().type("Y").space().type("Y").idle().space().idle();
  for (int i = 0; i < screens; ++i) k.space();
  return k;
}

bool framed(const rt::Screen& s) {
  return s.text(2, 2, 1) == "\xDA" && s.text(2, 78, 1) == "\xBF" && s.text(21, 2, 1) == "\xC0" &&
         s.text(12, 78, 1) == "\xB3";
}

// Rows hold prose at `col` of at most `width` characters, nothing to its right.
void expectProse(const rt::Screen& s, std::initializer_list<int> rows, int col, int width) {
  for (int row : rows) {
    EXPECT_FALSE(blank(s, row, col, 1)) << "row " << row << " starts at column " << col;
    EXPECT_TRUE(blank(s, row, 3, col - 3)) << "row " << row;
    EXPECT_TRUE(blank(s, row, col + width, 78 - col - width)) << "row " << row << " is too long";
  }
}

struct OpeningScreens : ::testing::Test {
  test::ScratchDir dir;
  void SetUp() override { Installation().write(dir); }
};

TEST_F(OpeningScreens, Introduction) {
  test::Session s(toOpeningScreen(0).type("x"));
  s.run(valdor::RunMain);
  const auto& scr = s.screen();
  ASSERT_TRUE(framed(scr)) << s.dump();
  EXPECT_EQ(scr.text(4, 25, 23), "I N T R O D U C T I O N");
  EXPECT_EQ(scr.text(5, 25, 24), std::string(23, '-') + " ");
  expectProse(scr, {7, 8, 9, 10, 11, 12, 13, 14}, 10, 65);
  EXPECT_NE(test::dump(scr).find("80 percent"), std::string::npos);
  EXPECT_NE(test::dump(scr).find("45 minutes"), std::string::npos);
  EXPECT_EQ(scr.text(15, 10, 62), std::string(61, '-') + " ");
  EXPECT_EQ(scr.text(17, 30, 16), " LET'S  BEGIN!!!");
  EXPECT_EQ(scr.text(19, 25, 29), "PRESS THE SPACE BAR TO BEGIN.");
}

TEST_F(OpeningScreens, CourseObjective) {
  test::Session s(toOpeningScreen(1));
  s.run(valdor::RunMain);
  const auto& scr = s.screen();
  ASSERT_TRUE(framed(scr));
  const std::string heading = "V A L D O R   C O U R S E   O B J E C T I V E";
  EXPECT_EQ(scr.text(4, 12, static_cast<int>(heading.size())), heading);
  EXPECT_EQ(scr.text(5, 12, static_cast<int>(heading.size()) + 1), std::string(heading.size(), '-') + " ");
  expectProse(scr, {7, 9, 11, 13, 15}, 12, 60);
  for (int row : {8, 10, 12, 14, 16}) EXPECT_TRUE(blank(scr, row, 3, 75)) << row;
  EXPECT_EQ(scr.text(17, 11, 61), std::string(60, '-') + " ");
  EXPECT_EQ(scr.text(19, 16, 46), " PRESS THE SPACE BAR FOR FURTHER INSTRUCTIONS.");
}

TEST_F(OpeningScreens, GeneralLessonPlanShowsEveryLessonWhateverTheBlockHeld) {
  test::Session s(toOpeningScreen(2));
  s.run(valdor::RunMain);
  const auto& scr = s.screen();
  ASSERT_TRUE(framed(scr));
  EXPECT_EQ(scr.text(5, 21, 33), "C O U R S E  L E S S O N  P L A N");
  EXPECT_EQ(scr.text(6, 21, 34), std::string(33, '-') + " ");
  const char* lines[] = {"LESSON 1:  HISTORICAL PERSPECTIVES AND BASIC REQUIREMENTS",
                         "LESSON 2:  AN OVERVIEW OF BASIC CHEMISTRY",
                         "LESSON 3:  CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS",
                         "LESSON 4:  INCOMPATIBLE CHEMICALS",
                         "LESSON 5:  MOVING AND STORAGE",
                         "LESSON 6:  MIXING AND HANDLING",
                         "LESSON 7:  LABELING AND HAZARD CLASSIFICATIONS",
                         "LESSON 8:  MATERIAL SAFETY DATA SHEETS",
                         "LESSON 9:  SAFETY CLOTHING AND EQUIPMENT",
                         "LESSON 10: EMERGENCY PROCEDURES"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(scr.text(8 + i, 12, 66), rt::fit(lines[i], 66)) << "row " << 8 + i;
  EXPECT_EQ(scr.text(18, 12, 56), std::string(55, '-') + " ");
  EXPECT_EQ(scr.text(19, 16, 46), "PRESS THE SPACE BAR FOR FURTHER INSTRUCTIONS. ");
}

TEST_F(OpeningScreens, NoticeOfProfessionalIntent) {
  test::Session s(toOpeningScreen(3));
  s.run(valdor::RunMain);
  const auto& scr = s.screen();
  ASSERT_TRUE(framed(scr));
  EXPECT_EQ(scr.text(6, 19, 43), "***    NOTICE OF PROFESSIONAL INTENT    ***");
  EXPECT_EQ(scr.text(7, 19, 44), std::string(43, '-') + " ");
  expectProse(scr, {9, 10, 11, 12, 13, 14, 15, 16}, 10, 61);
  EXPECT_NE(test::dump(scr).find("Hazard Communication"), std::string::npos);
  EXPECT_EQ(scr.text(18, 10, 62), std::string(61, '-') + " ");
  EXPECT_EQ(scr.text(20, 20, 39), "**  PRESS THE SPACE BAR TO CONTINUE  **");
}

TEST_F(OpeningScreens, OnlyTheSpaceBarLeavesAScreenAndEarlierKeysAreDiscarded) {
  // A space typed ahead during the company title is flushed by the
  // introduction; "x" and Enter are dropped; the next space goes on.
  test::KeyScript k;
  k.space().type("Y").space().type("Y").idle().space().idle().ahead(" ").type("x").enter().space();
  test::Session s(k);
  s.run(valdor::RunMain);
  EXPECT_NE(test::dump(s.screen()).find("V A L D O R   C O U R S E   O B J E C T I V E"), std::string::npos)
      << s.dump();
}

// ---- F1

struct PlanCase {
  std::string jobClass;
  std::vector<int> notRequired;
};

void expectPlanFor(const rt::Screen& scr, const PlanCase& c) {
  for (int n = 1; n <= 10; ++n) {
    const bool marked = std::find(c.notRequired.begin(), c.notRequired.end(), n) != c.notRequired.end();
    const std::string text = scr.text(7 + n, 12, 30);
    EXPECT_EQ(text.find("IS NOT REQUIRED") != std::string::npos, marked)
        << "class '" << c.jobClass << "' lesson " << n << ": " << text;
  }
  EXPECT_EQ(scr.text(19, 18, 42), "PRESS THE SPACE BAR TO RETURN TO THE MENU.");
}

class OutlineAfterSignIn : public ::testing::TestWithParam<PlanCase> {};

TEST_P(OutlineAfterSignIn, ShowsTheTraineesOwnPlanThenTheOptions) {
  test::ScratchDir dir;
  Installation inst;
  inst.write(dir);
  test::Session s(test::KeyScript{}.fn(1));
  s.run(valdor::RunMain, returnBlock(inst, valdor::kPractice, GetParam().jobClass));
  expectPlanFor(s.screen(), GetParam());

  test::Session back(test::KeyScript{}.fn(1).type("x").space());
  back.run(valdor::RunMain, returnBlock(inst, valdor::kPractice, GetParam().jobClass));
  EXPECT_EQ(back.text(4, 25, 24), "***  COURSE OPTIONS  ***") << back.dump();
}

INSTANTIATE_TEST_SUITE_P(Classes, OutlineAfterSignIn,
                         ::testing::Values(PlanCase{"M", {4, 6, 9}}, PlanCase{"W", {}},
                                           PlanCase{"C", {2, 4, 5, 6, 9}}, PlanCase{"", {4, 6, 9}}),
    test::namedBy([](const PlanCase& c) { return c.jobClass.empty() ? std::string("no letter") : c.jobClass; }));

TEST(Outline, F1AtAStartScreenSkipsTheRestOfTheOpening) {
  test::ScratchDir dir;
  Installation().write(dir);
  // F1 at the prompts box: the job class letter is still empty.
  test::Session s(test::KeyScript{}.fn(1));
  s.run(valdor::RunMain);
  expectPlanFor(s.screen(), {"", {4, 6, 9}});

  test::Session back(test::KeyScript{}.fn(1).space());
  back.run(valdor::RunMain);
  EXPECT_EQ(back.text(4, 25, 24), "***  COURSE OPTIONS  ***") << back.dump();
}

TEST(Outline, F1OnTheOpeningPlanLeadsToTheOptionsWithoutTheNameEntry) {
  test::ScratchDir dir;
  Installation().write(dir);
  test::Session s(toOpeningScreen(2).fn(1).space());
  s.run(valdor::RunMain);
  EXPECT_EQ(s.text(4, 25, 24), "***  COURSE OPTIONS  ***") << s.dump();
}

TEST(Outline, F1WhileTypingTheDateAbandonsTheLine) {
  test::ScratchDir dir;
  Installation().write(dir);
  test::Session s(test::KeyScript{}.space().type("N").type("12/3").fn(1));
  s.run(valdor::RunMain);
  // The objective screen was never shown: the letter is empty.
  expectPlanFor(s.screen(), {"", {4, 6, 9}});
  EXPECT_EQ(s.runtime().date(), test::kClockDate) << "the half-typed date is not taken";
}

}  // namespace
