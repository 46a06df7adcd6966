// The configuration routine's questions, run on the headless display: what
// Enter alone keeps, where answers and notices stand, which slot counts are
// refused, and that nothing is written before the last answer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "config_screens.h"
#include "configuration.h"
#include "harness.h"
#include "text.h"

namespace {

using test::KeyScript;

constexpr const char* kDataFiles[] = {"CONFIG1.DAT", "CONFIG2.DAT", "CONFIG3.DAT", "LPT1.PRN"};

// Questions in order: six company entries, the slot count, identification
// numbers, five chemicals, colour, drives, printer.
constexpr int kQuestions = 16;

// Writes text over the bytes at a place.
void over(std::string& bytes, std::size_t at, std::string_view text) { bytes.replace(at, text.size(), text); }

std::string slot(char status, const std::string& name = "") {
  std::string r(79, ' ');
  r[0] = status;
  r.replace(1, name.size(), name);
  return r;
}

class ConfigScreens : public ::testing::Test {
 protected:
  ConfigScreens() { dir.program("VLD"); }

  test::Outcome run(KeyScript keys, const valdor::config::SaveHook& hook = {}) {
    session = std::make_unique<test::Session>(std::move(keys));
    session->display().record(true);
    return session->run([&](rt::Runtime& rt) { valdor::config::RunConfig(rt, failure, hook); });
  }
  static KeyScript enters(int n) {
    KeyScript k;
    for (int i = 0; i < n; ++i) k.enter();
    return k;
  }
  std::string text(int row, int col, int len) const { return session->text(row, col, len); }
  bool wasShown(int row, int col, std::string_view want) const { return session->wasShown(row, col, want); }
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.is_regular_file() && e.path().filename() != "VLD") out[e.path().filename().string()] = dir.read(e.path().filename().string());
    return out;
  }
  // A set-up installation with bytes in every place that holds no field
  // and field values that the questions offer in other words.
  void writeOddInstallation() {
    std::string c1(145, ' ');
    over(c1, 0, "YACME CHEMICAL SUPPLY");
    over(c1, 126, "il");
    over(c1, 143, "@@");
    dir.write("CONFIG1.DAT", c1 + "tail of the company file");
    std::string c2(1240, '.');
    over(c2, 0, "  3    ");
    for (int k = 0; k < 5; ++k) over(c2, 7 + 30 * k, rt::fit("CHEMICAL " + std::to_string(k + 1), 30));
    over(c2, 157, "good7EPSON ");
    for (int k = 0; k < 14; ++k) over(c2, 620 + 32 * k, rt::fit("027" + std::to_string(k), 32));
    dir.write("CONFIG2.DAT", c2);
    dir.write("CONFIG3.DAT", slot('!', "ANN") + slot('&') + slot('!', "BOB") + "!partial");
    dir.write("LPT1.PRN", "earlier printout\r\n");
  }

  test::ScratchDir dir;
  std::unique_ptr<test::Session> session;
  std::string failure;
};

TEST_F(ConfigScreens, EnterAloneAtEveryQuestionLeavesEveryFileByteForByte) {
  {
    test::Session demo;
    valdor::config::writeConfiguration(demo.runtime(), valdor::config::demoConfiguration());
  }
  std::string odd;
  for (bool oddOne : {false, true}) {
    SCOPED_TRACE(oddOne ? "odd installation" : "demo installation");
    if (oddOne) writeOddInstallation();
    if (oddOne) dir.write("CONFIG3.DAT", slot('!', "ANN") + slot('&') + slot('!', "BOB"));
    const auto before = files();
    struct stat c1 {};
    ::stat("CONFIG1.DAT", &c1);
    const auto out = run(enters(kQuestions).space());
    ASSERT_TRUE(out.exit) << session->dump();
    EXPECT_EQ(out.exit->dosName, "VLD");
    EXPECT_EQ(files(), before);
    struct stat after {};
    ::stat("CONFIG1.DAT", &after);
    EXPECT_EQ(after.st_ino, c1.st_ino) << "an unchanged file is not written again";
  }
}

