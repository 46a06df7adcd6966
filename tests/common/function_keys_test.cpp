// F3 to F10 in every program: MAIN gives them empty labels, so there they
// produce nothing, not even part-way through a timed wait; in the lessons,
// SCORE and ADMIN they are extended keys like any other: a wrong key where
// a screen takes only some keys, and a key where a wait takes any.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "admin_program.h"
#include "case_names.h"
#include "common_block.h"
#include "conventions.h"
#include "installation_files.h"
#include "harness.h"
#include "lesson_program.h"
#include "main_program.h"
#include "score_program.h"

namespace {

using rt::Key;
using test::KeyScript;
using std::chrono::microseconds;

using test::kCountMicros;

enum class Outcome {
  Notice,    // the screen's wrong-key notice, then the screen waits again as it was
  WaitEnds,  // the wait ends and the next screen shows `text`
  Nothing,   // as if the key had not been pressed
};

struct Site {
  const char* program;
  const char* screen;
  std::function<void(rt::Runtime&)> entry;
  valdor::CommonBlock block;
  KeyScript before;  // the keys up to the screen
  KeyScript after;   // the keys after the function key
  // The function key is typed this many counts after the key before it,
  // in the middle of a timed wait; otherwise when the screen asks.
  std::optional<double> typedAfterCounts;
  Outcome outcome;
  int row = 0, col = 0;
  std::string text = "";
  bool beep = false;
  double pause = 0;  // the notice's counts
};

void PrintTo(const Site& site, std::ostream* os) { *os << site.program << ", " << site.screen; }

// A screen image file: the header and a full 320x200 screen.
std::string pictureFile() {
  std::string bytes = {'\xFD', '\0', '\xB8', '\0', '\0', '\x00', '\x40'};
  bytes.append(16384, '\x55');
  return bytes;
}

valdor::CommonBlock courseBlock(const std::string& displayFlag, const std::string& driveSetupCode,
                                float gradedMode = valdor::kGraded) {
  valdor::CommonBlock b;
  b.displayFlag = displayFlag;
  b.driveSetupCode = driveSetupCode;
  b.traineeName = "ANN LEE";
  b.gradedMode = gradedMode;
  b.lessonNumber = 1;
  b.scorePercent = 90;
  b.jobClass = "W";
  b.printerType = test::kPrinterType;
  b.sessionDate = test::kClockDate;
  return b;
}

KeyScript tutorialPages() {
  KeyScript k;
  for (std::size_t i = 0; i < valdor::lessonData(1).screens.size(); ++i) k.space();
  return k;
}

void lesson1(rt::Runtime& rt) { valdor::RunLesson(rt, valdor::lessonData(1)); }

template <void (valdor::score::ScoreProgram::*screen)()>
void scoreScreen(rt::Runtime& rt) {
  valdor::score::ScoreProgram program(rt, valdor::CommonBlock::fromBlock(rt.incomingBlock()));
  (program.*screen)();
}

const std::vector<Site>& sites() {
  using valdor::kIncorrectEntry;
  static const std::vector<Site> all = {
      {"MAIN", "course options", valdor::RunMain, courseBlock("MONO", "3", valdor::kPractice), {}, {}, {},
       Outcome::Nothing},
      {"MAIN", "entries box", valdor::RunMain, {}, KeyScript().space().type("Y").space().type("Y"),
       KeyScript().idle(), 30000, Outcome::Nothing},
      {"LESSON1", "picture", lesson1, courseBlock("GOOD", "3"), {}, {}, {}, Outcome::WaitEnds, 23, 25,
       "PRESS THE SPACE BAR TO CONTINUE"},
      {"LESSON1", "closing menu", lesson1, courseBlock("MONO", "3"), tutorialPages(), {}, {}, Outcome::Notice, 20,
       30, "INCORRECT ENTRY TRY AGAIN", false, 3000},
      {"LESSON1", "disk prompt", lesson1, courseBlock("MONO", "1"), tutorialPages().type("2"), {}, {},
       Outcome::Notice, 17, 20, std::string(kIncorrectEntry), true, 4000},
      {"SCORE", "picture", valdor::RunScore, courseBlock("GOOD", "3"), {}, {}, {}, Outcome::WaitEnds, 6, 15,
       "THIS NOW BEGINS THE TESTING PORTION OF THE PROGRAM."},
      {"SCORE", "opening wait", valdor::RunScore, courseBlock("MONO", "3"), {}, {}, 18759 + 10000,
       Outcome::WaitEnds, 6, 36, "TESTING PHASE"},
      {"SCORE", "printout offer", scoreScreen<&valdor::score::ScoreProgram::OfferResultSheet>,
       courseBlock("MONO", "3"), {}, {}, {}, Outcome::Notice, 16, 20, std::string(kIncorrectEntry), true, 3300},
      {"SCORE", "disk prompt", scoreScreen<&valdor::score::ScoreProgram::PromptDiskSwap>, courseBlock("MONO", "1"),
       {}, {}, {}, Outcome::Notice, 17, 20, std::string(kIncorrectEntry), true, 1430},
      {"ADMIN", "administration menu", valdor::RunAdmin, {}, {}, {}, {}, Outcome::Notice, 20, 25,
       std::string(kIncorrectEntry), true, 1342},
      {"ADMIN", "edit or delete menu", valdor::RunAdmin, {}, KeyScript().type("3"), {}, {}, Outcome::Notice, 20, 20,
       std::string(kIncorrectEntry), true, 1550},
      {"ADMIN", "printout menu", valdor::RunAdmin, {}, KeyScript().type("4"), {}, {}, Outcome::Notice, 20, 20,
       std::string(kIncorrectEntry), true, 1550},
      {"ADMIN", "record view", valdor::RunAdmin, {}, KeyScript().type("1").line("ANN LEE"), {}, {},
       Outcome::WaitEnds, 4, 8, "Student:  ANN LEE"},
  };
  return all;
}

struct SiteRun {
  rt::Screen last;
  int beeps = 0;
  double counts = 0;
  bool waiting = false;  // the run ended with the program asking for a key
  std::vector<rt::Screen> shown;
};

// The site's program in an installation of its own, with the function key
// at the site or without it.
SiteRun runAt(const Site& site, std::optional<Key> key) {
  test::ScratchDir dir;
  test::Installation{}.write(dir);
  test::writeTrainees(dir, {test::trainee("ANN LEE"), test::Trainee{}, test::Trainee{}});
  dir.write("LES1.GRF", pictureFile());
  dir.write("SCORE.GRF", pictureFile());
  KeyScript keys = site.before;
  if (key && site.typedAfterCounts)
    keys.keyAfter(microseconds(static_cast<long long>(*site.typedAfterCounts * kCountMicros)), *key);
  else if (key)
    keys.key(*key);
  keys.steps.insert(keys.steps.end(), site.after.steps.begin(), site.after.steps.end());
  test::Session session(keys);
  session.display().record(true);
  const auto out = session.run(site.entry, site.block.toBlock());
  EXPECT_EQ(session.display().stepsLeft(), 0u) << "every key was read";
  return SiteRun{session.screen(), session.display().beeps(),
             session.counts(), out.scriptExhausted,
             session.display().shownScreens()};
}

class FunctionKey : public testing::TestWithParam<std::tuple<Site, int>> {};

bool showsAt(const rt::Screen& screen, const Site& site) {
  return screen.text(site.row, site.col, static_cast<int>(site.text.size())) == site.text;
}

TEST_P(FunctionKey, IsWhatTheScreenMakesOfIt) {
  const auto& [site, n] = GetParam();
  const SiteRun without = runAt(site, std::nullopt);
  const SiteRun with = runAt(site, Key::function(n));
  ASSERT_TRUE(without.waiting) << test::dump(without.last);
  EXPECT_TRUE(with.waiting) << test::dump(with.last);
  switch (site.outcome) {
    case Outcome::Nothing:
      EXPECT_EQ(test::dump(with.last), test::dump(without.last));
      EXPECT_EQ(with.beeps, without.beeps);
      EXPECT_EQ(with.counts, without.counts) << "the wait is as long as without the key";
      break;
    case Outcome::Notice: {
      bool shown = false;
      for (const rt::Screen& s : with.shown) shown = shown || showsAt(s, site);
      EXPECT_TRUE(shown) << "the notice at row " << site.row << ", column " << site.col;
      EXPECT_EQ(test::dump(with.last), test::dump(without.last)) << "the notice is blanked and the screen waits again";
      EXPECT_EQ(with.beeps, without.beeps + (site.beep ? 1 : 0));
      EXPECT_EQ(with.counts, without.counts + site.pause);
      break;
    }
    case Outcome::WaitEnds:
      EXPECT_FALSE(showsAt(without.last, site)) << "without a key the screen still waits";
      EXPECT_TRUE(showsAt(with.last, site)) << test::dump(with.last);
      EXPECT_EQ(with.beeps, without.beeps);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Sites, FunctionKey, testing::Combine(testing::ValuesIn(sites()), testing::Values(3, 5, 10)),
                         [](const auto& paramInfo) {
                           const Site& site = std::get<0>(paramInfo.param);
                           return test::caseNameOf(std::string(site.program) + " " + site.screen + " F" +
                                                   std::to_string(std::get<1>(paramInfo.param)));
                         });

}  // namespace
