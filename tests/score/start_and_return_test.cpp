// SCORE's start (picture, opening screen, seed), the starts that name no
// test, the result-sheet offer and the way back to MAIN.
#include <gtest/gtest.h>

#include <filesystem>

#include "quiz_rig.h"
#include "case_names.h"

namespace {

using namespace scoretest;

using test::kCountMicros;
// Both figures are in counts, the unit that counts() returns. The clock stands at 18759 when the
// opening wait begins, and a wait that no key cuts short brings it to 18759 + 29573 = 48332.
constexpr long kOpeningPause = 18759, kOpeningWait = 29573;

// Integer division drops any part of a count, so a time less than one count past a figure still
// compares equal to it.
long counts(std::chrono::microseconds t) { return static_cast<long>(t.count() / kCountMicros); }

TEST(OpeningScreen, ShowsItsLinesAndWaitsAfterTheBusyPause) {
  // An empty script runs out at the first place that asks for a key, so the run stops as the
  // opening wait begins and none of that wait is on the clock yet.
  QuizRun run(test::KeyScript{});
  run.run(quizBlock(1));
  ASSERT_TRUE(run.scriptExhausted);  // at the wait
  EXPECT_EQ(counts(run.clock().now()), kOpeningPause);
  const rt::Screen& s = run.screen();
  EXPECT_EQ(s.text(6, 15, 52), "THIS NOW BEGINS THE TESTING PORTION OF THE PROGRAM. ");
  EXPECT_EQ(s.text(9, 15, 52), "ANSWER EACH QUESTION TO THE BEST OF YOUR KNOWLEDGE. ");
  EXPECT_EQ(s.text(12, 8, 68), "IF YOU DO NOT PASS THIS TIME, YOU CAN ALWAYS DO THIS SESSION AGAIN. ");
  EXPECT_EQ(s.text(15, 10, 65), "PRESS THE SPACE BAR TO CONTINUE OR WAIT FOR YOUR FIRST QUESTION. ");
  EXPECT_EQ(s.at(2, 2).ch, 0xDA);
  EXPECT_EQ(s.at(6, 15).fg, 3);
  EXPECT_EQ(s.at(6, 15).bg, 0);
}

// A key typed during the pause does not shorten the pause. It is kept and ends the wait the moment
// it starts, so that case expects 18759, the same as a key pressed in the wait itself.
TEST(OpeningScreen, FirstQuestionFollowsTheWaitOrTheKeyThatCutsItShort) {
  struct Case {
    const char* name;
    test::KeyScript script;
    long firstQuestionAt;
  };
  const Case cases[] = {
      {"no key", test::KeyScript().idle(), kOpeningPause + kOpeningWait},
      {"a letter ends the wait", test::KeyScript().type("q"), kOpeningPause},
      {"key typed in the pause ends the wait at once", test::KeyScript().ahead("x"), kOpeningPause},
  };
  for (const Case& c : cases) {
    // Stays at -1 if no question is put, so the comparison after the run fails instead of passing
    // on a leftover time.
    long at = -1;
    QuizRun run(c.script, [&](const Asked& a) {
      if (a.index == 0 && a.attempt == 0) at = counts(a.now);
      return answerFor(a.entry->question, true) + "\r";
    });
    run.run(quizBlock(2));
    EXPECT_EQ(at, c.firstQuestionAt) << c.name;
  }
}

TEST(OpeningScreen, QuestionsDependOnlyOnTheSecondsOfTheTimeOfDay) {
  auto questionsAt = [](int hour, int minute, int second) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0. The -1 set next in tm_isdst leaves it to mktime
    // to decide whether daylight saving applies.
    t.tm_year = 94, t.tm_mon = 3, t.tm_mday = 25, t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
    t.tm_isdst = -1;
    // The start time is the one thing that differs between runs, so a difference in the questions
    // can come from nothing else.
    QuizRun run(test::KeyScript().space(), firstRight(10), {}, std::mktime(&t));
    run.run(quizBlock(7));
    return run.shownQuestions();
  };
  // 10:00:07 and 15:41:07 share second 7 and must give the same questions in the same order;
  // 10:00:08 differs from the first by its second alone and must not.
  EXPECT_EQ(questionsAt(10, 0, 7), questionsAt(15, 41, 7));
  EXPECT_NE(questionsAt(10, 0, 7), questionsAt(10, 0, 8));
}

