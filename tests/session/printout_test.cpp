// The printer forms shared by the programs and the course outline that F2
// prints, checked on the bytes that reach the printer port.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "installation_fixture.h"
#include "main_program.h"
#include "open_files.h"
#include "print_command_stub.h"
#include "printer_codes.h"
#include "case_names.h"

namespace {

using test::Installation;

// ---- the shared forms

struct CodeCase {
  std::string field;
  // Position of the first of the three characters, counted from 1: in "027069", 4 selects "069".
  int first;
  int value;
};

class CodeBytes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeBytes, ThreeCharactersReadAsANumber) {
  const auto& c = GetParam();
  // The result is one byte long even for the value 0, so a blank field yields a NUL and not an
  // empty string.
  EXPECT_EQ(valdor::codeByte(c.field, c.first), std::string(1, static_cast<char>(c.value)));
}

// A field that ends early is read as far as it goes: "02706" from position 4 leaves "06", giving
// 6. Values above 255 stop at 255 and do not wrap, since 999 would otherwise come out as 231.
INSTANTIATE_TEST_SUITE_P(Fields, CodeBytes,
                         ::testing::Values(CodeCase{"027", 1, 27}, CodeCase{" 27", 1, 27},
                                           CodeCase{"27 ", 1, 27}, CodeCase{"   ", 1, 0},
                                           CodeCase{"", 1, 0}, CodeCase{"027069", 4, 69},
                                           CodeCase{"02706", 4, 6}, CodeCase{"255", 1, 255},
                                           CodeCase{"999", 1, 255}),
    test::namedBy([](const CodeCase& c) { return test::spelledOut(c.field); }));

// Only blanks at the end are ignored. A leading blank or small letters make the type Unlisted,
// which still prints, but with a plain heading.
TEST(PrinterTypes, ComparedWithoutTrailingBlanks) {
  using valdor::PrinterType;
  EXPECT_EQ(valdor::printerTypeOf("MATRIX"), PrinterType::Matrix);
  EXPECT_EQ(valdor::printerTypeOf("ILASER"), PrinterType::ILaser);
  EXPECT_EQ(valdor::printerTypeOf("HLASER"), PrinterType::HLaser);
  EXPECT_EQ(valdor::printerTypeOf("DAISY "), PrinterType::Daisy);
  EXPECT_EQ(valdor::printerTypeOf("matrix"), PrinterType::Unlisted);
  EXPECT_EQ(valdor::printerTypeOf(" DAISY"), PrinterType::Unlisted);
}

// The result is the later of the date's year and the floor, and an empty date gives the floor.
TEST(YearText, EarlyYearsGiveTheFloor) {
  EXPECT_EQ(valdor::yearText("04-25-1993", 1994), "1994");
  EXPECT_EQ(valdor::yearText("04-25-1995", 1994), "1995");
  EXPECT_EQ(valdor::yearText("04-25-1993", 1993), "1993");
  EXPECT_EQ(valdor::yearText("", 1994), "1994");
}

TEST(MakerLines, NameTheMakerAndEndWithTheYear) {
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(std::string(valdor::kMakerLine).rfind("AMBRELO", 0), 0u);
  const std::string notice = valdor::makerNotice("1996");
  EXPECT_EQ(notice.substr(notice.size() - 4), "1996");
}

// ---- the course outline

std::string lines(std::initializer_list<std::string> ls) {
  // The last string gets its line end too, so lines({"", ""}) is two empty lines.
  std::string out;
  for (const auto& l : ls) out += l + "\r\n";
  return out;
}

std::string sp(int n) { return std::string(n, ' '); }

// Unlike a fixture with SetUp, this one writes the installation files inside runMain, so a test
// may still change inst before it calls print.
struct Printout : ::testing::Test {
  test::ScratchDir dir;
  Installation inst;

