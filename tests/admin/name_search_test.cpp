// The name question of each function, the scan by name and the not-found
// prompt with its restart points.
#include "admin_fixture.h"

namespace admintest {
namespace {

using test::KeyScript;

// foundSlot() turns a search into a slot number: it opens the view for the typed name and reads
// the lesson 1 grade, where numbered() has put the slot.
class NameSearchTest : public AdminTest {
 protected:
  // The slot whose record the view shows (its lesson 1 holds the slot
  // number), or 0 when the name was not found.
  int foundSlot(const std::string& typed) {
    run(test::KeyScript{}.type("1").line(typed));
    // Slots count from 1, so 0 is free to mean that nothing was found.
    if (text(1, 12, 20) != "INDIVIDUAL WAS FOUND") return 0;
    // The grade field may hold a blank before the digit, which stoi skips. It throws when there is
    // no digit, so the records searched must come from numbered().
    return std::stoi(text(3, 66, 3));
  }
};

struct Caller {
  char code;
  const char* keys;  // from the administration menu to the name question
  int row;
  const char* prompt;
  // Column of the first dash and of the hint below it.
  int dashCol;
};

// The first four prompts are 31 characters long; with "? " the typing starts at column 34, right
// above the first dash. The certificate prompt has 36, so typing starts at column 39 while its
// dashes start at 38.
const Caller kCallers[] = {
    {'1', "1", 4, "      INDIVIDUAL TO SEARCH FOR ", 34},
    {'2', "31", 1, "    NAME OF INDIVIDUAL TO EDIT ", 34},
    {'3', "32", 1, "  NAME OF INDIVIDUAL TO DELETE ", 34},
    {'4', "41", 4, "INDIVIDUAL TO PRINT REPORT FOR ", 34},
    {'5', "43", 4, "INDIVIDUAL TO PRINT CERTIFICATE FOR ", 38},
};

TEST_F(NameSearchTest, EachCallerAsksAtItsRowWithDashesAndHint) {
  for (const Caller& c : kCallers) {
    SCOPED_TRACE(c.code);
    // No Enter follows "Jo", so the question is still open when the screen is read.
    run(KeyScript{}.type(c.keys).type("Jo"));
    const std::string prompt = std::string(c.prompt) + "? ";
    // The three extra cells are the two typed letters and one blank, which shows that nothing
    // stands behind them.
    EXPECT_EQ(text(c.row, 1, static_cast<int>(prompt.size()) + 3), prompt + "Jo ");
    EXPECT_EQ(text(c.row + 1, 1, c.dashCol + 33), std::string(c.dashCol - 1, ' ') + std::string(33, '-') + " ");
    EXPECT_EQ(text(c.row + 2, 1, c.dashCol + 24), std::string(c.dashCol - 1, ' ') + "(Enter individuals name.)");
    // The typing stands above the dashes (one column right of them for the certificate).
    EXPECT_EQ(text(c.row, static_cast<int>(prompt.size()) + 1, 2), "Jo");
  }
}

TEST_F(NameSearchTest, NotFoundThenYesGivesUpAtTheMenuForEveryCaller) {
  // Taken before the loop: giving up a search must leave the trainee file as it was, for the
  // delete and edit callers too.
  const std::string before = trainees();
  for (const Caller& c : kCallers) {
    SCOPED_TRACE(c.code);
    const auto out = run(KeyScript{}.type(c.keys).line("MARY JONES").type("Y"));
    ASSERT_TRUE(out.scriptExhausted);
    EXPECT_TRUE(wasShown(15, 15, "INDIVIDUAL AS ENTERED IS NOT ON FILE"));
    EXPECT_TRUE(wasShown(4, 10, "This is how you just entered the individuals name:"));
    EXPECT_TRUE(wasShown(7, 20, "MARY JONES"));
    EXPECT_TRUE(wasShown(10, 16, "Please double check your spelling."));
    EXPECT_TRUE(wasShown(14, 10, "WAS IT ENTERED CORRECTLY?  Y = Yes  N = No"));
    // The certificate is the one caller that beeps on the way.
    EXPECT_EQ(beeps(), c.code == '5' ? 1 : 0);
    // The pauses add up to 7442 counts; a wrong key at the prompt adds 1245 more in the test
    // below.
    EXPECT_DOUBLE_EQ(counts(), 3242 + 1500 + 2700);
    EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
    EXPECT_EQ(trainees(), before);
    EXPECT_EQ(printed(), "");
  }
}

TEST_F(NameSearchTest, NotFoundThenNoAsksTheSameQuestionAgain) {
  for (const Caller& c : kCallers) {
    SCOPED_TRACE(c.code);
    // Wrongly typed, then found: the function goes on with the record.
    run(KeyScript{}.type(c.keys).line("JON SMITH").type("n").line("JOHN SMITH"));
    EXPECT_TRUE(wasShown(7, 20, "JON SMITH"));
    const std::string prompt = std::string(c.prompt) + "? ";
    EXPECT_TRUE(wasShown(c.row, 1, prompt + "JOHN SMITH"));
  }
  // The restarted edit search still knows the flag read when the edit began.
  writeSetup(Setup{.idNumbersInUse = "N"});
  run(KeyScript{}.type("31").line("JON SMITH").type("N").line("JOHN SMITH"), [&](const rt::Screen& s) {
    // The set-up goes back to its defaults while the not-found prompt is up. If the restarted
    // search read the flag again, the number line would appear; find() giving row 0 means that it
    // is not on the screen.
    if (s.text(14, 10, 9) == "WAS IT EN") writeSetup(Setup{});
  });
  EXPECT_EQ(test::find(screen(), "Identification number:").first, 0);
}

TEST_F(NameSearchTest, WrongKeyAtTheNotFoundPrompt) {
  run(KeyScript{}.type("1").line("NOBODY").type("x"));
  EXPECT_TRUE(wasShown(18, 20, "INCORRECT ENTRY, TRY AGAIN"));
  EXPECT_EQ(rowText(18), "");
  EXPECT_EQ(beeps(), 1);
  EXPECT_DOUBLE_EQ(counts(), 3242 + 1500 + 2700 + 1245);
  EXPECT_EQ(text(14, 10, 25), "WAS IT ENTERED CORRECTLY?");
}

TEST_F(NameSearchTest, KeysTypedDuringThePausesAnswerThePrompt) {
  // The "Y" is typed ahead, before the prompt is up. It must be kept through the pauses, or the
  // run would stop at the prompt instead of the menu.
  run(KeyScript{}.type("1").line("NOBODY").ahead("Y"));
  EXPECT_EQ(text(9, 25, 25), "1. VIEW INDIVIDUAL RECORD");
}

// Builds a record that carries its own slot number as the lesson 1 grade, for foundSlot() to read
// back. The number must be a single digit: slot 2 becomes " 2 ", which fills the three characters
// of a grade.
std::string numbered(std::string_view name, int slot, std::string_view status = "!") {
  Grades g = chemicalWorkerGrades();
  g[0] = " " + std::to_string(slot) + " ";
  return record(status, name, "", " 90", g);
}

TEST_F(NameSearchTest, WhichRecordAMatchFinds) {
  struct Case {
    const char* name;
    std::vector<std::string> slots;
    std::string typed;
    int found;
  };
  // 26 + 9 = 35 letters. The case that types three more must find nothing, so a longer name may
  // not be cut to 35 and then matched.
  const std::string name35 = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHI";
  const Case cases[] = {
      {"small letters find capitals", {numbered("JOHN SMITH", 1)}, "john smith", 1},
      {"capitals find small letters", {numbered("mary jones", 1)}, "MARY JONES", 1},
      {"typed blanks around the name go", {numbered("JOHN SMITH", 1)}, "   JOHN SMITH  ", 1},
      {"a stored leading blank stays", {numbered(" JOHN SMITH", 1)}, "JOHN SMITH", 0},
      {"inner blanks count", {numbered("JOHN  SMITH", 1)}, "JOHN SMITH", 0},
      {"the lower slot of two", {numbered("ANN LEE", 1), numbered("ann lee", 2)}, "Ann Lee", 1},
      {"later slots are searched", {numbered("ANN LEE", 1), numbered("BOB RAY", 2), numbered("CY YOUNG", 3)},
       "cy young", 3},
      {"35 characters match", {numbered(name35, 1)}, name35, 1},
      {"a longer name never matches", {numbered(name35, 1)}, name35 + "JKL", 0},
      {"a free slot with the name is passed over",
       {numbered("ANN LEE", 1, "&"), numbered("ANN LEE", 2)}, "ANN LEE", 2},
      {"an empty name never selects a free slot", {emptySlot(), emptySlot()}, "", 0},
      {"an empty name finds a blanked trainee", {emptySlot(), numbered("", 2)}, "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The trainee file is written anew for each case, so no record of an earlier case can be
    // found.
    writeTrainees(c.slots);
    EXPECT_EQ(foundSlot(c.typed), c.found);
  }
}

TEST_F(NameSearchTest, APartialRecordAtTheEndIsNeverRead) {
  // The second record is cut to 60 characters, and a piece shorter than a record must not count as
  // a slot.
  writeTrainees({numbered("ANN LEE", 1), numbered("BOB RAY", 2).substr(0, 60)});
  EXPECT_EQ(foundSlot("BOB RAY"), 0);
}

TEST_F(NameSearchTest, DuplicatesDeleteTheLowerSlot) {
  writeTrainees({emptySlot(), numbered("ANN LEE", 2), numbered("ANN LEE", 3)});
  run(KeyScript{}.type("32").line("ann lee").type("Y"));
  // Deleting marks the slot with "&", the status of a free slot. Slot 3 has the same name and must
  // stay unchanged.
  EXPECT_EQ(slot(2).substr(0, 1), "&");
  EXPECT_EQ(slot(3), numbered("ANN LEE", 3));
}

}  // namespace
}  // namespace admintest
