// The start of every run: the dispatch on the graded-mode flag, the set-up
// check and notice, the set-up load, the intro picture and the F1 and F2
// keys.
#include <gtest/gtest.h>

#include "main_fixture.h"
#include "records.h"
#include "text.h"

namespace {

using test::trainee;

class StartupTest : public MainTest {
 protected:
  void writeIntroPicture() {
    std::string bytes = "\xFD";
    bytes += std::string("\x00\xB8\x00\x00\x00\x40", 6);
    bytes += std::string(16384, '\x55');
    dir.write("INTRO.GRF", bytes);
  }
};

const struct {
  int row, col;
  std::string text;
} kNotice[] = {
    {6, 32, "**  NOTICE  **"},
    {7, 32, "--------------"},
    {9, 25, "This program has not been setup"},
    {10, 25, "for your business yet.  Please,"},
    {11, 25, "run the `CONFIGURATION' program"},
    {12, 25, "so that V-L-D is ready to begin"},
    {13, 25, "your training program."},
    {15, 25, "At the main menu, simply select"},
    {16, 25, "the `CONFIGURATION' routine."},
    {18, 25, std::string(33, '-') + " "},
    {20, 22, "**  PRESS THE SPACE BAR TO CONTINUE  **"},
};

TEST_F(StartupTest, NotSetUpShowsTheNoticeAndStartsTheMenuProgram) {
  for (const char* flag : {"y", "N", " "}) {
    setup.setupFlag = flag;
    dir.write("CONFIG1.DAT", setup.companyFile());
    start(test::KeyScript());
    for (const auto& line : kNotice) expectAt(line.row, line.col, line.text);
    EXPECT_EQ(session->display().beeps(), 1) << flag;
    // Any key leaves it, typed-ahead keys do not.
    const auto out = start(test::KeyScript().ahead("  ").type("q"));
    ASSERT_TRUE(out.exit.has_value());
    EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Start);
    EXPECT_EQ(out.exit->dosName, "VLD");
    EXPECT_EQ(session->screen().rowText(20), "");
  }
}

TEST_F(StartupTest, TheNoticeDiscardsKeysTypedBeforeIt) {
  setup.setupFlag = "N";
  dir.write("CONFIG1.DAT", setup.companyFile());
  const auto out = start(test::KeyScript().ahead(" x"));
  EXPECT_TRUE(out.scriptExhausted) << "a key typed ahead left the notice";
  EXPECT_FALSE(out.exit.has_value());
  expectAt(20, 22, "**  PRESS THE SPACE BAR TO CONTINUE  **");
  EXPECT_EQ(session->display().stepsLeft(), 0u);
}

TEST_F(StartupTest, EmptyCompanyFileIsNotSetUp) {
  dir.write("CONFIG1.DAT", "");
  start(test::KeyScript());
  expectAt(9, 25, "This program has not been setup");
}

TEST_F(StartupTest, EveryFlagButOneAndTwoMakesAFreshStart) {
  setup.setupFlag = "N";
  for (float flag : {0.0f, 3.0f, -1.0f, 1.5f}) {
    start(test::KeyScript(), returnBlock(flag, 3, 90, "ANN"));
    expectAt(6, 32, "**  NOTICE  **");
  }
}

TEST_F(StartupTest, FreshStartLoadsTheSetUpIntoTheBlock) {
  setup.displayFlag = "GOOx";
  setup.driveSetupCode = "1";
  setup.printerType = "DAISY";
  // Each code field its own codes, so that a field read in another's place shows.
  setup.startCodes = "011027";
  setup.codeField3 = "013027";
  setup.codeField4 = "014027";
  setup.emphasisOn = "017027";
  setup.emphasisOff = "018027";
  start(test::KeyScript());
  EXPECT_EQ(endBlock.displayFlag, "GOOx");
  EXPECT_EQ(endBlock.driveSetupCode, "1");
  EXPECT_EQ(endBlock.printerType, "DAISY ");
  EXPECT_EQ(endBlock.printerStartCodes, rt::fit("011027", 32));
  EXPECT_EQ(endBlock.codeField3, rt::fit("013027", 32));
  EXPECT_EQ(endBlock.codeField4, rt::fit("014027", 32));
  EXPECT_EQ(endBlock.emphasisOnCodes, rt::fit("017027", 32));
  EXPECT_EQ(endBlock.emphasisOffCodes, rt::fit("018027", 32));
  EXPECT_FALSE(wasShown(16, 24, "F I L E  N O T  F O U N D"));  // no picture asked for
  EXPECT_FALSE(dir.exists("CONFIG3.DAT"));
}