TEST_F(ConfigScreens, TheBracketsShowWhatTheFilesHold) {
  writeOddInstallation();
  dir.write("CONFIG3.DAT", slot('&'));
  ASSERT_TRUE(run(enters(6)).scriptExhausted);
  EXPECT_EQ(text(7, 5, 44), "Number of trainee slots (1 to 999999) [1]   ");
  ASSERT_TRUE(run(enters(7)).scriptExhausted);
  EXPECT_EQ(text(12, 64, 4), "[ ] ") << "a flag that is neither Y nor N is shown as it stands";
  ASSERT_TRUE(run(enters(13)).scriptExhausted);
  EXPECT_EQ(text(7, 53, 3), "[N]") << "only GOOD shows the colour pictures";
  ASSERT_TRUE(run(enters(15)).scriptExhausted);
  EXPECT_EQ(text(10, 72, 3), "[7]");
  EXPECT_EQ(text(14, 31, 7), "[EPSON]");
  // Enter alone keeps the one-slot file as it is.
  ASSERT_TRUE(run(enters(kQuestions).space()).exit);
  EXPECT_EQ(dir.read("CONFIG3.DAT"), slot('&'));
}

// A wrong key at a one-key question, then Enter alone: the notice under
// the prompt, then the kept value echoed after the prompt (seen while the
// next question of the screen waits).
TEST_F(ConfigScreens, OneKeyQuestionsEchoTheAnswerAfterThePromptAndKeepTheValueAtEnter) {
  struct Case {
    int before;  // questions answered with Enter first
    int row;
    const char* prompt;
    const char* echo;
  };
  const Case cases[] = {
      {13, 8, "Select Y or N: ", "Y"},
      {14, 11, "Select 1, 2 or 3: ", "3"},
  };
  {
    test::Session demo;
    valdor::config::writeConfiguration(demo.runtime(), valdor::config::demoConfiguration());
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    ASSERT_TRUE(run(enters(c.before).type("x").enter()).scriptExhausted);
    const int col = 5 + static_cast<int>(std::string_view(c.prompt).size());
    EXPECT_TRUE(wasShown(c.row + 1, 5, "INCORRECT ENTRY, TRY AGAIN"));
    EXPECT_EQ(text(c.row + 1, 5, 26), std::string(26, ' '));
    EXPECT_EQ(text(c.row, 5, col - 5 + 2), std::string(c.prompt) + c.echo + " ");
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(text(row, 1, 1), " ") << "outside the frame, row " << row;
    EXPECT_EQ(session->display().beeps(), 1);
  }
  // The last questions of their screens.
  for (const auto& [before, row, prompt] : {std::tuple{7, 13, "Select Y or N: "}, {15, 15, "Select 1, 2, 3 or 4: "}}) {
    SCOPED_TRACE(prompt);
    ASSERT_TRUE(run(enters(before).type("x")).scriptExhausted);
    EXPECT_EQ(text(row, 5, static_cast<int>(std::string_view(prompt).size())), prompt);
    EXPECT_TRUE(wasShown(row + 1, 5, "INCORRECT ENTRY, TRY AGAIN"));
  }
}

TEST_F(ConfigScreens, AnswersOtherThanTheBracketsChangeOnlyTheirFields) {
  writeOddInstallation();
  const std::string c2 = dir.read("CONFIG2.DAT");
  // State typed in lower case, ID numbers N, colour Y, drives 3, daisy wheel.
  auto keys = enters(4).line("oh").enter().enter().type("n").enter().enter().enter().enter().enter();
  ASSERT_TRUE(run(keys.type("y").type("3").type("4").space()).exit) << session->dump();
  EXPECT_EQ(dir.read("CONFIG1.DAT").substr(126, 2), "OH");
  EXPECT_EQ(dir.read("CONFIG1.DAT").substr(143), "@@tail of the company file");
  const std::string now = dir.read("CONFIG2.DAT");
  EXPECT_EQ(now.substr(0, 7), "  3   N");
  EXPECT_EQ(now.substr(157, 11), "GOOD3DAISY ");
  EXPECT_EQ(now.substr(168, 452), c2.substr(168, 452)) << "bytes that hold no field stay";
  EXPECT_EQ(now.substr(620, 448), std::string(448, ' ')) << "a daisy wheel takes no codes";
  EXPECT_EQ(now.substr(1068), c2.substr(1068));
}

