// The start screens of a fresh start, from the prompts box to the name
// entry: texts, places, colours, keys and waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "installation_fixture.h"
#include "main_program.h"
#include "case_names.h"

namespace {

using test::blank;
using test::Installation;

// Runs the whole program from its entry point on an installation that is set up. A test writes the
// installation first, then gives a key script that ends at the screen of interest: when the keys
// run out the run stops, and the session still holds the last screen, the beeps and the clock. How
// far a script gets therefore decides what can be checked.
struct FreshStart : ::testing::Test {
  test::ScratchDir dir;
  Installation inst;

  // The session is taken by reference because the tests read its screen, clock and displays after
  // the run.
  test::Outcome run(test::Session& s) { return s.run(valdor::RunMain); }
};

TEST_F(FreshStart, ShowsTheStartScreensInOrderUpToTheNameEntry) {
  inst.write(dir);
  test::Session s(test::freshStartKeys());
  // Recording has to be on before the run, since the displays are looked through afterwards.
  s.display().record(true);
  const auto out = run(s);
  // The run must have stopped for want of keys, at the name entry, and not by leaving the program.
  EXPECT_TRUE(out.scriptExhausted);
  EXPECT_EQ(s.text(6, 16, 49), "What is your full name, including middle initial?") << s.dump();

  const std::vector<std::string> marks = {
      "Please follow the program prompts to", "Is this the correct date?",  "OPERATIONAL  NOTES",
      "Is a printer connected and",           "Make all entries as directed", "AN EDUCATIONAL SOFTWARE",
      "HAZARDOUS MATERIALS",                  "I N T R O D U C T I O N",    "V A L D O R   C O U R S E",
      "C O U R S E  L E S S O N  P L A N",    "NOTICE OF PROFESSIONAL INTENT", "What is your full name"};
  const auto& shown = s.display().shown();
  std::size_t at = 0;
  for (const auto& mark : marks) {
    // Each search begins at the display where the last mark was found, not after it, because boxes
    // stay up side by side and one display may hold two marks. A mark that was shown just before
    // that point fails the test.
    auto it = std::find_if(shown.begin() + at, shown.end(),
                           [&](const std::string& d) { return d.find(mark) != std::string::npos; });
    ASSERT_NE(it, shown.end()) << "not shown after the screens before it: " << mark;
    at = static_cast<std::size_t>(it - shown.begin());
  }
}

TEST_F(FreshStart, PromptsBoxStandsAtTheTopLeftUntilTheSpaceBar) {
  inst.write(dir);
  // Neither key is the space bar, so both must leave the box and its prompt in place.
  test::Session s(test::KeyScript{}.type("xY"));
  run(s);
  const auto& scr = s.screen();
  EXPECT_EQ(scr.rowText(1), " ______________________________________");
  EXPECT_EQ(scr.rowText(2), "|" + std::string(38, ' ') + "|");
  EXPECT_EQ(scr.rowText(3), "| Please follow the program prompts to |");
  EXPECT_EQ(scr.rowText(4), "|  conduct Valdor training!!!          |");
  EXPECT_EQ(scr.text(4, 40, 1), "|");
  EXPECT_EQ(scr.rowText(5), "|______________________________________|");
  EXPECT_EQ(scr.rowText(7), " ***  PRESS SPACE BAR TO CONTINUE  ***") << "only the space bar goes on";
  EXPECT_EQ(scr.at(3, 3).fg, 3);
  EXPECT_EQ(scr.at(3, 3).bg, 0);
}

TEST_F(FreshStart, DateConfirmationShowsTheDateAndTakesOnlyYOrN) {
  inst.write(dir);
  test::Session s(test::KeyScript{}.space().type("x"));
  run(s);
  const auto& scr = s.screen();
  // The prompt of the box is erased once the space bar is pressed, while the box itself remains.
  EXPECT_TRUE(blank(scr, 7, 1, 40));
  EXPECT_EQ(scr.rowText(9), "     Date:  " + std::string(test::kClockDate));
  EXPECT_EQ(scr.rowText(11), "  Is this the correct date?");
  EXPECT_EQ(scr.rowText(12), "     (Y = Yes  N = No)");
  EXPECT_EQ(s.display().beeps(), 1);
  EXPECT_TRUE(blank(scr, 20, 45, 26)) << "the notice is erased after its pause";
  // Keys and screens take no time on the simulated clock, so the whole 2357 counts belong to the
  // wrong-key notice. A change to its pause shows here.
  EXPECT_EQ(s.clock().now(), std::chrono::microseconds(2357 * test::kCountMicros));
  EXPECT_EQ(scr.rowText(1), " ______________________________________") << "the box stays";
}

TEST_F(FreshStart, WrongKeyAtTheDateConfirmationShowsTheNoticeAtItsPlace) {
  inst.write(dir);
  test::Session s(test::KeyScript{}.space().type("x"));
  s.display().record(true);
  run(s);
  const auto& shown = s.display().shown();
  // At the end of the run the notice is already erased, so it is looked for in the recorded
  // displays. The question must be in the same display, which shows that the notice does not
  // replace it. The 44 blanks put the notice at column 45 with nothing to its left.
  const bool noticed = std::any_of(shown.begin(), shown.end(), [](const std::string& d) {
    return d.find("Is this the correct date?") != std::string::npos &&
           d.find(std::string(44, ' ') + "INCORRECT ENTRY, TRY AGAIN") != std::string::npos;
  });
  EXPECT_TRUE(noticed);
}

TEST_F(FreshStart, KeysTypedBeforeTheDateQuestionAreDiscarded) {
  inst.write(dir);
  // "N" typed ahead during the prompts box would ask for a date; it is
  // flushed, and the "Y" typed after the question goes on to the notes.
  test::Session s(test::KeyScript{}.space().ahead("N").type("Y"));
  run(s);
  // The notes box starts at column 41, to the right of the prompts box. Its heading is proof that
  // the Y was taken as the answer.
  EXPECT_EQ(s.text(3, 41, 38), "|         OPERATIONAL  NOTES         |") << s.dump();
}

TEST_F(FreshStart, OperationalNotesReplaceTheDateScreens) {
  inst.write(dir);
  test::Session s(test::KeyScript{}.space().type("Y"));
  run(s);
  const auto& scr = s.screen();
  // While the question stood, the date was on row 9 from column 13. After the Y it stands on row 8
  // from column 15, and the rows of the question are blank.
  EXPECT_EQ(scr.text(8, 15, 10), test::kClockDate);
  EXPECT_TRUE(blank(scr, 9, 1, 33));
  EXPECT_TRUE(blank(scr, 11, 1, 39));
  EXPECT_TRUE(blank(scr, 12, 1, 39));
  const char* notes[] = {
      " ____________________________________",   "|                                    |",
      "|         OPERATIONAL  NOTES         |",   "|------------------------------------|",
      "| 1.  Press the `Caps Lock' key to   |",   "|     enter using capital letters.   |",
      "| 2.  Do not use commas (,).         |",   "| 3.  Be sure to select the correct  |",
      "|     printer response.              |",   "| 4.  If the program stops, go to    |",
      "|     the DOS prompt and enter `VLD' |",   "|     to try again.  If problems per-|",
      "|     sist, contact your Supervisor. |",   "|____________________________________|",
      " ***  PRESS SPACE BAR TO CONTINUE  ***"};
  // The texts are fitted to 38 columns, so that a shorter one, such as the top edge, is compared
  // with its trailing blank. The 15 must match the number of texts above; index 0 is row 1.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(scr.text(i + 1, 41, 38), rt::fit(notes[i], 38)) << "row " << i + 1;
  EXPECT_EQ(scr.text(1, 1, 5), " ____") << "the prompts box stays";
}

// One way of answering the printer question, with what it must leave behind.
struct PrinterAnswer {
  // Everything typed at the question, wrong keys included.
  std::string keys;
  int beeps;
  // What row 21 shows after the answer; an empty text stands for a blank row.
  std::string row21;
};

class PrinterQuestion : public FreshStart, public ::testing::WithParamInterface<PrinterAnswer> {};

TEST_P(PrinterQuestion, AnswerClosesTheRemarkBox) {
  inst.write(dir);
  const PrinterAnswer& a = GetParam();
  // The keys before the answer pass the prompts box, the date question and the notes, in that
  // order.
  test::Session s(test::KeyScript{}.space().type("Y").space().type(a.keys));
  run(s);  // ends in the wait of the entries box
  const auto& scr = s.screen();
  // The row is cut at column 38 because the box on the right shares it from column 41 on.
  EXPECT_EQ(scr.rowText(9).substr(0, 38), " ____________________________________ ");
  EXPECT_EQ(scr.text(11, 1, 33), "     The program has already been");
  EXPECT_EQ(scr.text(17, 2, 35), "  - - - - - - - - - - - - - - - - -");
  EXPECT_EQ(scr.text(19, 1, 31), "     operational?  (Y=Yes N=No)");
  // Fitting to 40 turns the empty text of a "no" into 40 blanks, so that leftovers on the row are
  // noticed too.
  EXPECT_EQ(scr.text(21, 1, 40), rt::fit(a.row21, 40));
  EXPECT_EQ(scr.text(22, 1, 40), " |___________________________________|  ");
  EXPECT_EQ(s.display().beeps(), a.beeps);
  EXPECT_EQ(scr.text(17, 41, 38), "|    Make all entries as directed    |");
  EXPECT_EQ(scr.text(23, 41, 38), "|____________________________________|");
}

// Both cases of a letter must work. In "qN" the q costs one beep and leaves the question open, and
// the N then gives the same result as a lone n.
INSTANTIATE_TEST_SUITE_P(Keys, PrinterQuestion,
                         ::testing::Values(PrinterAnswer{"Y", 0, "      Make sure the printer is on!"},
                                           PrinterAnswer{"y", 0, "      Make sure the printer is on!"},
                                           PrinterAnswer{"n", 0, ""},
                                           PrinterAnswer{"qN", 1, ""}),
    test::namedBy([](const PrinterAnswer& c) { return "keys " + c.keys; }));

TEST_F(FreshStart, WrongKeyAtThePrinterQuestionAsksForCapsLock) {
  inst.write(dir);
  test::Session s(test::KeyScript{}.space().type("Y").space().type("q"));
  s.display().record(true);
  run(s);
  const auto& shown = s.display().shown();
  // Both lines of the notice must stand in one display, each from column 45. The date question's
  // test looks for the first line alone.
  const bool noticed = std::any_of(shown.begin(), shown.end(), [](const std::string& d) {
    return d.find(std::string(44, ' ') + "INCORRECT ENTRY, TRY AGAIN") != std::string::npos &&
           d.find(std::string(44, ' ') + "MAKE SURE CAPS LOCK IS DOWN") != std::string::npos;
  });
  EXPECT_TRUE(noticed);
  // The two lines have 26 and 27 characters; each is erased with one column to spare.
  EXPECT_TRUE(blank(s.screen(), 20, 45, 27));
  EXPECT_TRUE(blank(s.screen(), 21, 45, 28));
  // The notice here lasts 1043 counts, not the 2357 of the date question, so the two pauses are
  // separate values.
  EXPECT_EQ(s.clock().now(), std::chrono::microseconds(1043 * test::kCountMicros));
}

// F3 to F10 produce nothing: the picture waits on, and neither question
// takes them for a wrong entry.
struct SilentKeySite {
  // Names the site in failure messages.
  const char* what;
  // GOOD brings up the intro picture; with MONO the run begins at the prompts box.
  const char* displayFlag;
  const char* keysBefore;  // up to the site
  int row;                 // where the site's question stands (0: the picture)
  const char* question;
};

// The picture needs no keys before it. For the date question a space bar passes the prompts box;
// for the printer question " Y " passes the box, the date and the notes.
const SilentKeySite kSilentKeySites[] = {
    {"intro picture", "GOOD", "", 0, ""},
    {"date question", "MONO", " ", 11, "  Is this the correct date?"},
    {"printer question", "MONO", " Y ", 19, "     operational?  (Y=Yes N=No)"},
};

TEST_F(FreshStart, FunctionKeysThreeToTenProduceNothingAtTheStartScreens) {
  for (const SilentKeySite& site : kSilentKeySites) {
    // The flag has to be set before the installation is written, or the files would still carry
    // that of the site before.
    inst.displayFlag = site.displayFlag;
    inst.write(dir);
    // F1 and F2 are left out because they have actions of their own, the outline on the screen and
    // on the printer.
    for (int n = 3; n <= 10; ++n) {
      SCOPED_TRACE(std::string(site.what) + " F" + std::to_string(n));
      test::Session s(test::KeyScript{}.type(site.keysBefore).fn(n));
      s.display().record(true);
      const auto out = run(s);
      EXPECT_TRUE(out.scriptExhausted);
      EXPECT_EQ(s.display().beeps(), 0);
      // A wrong entry would have started the pause of its notice, so a clock still at zero shows
      // that none came up, as the beeps do.
      EXPECT_EQ(s.clock().now(), std::chrono::microseconds(0));
      const auto& shown = s.display().shown();
      EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](const std::string& d) {
        return d.find("INCORRECT ENTRY") != std::string::npos;
      }));
      // The picture has no question to read back, so the graphics mode stands for it: leaving the
      // picture would have switched to text.
      if (site.row == 0)
        EXPECT_EQ(s.screen().mode(), rt::ScreenMode::Graphics320) << "the picture was left";
      else
        EXPECT_EQ(s.screen().rowText(site.row), site.question) << s.dump();
    }
  }
}