TEST_F(StartupTest, IntroPictureOnlyWithGood) {
  setup.displayFlag = "GOOD";
  // The picture file is missing: the error screen, and after a key the load again.
  // (It is shown in the picture's 40-column mode.)
  start(test::KeyScript().type("x"));
  EXPECT_EQ(test::find(session->screen(), "F I L E  N O T").first, 16);
  EXPECT_EQ(session->screen().mode(), rt::ScreenMode::Graphics320);

  writeIntroPicture();
  start(test::KeyScript().type("x"));
  EXPECT_FALSE(wasShown(16, 24, "F I L E  N O T  F O U N D"));
  EXPECT_EQ(session->screen().mode(), rt::ScreenMode::Text80);
  EXPECT_EQ(session->screen().foreground(), 3);
  EXPECT_EQ(session->screen().background(), 0);
}

TEST_F(StartupTest, OnlyGoodInCapitalsAsksForThePicture) {
  // INTRO.GRF is absent: asking for it would end on the error screen.
  for (const char* flag : {"good", "Good", "GOO ", "    ", "GOOd"}) {
    setup.displayFlag = flag;
    dir.write("CONFIG2.DAT", setup.setupFile());
    start(test::KeyScript());
    EXPECT_EQ(endBlock.displayFlag, flag);
    EXPECT_EQ(session->screen().mode(), rt::ScreenMode::Text80) << '"' << flag << '"';
    EXPECT_EQ(test::find(session->screen(), "Please follow the program prompts to").first, 3) << '"' << flag << '"';
    for (const std::string& shown : session->display().shown())
      EXPECT_EQ(shown.find("F I L E"), std::string::npos) << '"' << flag << '"';
  }
}

TEST_F(StartupTest, ReturnReadsOnlyTheWorkValuesAndKeepsTheBlock) {
  setup.displayFlag = "MONO";
  setup.printerType = "HLASER";
  setup.idNumbersInUse = "N";
  writeTrainees({test::Trainee{}});
  valdor::CommonBlock back = returnBlock(valdor::kPractice, 2, 50, "ANN");
  back.displayFlag = "GOOD";
  // To enrolment by way of the final test's "N" and the name entry: the
  // identification flag is the set-up's.
  start(test::KeyScript().type("2").type("N").line("Dana").idle(2).type("Y").type("Y"), back);
  expectAt(4, 25, "SELECT YOUR JOB CLASSIFICATION");
  EXPECT_FALSE(wasShown(14, 16, "What is your employee identification number?"));
  EXPECT_EQ(endBlock.displayFlag, back.displayFlag);
  EXPECT_EQ(endBlock.printerType, back.printerType);
  EXPECT_EQ(endBlock.printerStartCodes, back.printerStartCodes);
  // Plain colours after a return, whatever the display flag, and no picture.
  EXPECT_EQ(session->screen().at(4, 25).fg, 3);
  EXPECT_EQ(session->screen().at(4, 25).bg, 0);
  EXPECT_FALSE(wasShown(16, 24, "F I L E"));
}

TEST_F(StartupTest, F1ShowsTheOutlineAndLeadsToTheOptions) {
  writeTrainees({trainee("ANN", 'M', {" 90"})});
  // From the grade listing, where the trainee file is open.
  from(&valdor::MainProgram::EnterTraineeName, test::KeyScript().line("ANN").fn(1).space());
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_EQ(endBlock.jobClass, "M");
  // The options can open the trainee file again and find him.
  from(&valdor::MainProgram::EnterTraineeName, test::KeyScript().line("ANN").fn(1).space().type("1").type("Y").space());
  EXPECT_TRUE(wasShown(5, 5, "THIS SESSION WILL BE RECORDED FOR:  ANN"));
}

TEST_F(StartupTest, F2PrintsTheOutlineFromAnyScreen) {
  writeTrainees({test::Trainee{}});
  start(test::KeyScript().type("2").fn(2), returnBlock(valdor::kPractice, 2, 50, "ANN"));
  expectAt(4, 25, "***  COURSE OPTIONS  ***");
  EXPECT_NE(dir.read("LPT1.PRN").find("C O U R S E    L E S S O N    P L A N"), std::string::npos);
}

}  // namespace
