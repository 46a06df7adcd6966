// The administration menu, the set-up check after every accepted key, the
// edit/delete menu and the exit.
#include "admin_fixture.h"
#include "case_names.h"
#include "key_names.h"

namespace admintest {
namespace {

using rt::Key;
using test::KeyScript;

using MenuTest = AdminTest;

// The order of the tests matters: out.exit is empty when the run ended without the program
// leaving, and must be checked before it is dereferenced.
bool leftForMenuProgram(const test::Outcome& out) {
  return out.exit && out.exit->kind == rt::ProgramExit::Kind::Start && out.exit->dosName == "VLD";
}

TEST_F(MenuTest, DrawsTheDoubleFrameTheChoicesAndTheMakerLine) {
  // With no keys the run stops at the first question, so the checks below read the menu as it
  // waits for a choice.
  ASSERT_TRUE(run(KeyScript{}).scriptExhausted);
  // These are the double-line box characters of the IBM PC character set. One corner, 29 bars and
  // one corner make 31 cells from column 22, which puts the right side at column 52.
  EXPECT_EQ(text(4, 22, 31), "\xC9" + std::string(29, '\xCD') + "\xBB");
  for (int row = 5; row <= 16; ++row) {
    EXPECT_EQ(text(row, 22, 1), "\xBA") << row;
    EXPECT_EQ(text(row, 52, 1), "\xBA") << row;
  }
  EXPECT_EQ(text(17, 22, 31), "\xC8" + std::string(29, '\xCD') + "\xBC");
  EXPECT_EQ(text(6, 27, 15), "VALDOR TRAINING");
  EXPECT_EQ(text(7, 27, 21), " DATABASE INFORMATION");
  // The extra blank at the end proves that the rule stops after 25 dashes.
  EXPECT_EQ(text(8, 25, 26), std::string(25, '-') + " ");
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
  EXPECT_EQ(text(10, 25, 25), "2. VIEW TRAINEES PROGRESS");
  EXPECT_EQ(text(11, 25, 23), "3. EDIT/DELETE A RECORD");
  EXPECT_EQ(text(12, 25, 22), "4. PRINTOUT SELECTIONS");
  EXPECT_EQ(text(13, 25, 15), "5. EXIT PROGRAM");
  EXPECT_EQ(text(14, 25, 25), std::string(25, '-'));
  EXPECT_EQ(text(15, 25, 25), "CHOICE? (1, 2, 3, 4 or 5)");
  EXPECT_EQ(text(23, 13, 8), " AMBRELO");
  EXPECT_EQ(screen().at(9, 25).fg, 3);
  EXPECT_EQ(screen().at(9, 25).bg, 0);
  EXPECT_EQ(screen().at(1, 1).bg, 0);
}

TEST_F(MenuTest, WrongKeysGiveTheNoticeAndTheQuestionAgain) {
  // '0' and '6' lie just outside the accepted range of 1 to 5; the others are a letter, Enter and
  // a function key.
  const Key keys[] = {Key::character('0'), Key::character('6'), Key::character('a'), Key::character(13),
                      Key::function(1)};
  for (const Key k : keys) {
    SCOPED_TRACE(test::keyName(k));
    ASSERT_TRUE(run(KeyScript{}.key(k)).scriptExhausted);
    EXPECT_EQ(beeps(), 1);
    // The notice is looked for among the screens shown during the run, while the next check reads
    // the final screen, where its row must be blank again.
    EXPECT_TRUE(wasShown(20, 25, "INCORRECT ENTRY, TRY AGAIN"));
    EXPECT_EQ(rowText(20), "");
    EXPECT_DOUBLE_EQ(counts(), 1342);
    EXPECT_EQ(text(15, 25, 25), "CHOICE? (1, 2, 3, 4 or 5)");
    EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
  }
}

// ADMIN gives F3 to F10 no labels: each is a wrong key like any other, and
// the menu still takes its choice after the notice.
TEST_F(MenuTest, FunctionKeysThreeToTenAreWrongKeys) {
  for (int n = 3; n <= 10; ++n) {
    SCOPED_TRACE(n);
    // The "5" comes straight after the wrong key, so leaving for the menu program proves that the
    // notice did not swallow it.
    EXPECT_TRUE(leftForMenuProgram(run(KeyScript{}.fn(n).type("5"))));
    EXPECT_EQ(beeps(), 1);
    EXPECT_TRUE(wasShown(20, 25, "INCORRECT ENTRY, TRY AGAIN"));
    EXPECT_DOUBLE_EQ(counts(), 1342);
  }
}

TEST_F(MenuTest, ExitStartsTheMenuProgramWithTheScreenCleared) {
  EXPECT_TRUE(leftForMenuProgram(run(KeyScript{}.type("5"))));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rowText(row), "") << row;
  EXPECT_EQ(beeps(), 0);
}

// One state of the set-up file and the menu key pressed with it. The flag is not used when the
// file is missing.
struct SetupCase {
  const char* name;
  bool fileThere;
  const char* flag;
  char choice;
};

class SetupCheckTest : public AdminTest, public ::testing::WithParamInterface<SetupCase> {};

// The cases cover all five choices, so even the exit passes through the check and shows the notice
// before it leaves.
TEST_P(SetupCheckTest, AnythingButCapitalYShowsTheNoticeAndLeaves) {
  const SetupCase c = GetParam();
  if (c.fileThere)
    writeCompany(c.flag);
  else
    std::remove((dir.path() + "/CONFIG1.DAT").c_str());
  // The idle step supplies no key, which lets the notice run out by itself.
  const auto out = run(KeyScript{}.key(Key::character(static_cast<std::uint8_t>(c.choice))).idle());
  EXPECT_TRUE(leftForMenuProgram(out));
  EXPECT_TRUE(wasShown(8, 15, "YOU MUST RUN THE `CONFIGURATION' ROUTINE FIRST."));
  // The underline is as long as the notice above it, 47 characters.
  EXPECT_TRUE(wasShown(9, 15, std::string(47, '-')));
  EXPECT_EQ(beeps(), 1);
  // No key during the notice: it lasts its full count; the screen is
  // cleared before the menu program starts.
  EXPECT_DOUBLE_EQ(counts(), 36950);
  EXPECT_EQ(rowText(8), "");
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SetupCheckTest,
    ::testing::Values(SetupCase{"small_y", true, "y", '1'}, SetupCase{"blank", true, " ", '2'},
                      SetupCase{"Y_of_another_kind", true, "N", '3'}, SetupCase{"small_y_printouts", true, "y", '4'},
                      SetupCase{"missing_file", false, "", '1'}, SetupCase{"missing_file_exit", false, "", '5'}),
    test::namedBy([](const SetupCase& c) { return std::string(c.name); }));

TEST_F(MenuTest, AKeyEndsTheSetupNoticeAtOnce) {
  writeCompany("y");
  const auto out = run(KeyScript{}.type("1x"));
  EXPECT_TRUE(leftForMenuProgram(out));
  // The "1" brings up the notice and the waiting "x" ends it before any time is counted. No keys
  // are left, so the "x" was used up here and not passed on.
  EXPECT_DOUBLE_EQ(counts(), 0);
  EXPECT_EQ(keysLeft(), 0u);
}

TEST_F(MenuTest, TheCheckReadsTheFlagAfreshForEveryAcceptedKey) {
  // Set up when the edit/delete menu is chosen; undone before the next
  // choice, which then ends at the notice.
  const auto out = run(KeyScript{}.type("3").type("3").type("2").idle(), [&](const rt::Screen& s) {
    // The flag is spoilt while the edit/delete menu is up. The second "3" returns to the main
    // menu, and the "2" there is the first accepted key to meet the new value.
    if (s.text(6, 23, 33) == "PLEASE CHOOSE AN EDITING FUNCTION") writeCompany("n");
  });
  EXPECT_TRUE(leftForMenuProgram(out));
  EXPECT_TRUE(wasShown(8, 15, "YOU MUST RUN THE `CONFIGURATION' ROUTINE FIRST."));
  EXPECT_TRUE(wasShown(9, 25, "1. VIEW INDIVIDUAL RECORD"));
}

TEST_F(MenuTest, EditDeleteMenuInTheSingleLineBox) {
  run(KeyScript{}.type("3"));
  // The single-line frame is 1 + 48 + 1 = 50 cells wide from column 14, so its right side stands
  // at column 63.
  EXPECT_EQ(text(5, 14, 50), "\xDA" + std::string(48, '\xC4') + "\xBF");
  for (int row = 6; row <= 14; ++row) {
    EXPECT_EQ(text(row, 14, 1), "\xB3") << row;
    EXPECT_EQ(text(row, 63, 1), "\xB3") << row;
  }
  EXPECT_EQ(text(15, 14, 50), "\xC0" + std::string(48, '\xC4') + "\xD9");
  EXPECT_EQ(text(6, 23, 33), "PLEASE CHOOSE AN EDITING FUNCTION");
  EXPECT_EQ(text(7, 23, 33), std::string(33, '-'));
  EXPECT_EQ(text(9, 23, 23), "      1.  EDIT A RECORD");
  EXPECT_EQ(text(10, 23, 25), "      2.  DELETE A RECORD");
  EXPECT_EQ(text(11, 23, 29), "      3.  RETURN TO MAIN MENU");
  EXPECT_EQ(text(13, 23, 33), std::string(33, '-'));
  EXPECT_EQ(text(14, 23, 26), "     CHOICE ?  (1, 2 or 3)");
}

TEST_F(MenuTest, EditDeleteMenuWrongKeyThenReturnToTheMenu) {
  // "4" is one past the last choice of this menu. Its notice stands at column 20 and lasts 1550
  // counts, unlike the main menu's column 25 and 1342.
  run(KeyScript{}.type("3").type("4"));
  EXPECT_EQ(beeps(), 1);
  EXPECT_TRUE(wasShown(20, 20, "INCORRECT ENTRY, TRY AGAIN"));
  EXPECT_EQ(rowText(20), "");
  EXPECT_DOUBLE_EQ(counts(), 1550);
  EXPECT_EQ(text(9, 23, 23), "      1.  EDIT A RECORD");

  // A fresh run: the first "3" opens this menu and the second is its own return choice.
  run(KeyScript{}.type("33"));
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
  EXPECT_EQ(text(4, 22, 1), "\xC9");
}

}  // namespace
}  // namespace admintest
