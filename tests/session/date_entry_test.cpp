// The date entry: the five checks of the typed date, a date the clock
// refuses, and the notice before the date is asked again.
#include <gtest/gtest.h>

#include <algorithm>

#include "installation_fixture.h"
#include "main_program.h"
#include "case_names.h"

namespace {

struct DateCase {
  std::string entry;
  bool accepted;
  std::string dateAfter;  // shown on the notes screen
};

class DateEntry : public ::testing::TestWithParam<DateCase> {};

// After a rejected entry a good one follows, so that every case ends on
// the notes screen.
TEST_P(DateEntry, ChecksTheEntryBeforeSettingTheDate) {
  test::ScratchDir dir;
  test::Installation().write(dir);
  const DateCase& c = GetParam();
  test::KeyScript keys;
  keys.space().type("N").line(c.entry);
  if (!c.accepted) keys.line("12/31/99");
  test::Session s(keys);
  s.display().record(true);
  const auto out = s.run(valdor::RunMain);
  EXPECT_TRUE(out.scriptExhausted);
  EXPECT_EQ(s.text(3, 41, 38), "|         OPERATIONAL  NOTES         |") << s.dump();
  EXPECT_EQ(s.text(8, 15, 10), c.dateAfter);
  EXPECT_EQ(s.runtime().date(), c.dateAfter);
  EXPECT_EQ(s.display().beeps(), c.accepted ? 0 : 1);
  // The notice's three pauses, and nothing else that takes time.
  EXPECT_EQ(s.clock().now(), std::chrono::microseconds(c.accepted ? 0 : (1250 + 1250 + 1950) * test::kCountMicros));
  const auto& shown = s.display().shown();
  EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](const std::string& d) {
    return d.find("U N R E C O V E R A B L E") != std::string::npos;
  })) << "a refused date is a wrong entry, not a failure";
}

INSTANTIATE_TEST_SUITE_P(Entries, DateEntry,
                         ::testing::Values(DateCase{"04/25/94", true, "04-25-1994"},
                                           DateCase{"04-25-1994", true, "04-25-1994"},
                                           DateCase{"4/25/94", false, "12-31-1999"},
                                           DateCase{"12/31/99", true, "12-31-1999"},
                                           DateCase{"12/31/A9", false, "12-31-1999"},
                                           DateCase{"12/31/9A", false, "12-31-1999"},
                                           DateCase{"13/01/95", false, "12-31-1999"},
                                           DateCase{"", false, "12-31-1999"},
                                           DateCase{"07-04-2001", true, "07-04-2001"}),
    test::namedBy([](const DateCase& c) { return c.entry; }));

// For each of the five checks an entry that it alone refuses. Only the
// second one refuses a date that the clock would take (a one-digit day);
// the clock refuses the others too, so there the check keeps the entry from
// reaching it.
TEST(DateEntryChecks, EachCheckRefusesAnEntryThatPassesTheOthers) {
  const struct {
    int check;
    const char* entry;
  } cases[] = {{1, "12/31/A9"}, {2, "12/3/94"}, {3, "12/A1/94"}, {4, "123/4/94"}, {5, "A2/31/94"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("check " + std::to_string(c.check) + ": " + c.entry);
    test::ScratchDir dir;
    test::Installation().write(dir);
    test::Session s(test::KeyScript{}.space().type("N").line(c.entry).line("12/31/99"));
    s.display().record(true);
    EXPECT_TRUE(s.run(valdor::RunMain).scriptExhausted);
    EXPECT_EQ(s.display().beeps(), 1);
    EXPECT_TRUE(s.wasShown(14, 1, "    INCORRECT ENTRY, TRY AGAIN"));
    EXPECT_EQ(s.text(8, 15, 10), "12-31-1999") << "the date of the second entry";
  }
}

TEST(DateEntryScreen, AsksAtItsPlacesAndShowsTheNoticeThenTheExample) {
  test::ScratchDir dir;
  test::Installation().write(dir);
  test::Session s(test::KeyScript{}.space().type("N").line("4/25/94"));
  s.display().record(true);
  s.run(valdor::RunMain);  // ends when the date is asked again
  const auto& scr = s.screen();
  EXPECT_EQ(scr.rowText(9), "     WHAT IS THE CURRENT DATE?");
  EXPECT_EQ(scr.rowText(11), "     Please enter mo/da/yr.");
  EXPECT_EQ(scr.text(12, 1, 18), "     Date:        ");
  EXPECT_EQ(scr.row(), 12);
  EXPECT_EQ(scr.col(), 19) << "the typing starts after the prompt";
  EXPECT_TRUE(test::blank(scr, 14, 1, 40)) << "the notice is gone";
  const auto& shown = s.display().shown();
  auto has = [&](const std::string& a, const std::string& b) {
    return std::any_of(shown.begin(), shown.end(), [&](const std::string& d) {
      return d.find(a) != std::string::npos && d.find(b) != std::string::npos;
    });
  };
  EXPECT_TRUE(has("14|    INCORRECT ENTRY, TRY AGAIN", "     Date:        4/25/94"));
  EXPECT_TRUE(has("11|     Please enter 01/01/01.", "12|\n"));
}

}  // namespace
