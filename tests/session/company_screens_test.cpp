// The company title screen in the 40-column text of the graphics mode and
// the colours that MAIN keeps after it.
#include <gtest/gtest.h>

#include "installation_fixture.h"
#include "main_program.h"
#include "case_names.h"

namespace {

using test::Installation;

// Keys up to the company title's wait (a colour display adds the picture key).
test::KeyScript toCompanyTitle(bool picture) {
  // The script stops where the title begins to wait, so a run with these keys alone ends with the
  // title on screen. Tests add what happens next: idle() lets the wait run out, fn(1) presses F1.
  test::KeyScript k;
  if (picture) k.type("x");
  return k.space().type("Y").space().type("Y").idle().space();
}

// Row 16 is the city, a comma, two blanks and the state. An empty city leaves the comma in place,
// giving ",  IL".
struct CityCase {
  std::string city;
  std::string row16;
};

class CompanyTitle : public ::testing::TestWithParam<CityCase> {};

TEST_P(CompanyTitle, NamesTheBusinessUnderTheCourseTitle) {
  test::ScratchDir dir;
  Installation inst;
  inst.city = GetParam().city;
  inst.write(dir);
  test::Session s(toCompanyTitle(false));
  s.run(valdor::RunMain);
  const auto& scr = s.screen();
  // Stops the test here if the mode is wrong, since the rows and columns below are meant for the
  // 40-column text.
  ASSERT_EQ(scr.mode(), rt::ScreenMode::Graphics320);
  EXPECT_EQ(scr.rowText(2), "          HAZARDOUS MATERIALS");
  EXPECT_EQ(scr.rowText(4), "        VALDOR TRAINING");
  EXPECT_EQ(scr.rowText(5), "        ---------------");
  EXPECT_EQ(scr.rowText(6), "                 FOR");
  EXPECT_EQ(scr.rowText(7), "                 ---");
  EXPECT_EQ(scr.rowText(8), "  " + std::string(36, '_'));
  // The sides stand in columns 2 and 39 on rows 9 to 19; the lines on rows 8 and 19 fill columns 3
  // to 38 between them.
  for (int row = 9; row <= 19; ++row) {
    EXPECT_EQ(scr.text(row, 2, 1), "\xB3") << row;
    EXPECT_EQ(scr.text(row, 39, 1), "\xB3") << row;
  }
  // fit brings the expected text to the 35 columns compared, 4 to 38, so the blanks after a short
  // name are checked right up to the side of the frame.
  EXPECT_EQ(scr.text(10, 4, 35), rt::fit(inst.companyName, 35));
  EXPECT_EQ(scr.text(12, 4, 35), rt::fit(inst.companyLine2, 35));
  EXPECT_EQ(scr.text(14, 4, 35), rt::fit(inst.street, 35));
  EXPECT_EQ(scr.text(16, 4, 35), rt::fit(GetParam().row16, 35));
  EXPECT_EQ(scr.text(18, 22, 15), rt::fit(inst.postalCode, 15));
  EXPECT_EQ(scr.text(19, 3, 36), std::string(36, '_'));
}

INSTANTIATE_TEST_SUITE_P(Cities, CompanyTitle,
                         ::testing::Values(CityCase{"SPRINGFIELD", "SPRINGFIELD,  IL"},
                                           CityCase{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST,  IL"},
                                           CityCase{"", ",  IL"}),
    test::namedBy([](const CityCase& c) { return c.city.empty() ? std::string("no city") : c.city; }));

// A graphicsBackground of -1 means that neither it nor the palette is checked, as in the MONO
// case.
struct ColourCase {
  std::string displayFlag;
  int fg, bg, border;
  int graphicsBackground, palette;
};

class CompanyTitleColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(CompanyTitleColours, LeaveMainInTheColoursOfTheDisplay) {
  test::ScratchDir dir;
  Installation inst;
  inst.displayFlag = GetParam().displayFlag;
  inst.write(dir);
  const bool picture = inst.displayFlag == "GOOD";
  {
    // Two runs are needed because the graphics colours can be seen only while the title is up.
    // This one ends there; the second, on the same files, lets the wait run out and goes on to the
    // introduction.
    test::Session s(toCompanyTitle(picture));
    s.run(valdor::RunMain);
    EXPECT_EQ(s.screen().mode(), rt::ScreenMode::Graphics320);
    if (GetParam().graphicsBackground >= 0) {
      EXPECT_EQ(s.screen().graphicsBackground(), GetParam().graphicsBackground);
      EXPECT_EQ(s.screen().palette(), GetParam().palette);
    }
  }
  test::Session s(toCompanyTitle(picture).idle());
  s.run(valdor::RunMain);  // ends at the introduction
  const auto& scr = s.screen();
  ASSERT_EQ(scr.mode(), rt::ScreenMode::Text80);
  // Makes sure that the run reached the introduction before its colours are judged.
  ASSERT_EQ(scr.text(4, 25, 23), "I N T R O D U C T I O N");
  EXPECT_EQ(scr.at(4, 25).fg, GetParam().fg);
  EXPECT_EQ(scr.at(4, 25).bg, GetParam().bg);
  EXPECT_EQ(scr.at(1, 1).bg, GetParam().bg) << "the whole screen cleared in the background";
  EXPECT_EQ(scr.border(), GetParam().border);
}

INSTANTIATE_TEST_SUITE_P(Displays, CompanyTitleColours,
                         ::testing::Values(ColourCase{"GOOD", 6, 1, 2, 9, 0},
                                           ColourCase{"MONO", 3, 0, 0, -1, -1}),
    test::namedBy([](const ColourCase& c) { return c.displayFlag; }));

// F1 is pressed while the graphics mode is on, so the outline must first switch back to 80
// columns. By then the GOOD display has its own colours, 6 on 1.
TEST(CompanyTitleKeys, F1DuringTheWaitShowsTheOutlineInTextMode) {
  test::ScratchDir dir;
  Installation inst;
  inst.displayFlag = "GOOD";
  inst.write(dir);
  test::Session s(toCompanyTitle(true).fn(1));
  s.run(valdor::RunMain);
  const auto& scr = s.screen();
  ASSERT_EQ(scr.mode(), rt::ScreenMode::Text80);
  EXPECT_EQ(scr.text(5, 21, 33), "C O U R S E  L E S S O N  P L A N") << s.dump();
  // 0xBF is the upper right corner of a frame in the PC character set; in column 78 it could not
  // appear on a 40-column screen.
  EXPECT_EQ(scr.text(2, 78, 1), "\xBF") << "the frame fits the 80 columns";
  EXPECT_EQ(scr.at(5, 21).fg, 6);
  EXPECT_EQ(scr.at(5, 21).bg, 1);
}

}  // namespace

namespace {

// F1 is the first key of the run, pressed at the picture. The outline therefore still shows 3 on 0
// although the display is GOOD, unlike F1 at the company title, which finds 6 on 1.
TEST(IntroPictureKeys, F1OnThePictureShowsTheOutlineInTextMode) {
  test::ScratchDir dir;
  Installation inst;
  inst.displayFlag = "GOOD";
  inst.write(dir);
  test::Session s(test::KeyScript().fn(1));
  s.run(valdor::RunMain);
  const auto& scr = s.screen();
  ASSERT_EQ(scr.mode(), rt::ScreenMode::Text80);
  EXPECT_EQ(scr.text(5, 21, 33), "C O U R S E  L E S S O N  P L A N") << s.dump();
  EXPECT_EQ(scr.at(5, 21).fg, 3);
  EXPECT_EQ(scr.at(5, 21).bg, 0);
}

}  // namespace