std::string screenImage() {
  std::string image = "\xFD";
  // The length 6 has to be given: the literal begins with a zero byte, and without a length the
  // string would end there and be empty. The whole image is 1 + 6 + 16384 = 16391 bytes.
  image += std::string("\x00\xB8\x00\x00\x00\x40", 6);
  image += std::string(16384, '\x55');
  return image;
}

// The picture is written to just one of the two places, so a run that looked in the other would
// meet the file-not-found screen instead of going on to the questions.
TEST(StartPicture, IsReadFromDriveBOnlyWithCodeTwo) {
  struct Case {
    std::string code;
    bool onDriveB;
  };
  for (const Case& c : {Case{"2", true}, Case{"1", false}, Case{"3", false}, Case{"", false}}) {
    rt::Settings settings;
    QuizRun run(test::KeyScript().type("p").space(), firstRight(10), settings);
    std::filesystem::create_directory(run.dir.path() + "/b");
    // Drive B can be set only once the run exists, because it points into the run's own scratch
    // directory.
    run.session.settings().driveB = run.dir.path() + "/b";
    run.dir.write(c.onDriveB ? "b/SCORE.GRF" : "SCORE.GRF", screenImage());
    auto block = quizBlock(1);
    block.displayFlag = "GOOD";
    block.driveSetupCode = c.code;
    run.run(block);
    // No keys are scripted for what follows the questions, so a run that got through ends by
    // running out of keys. The ten questions counted next show that it did not stop earlier.
    ASSERT_TRUE(run.scriptExhausted) << "code '" << c.code << "'";
    EXPECT_EQ(run.shownQuestions().size(), 10u) << "code '" << c.code << "'";
    const rt::Screen& s = run.screen();
    EXPECT_EQ(s.at(16, 16).fg, 6);
    EXPECT_EQ(s.at(16, 16).bg, 1);
    EXPECT_EQ(s.border(), 2);
  }
}

// The GOOD flag asks for the picture, and no SCORE.GRF is written. With an empty script the run
// then stops at the error screen's wait for a key.
TEST(StartPicture, MissingPictureShowsTheFileNotFoundScreen) {
  QuizRun run(test::KeyScript{});
  auto block = quizBlock(1);
  block.displayFlag = "GOOD";
  run.run(block);
  ASSERT_TRUE(run.scriptExhausted);
  // The picture's 40-column mode is still in force: the banner lines start
  // at their places and wrap.
  const rt::Screen& s = run.screen();
  // Only pieces that fit on their row are looked for. This one has 14 characters and fills columns
  // 24 to 37; the full banner has 25 and would run to column 48, past the 40 columns.
  EXPECT_EQ(test::find(s, "F I L E  N O T"), std::make_pair(16, 24));
  EXPECT_EQ(test::find(s, "MAKE SURE THAT YOU HAVE"), std::make_pair(18, 10));
  EXPECT_EQ(test::find(s, "PRESS THE SPACE BAR"), std::make_pair(20, 16));
}

// Only the exact flag GOOD gives the picture and colours 6 on 1. Lower-case "good" and an empty
// flag are treated like MONO, with 3 on 0 and no picture.
TEST(StartColours, HoldForEveryScreenOfTheRun) {
  struct Case {
    std::string flag;
    int fg, bg;
  };
  for (const Case& c : {Case{"GOOD", 6, 1}, Case{"MONO", 3, 0}, Case{"good", 3, 0}, Case{"", 3, 0}}) {
    SCOPED_TRACE("display flag '" + c.flag + "'");
    const bool picture = c.flag == "GOOD";
    // Colours of a text cell and of a frame cell on each screen, by name.
    std::vector<std::string> seen;
    // Notes one line per screen, such as "opening 6/1 frame 6/1". The cell at row 2, column 2
    // belongs to the frame, so a frame drawn in other colours than the text shows up as well.
    auto look = [&](const std::string& name, const rt::Screen& s, int row, int col) {
      seen.push_back(name + " " + std::to_string(s.at(row, col).fg) + "/" + std::to_string(s.at(row, col).bg) +
                     " frame " + std::to_string(s.at(2, 2).fg) + "/" + std::to_string(s.at(2, 2).bg));
    };
    // The key "p" is for the picture. It is left out when there is none, since it would then be
    // taken by the opening wait and shift the keys after it.
    QuizRun run(test::KeyScript().type(picture ? "p" : "") + test::KeyScript().space() + afterTest(true, true),
                [&](const Asked& a) {
                  // Looks at the first question only; a note for each of the ten would break the
                  // comparison with the five expected lines.
                  if (a.index == 0) look("question", a.screen, 10, 16);
                  return answerFor(a.entry->question, true) + "\r";
                });
    if (picture) run.dir.write("SCORE.GRF", screenImage());
    // The hooks must be in place before the run starts. Each fires at the first showing of its
    // text, so the order of the notes also checks the order of the screens.
    run.display().when("THIS NOW BEGINS", 1, [&] { look("opening", run.screen(), 6, 15); });
    run.display().when("COURSE SUBJECT", 1, [&] { look("results", run.screen(), 6, 6); });
    run.display().when("DO YOU WISH", 1, [&] { look("offer", run.screen(), 5, 7); });
    run.display().when("Remove your SCORE DISK", 1, [&] { look("disk", run.screen(), 10, 12); });
    auto block = quizBlock(3);
    block.displayFlag = c.flag;
    block.driveSetupCode = "1";
    run.run(block);
    ASSERT_TRUE(run.exit.has_value()) << test::dump(run.screen());
    const std::string colours = std::to_string(c.fg) + "/" + std::to_string(c.bg);
    const std::string both = colours + " frame " + colours;
    EXPECT_EQ(seen, (std::vector<std::string>{"opening " + both, "question " + both, "results " + both,
                                              "offer " + both, "disk " + both}));
    if (picture) {
      EXPECT_EQ(run.screen().border(), 2);
    }
  }
}