TEST_F(FreshStart, PrinterAnswerNoMakesThePrintoutAskFirst) {
  inst.write(dir);
  // F2 during the entries box: the no-printer flag set by "N" is in force.
  test::Session s(test::KeyScript{}.space().type("Y").space().type("N").fn(2));
  run(s);
  // The question must come up before anything is printed, in place of the entries box.
  EXPECT_EQ(s.text(10, 4, 32), "DO YOU HAVE A PRINTER CONNECTED?") << s.dump();
}

TEST_F(FreshStart, KeyDuringTheEntriesBoxEndsItsWaitAndIsConsumed) {
  inst.write(dir);
  test::Session s(test::KeyScript{}.space().type("Y").space().type("Y").type("q"));
  run(s);
  EXPECT_EQ(s.text(7, 24, 40), "|        AN EDUCATIONAL SOFTWARE       |");
  // Only the printer answer's pause and the blinking prompt have taken time.
  EXPECT_EQ(s.clock().now(), std::chrono::microseconds((1000 + 2 * 250) * test::kCountMicros));
}

TEST_F(FreshStart, MonochromeTitleScreenInThePlainColours) {
  inst.write(dir);
  // idle() lets the wait of the entries box run out by itself. The x then meets the title screen,
  // which it must not leave.
  test::Session s(test::KeyScript{}.space().type("Y").space().type("Y").idle().type("x"));
  s.display().record(true);
  run(s);
  const auto& scr = s.screen();
  // The frame runs from column 3 to 79: 77 stars across, and two at each side, in columns 3 to 4
  // and 78 to 79.
  EXPECT_EQ(scr.text(1, 3, 77), std::string(77, '*'));
  EXPECT_EQ(scr.text(22, 3, 77), std::string(77, '*'));
  EXPECT_EQ(scr.text(10, 3, 2), "**");
  EXPECT_EQ(scr.text(10, 78, 2), "**");
  EXPECT_EQ(scr.text(3, 24, 39), " ______________________________________");
  EXPECT_EQ(scr.text(5, 24, 40), "|              ` VALDOR '              |");
  EXPECT_EQ(scr.text(11, 24, 40), "|        CHEMICAL SAFETY TRAINING      |");
  EXPECT_EQ(scr.text(12, 24, 40), "|______________________________________|");
  EXPECT_EQ(scr.text(14, 27, 12), "Prepared by:");
  EXPECT_EQ(scr.text(14, 41, 7), "AMBRELO");
  EXPECT_EQ(scr.text(23, 3, 57), "                             PRESS SPACE BAR TO CONTINUE.");
  // One cell each of the frame, the name in the box, the maker and the prompt, which have
  // different colours on the colour screen. The first pair spells out its type because bare braces
  // alone would not give the list an element type.
  for (auto [row, col] : {std::pair{1, 3}, {5, 39}, {14, 41}, {23, 32}}) {
    EXPECT_EQ(scr.at(row, col).fg, 3) << row << "," << col;
    EXPECT_EQ(scr.at(row, col).bg, 0);
  }
  // The prompt blinks twice before it stays.
  const auto& shown = s.display().shown();
  const int withPrompt = static_cast<int>(std::count_if(shown.begin(), shown.end(), [](const std::string& d) {
    return d.find("PRESS SPACE BAR TO CONTINUE.") != std::string::npos;
  }));
  // Two blinks and the prompt that stays make at least three displays with it; further ones do no
  // harm.
  EXPECT_GE(withPrompt, 3);
}

