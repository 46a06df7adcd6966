// The digit just past the last choice of each single-key menu is a wrong
// key like any other: the notice, and the same menu asks again.
#include "admin_fixture.h"

namespace admintest {
namespace {

using test::KeyScript;

struct MenuCase {
  const char* name;
  const char* reach;  // keys from the administration menu to the menu
  const char* after;  // when given: JOHN SMITH is searched for, then these keys
  char digit;         // one past the last choice
  int noticeRow, noticeCol;
  double pause;
  int promptRow, promptCol;
  const char* prompt;  // still standing when the menu asks again
};

const MenuCase kMenus[] = {
    {"AdministrationMenu", "", nullptr, '6', 20, 25, 1342, 15, 25, "CHOICE? (1, 2, 3, 4 or 5)"},
    {"EditDeleteMenu", "3", nullptr, '4', 20, 20, 1550, 14, 23, "     CHOICE ?  (1, 2 or 3)"},
    {"PrintoutMenu", "4", nullptr, '5', 20, 20, 1550, 14, 23, "   CHOICE ?  (1, 2, 3, or 4)"},
    {"EditMenu", "31", "", '5', 20, 20, 1450, 12, 24, "CHOICE ?"},
    {"JobClassMenu", "31", "3", '5', 20, 20, 1342, 16, 22, "  NEW CHOICE?  (1, 2, 3, or 4)"},
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class DigitPastTheChoices : public AdminTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(DigitPastTheChoices, GivesTheNoticeAndTheSameMenuAsksAgain) {
  const MenuCase& c = GetParam();
  KeyScript keys = KeyScript{}.type(c.reach);
  if (c.after) keys.line("JOHN SMITH").space().type(c.after);
  keys.type(std::string(1, c.digit));
  const std::string before = trainees();
  ASSERT_TRUE(run(keys).scriptExhausted) << "the menu is left";
  EXPECT_EQ(beeps(), 1);
  EXPECT_TRUE(wasShown(c.noticeRow, c.noticeCol, "INCORRECT ENTRY, TRY AGAIN"));
  EXPECT_EQ(rowText(c.noticeRow), "") << "the notice is erased";
  EXPECT_DOUBLE_EQ(counts(), c.pause);
  EXPECT_EQ(text(c.promptRow, c.promptCol, static_cast<int>(std::string(c.prompt).size())), c.prompt)
      << test::dump(screen());
  EXPECT_EQ(trainees(), before) << "no record changed";
}

INSTANTIATE_TEST_SUITE_P(Menus, DigitPastTheChoices, ::testing::ValuesIn(kMenus),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace admintest
