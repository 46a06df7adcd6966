// The question screen: its lines, the answer entry and the verdict.
#include <gtest/gtest.h>

#include "harness.h"
#include "score_program.h"

namespace {

using valdor::score::Question;
using valdor::score::ScoreProgram;

using test::kCountMicros;

// AskQuestion is called directly here, without a whole run of SCORE. program is declared after
// session so that it is destroyed first, while the runtime it was built on still exists.
struct Asking {
  explicit Asking(test::KeyScript script) : session(std::move(script)) {
    session.display().record(true);
  }
  // Asks q; false when the script ran out before the space bar ended it.
  bool ask(const Question& q) {
    program = std::make_unique<ScoreProgram>(session.runtime(), valdor::CommonBlock{});
    // The answer is stored only when AskQuestion returns. A script that runs out first leaves
    // answeredRight as it was, which is false on a fresh Asking.
    return !test::runProgram([&] { answeredRight = program->AskQuestion(q); }).scriptExhausted;
  }
  std::string text(int row, int col, int len) const { return session.text(row, col, len); }
  test::Session session;
  std::unique_ptr<ScoreProgram> program;
  bool answeredRight = false;
};

const Question kQuestion{"A GAS CYLINDER SHOULD BE MOVED WITH ITS VALVE CAP", "REMOVED", "F"};

TEST(QuestionScreen, ShowsItsLinesAtTheirPlaces) {
  // There is no Enter after the T, so the script runs out with the letter still standing in the
  // entry and the screen can be read as the trainee sees it.
  Asking a(test::KeyScript().type("T"));
  EXPECT_FALSE(a.ask(kQuestion));
  EXPECT_EQ(a.text(6, 16, 33), "                    TESTING PHASE");
  EXPECT_EQ(a.text(6, 36, 13), "TESTING PHASE");
  EXPECT_EQ(a.text(7, 36, 14), "------------- ");
  EXPECT_EQ(a.text(10, 16, 50), "A GAS CYLINDER SHOULD BE MOVED WITH ITS VALVE CAP ");
  EXPECT_EQ(a.text(12, 15, 11), " REMOVED ? ");
  EXPECT_EQ(a.text(13, 15, 58), " " + std::string(56, '-') + " ");
  EXPECT_EQ(a.text(14, 16, 56), "Enter T for True or F for False and press the enter key.");
  // The prompt takes columns 36 to 40 and two blanks follow, so the entry starts at column 43.
  EXPECT_EQ(a.text(16, 36, 8), "(T/F)  T");
  EXPECT_EQ(a.session.screen().at(2, 2).ch, 0xDA);
  EXPECT_EQ(a.session.screen().at(21, 78).ch, 0xD9);
}

TEST(QuestionScreen, SecondLineEndsByItsLength) {
  struct Case {
    std::string line2, shown;
  };
  // The ending changes between two and three characters: "AB" gets "...?" straight after it, "ABC"
  // gets a blank and a question mark.
  for (const Case& c : {Case{"ABC", "ABC ?"}, Case{"", "...?"}, Case{"AB", "AB...?"},
                        Case{std::string(58, 'X'), std::string(58, 'X') + " ?"}}) {
    Asking a(test::KeyScript{});
    a.ask({"A FIRST LINE OF THIRTY-THREE CHARS", c.line2, "T"});
    // One column more than the text is read, so that anything left behind it fails. The longest
    // case fills columns 16 to 75 and needs a blank at 76.
    EXPECT_EQ(a.text(12, 16, static_cast<int>(c.shown.size()) + 1), c.shown + " ") << "'" << c.line2 << "'";
  }
}

TEST(QuestionScreen, VerdictCountsOnlyARightAnswer) {
  struct Case {
    const char* typed;
    const char* answer;
    const char* verdict;
    bool counted;
  };
  // "CORRECT  " is padded to the nine letters of INCORRECT, so both verdicts are compared over the
  // same columns.
  for (const Case& c : {Case{"T", "T", "CORRECT  ", true}, Case{"t", "T", "CORRECT  ", true},
                        Case{"f", "F", "CORRECT  ", true}, Case{"f", "T", "INCORRECT", false},
                        Case{"T", "F", "INCORRECT", false}}) {
    Asking a(test::KeyScript().line(c.typed).space());
    ASSERT_TRUE(a.ask({"A FIRST LINE OF THIRTY-THREE CHARS", "", c.answer}));
    EXPECT_EQ(a.text(18, 36, 9), c.verdict) << c.typed << " for " << c.answer;
    EXPECT_EQ(a.answeredRight, c.counted) << c.typed << " for " << c.answer;
    EXPECT_EQ(a.text(23, 25, 32), "PRESS THE SPACE BAR TO CONTINUE.");
    EXPECT_EQ(a.text(16, 36, 5), "(T/F)");
  }
}

TEST(QuestionScreen, WrongEntriesShowTheNoticeAndAskAgainInPlace) {
  // TRUE and FALSE start with a valid letter but are still refused, as is Enter alone.
  for (const char* wrong : {"TRUE", "FALSE", "X", "", "TF"}) {
    Asking a(test::KeyScript().line(wrong).line("F").space());
    const auto start = a.session.clock().now();
    ASSERT_TRUE(a.ask(kQuestion)) << wrong;
    // The clock is read before the screen is drawn, so the pause of 7500 counts has to be all the
    // time that passes, typing and drawing included.
    EXPECT_EQ((a.session.clock().now() - start).count(), 7500 * kCountMicros) << wrong;
    EXPECT_EQ(a.session.display().beeps(), 0);
    EXPECT_TRUE(a.answeredRight) << wrong;
    // The notice stood at row 18, column 20 while the pause ran.
    EXPECT_TRUE(a.session.wasShown(18, 1, " \xB3" + std::string(17, ' ') + "INCORRECT ENTRY, TRY AGAIN")) << wrong;
    EXPECT_EQ(a.text(16, 36, 11), "(T/F)  F   ") << wrong;
    // The notice covered columns 20 to 45. Reading columns 20 to 51 shows that nothing of it is
    // left around the verdict at column 36.
    EXPECT_EQ(a.text(18, 20, 32), "                CORRECT         ") << wrong;
  }
}

TEST(QuestionScreen, LongEntryIsCutAtFourCharactersAndClearedWhole) {
  Asking a(test::KeyScript().type("ABCDEFGHIJ"));
  EXPECT_FALSE(a.ask(kQuestion));
  EXPECT_EQ(a.text(16, 36, 42), "(T/F)  ABCD" + std::string(31, ' '));
  // The 42 characters read above end at column 77, and the character next to them must survive the
  // clearing of the entry.
  EXPECT_EQ(a.session.screen().at(16, 78).ch, 0xB3);

  // With Enter the cut entry is refused like any other wrong one, and the script runs out at the
  // second, empty entry.
  Asking b(test::KeyScript().line("FALSEHOOD"));
  EXPECT_FALSE(b.ask(kQuestion));
  EXPECT_EQ(b.text(16, 36, 42), "(T/F)  " + std::string(35, ' '));
  EXPECT_EQ(b.text(18, 20, 32), std::string(32, ' '));
}

TEST(QuestionScreen, KeysTypedAheadAreDiscardedBeforeTheEntryAndBeforeTheSpaceBar) {
  // "T" typed ahead before the screen is thrown away: the entry is the F.
  // The space typed ahead after it is thrown away too: the x is dropped
  // and only the last space ends the screen.
  Asking a(test::KeyScript().ahead("T\r").line("F").ahead(" ").type("x"));
  EXPECT_FALSE(a.ask(kQuestion));
  EXPECT_EQ(a.text(18, 36, 7), "CORRECT");
}

}  // namespace