TEST_F(FreshStart, ColourTitleScreenAndCompanyTitle) {
  inst.displayFlag = "GOOD";
  inst.write(dir);
  // The x leaves the intro picture, which GOOD puts before the prompts box. The rest passes the
  // start screens as in the monochrome test.
  test::Session s(test::KeyScript{}.type("x").space().type("Y").space().type("Y").idle());
  run(s);  // ends at the title screen's space bar
  const auto& scr = s.screen();
  EXPECT_EQ(scr.border(), 2);
  EXPECT_EQ(scr.at(1, 3).fg, 6);
  EXPECT_EQ(scr.at(1, 3).bg, 1);
  // The top edge starts with a blank at column 24, so its first visible cell is at 25. The sides
  // of the 40-column box are at 24 and 63.
  EXPECT_EQ(scr.at(3, 25).fg, 4) << "the box";
  EXPECT_EQ(scr.at(5, 24).fg, 4);
  EXPECT_EQ(scr.at(5, 63).fg, 4);
  EXPECT_EQ(scr.text(5, 39, 10), "` VALDOR '");
  EXPECT_EQ(scr.at(5, 39).fg, 7);
  // This line starts one column further left than on the monochrome screen, so the two texts
  // differ on purpose and cannot be shared.
  EXPECT_EQ(scr.text(11, 24, 40), "|       CHEMICAL SAFETY TRAINING       |");
  EXPECT_EQ(scr.at(11, 30).fg, 4);
  EXPECT_EQ(scr.at(14, 27).fg, 7) << "Prepared by:";
  EXPECT_EQ(scr.at(14, 41).fg, 3) << "the maker's name";
  EXPECT_EQ(scr.at(15, 41).fg, 3);
  EXPECT_EQ(scr.at(19, 24).fg, 0);
  EXPECT_EQ(scr.at(20, 25).fg, 0);
  EXPECT_EQ(scr.at(23, 32).fg, 7) << "the prompt";
  EXPECT_EQ(scr.foreground(), 6) << "colour back to 6 after the prompt";
}

