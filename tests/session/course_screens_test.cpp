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
void expectProse(const rt::Screen& s, const std::vector<int>& rows, int col, int width) {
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

// What an opening screen shows: a heading underlined by dashes, rows of
// prose (or texts given whole), a rule of dashes below them, the lines of
// its prompt, and phrases that its prose holds.
struct Place {
  int row, col;
  std::string text;
};
struct Rule {
  int row, col, dashes;
};
struct OpeningScreenCase {
  const char* name;
  int screen;          // as toOpeningScreen counts them
  std::string keys;    // typed there, which leave it standing
  Place heading;
  std::vector<int> proseRows;
  int proseCol, proseWidth;
  std::vector<int> blankRows;  // inside the frame
  std::vector<std::string> phrases;
  std::vector<Place> texts;  // exactly so
  Rule rule;
};

class OpeningScreen : public OpeningScreens, public ::testing::WithParamInterface<OpeningScreenCase> {};

TEST_P(OpeningScreen, ShowsItsLinesAtTheirPlaces) {
  const OpeningScreenCase& c = GetParam();
  test::Session s(toOpeningScreen(c.screen).type(c.keys));
  s.run(valdor::RunMain);
  const auto& scr = s.screen();
  ASSERT_TRUE(framed(scr)) << s.dump();
  const Place& h = c.heading;
  EXPECT_EQ(scr.text(h.row, h.col, static_cast<int>(h.text.size())), h.text);
  EXPECT_EQ(scr.text(h.row + 1, h.col, static_cast<int>(h.text.size()) + 1), std::string(h.text.size(), '-') + " ");
  if (!c.proseRows.empty()) expectProse(scr, std::vector<int>(c.proseRows), c.proseCol, c.proseWidth);
  for (int row : c.blankRows) EXPECT_TRUE(blank(scr, row, 3, 75)) << row;
  for (const std::string& phrase : c.phrases) EXPECT_NE(test::dump(scr).find(phrase), std::string::npos) << phrase;
  for (const Place& t : c.texts)
    EXPECT_EQ(scr.text(t.row, t.col, static_cast<int>(t.text.size())), t.text) << "row " << t.row;
  EXPECT_EQ(scr.text(c.rule.row, c.rule.col, c.rule.dashes + 1),
            std::string(static_cast<std::size_t>(c.rule.dashes), '-') + " ");
}

std::vector<Place> lessonPlanLines() {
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
  std::vector<Place> places;
  for (int i = 0; i < 10; ++i) places.push_back({8 + i, 12, rt::fit(lines[i], 66)});
  places.push_back({19, 16, "PRESS THE SPACE BAR FOR FURTHER INSTRUCTIONS. "});
  return places;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OpeningScreen,
    ::testing::Values(
        OpeningScreenCase{"Introduction", 0, "x", {4, 25, "I N T R O D U C T I O N"}, {7, 8, 9, 10, 11, 12, 13, 14},
                          10, 65, {}, {"80 percent", "45 minutes"},
                          {{17, 30, " LET'S  BEGIN!!!"}, {19, 25, "PRESS THE SPACE BAR TO BEGIN."}}, {15, 10, 61}},
        OpeningScreenCase{"CourseObjective", 1, "", {4, 12, "V A L D O R   C O U R S E   O B J E C T I V E"},
                          {7, 9, 11, 13, 15}, 12, 60, {8, 10, 12, 14, 16}, {},
                          {{19, 16, " PRESS THE SPACE BAR FOR FURTHER INSTRUCTIONS."}}, {17, 11, 60}},
        OpeningScreenCase{"GeneralLessonPlanShowsEveryLessonWhateverTheBlockHeld", 2, "",
                          {5, 21, "C O U R S E  L E S S O N  P L A N"}, {}, 0, 0, {}, {}, lessonPlanLines(),
                          {18, 12, 55}},
        OpeningScreenCase{"NoticeOfProfessionalIntent", 3, "", {6, 19, "***    NOTICE OF PROFESSIONAL INTENT    ***"},
                          {9, 10, 11, 12, 13, 14, 15, 16}, 10, 61, {}, {"Hazard Communication"},
                          {{20, 20, "**  PRESS THE SPACE BAR TO CONTINUE  **"}}, {18, 10, 61}}),
    test::namedBy([](const OpeningScreenCase& c) { return c.name; }));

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