// Each key of each one-key question, typed on the demo installation (Y,
// colour, hard disk, dot matrix), and the bytes of CONFIG2.DAT it gives; a
// key past the last choice is refused first and changes nothing.
TEST_F(ConfigScreens, EachKeyOfTheOneKeyQuestionsWritesItsMeaning) {
  struct Case {
    int question;  // 7: identification numbers, 13: colour, 14: drives, 15: printer
    const char* key;
    std::size_t offset;
    const char* bytes;  // CONFIG2.DAT at the offset afterwards
  };
  const Case cases[] = {
      {7, "N", 6, "N"},         {7, "y", 6, "Y"},        {13, "N", 157, "MONO"}, {13, "Y", 157, "GOOD"},
      {14, "1", 161, "1"},      {14, "2", 161, "2"},     {14, "3", 161, "3"},    {15, "1", 162, "MATRIX"},
      {15, "2", 162, "ILASER"}, {15, "3", 162, "HLASER"}, {15, "4", 162, "DAISY "},
  };
  const char* pastTheLast[] = {"", "", "", "", "", "", "", "3", "", "", "", "", "", "0", "4", "5"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.question) + " " + c.key);
    {
      test::Session demo;
      valdor::config::writeConfiguration(demo.runtime(), valdor::config::demoConfiguration());
    }
    const std::string before = dir.read("CONFIG2.DAT");
    KeyScript keys = enters(c.question).type(pastTheLast[c.question]).type(c.key);
    for (int q = c.question + 1; q < kQuestions; ++q) keys.enter();
    ASSERT_TRUE(run(keys.space()).exit) << session->dump();
    EXPECT_EQ(session->display().beeps(), 1) << "the key past the last choice is refused";
    const std::string now = dir.read("CONFIG2.DAT");
    const std::size_t n = std::string_view(c.bytes).size();
    EXPECT_EQ(now.substr(c.offset, n), c.bytes);
    EXPECT_EQ(now.substr(0, c.offset), before.substr(0, c.offset));
    const bool newPrinter = c.question == 15 && std::string(c.bytes) != "MATRIX";
    EXPECT_EQ(now.substr(c.offset + n, 620 - c.offset - n), before.substr(c.offset + n, 620 - c.offset - n));
    if (!newPrinter) {
      EXPECT_EQ(now.substr(620), before.substr(620)) << "the printer codes stay";
    }
  }
  // A new printer type brings its own codes.
  EXPECT_EQ(dir.read("CONFIG2.DAT").substr(620, 32), std::string(32, ' ')) << "a daisy wheel takes none";
}

TEST_F(ConfigScreens, ASlotCountThatIsNoWholeNumberFromOneTo999999IsRefused) {
  for (const char* typed : {"1000000", "0", "000000", "12a", "-5", "2.5", "1e3", "9999999999"}) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(run(enters(6).line(typed)).scriptExhausted);
    EXPECT_TRUE(wasShown(9, 8, "INCORRECT ENTRY, TRY AGAIN"));
    EXPECT_TRUE(wasShown(8, 8, std::string("? ") + typed)) << "the whole count is seen as typed";
    EXPECT_EQ(text(7, 5, 44), "Number of trainee slots (1 to 999999) [25]  ");
    EXPECT_EQ(text(8, 8, 12), "? " + std::string(10, ' '));
  }
  ASSERT_TRUE(run(enters(6).line("1000000").line("999999")).scriptExhausted);
  EXPECT_EQ(text(13, 5, 15), "Select Y or N: ") << "999999 is taken";
}

TEST_F(ConfigScreens, ARunLeftBeforeItsLastAnswerWritesNothing) {
  for (bool installed : {false, true}) {
    if (installed) writeOddInstallation();
    const auto before = files();
    for (int answered = 0; answered < kQuestions; ++answered) {
      SCOPED_TRACE(answered);
      ASSERT_TRUE(run(enters(answered)).scriptExhausted);
      EXPECT_EQ(files(), before);
    }
  }
}