// F1 and F2 at the notice of an installation that is not set up: a key
// like any other, which leaves for the menu program; no outline, no
// printout, no course options, no trainee file.
class NotSetUp : public ::testing::TestWithParam<int> {};

TEST_P(NotSetUp, FunctionKeyAtTheNoticeLeavesForTheMenuProgram) {
  test::ScratchDir dir;
  // The file is there but all blank, so the set-up flag in it is not a yes and the notice comes
  // up.
  dir.write("CONFIG1.DAT", std::string(145, ' '));
  dir.program("VLD");
  rt::Settings settings = test::Session::quickSettings();
  // Printer output goes to a file in the scratch directory, so that a missing file proves that F2
  // printed nothing.
  settings.printer = dir.path() + "/printer.out";
  // The function key must end the run by itself; the space bar and the 1 are there for a run that
  // wrongly went on to another screen.
  test::Session s(test::KeyScript{}.fn(GetParam()).space().type("1"), settings);
  const auto out = s.run(valdor::RunMain);
  // A failed check stops the test here, because the lines below read the exit and there would be
  // none.
  ASSERT_TRUE(out.exit) << s.dump();
  EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Start);
  EXPECT_EQ(out.exit->dosName, "VLD");
  EXPECT_FALSE(dir.exists("printer.out"));
  // The trainee file must not be created on the way out.
  EXPECT_FALSE(dir.exists("CONFIG3.DAT"));
}

INSTANTIATE_TEST_SUITE_P(Keys, NotSetUp, ::testing::Values(1, 2),
    test::namedBy([](int key) { return "F" + std::to_string(key); }));

TEST_F(FreshStart, FunctionKeysAreLiveOnceTheSetUpIsChecked) {
  inst.write(dir);
  // The same key that merely leaves the notice of an unfinished set-up brings the lesson plan
  // here, at the first screen after the check.
  test::Session s(test::KeyScript{}.fn(1));  // at the prompts box
  run(s);
  EXPECT_EQ(s.text(5, 21, 33), "C O U R S E  L E S S O N  P L A N") << s.dump();
}

}  // namespace