// The first three cases vary the lesson number (zero, 12 and a fraction); the last three keep
// lesson 11 and vary the job class, where lower-case "w" does not count as "W".
TEST(StartWithoutTest, AsksNothingAndLetsMainRecordNothing) {
  struct Case {
    float lesson;
    const char* jobClass;
  };
  for (const Case& c : {Case{0, "W"}, Case{12, "M"}, Case{3.5f, "C"}, Case{11, "X"}, Case{11, "w"}, Case{11, ""}}) {
    QuizRun run(test::KeyScript().space());
    const auto sent = quizBlock(c.lesson, valdor::kGraded, c.jobClass);
    run.run(sent);
    ASSERT_TRUE(run.exit.has_value()) << c.lesson << " " << c.jobClass;
    EXPECT_TRUE(run.shownQuestions().empty());
    EXPECT_EQ(run.exit->dosName, "MAIN.COM");
    // The whole block is compared, so the lesson number set to 0 must be the only change: any
    // other field that SCORE altered on the way would fail here.
    auto expected = sent;
    expected.lessonNumber = 0;
    EXPECT_EQ(run.returnedBlock(), expected) << c.lesson << " " << c.jobClass;
  }
}

// The keys are those typed at the disk prompt, and beeps is how many of them are wrong: "x 2" has
// two, the letter and the blank. An empty prompt means that row 10 stays blank.
struct DiskCase {
  std::string code;
  std::string keys;
  int promptCol;
  std::string prompt;
  // The name chained to follows the drive setup code, not the key. Both 1 and 2 are accepted at
  // the prompt: code 1 with key 2 still gives MAIN.COM, and code 2 with key 1 still gives
  // A:MAIN.COM.
  std::string chainedTo;
  int beeps;
};

class DiskSwap : public ::testing::TestWithParam<DiskCase> {};