  // F2 at the course options of a return, with the given job class letter;
  // gives the bytes printed and leaves the session for screen checks.
  std::string print(const std::string& jobClass, test::KeyScript keys = test::KeyScript{}.fn(2),
                    long dateOffsetDays = 0, const std::string& noPrinter = "") {
    rt::Settings settings = test::Session::quickSettings();
    settings.printer = dir.path() + "/printer.out";
    settings.dateOffsetDays = dateOffsetDays;
    runMain(jobClass, keys, settings, noPrinter);
    // A missing file and an empty one both come back as an empty string; a test that must tell
    // them apart asks dir.exists itself.
    return dir.exists("printer.out") ? dir.read("printer.out") : std::string();
  }
  // `prepare` runs before MAIN starts, with the session made.
  void runMain(const std::string& jobClass, test::KeyScript keys, const rt::Settings& settings,
               const std::string& noPrinter = "", const std::function<void()>& prepare = {}) {
    inst.write(dir);
    // Each call replaces the session of the call before, but the scratch directory and its files
    // stay. A test that prints twice therefore sends the second outline to another file or to a
    // command.
    session = std::make_unique<test::Session>(keys, settings);
    // Has to sit between making the session and running it: the callbacks set here are hung on the
    // session's display.
    if (prepare) prepare();
    // The block is unpacked only to set the printer flag, then packed again for MAIN.
    auto block = valdor::CommonBlock::fromBlock(returnBlock(inst, valdor::kPractice, jobClass));
    block.noPrinterFlag = noPrinter;
    session->run(valdor::RunMain, block.toBlock());
  }
  // Null until runMain has been called; kept afterwards so that tests can look at the last screen,
  // the beeps and the clock.
  std::unique_ptr<test::Session> session;
};

TEST_F(Printout, MatrixOutlineForManagementByteForByte) {
  const std::string out = print("M");
  // Kept apart from the letters that follow it: in a literal "\x1BE" the E would be read as a
  // further hex digit.
  const std::string esc = "\x1B";
  std::string lessons;
  const char* titles[] = {"LESSON 1:  HISTORICAL PERSPECTIVES/BASIC REQUIREMENTS",
                          "LESSON 2:  AN OVERVIEW OF BASIC CHEMISTRY",
                          "LESSON 3:  CHEMICAL TYPES, HAZARDS, AND PRECAUTIONS",
                          "LESSON 4:  IS NOT REQUIRED",
                          "LESSON 5:  MOVING AND STORAGE",
                          "LESSON 6:  IS NOT REQUIRED",
                          "LESSON 7:  LABELING AND HAZARD CLASSIFICATION",
                          "LESSON 8:  MATERIAL SAFETY DATA SHEETS",
                          "LESSON 9:  IS NOT REQUIRED",
                          "LESSON 10: EMERGENCY PROCEDURES"};
  for (const char* t : titles) lessons += lines({sp(9) + t, "", ""});
  // The NULs are built with std::string(2, '\0') because a plain literal would be cut at the first
  // one when turned into a string. The form feed is a line of its own, so the outline ends in
  // "\x0C\r\n".
  const std::string expected =
      lines({esc + "@" + std::string(2, '\0') + "  ", ""}) +
      lines({sp(65) + "Date:", sp(65) + std::string(test::kClockDate), "", "                     VALDOR  TRAINING  PROGRAM", "",
             "                            M A N A G E M E N T", "",
             "                   C O U R S E    L E S S O N    P L A N",
             "                   -------------------------------------",
             sp(27) + esc + "E" + std::string(valdor::kMakerLine) + esc, "", "", ""}) +
      lessons +
      lines({" " + std::string(76, '-'), sp(9) + valdor::makerNotice("1994"), "", "", "", "", "",
             sp(34) + "Page 1 of 1", "\x0C"});
  EXPECT_EQ(out, expected);
  EXPECT_EQ(session->text(4, 25, 24), "***  COURSE OPTIONS  ***") << "then the course options";
}

struct TypeCase {
  std::string printerType;
  // Codes as the installation stores them: three digits for a byte, with plain text after the
  // digits for HLASER.
  std::string startCodes, on, off;
  std::string start;    // the bytes before the "Date:" line
  std::string heading;  // the heading line, without its line end
};

class OutlineForType : public Printout, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(OutlineForType, StartsAndEmphasisesTheHeadingAsTheTypeNeeds) {
  const TypeCase& c = GetParam();
  // These must be set before print, which writes them to the files that MAIN reads.
  inst.printerType = c.printerType;
  inst.startCodes = c.startCodes;
  inst.emphasisOn = c.on;
  inst.emphasisOff = c.off;
  const std::string out = print("W");
  const std::string dateLine = sp(65) + "Date:\r\n";
  // Whatever precedes the first "Date:" line is what the start codes sent, line ends included.
  const auto at = out.find(dateLine);
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.substr(0, at), c.start);
  const std::string before = "                   -------------------------------------\r\n";
  const auto h = out.find(before);
  ASSERT_NE(h, std::string::npos);
  // The heading is the line right after the dashes, so it runs from the end of that rule to the
  // next line end.
  const auto from = h + before.size();
  EXPECT_EQ(out.substr(from, out.find("\r\n", from) - from), c.heading);
  EXPECT_NE(out.find("C H E M I C A L   W O R K E R"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 3), "\x0C\r\n");
}