TEST_F(ConfigScreens, ANewInstallationGetsTheFilesAndAnEmptySpoolFileWithTheSavingShownFirst) {
  ASSERT_TRUE(run(enters(6).line("30").enter().enter().enter().enter().enter().enter().enter().enter().enter().space())
                  .exit);
  EXPECT_TRUE(wasShown(8, 10, "Saving the set-up of V-L-D . . ."));
  EXPECT_TRUE(wasShown(8, 10, "The set-up of V-L-D has been saved."));
  EXPECT_TRUE(wasShown(10, 10, "Trainee slots: 30 (before: 0) "));
  EXPECT_EQ(dir.read("CONFIG3.DAT").size(), 30u * 79);
  EXPECT_EQ(dir.read("CONFIG1.DAT").substr(0, 1), "Y");
  EXPECT_EQ(dir.read("LPT1.PRN"), "");
  struct stat data {}, spool {};
  ::stat("CONFIG3.DAT", &data);
  ::stat("LPT1.PRN", &spool);
  EXPECT_EQ(spool.st_mode, data.st_mode);
  EXPECT_FALSE(wasShown(10, 5, "Only empty slots")) << "a new file has no slots to remove";
}

TEST_F(ConfigScreens, AFileThatCannotBeReadIsNamedOnTheScreenAndTheRunEndsWithStatusOne) {
  writeOddInstallation();
  std::filesystem::remove("CONFIG2.DAT");
  std::filesystem::create_directory("config2.dat");
  const auto before = files();
  const auto out = run(enters(kQuestions).space());
  ASSERT_TRUE(out.exit);
  EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::End);
  EXPECT_EQ(out.exit->status, 1);
  EXPECT_EQ(text(8, 10, 38), "The set-up of V-L-D could not be read.");
  EXPECT_EQ(text(10, 10, 34), "CONFIG2.DAT: Is a directory       ");
  EXPECT_EQ(text(12, 10, 47), "The files of the installation are as they were.");
  EXPECT_EQ(failure, "CONFIG2.DAT: Is a directory\nThe files of the installation are as they were.");
  EXPECT_EQ(files(), before);
}

// A save that fails at a step, and one whose files cannot all be put back
// either: the screen says what the files are now, and the next run starts
// from the files as they were.
TEST_F(ConfigScreens, AFailedSaveTellsWhatItLeftOfTheFiles) {
  struct Case {
    std::set<std::string> failAt;
    std::vector<std::string> lines;  // rows 12 on
  };
  const Case cases[] = {
      {{"replace CONFIG1.DAT"}, {"The files of the installation are as they were.", ""}},
      {{"replace CONFIG3.DAT"}, {"The files of the installation are as they were.", ""}},
      {{"replace CONFIG3.DAT", "restore CONFIG1.DAT"},
       {"The old files could not all be put back.", "New: CONFIG1.DAT.  As they were: CONFIG2.DAT, CONFIG3.DAT.",
        "Run CONFIG again to put the old files back."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.failAt.rbegin());
    writeOddInstallation();
    dir.write("CONFIG3.DAT", slot('!', "ANN") + slot('&') + slot('!', "BOB"));
    const auto before = files();
    // A new company name and 30 slots.
    KeyScript keys;
    keys.line("NEW NAME");
    for (int q = 2; q <= 6; ++q) keys.enter();
    keys.line("30");
    for (int q = 8; q <= kQuestions; ++q) keys.enter();
    const auto out = run(keys.space(), [&](const std::string& step) {
      if (c.failAt.count(step)) throw valdor::config::FileError(step + ": failed");
    });
    ASSERT_TRUE(out.exit) << session->dump();
    EXPECT_EQ(out.exit->status, 1);
    EXPECT_EQ(text(8, 10, 39), "The set-up of V-L-D could not be saved.");
    const std::string reason = *c.failAt.begin() + ": failed";
    EXPECT_EQ(text(10, 10, static_cast<int>(reason.size()) + 1), reason + " ");
    for (std::size_t k = 0; k < c.lines.size(); ++k)
      EXPECT_EQ(rt::trimRight(text(12 + static_cast<int>(k), 10, 66)), c.lines[k]) << "row " << 12 + k;
    EXPECT_EQ(text(17, 25, 29), "PRESS ANY KEY TO LEAVE CONFIG");
    // The next run offers what the files held before and puts them back.
    ASSERT_TRUE(run(KeyScript()).scriptExhausted);
    const std::string offered = "Company name [ACME CHEMICAL SUPPLY]";
    EXPECT_EQ(text(7, 5, static_cast<int>(offered.size())), offered);
    EXPECT_EQ(files(), before);
  }
}

}  // namespace