TEST_P(DiskSwap, AsksForTheProgramDiskAndChainsBack) {
  const DiskCase c = GetParam();
  // Nine right answers out of ten make the 90 percent checked in the returned block. The
  // no-printer flag set below keeps the print offer from taking the disk keys.
  QuizRun run(test::KeyScript().space() + afterTest(false) + test::KeyScript().type(c.keys), firstRight(9));
  run.display().record(true);
  auto sent = quizBlock(4);
  sent.driveSetupCode = c.code;
  sent.noPrinterFlag = "OK";
  run.run(sent);
  ASSERT_TRUE(run.exit.has_value()) << "code '" << c.code << "'";
  EXPECT_EQ(run.exit->dosName, c.chainedTo);
  EXPECT_EQ(run.returnedBlock().scorePercent, 90.0f);
  const rt::Screen& s = run.screen();
  EXPECT_EQ(s.at(2, 2).ch, 0xDA);
  // Compares the full 75 columns, so leftovers beside the prompt fail too. For code 2 that is 9
  // blanks, 50 characters and 16 blanks. A new case needs a column of at least 3 and a prompt that
  // fits, or the blank counts go below zero.
  EXPECT_EQ(s.text(10, 3, 75), std::string(c.promptCol - 3, ' ') + c.prompt +
                                   std::string(75 - (c.promptCol - 3) - c.prompt.size(), ' '));
  const std::string wait = "PLEASE WAIT UNTIL YOUR CHOICE IS READY";
  // With code 3 the wait line is itself the text on row 10, so row 17 must be empty; the other
  // codes show it on row 17 after the key is accepted.
  EXPECT_EQ(s.text(17, 16, 38), c.code == "3" ? std::string(38, ' ') : wait);
  // Wrong keys are checked by sound and by time: with two of them the clock must read 18759 + 2 x
  // 1430 = 21619 counts.
  EXPECT_EQ(run.display().beeps(), c.beeps);
  // Each wrong key held the notice for 1430 counts.
  EXPECT_EQ(counts(run.clock().now()), kOpeningPause + 1430L * c.beeps);
  // The notice must have appeared and also be gone at the end, as the wait line is written on the
  // same row.
  if (c.beeps) {
    EXPECT_TRUE(run.session.wasShown(17, 20, "INCORRECT ENTRY, TRY AGAIN"));
    EXPECT_EQ(s.text(17, 20, 27).find("INCORRECT"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DiskSwap,
    ::testing::Values(
        DiskCase{"1", "1", 12, "Remove your SCORE DISK, insert your VLD DISK, and press 1", "MAIN.COM", 0},
        DiskCase{"1", "2", 12, "Remove your SCORE DISK, insert your VLD DISK, and press 1", "MAIN.COM", 0},
        DiskCase{"2", "1", 12, "Make sure your VLD DISK is in Drive A, and press 2", "A:MAIN.COM", 0},
        DiskCase{"2", "x 2", 12, "Make sure your VLD DISK is in Drive A, and press 2", "A:MAIN.COM", 2},
        DiskCase{"1", "31", 12, "Remove your SCORE DISK, insert your VLD DISK, and press 1", "MAIN.COM", 1},
        DiskCase{"2", "32", 12, "Make sure your VLD DISK is in Drive A, and press 2", "A:MAIN.COM", 1},
        DiskCase{"3", "", 16, "PLEASE WAIT UNTIL YOUR CHOICE IS READY", "MAIN.COM", 0},
        DiskCase{"", "q2", 3, "", "A:MAIN.COM", 1}, DiskCase{"7", "1", 3, "", "A:MAIN.COM", 0}),
    test::namedBy([](const DiskCase& c) {
      // GoogleTest needs a different name for each case, so no two cases may share both code and
      // keys. Empty strings are spelled out to keep the names readable.
      return (c.code.empty() ? std::string("no code") : "code " + c.code) + (c.keys.empty() ? " no keys" : " keys " + c.keys);
    }));

TEST(ReturnToMain, MissingMainShowsTheFileNotFoundScreenAndTheChainIsTriedAgainAfterAKey) {
  struct Case {
    std::string code, keys, mainAt, chainedTo;
  };
  for (const Case& c : {Case{"3", "", "MAIN", "MAIN.COM"}, Case{"1", "1", "MAIN", "MAIN.COM"},
                        Case{"2", "2", "a/MAIN", "A:MAIN.COM"}}) {
    SCOPED_TRACE("code '" + c.code + "'");
    // Two keys at the error screen: MAIN is still missing after the first,
    // in the drive after the second.
    QuizRun run(test::KeyScript().space() + afterTest(false) + test::KeyScript().type(c.keys + "kq"), firstRight(6));
    // MAIN has to be taken away after the run object is built and before the run starts, so that
    // the first chain fails.
    std::filesystem::remove(run.dir.path() + "/MAIN");
    std::filesystem::create_directory(run.dir.path() + "/a");
    run.session.settings().driveA = run.dir.path() + "/a";
    std::vector<std::string> screens;
    auto look = [&] {
      const rt::Screen& s = run.screen();
      // Joins the three message lines into one string per showing, so a single comparison covers
      // both the texts and the number of showings.
      screens.push_back(s.text(16, 24, 25) + "|" + s.text(18, 10, 56) + "|" + s.text(20, 16, 42));
    };
    run.display().when("F I L E  N O T  F O U N D", 1, look);
    // MAIN appears during the second showing, before the key "q" is read, so the try after that
    // key succeeds. The try after "k" still fails. Neither key is the space bar that the screen
    // names.
    run.display().when("F I L E  N O T  F O U N D", 2, [&] {
      look();
      run.dir.program(c.mainAt);
    });
    auto sent = quizBlock(2);
    sent.driveSetupCode = c.code;
    sent.noPrinterFlag = "OK";
    run.run(sent);
    ASSERT_TRUE(run.exit.has_value()) << test::dump(run.screen());
    EXPECT_EQ(run.exit->dosName, c.chainedTo);
    // Six right answers give 60 percent, which must survive two failed chains.
    EXPECT_EQ(run.returnedBlock().scorePercent, 60.0f);
    const std::string shown = std::string("F I L E  N O T  F O U N D") + "|" +
                              "MAKE SURE THAT YOU HAVE INSERTED THE CORRECT DISK, THEN " + "|" +
                              "PRESS THE SPACE BAR TO RESUME THE PROGRAM.";
    EXPECT_EQ(screens, std::vector<std::string>(2, shown));
  }
}

TEST(ResultSheetOffer, NoOfferWithoutAPrinter) {
  // With the no-printer flag the disk prompt follows the results at once:
  // its "1" would otherwise be a wrong key at the offer.
  QuizRun run(test::KeyScript().space().space().type("1"), firstRight(10));
  auto sent = quizBlock(6);
  sent.noPrinterFlag = "OK";
  sent.driveSetupCode = "1";
  run.run(sent);
  ASSERT_TRUE(run.exit.has_value());
  EXPECT_FALSE(run.dir.exists("printer.out"));
  // No beep means that the "1" was taken as a valid key by the disk prompt.
  EXPECT_EQ(run.display().beeps(), 0);
}

// Enter counts as a wrong key like any other: "x\rn" gives two notices before the "n" is accepted,
// and "1y" gives one.
TEST(ResultSheetOffer, TakesYOrNAndAsksAgainAfterAnyOtherKey) {
  struct Case {
    std::string keys;
    bool printed;
    int wrongKeys;
  };
  for (const Case& c : {Case{"N", false, 0}, Case{"n", false, 0}, Case{"Y", true, 0}, Case{"y", true, 0},
                        Case{"x\rn", false, 2}, Case{"1y", true, 1}}) {
    QuizRun run(test::KeyScript().space().space().type(c.keys), firstRight(10));
    run.display().record(true);
    run.run(quizBlock(8));
    ASSERT_TRUE(run.exit.has_value()) << c.keys;
    EXPECT_EQ(run.dir.exists("printer.out"), c.printed) << c.keys;
    EXPECT_EQ(run.display().beeps(), c.wrongKeys) << c.keys;
    // Each wrong key costs 3300 counts, so "x\rn" ends at 18759 + 6600 = 25359. Printing itself
    // must add nothing to the clock.
    EXPECT_EQ(counts(run.clock().now()), kOpeningPause + 3300L * c.wrongKeys) << c.keys;
    EXPECT_TRUE(run.session.wasShown(5, 7, "***   DO YOU WISH TO RECEIVE A PRINTOUT FROM THIS SESSION?   ***"));
    EXPECT_TRUE(run.session.wasShown(8, 8, "(Y = Yes I want a printout . . . . N = No I do not want a printout)"));
    EXPECT_EQ(run.session.wasShown(5, 5, "***   PLEASE WAIT WHILE PRINTING THE RESULTS FROM THIS SESSION.   ***"),
              c.printed)
        << c.keys;
    EXPECT_EQ(run.session.wasShown(16, 20, "INCORRECT ENTRY, TRY AGAIN"), c.wrongKeys > 0) << c.keys;
  }
}

TEST(ResultSheetOffer, PrinterThatDoesNotAnswerShowsThePrinterScreen) {
  rt::Settings settings;
  // The directory does not exist, so the printer output cannot be opened there. The script ends
  // with "Y", which leaves the run waiting on the printer screen.
  settings.printer = "/nonexistent-valdor-dir/printer";
  QuizRun run(test::KeyScript().space().space().type("Y"), firstRight(10), settings);
  run.run(quizBlock(8));
  ASSERT_TRUE(run.scriptExhausted);
  const std::string line18 = "C H E C K  P R I N T E R  O R   R E S T A R T  P R O G R A M  &  S E L E C T ";
  // The width is taken from the expected text, whose double and triple blanks and closing blank
  // are part of the comparison.
  EXPECT_EQ(run.screen().text(18, 2, static_cast<int>(line18.size())), line18);
  EXPECT_EQ(run.screen().text(20, 22, 31), "N O  P R I N T E R  O P T I O N");
}

}  // namespace