const std::string kMaker(valdor::kMakerLine);
const std::string kEsc = "\x1B";

// Most types send four start codes: "027064027120001" gives ESC @ ESC x and the last group is left
// out, and an empty field gives four NULs. HLASER sends three codes and then text, as in ESC E ESC
// (10U. Its emphasis is one code and five characters, so "027(s0B" is filled out to ESC "(s0B ".
// DAISY sends no start bytes at all. DAISY and the unlisted EPSON print the heading without
// emphasis, indented by 20 instead of 27.
INSTANTIATE_TEST_SUITE_P(
    Types, OutlineForType,
    ::testing::Values(
        TypeCase{"MATRIX", "027064027120001", "027069", "027070",
                 kEsc + "@" + kEsc + "x  \r\n\r\n", sp(27) + kEsc + "E" + kMaker + kEsc},
        TypeCase{"ILASER", "027069", "027071", "027072", kEsc + "E" + std::string(2, '\0') + "  \r\n\r\n",
                 sp(27) + kEsc + "G" + kMaker + kEsc},
        TypeCase{"HLASER", "027069027(10U", "027(s3B  ", "027(s0B",
                 kEsc + "E" + kEsc + "(10U" + "  \r\n\r\n",
                 sp(27) + kEsc + "(s3B " + kMaker + kEsc + "(s0B "},
        TypeCase{"HLASER", "027069027", "027(s3B", "027(s0B", kEsc + "E" + kEsc + "  \r\n\r\n",
                 sp(27) + kEsc + "(s3B " + kMaker + kEsc + "(s0B "},
        TypeCase{"DAISY", "027069", "027069", "027070", "\r\n\r\n", sp(20) + kMaker},
        TypeCase{"EPSON", "027064", "027069", "027070", kEsc + "@" + std::string(2, '\0') + "  \r\n\r\n",
                 sp(20) + kMaker},
        TypeCase{"MATRIX", "", "027069", "027070", std::string(4, '\0') + "  \r\n\r\n",
                 sp(27) + kEsc + "E" + kMaker + kEsc}),
    test::namedBy([](const TypeCase& c) {
      // MATRIX and HLASER occur twice, so the type alone would give duplicate test names, which
      // GoogleTest refuses; the start codes tell them apart.
      return c.printerType + " " + (c.startCodes.empty() ? std::string("no start codes") : c.startCodes);
    }));

struct YearCase {
  long offsetDays;
  // date is the year the system clock shows and year the one printed. They differ for 1993, which
  // is raised to the floor of 1994.
  std::string date, year;
};

class OutlineYear : public Printout, public ::testing::WithParamInterface<YearCase> {};

