// The menu program's choices: a program this account may not run is
// refused on a screen of the menu's own, and the menu comes back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string_view>
#include <utility>

#include "harness.h"
#include "key_names.h"
#include "vld_menu.h"

namespace {

using test::KeyScript;

class VldMenu : public ::testing::Test {
 protected:
  VldMenu() {
    for (const char* p : {"MAIN", "ADMIN", "CONFIG"}) dir.program(p);
  }
  test::Outcome run(KeyScript keys) {
    session = std::make_unique<test::Session>(std::move(keys));
    session->display().record(true);
    return session->run(valdor::vld::RunMenu);
  }
  std::string text(int row, int col, int len) const { return session->text(row, col, len); }

  test::ScratchDir dir;
  std::unique_ptr<test::Session> session;
};

// The menu as a user sees it: every text at its place, cyan on black
// inside the frame, and nothing else on the screen.
TEST_F(VldMenu, TheMenuShowsItsTextsAtTheirPlacesInCyanOnBlack) {
  ASSERT_TRUE(run(KeyScript{}).scriptExhausted);
  struct Line {
    int row, col;
    const char* text;
  };
  const Line lines[] = {
      {4, 27, "V - L - D    M A I N    M E N U"},
      {5, 27, "-------------------------------"},
      {7, 22, "HAZARD COMMUNICATION TRAINING PROGRAM"},
      {10, 25, "1.  Training Session"},
      {12, 25, "2.  Records Administration"},
      {14, 25, "3.  Configuration"},
      {16, 25, "4.  Exit to the Operating System"},
      {19, 30, " Select 1, 2, 3 or 4 "},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.text);
    const int len = static_cast<int>(std::string_view(l.text).size());
    EXPECT_EQ(text(l.row, l.col, len), l.text);
    EXPECT_EQ(text(l.row, 3, l.col - 3), std::string(static_cast<std::size_t>(l.col - 3), ' '));
    EXPECT_EQ(text(l.row, l.col + len, 78 - l.col - len), std::string(static_cast<std::size_t>(78 - l.col - len), ' '));
  }
  for (int row : {3, 6, 8, 9, 11, 13, 15, 17, 18, 20}) EXPECT_EQ(text(row, 3, 75), std::string(75, ' ')) << row;
  EXPECT_EQ(text(2, 2, 77), "\xDA" + std::string(75, '\xC4') + "\xBF");
  EXPECT_EQ(text(21, 2, 77), "\xC0" + std::string(75, '\xC4') + "\xD9");
  for (int row = 3; row <= 20; ++row) EXPECT_EQ(text(row, 2, 1) + text(row, 78, 1), "\xB3\xB3") << row;
  for (int row : {1, 22, 23, 24, 25}) EXPECT_EQ(text(row, 1, 80), std::string(80, ' ')) << row;
  for (const auto& [row, col] : {std::pair{4, 27}, {10, 25}, {19, 31}, {2, 2}, {12, 60}, {25, 80}}) {
    EXPECT_EQ(session->screen().at(row, col).fg, 3) << row << "," << col;
    EXPECT_EQ(session->screen().at(row, col).bg, 0) << row << "," << col;
  }
  EXPECT_EQ(session->screen().border(), 0);
  EXPECT_EQ(session->display().beeps(), 0);
}

// Any key but 1 to 4: a beep, the notice under the frame for 1500 counts,
// then blanks, and the menu waits again with nothing else changed.
TEST_F(VldMenu, AnyOtherKeyGetsTheNoticeForItsPauseAndTheMenuWaitsAgain) {
  const rt::Key keys[] = {rt::Key::character('5'), rt::Key::character('0'), rt::Key::character('x'),
                          rt::Key::character(13), rt::Key::character(' '), rt::Key::function(1)};
  for (const rt::Key& k : keys) {
    SCOPED_TRACE(test::keyName(k));
    ASSERT_TRUE(run(KeyScript{}).scriptExhausted);
    const std::string menu = session->dump();
    ASSERT_TRUE(run(KeyScript{}.key(k)).scriptExhausted);
    EXPECT_EQ(session->display().beeps(), 1);
    bool noticeShown = false;
    for (const rt::Screen& s : session->display().shownScreens())
      if (s.text(22, 27, 26) == "INCORRECT ENTRY, TRY AGAIN" && s.at(22, 27).fg == 3) noticeShown = true;
    EXPECT_TRUE(noticeShown);
    EXPECT_DOUBLE_EQ(static_cast<double>(session->clock().now().count()) / test::kCountMicros, 1500);
    EXPECT_EQ(session->dump(), menu) << "the notice is gone and the menu is as it was";
  }
}

TEST_F(VldMenu, EachChoiceStartsItsProgramOnAClearedScreenAndFourEnds) {
  struct Case {
    const char* key;
    rt::ProgramExit::Kind kind;
    const char* program;  // started (none for the exit)
  };
  const Case cases[] = {
      {"1", rt::ProgramExit::Kind::Start, "MAIN"},
      {"2", rt::ProgramExit::Kind::Start, "ADMIN"},
      {"3", rt::ProgramExit::Kind::Start, "CONFIG"},
      {"4", rt::ProgramExit::Kind::End, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto out = run(KeyScript{}.type(c.key));
    ASSERT_TRUE(out.exit);
    EXPECT_EQ(out.exit->kind, c.kind);
    EXPECT_EQ(out.exit->dosName, c.program);
    if (c.kind == rt::ProgramExit::Kind::End) {
      EXPECT_EQ(out.exit->status, 0);
    }
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(text(row, 1, 80), std::string(80, ' ')) << row;
    EXPECT_EQ(session->display().beeps(), 0);
  }
}

TEST_F(VldMenu, AProgramThisAccountMayNotRunIsRefusedAndTheMenuComesBack) {
  struct Case {
    const char* key;
    const char* program;
    const char* line;
  };
  const Case cases[] = {
      {"2", "ADMIN", "2.  Records Administration"},
      {"3", "config", "3.  Configuration"},
      {"1", "MAIN", "1.  Training Session"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    std::filesystem::remove(c.program == std::string("config") ? "CONFIG" : c.program);
    dir.program(c.program);
    ::chmod(c.program, 0644);
    ASSERT_TRUE(run(KeyScript{}.type(c.key)).scriptExhausted);
    EXPECT_EQ(text(4, 27, 31), "V - L - D    M A I N    M E N U");
    EXPECT_EQ(text(10, 25, 26), std::string(c.line) + std::string(26 - std::string_view(c.line).size(), ' '));
    EXPECT_EQ(text(13, 21, 38), "This account may not run this program.");
    EXPECT_EQ(text(15, 21, 27), "Please ask your supervisor.");
    EXPECT_EQ(text(19, 22, 35), "PRESS ANY KEY TO RETURN TO THE MENU");
    EXPECT_EQ(text(12, 25, 26), std::string(26, ' ')) << "the other choices are not offered";
    EXPECT_EQ(session->screen().at(13, 21).fg, 3);
    EXPECT_EQ(session->screen().at(13, 21).bg, 0);
    EXPECT_EQ(text(2, 2, 1), "\xDA") << "in the menu's frame";
    EXPECT_EQ(session->display().beeps(), 1);
    EXPECT_EQ(test::find(session->screen(), "F I L E"), std::make_pair(0, 0));
    // Any key: the menu again, and the other programs still start.
    ASSERT_TRUE(run(KeyScript{}.type(c.key).type("x")).scriptExhausted);
    EXPECT_EQ(text(19, 30, 21), " Select 1, 2, 3 or 4 ");
    const char* other = c.key == std::string("1") ? "2" : "1";
    const auto out = run(KeyScript{}.type(c.key).type(" ").type(other));
    ASSERT_TRUE(out.exit);
    EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Start);
    ::chmod(c.program, 0755);
  }
}

// The refusal empties the type-ahead first: a key typed before it came up
// does not take it away unread.
TEST_F(VldMenu, TheRefusalStaysOnTheScreenWhenAKeyWasTypedAheadOfIt) {
  ::chmod("ADMIN", 0644);
  ASSERT_TRUE(run(KeyScript{}.type("2").ahead("x").aheadKey(rt::Key::function(5))).scriptExhausted);
  EXPECT_EQ(text(13, 21, 38), "This account may not run this program.");
  EXPECT_EQ(text(19, 22, 35), "PRESS ANY KEY TO RETURN TO THE MENU");
  EXPECT_EQ(session->display().stepsLeft(), 0u) << "the keys typed ahead were taken and dropped";
  EXPECT_EQ(session->display().beeps(), 1);
}

// A trainee who leans on the keyboard: the 15 keys the type-ahead holds
// behind the one being answered each get their notice, the rest ring the
// bell and are lost, and the choice typed afterwards is answered after the
// notices of those 16 keys.
TEST_F(VldMenu, AHundredKeysAtOnceHoldUpTheChoiceOnlyForTheNoticesOfSixteen) {
  const auto out = run(KeyScript{}.ahead(std::string(100, 'x')).type("4"));
  ASSERT_TRUE(out.exit);
  EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::End);
  EXPECT_DOUBLE_EQ(static_cast<double>(session->clock().now().count()) / test::kCountMicros, 16 * 1500);
  EXPECT_EQ(session->display().beeps(), 16 + 84) << "a beep per notice, the bell per key refused";
}

TEST_F(VldMenu, AMissingProgramStillGetsTheFileNotFoundScreen) {
  std::filesystem::remove("ADMIN");
  ASSERT_TRUE(run(KeyScript{}.type("2")).scriptExhausted);
  EXPECT_EQ(text(16, 24, 25), "F I L E  N O T  F O U N D");
}

}  // namespace