TEST_P(OutlineYear, NoticeCarriesTheYearOfTheSystemDate) {
  const std::string out = print("W", test::KeyScript{}.fn(2), GetParam().offsetDays);
  EXPECT_NE(out.find(sp(9) + valdor::makerNotice(GetParam().year) + "\r\n"), std::string::npos) << out;
  // Characters from index 6 of a month-day-year date are its year. This proves that the offset
  // took effect; without it the 1993 case would also pass on an unmoved clock.
  EXPECT_EQ(session->runtime().date().substr(6), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(Dates, OutlineYear,
                         ::testing::Values(YearCase{-365, "1993", "1994"}, YearCase{365, "1995", "1995"}),
    test::namedBy([](const YearCase& c) { return "dated " + c.date; }));

// An empty letter is not the same as C: the heading is the clerical one, but lessons 2 and 5 are
// listed as required, and only 4, 6 and 9 are not.
TEST_F(Printout, ClericalOutlineWhenNoLetterIsSetYet) {
  const std::string out = print("");
  EXPECT_NE(out.find("C L E R I C A L   W O R K E R"), std::string::npos);
  EXPECT_NE(out.find(sp(9) + "LESSON 2:  AN OVERVIEW OF BASIC CHEMISTRY\r\n"), std::string::npos);
  EXPECT_NE(out.find(sp(9) + "LESSON 5:  MOVING AND STORAGE\r\n"), std::string::npos);
  for (int n : {4, 6, 9})
    EXPECT_NE(out.find(sp(9) + "LESSON " + std::to_string(n) + ":  IS NOT REQUIRED\r\n"), std::string::npos) << n;
}

TEST_F(Printout, F2AtAStartScreenPrintsThenShowsTheOptions) {
  inst.write(dir);
  rt::Settings settings = test::Session::quickSettings();
  settings.printer = dir.path() + "/printer.out";
  test::Session s(test::KeyScript{}.space().fn(2), settings);  // F2 at the date question
  // No block is passed, so MAIN begins at its start screens and no job class or session date has
  // been entered when F2 comes.
  s.run(valdor::RunMain);
  EXPECT_EQ(s.text(4, 25, 24), "***  COURSE OPTIONS  ***") << s.dump();
  const std::string out = dir.read("printer.out");
  EXPECT_EQ(out.substr(0, 6), "\x1B@" + std::string(2, '\0') + "  ");
  EXPECT_NE(out.find("C L E R I C A L   W O R K E R"), std::string::npos);
  // The "Date:" line has text after its 65 blanks, so only the empty date line below it can match.
  EXPECT_NE(out.find(sp(65) + "\r\n"), std::string::npos) << "no session date before the date step";
}

TEST_F(Printout, ClericalOutlineLeavesOutItsFiveLessons) {
  const std::string out = print("C");
  for (int n : {2, 4, 5, 6, 9})
    EXPECT_NE(out.find(sp(9) + "LESSON " + std::to_string(n) + ":  IS NOT REQUIRED\r\n"), std::string::npos) << n;
}

struct NoPrinterCase {
  // One character per key, with '|' standing for Enter.
  std::string keys;
  bool printed;
  int beeps;
};

class NoPrinterCheck : public Printout, public ::testing::WithParamInterface<NoPrinterCase> {};

TEST_P(NoPrinterCheck, AsksBeforePrinting) {
  test::KeyScript keys;
  keys.fn(2);
  // The casts give both arms the type void, as only their effect on the script matters.
  for (char c : GetParam().keys) c == '|' ? (void)keys.enter() : (void)keys.type(std::string(1, c));
  // "OK" in the flag is what brings up the question; with the flag empty, as in the tests above,
  // F2 prints at once.
  const std::string out = print("W", keys, 0, "OK");
  EXPECT_EQ(!out.empty(), GetParam().printed);
  EXPECT_EQ(session->display().beeps(), GetParam().beeps);
  EXPECT_EQ(session->text(4, 25, 24), "***  COURSE OPTIONS  ***") << session->dump();
}

// One letter is wanted, in either case. "YES" is refused with a beep and the question waits again,
// so that case needs the N to finish.
INSTANTIATE_TEST_SUITE_P(Answers, NoPrinterCheck,
                         ::testing::Values(NoPrinterCase{"N|", false, 0}, NoPrinterCase{"n|", false, 0},
                                           NoPrinterCase{"y|", true, 0}, NoPrinterCase{"YES|N|", false, 1}),
    test::namedBy([](const NoPrinterCase& c) {
                           std::string keys;
                           for (char k : c.keys) keys += k == '|' ? std::string(" Enter ") : std::string(1, k);
                           return keys;
                         }));

TEST_F(Printout, NoPrinterQuestionAndItsNotice) {
  // The script ends with the refused entry, so the checks see the question as it waits for a
  // second answer.
  print("W", test::KeyScript{}.fn(2).line("YES"), 0, "OK");
  const auto& scr = session->screen();
  EXPECT_EQ(scr.text(10, 4, 72), "DO YOU HAVE A PRINTER CONNECTED?  YOU INDICATED EARLIER THAT YOU DIDN'T.");
  EXPECT_EQ(scr.text(13, 25, 25), "ENTER CHOICE (Y or N): ? ");
  // The prompt covers columns 25 to 49, so typing starts at 50.
  EXPECT_TRUE(test::blank(scr, 13, 50, 10)) << "the wrong entry is gone";
  EXPECT_TRUE(test::blank(scr, 18, 25, 28));
  // Nothing but the pause after the wrong entry moves the clock.
  EXPECT_EQ(session->clock().now(), std::chrono::microseconds(3232 * test::kCountMicros));
  // The printer file must not even be created before the question has been answered with yes.
  EXPECT_FALSE(dir.exists("printer.out"));
}

// ---- the end of the outline

// When the course options come back the printer has been let go: a printer
// file is closed, and a print command has had the end of its input, so the
// whole outline is on its way.
TEST_F(Printout, TheOutlineLetsThePrinterGoBeforeTheCourseOptions) {
  const std::string options = "***  COURSE OPTIONS  ***";
  // Stays empty if the callback never runs, which the ASSERT below reports separately from a file
  // found closed or open.
  std::optional<bool> fileOpen;
  const std::string reference = print("W");
  rt::Settings toFile = test::Session::quickSettings();
  toFile.printer = dir.path() + "/again.out";
  runMain("W", test::KeyScript{}.fn(2), toFile, "", [&] {
    // The options already stand on the screen when F2 is pressed; the second showing is the one
    // after the outline.
    session->display().when(options, 2, [&] { fileOpen = test::isOpenHere(dir.path() + "/again.out"); });
  });
  ASSERT_TRUE(fileOpen.has_value()) << session->dump();
  EXPECT_FALSE(*fileOpen) << "the printer file is still open";
  EXPECT_EQ(dir.read("again.out"), reference);

  test::PrintCommandStub stub(test::PrintCommandStub::Fault::None);
  rt::Settings settings = test::Session::quickSettings();
  settings.printCommand = stub.command();
  std::optional<int> ends;
  std::string received;
  runMain("W", test::KeyScript{}.fn(2), settings, "", [&] {
    session->display().when(options, 2, [&] {
      // Read inside the callback on purpose: once the run is over, an end of input that came too
      // late would be counted as well.
      ends = stub.ends();
      received = stub.received();
    });
  });
  ASSERT_TRUE(ends.has_value()) << session->dump();
  EXPECT_EQ(*ends, 1) << "the print command still waits for the end of the outline";
  // The command has to receive the very bytes that a printer file gets.
  EXPECT_EQ(received, reference);
}

// ---- through a print command that fails

using Fault = test::PrintCommandStub::Fault;

class OutlineThroughAFailingCommand : public Printout,
                                      public ::testing::WithParamInterface<test::PrintCommandCase> {};

// The command fails on its first run; the trainee sees the printer screen,
// the queue is mended meanwhile, and after the key the command gets the
// whole outline once, from a new run.
TEST_P(OutlineThroughAFailingCommand, ShowsThePrinterScreenThenTheCommandGetsTheOutlineOnce) {
  const test::PrintCommandCase& c = GetParam();
  // Printed to a file first, through a session of its own, as the measure for what the command
  // receives.
  const std::string reference = print("W");
  test::PrintCommandStub stub(c.fault);
  rt::Settings settings = test::Session::quickSettings();
  stub.use(settings);
  // A copy, because the session's screen moves on to the course options before the checks are
  // made.
  std::optional<rt::Screen> errorScreen;
  // The single space after F2 answers the printer screen. If that screen never came, the space
  // would go to the course options and errorScreen would stay empty.
  runMain("W", test::KeyScript{}.fn(2).space(), settings, "", [&] {
    session->display().when(c.line18, 1, [&] {
      errorScreen = session->screen();
      // The mending happens while the error screen is being shown, before the space is read, so
      // the new run finds a working command.
      stub.fix();
    });
  });
  ASSERT_TRUE(errorScreen) << session->dump();
  test::expectPrinterScreen(*errorScreen, c);
  // Equality also rules out a doubled outline and leftovers of the failed run.
  EXPECT_EQ(stub.received(), reference);
  // A missing command cannot count its failed start, so only the run after the key shows up; with
  // the other faults both runs are counted.
  EXPECT_EQ(stub.runs(), c.fault == Fault::Missing ? 1 : 2);
  // Confirms that the step set on the display was used up.
  EXPECT_EQ(session->display().stepsLeft(), 0u);
  EXPECT_EQ(session->text(4, 25, 24), "***  COURSE OPTIONS  ***") << session->dump();
}

// The spacing inside these texts is part of what is expected and differs between the two titles:
// "R E S T A R T" is followed by three blanks in the first and by two in the second.
INSTANTIATE_TEST_SUITE_P(Commands, OutlineThroughAFailingCommand,
                         ::testing::ValuesIn(test::printCommandCases(
                             "C H E C K  P R I N T E R  O R  R E S T A R T   P R O G R A M  &  S E L E C T",
                             "ONCE YOU CORRECT PRINTER ERROR, PRESS THE SPACE BAR TO CONTINUE.",
                             "T U R N  O N  P R I N T E R  O R  R E S T A R T  P R O G R A M  &  S E L E C T",
                             "ONCE YOU TURN PRINTER ON, PRESS THE SPACE BAR TO CONTINUE.")),
                         test::caseName);

}  // namespace
