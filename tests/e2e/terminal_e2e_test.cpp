// The terminal display end to end: the probe program in a pseudo-terminal,
// its screen read back cell by cell.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vterm_session.h"
#include "case_names.h"

namespace {

using e2e::SessionOptions;
using e2e::VtermSession;
using rt::Key;
using rt::KeyCode;
using namespace std::chrono_literals;

// PROBE_PATH comes from the build as a macro and has to contain a slash, since probeDirectory()
// cuts the path at the last one. With /a/b/probe the program starts in /a/b.
const std::string kProbe = PROBE_PATH;

std::string probeDirectory() { return kProbe.substr(0, kProbe.rfind('/')); }

// The probe, started and showing its first screen.
std::unique_ptr<VtermSession> startProbe(const std::string& term = "xterm-256color", int rows = 25,
                                         int columns = 80,
                                         std::vector<std::pair<std::string, std::string>> environment = {}) {
  // TERM is appended after the caller's own entries. READY is checked with EXPECT because ASSERT
  // returns without a value and cannot stand in a function that returns the session; a probe that
  // never gets ready is therefore still handed to the test, with the failure already recorded. The
  // quiet wait lets the rest of the output arrive before a test reads cells.
  SessionOptions options;
  options.argv = {kProbe};
  options.directory = probeDirectory();
  options.environment = std::move(environment);
  options.environment.emplace_back("TERM", term);
  options.rows = rows;
  options.columns = columns;
  auto session = std::make_unique<VtermSession>(options);
  EXPECT_TRUE(session->waitFor("READY")) << session->dump();
  session->waitQuiet();
  return session;
}

// ---- glyphs and colours arrive at their cells

struct CellCase {
  const char* what;
  int row, col;
  const char* glyph;
  // An index is the PC colour number with its bits 1 and 4 exchanged: PC 3 (1 + 2, cyan) becomes 6
  // (4 + 2), while 2 and 5 stay as they are. A bright colour keeps its 8, or shows as bold where
  // the terminal has just eight colours.
  int fg, bg;  // terminal palette indices
  bool bold;
  bool blink;
};

// One terminal type with the cells expected on it. The same probe screen is read for both entries,
// so a cell listed in both shows how one PC colour differs between terminals: the frame is 11 in
// one and bold 3 in the other.
struct TermCase {
  const char* term;
  std::vector<CellCase> cells;
};

// PC colours in curses order: 1 blue -> 4, 4 red -> 1, 14 yellow -> 3 + 8.
// On an 8-colour terminal a bright foreground is the low colour in bold.
const TermCase kTermCases[] = {
    {"xterm-256color",
     {
         {"frame corner", 2, 2, "┌", 11, 4, false, false},
         {"frame line", 2, 3, "─", 11, 4, false, false},
         {"frame corner right", 2, 13, "┐", 11, 4, false, false},
         {"frame side", 3, 2, "│", 11, 4, false, false},
         {"red on grey", 6, 5, "R", 1, 7, false, false},
         {"white on red", 7, 5, "W", 15, 1, false, false},
         {"dark shade", 7, 18, "▓", 15, 1, false, false},
         {"blinking light green", 8, 5, "B", 10, 0, false, true},
         {"cyan on black", 10, 5, "T", 6, 0, false, false},
     }},
    {"xterm",
     {
         {"frame corner", 2, 2, "┌", 3, 4, true, false},
         {"red on grey", 6, 5, "R", 1, 7, false, false},
         {"dark shade", 7, 18, "▓", 7, 1, true, false},
         {"blinking light green", 8, 5, "B", 2, 0, true, true},
         {"cyan on black", 10, 5, "T", 6, 0, false, false},
     }},
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the parameter in
// its messages; without it the struct would be printed as raw bytes.
void PrintTo(const TermCase& c, std::ostream* os) { *os << c.term; }

class CellsOnTerminal : public testing::TestWithParam<TermCase> {};

TEST_P(CellsOnTerminal, ShowTheGlyphInItsColoursAtItsCell) {
  // TERM is read by a program at its start, so each terminal type gets a probe of its own, and all
  // its cells are checked on that one screen.
  auto probe = startProbe(GetParam().term);
  for (const CellCase& c : GetParam().cells) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(probe->glyph(c.row, c.col), c.glyph);
    const e2e::CellLook look = probe->look(c.row, c.col);
    EXPECT_EQ(look.fg, c.fg);
    EXPECT_EQ(look.bg, c.bg);
    EXPECT_EQ(look.bold, c.bold);
    EXPECT_EQ(look.blink, c.blink);
  }
}

INSTANTIATE_TEST_SUITE_P(Terms, CellsOnTerminal, testing::ValuesIn(kTermCases),
    test::namedBy([](const TermCase& c) { return std::string(c.term); }));

// The probe shows byte b at row 15 + b / 32, column 5 + b % 32.
std::string byteGlyph(const VtermSession& s, int b) { return s.glyph(15 + b / 32, 5 + b % 32); }

TEST(TerminalDisplay, ShowsTheCodePageGlyphOfBytes) {
  auto probe = startProbe();
  // Samples from both halves of the code page, among them bytes that a terminal would obey if they
  // were sent raw: 07 rings the bell, 0A and 0D move the cursor, 1B opens an escape sequence. Byte
  // C4 is 196, so it is read at row 15 + 6 and column 5 + 4, which is row 21, column 9.
  const std::pair<int, const char*> cases[] = {
      {0x00, " "}, {0x01, "☺"}, {0x07, "•"}, {0x0A, "◙"}, {0x0D, "♪"}, {0x1B, "←"},
      {0x41, "A"}, {0x7F, "⌂"}, {0x80, "Ç"}, {0x9E, "₧"}, {0xB0, "░"}, {0xB2, "▓"},
      {0xC4, "─"}, {0xDA, "┌"}, {0xE1, "ß"}, {0xE6, "µ"}, {0xFB, "√"}, {0xFE, "■"},
  };
  for (const auto& [byte, glyph] : cases) EXPECT_EQ(byteGlyph(*probe, byte), glyph) << "byte " << byte;
}

TEST(TerminalDisplay, GivesEveryByteItsOwnGlyphAndNoControlCode) {
  auto probe = startProbe();
  std::set<std::string> seen;
  // The chart fills rows 15 to 22 and columns 5 to 36, with byte 255 in the last corner. Column 37
  // is the first one beside it, which is why that column is checked for blanks afterwards.
  for (int b = 0; b < 256; ++b) {
    const std::string g = byteGlyph(*probe, b);
    // These three bytes may look empty, as a blank or a no-break space. They are left out of the
    // set, since they would count as repeats of one another.
    if (b == 0x00 || b == 0x20 || b == 0xFF) {
      EXPECT_TRUE(g == " " || g == "\u00A0") << "byte " << b << " shows " << g;
      continue;
    }
    EXPECT_NE(g, " ") << "byte " << b;
    // insert() reports false in its second member when the glyph was there already, so two bytes
    // drawn alike fail at the later one.
    EXPECT_TRUE(seen.insert(g).second) << "byte " << b << " repeats " << g;
  }
  // A control code reaching the terminal would have moved the text on.
  for (int row = 15; row < 23; ++row) EXPECT_EQ(probe->glyph(row, 37), " ") << "row " << row;
  EXPECT_EQ(probe->rowText(24), "READY");
}

// ---- size of the terminal

TEST(TerminalDisplay, CentresTheScreenInALargerTerminalWithTheBorderAround) {
  // Of 30 rows and 100 columns the 80x25 screen leaves 5 and 20 over. Half of them, rounded down,
  // goes above and to the left: 2 rows and 10 columns. READY thus moves from (24, 1) to (26, 11)
  // and the frame corner from (2, 2) to (4, 12).
  auto probe = startProbe("xterm-256color", 30, 100);
  EXPECT_EQ(probe->find("READY"), std::make_pair(26, 11));
  EXPECT_EQ(probe->glyph(4, 12), "┌");
  // The screen covers rows 3 to 27 and columns 11 to 90. These points lie outside it: two opposite
  // corners of the terminal, and one point in each side margin.
  for (auto [row, col] : {std::pair{1, 1}, {30, 100}, {15, 5}, {15, 95}}) {
    EXPECT_EQ(probe->look(row, col).bg, 2) << row << "," << col;  // border 2, green
  }
  EXPECT_EQ(probe->look(26, 11).bg, 0);
  // In the picture mode the border shows the picture's background (blue).
  probe->send("g");
  // The wait is on the border itself, as the text screen had it green; blue at (1, 1) shows that
  // the change of mode has reached the terminal.
  ASSERT_TRUE(probe->waitUntil([&] { return probe->look(1, 1).bg == 4; })) << probe->look(1, 1).bg;
  probe->waitQuiet();
  EXPECT_EQ(probe->look(30, 100).bg, 4);
  EXPECT_EQ(probe->find("P I C"), std::make_pair(3, 11));
}

TEST(TerminalDisplay, RedrawsCentredAfterTheTerminalGrows) {
  auto probe = startProbe();
  // The starting position is asserted first, because the shift by 2 rows and 10 columns means
  // something only when the screen began without margins.
  ASSERT_EQ(probe->find("READY"), std::make_pair(24, 1));
  probe->resize(30, 100);
  EXPECT_TRUE(probe->waitUntil([&] { return probe->find("READY") == std::make_pair(26, 11); }))
      << probe->dump();
  probe->waitQuiet();
  EXPECT_EQ(probe->glyph(4, 12), "┌");
}

TEST(TerminalDisplay, AsksForALargerTerminalAndDropsKeysUntilThen) {
  // startProbe() cannot be used here, as it expects READY, and a terminal of 20 rows gets the
  // notice instead. The width is ample, so the height alone triggers it. The notice gives the size
  // as columns by rows, the reverse of the order used for resize().
  SessionOptions options;
  options.argv = {kProbe};
  options.directory = probeDirectory();
  options.rows = 20;
  options.columns = 100;
  VtermSession probe(options);
  ASSERT_TRUE(probe.waitFor("VALDOR needs a terminal of at least 80 columns and 25 rows; this one is "
                            "100x20."))
      << probe.dump();
  // The key q is the one that ends the probe, as the end of this test shows, so a process still
  // running after half a second means that the key did not get through.
  probe.send("q");
  EXPECT_FALSE(probe.waitExit(500ms)) << "a key typed at the notice reached the program";
  // Exactly the minimum size, so this also checks that 80x25 itself is accepted.
  probe.resize(25, 80);
  ASSERT_TRUE(probe.waitFor("READY")) << probe.dump();
  probe.waitQuiet();
  // find() gives (0, 0) for text that is not on the screen; real positions count from 1. Here it
  // means that no piece of the notice's opening is left behind.
  EXPECT_EQ(probe.find("VALDOR needs"), std::make_pair(0, 0));
  probe.send("q");
  const auto status = probe.waitExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST(TerminalDisplay, BreaksTheTooSmallNoticeBetweenWordsAtEverySize) {
  SessionOptions options;
  options.argv = {kProbe};
  options.directory = probeDirectory();
  // One row short at the full 80 columns. The height stays at 24 for the whole test, so the notice
  // remains up while the width shrinks.
  options.rows = 24;
  options.columns = 80;
  VtermSession probe(options);
  ASSERT_TRUE(probe.waitFor("VALDOR needs")) << probe.dump();
  // The rows of the notice, each without its blanks, joined by one blank.
  auto notice = [&] {
    // Joining the rows with one blank exposes a word that was cut: "termi" above "nal" would give
    // "termi nal" and not match the message. Empty rows are skipped, so the vertical place of the
    // notice does not matter.
    std::string joined;
    for (int row = 1; row <= probe.rows(); ++row) {
      const std::string text = probe.rowText(row);
      if (text.empty()) continue;
      if (!joined.empty()) joined += ' ';
      joined += text;
    }
    return joined;
  };
  // The smallest width is 8 because the longest word of the message, "terminal", has eight
  // letters; any narrower and a word would have to be cut.
  for (int columns = 79; columns >= 8; --columns) {
    probe.resize(24, columns);
    const std::string message = "VALDOR needs a terminal of at least 80 columns and 25 rows; this one is " +
                                std::to_string(columns) + "x24.";
    // The message contains the current width, so the notice left from the previous step cannot
    // satisfy the wait.
    EXPECT_TRUE(probe.waitUntil([&] { return notice() == message; }, 2000ms))
        << columns << " columns:\n" << probe.dump();
  }
}

TEST(TerminalDisplay, RefusesATerminalThatCannotPlaceTheCursor) {
  SessionOptions options;
  options.argv = {kProbe};
  options.directory = probeDirectory();
  options.environment = {{"TERM", "dumb"}};
  VtermSession probe(options);
  const auto status = probe.waitExit();
  ASSERT_TRUE(status) << "the program did not end";
  // The pair of conditions accepts a nonzero exit status as well as an end by signal; what it
  // rules out is a successful end.
  EXPECT_FALSE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  // The message is looked for after the exit, so it must still be on the terminal once the program
  // is gone.
  EXPECT_TRUE(probe.waitFor("cannot place the cursor (TERM=dumb)")) << probe.dump();
  EXPECT_EQ(probe.find("READY"), std::make_pair(0, 0));
}

// ---- keys

struct KeyCase {
  const char* what;
  std::string bytes;  // sent as they are, when no key is given
  // When set, this is sent through press() and `bytes` is ignored. Cases without it fix the exact
  // byte sequence, which matters where several sequences or encodings mean one key.
  std::optional<Key> key;
  const char* shown;
};

// CHAR values are code page numbers, not Unicode: é arrives as two UTF-8 bytes and must come out
// as 130, and ░ as 176, the byte B0 of the glyph chart. DEL and BS both have to give 8. Esc alone
// is the delicate one, as the same byte also begins the sequences of Home and End.
const KeyCase kKeyCases[] = {
    {"F2", "", Key::function(2), "F2"},
    {"F10", "", Key::function(10), "F10"},
    {"Up", "", Key::extended(KeyCode::Up), "Up"},
    {"Left", "", Key::extended(KeyCode::Left), "Left"},
    {"Home", "", Key::extended(KeyCode::Home), "Home"},
    {"End", "", Key::extended(KeyCode::End), "End"},
    {"PageDown", "", Key::extended(KeyCode::PageDown), "PageDown"},
    {"Insert", "", Key::extended(KeyCode::Insert), "Insert"},
    {"Delete", "", Key::extended(KeyCode::Delete), "Delete"},
    {"Home as tmux sends it", "\x1b[1~", std::nullopt, "Home"},
    {"End as tmux sends it", "\x1b[4~", std::nullopt, "End"},
    {"Enter", "\r", std::nullopt, "CHAR 13"},
    {"Backspace as DEL", "\x7f", std::nullopt, "CHAR 8"},
    {"Backspace as BS", "\x08", std::nullopt, "CHAR 8"},
    {"Esc alone", "\x1b", std::nullopt, "CHAR 27"},
    {"Tab", "\t", std::nullopt, "CHAR 9"},
    {"letter", "a", std::nullopt, "CHAR 97"},
    {"accented letter in UTF-8", "é", std::nullopt, "CHAR 130"},
    {"box character in UTF-8", "░", std::nullopt, "CHAR 176"},
};

TEST(TerminalDisplay, DecodesKeysToThePcKeyboard) {
  auto probe = startProbe();
  for (const KeyCase& k : kKeyCases) {
    SCOPED_TRACE(k.what);
    probe->send("z");  // a different key first, so each case shows anew
    ASSERT_TRUE(probe->waitFor("LAST KEY CHAR 122"));
    if (k.key)
      probe->press(*k.key);
    else
      probe->send(k.bytes);
    const std::string expected = std::string("    LAST KEY ") + k.shown;
    // The whole row is compared, since a search for part of it would accept too much: "CHAR 13" is
    // also the beginning of "CHAR 130", and "CHAR 9" of "CHAR 97".
    EXPECT_TRUE(probe->waitUntil([&] { return probe->rowText(13) == expected; }))
        << probe->rowText(13);
  }
}

TEST(TerminalDisplay, DropsCharactersOutsideTheCodePage) {
  auto probe = startProbe();
  probe->send("€");
  // A key that must not arrive leaves nothing to wait for, so the test allows a fixed time before
  // it looks.
  probe->settle(300ms);
  EXPECT_EQ(probe->find("LAST KEY"), std::make_pair(0, 0)) << probe->rowText(13);
  // An ordinary key afterwards proves that input still works and that the dropped character did
  // not swallow what follows it.
  probe->send("x");
  EXPECT_TRUE(probe->waitUntil([&] { return probe->rowText(13) == "    LAST KEY CHAR 120"; }))
      << probe->rowText(13);
}

TEST(TerminalDisplay, DropsSilencedFunctionKeysAsTheTerminalSendsThem) {
  auto probe = startProbe();
  // F3 to F9 are the silenced keys; F2 and F10 on either side of them are expected to arrive in
  // the key table above.
  for (int n = 3; n <= 9; ++n) probe->press(Key::function(n));
  probe->settle(300ms);
  EXPECT_EQ(probe->find("LAST KEY"), std::make_pair(0, 0)) << probe->rowText(13);
  probe->send("x");
  EXPECT_TRUE(probe->waitUntil([&] { return probe->rowText(13) == "    LAST KEY CHAR 120"; }))
      << probe->rowText(13);
}

TEST(TerminalDisplay, TrapsF1) {
  auto probe = startProbe();
  probe->press(Key::function(1));
  EXPECT_TRUE(probe->waitFor("F1 TRAPPED")) << probe->dump();
  // The trap has to take the key away from normal input, so a program that shows the trap and also
  // reports F1 as a key fails here.
  EXPECT_EQ(probe->find("LAST KEY"), std::make_pair(0, 0)) << "F1 arrived as a key";
}

TEST(TerminalDisplay, ShowsTheCursorOnlyWhileALineIsTyped) {
  auto probe = startProbe();
  EXPECT_FALSE(probe->cursorVisible());
  probe->send("l");
  ASSERT_TRUE(probe->waitFor("NAME? "));
  probe->waitQuiet();
  EXPECT_TRUE(probe->cursorVisible());
  // The prompt is six characters with its closing blank and begins at column 5, so typing starts
  // at column 11; two letters later the cursor stands at 13.
  EXPECT_EQ(probe->cursor(), std::make_pair(20, 11));
  probe->send("AB");
  ASSERT_TRUE(probe->waitFor("NAME? AB"));
  probe->waitQuiet();
  EXPECT_EQ(probe->cursor(), std::make_pair(20, 13));
  probe->send("\r");
  ASSERT_TRUE(probe->waitFor("LINE AB"));
  probe->waitQuiet();
  EXPECT_FALSE(probe->cursorVisible());
}

// ---- hand-over by exec

TEST(TerminalDisplay, HandsTheBlockToTheNextProgramWithoutLeavingTheScreen) {
  auto probe = startProbe();
  // The row with the process number is kept as text. Exec replaces the program but keeps the
  // process, so this row must read the same after each hand-over, while a newly started child
  // would show another number.
  const std::string pid = probe->rowText(12);
  ASSERT_EQ(probe->rowText(11), "    COUNT 1");
  for (int count = 2; count <= 3; ++count) {
    // This puts LAST KEY on the old screen. Its absence after the hand-over then shows that the
    // new program drew its screen afresh.
    probe->send("z");
    ASSERT_TRUE(probe->waitFor("LAST KEY"));
    probe->send("c");
    // The new count has to be awaited before READY, because the old screen shows READY too and
    // would satisfy that wait at once.
    ASSERT_TRUE(probe->waitUntil([&] { return probe->rowText(11) == "    COUNT " + std::to_string(count); }))
        << probe->dump();
    ASSERT_TRUE(probe->waitFor("READY"));
    probe->waitQuiet();
    // This text comes through the hand-over unchanged, while the count beside it goes up by one
    // with each program.
    EXPECT_EQ(probe->rowText(10), "    TEXT FIRST");
    EXPECT_EQ(probe->rowText(12), pid) << "not the same process: no exec";
    EXPECT_EQ(probe->find("LAST KEY"), std::make_pair(0, 0));
  }
  EXPECT_EQ(probe->altScreenExits(), 0) << "the shell's screen showed during the hand-over";
  EXPECT_TRUE(probe->altScreen());
  EXPECT_EQ(probe->glyph(2, 2), "┌");
  // The last program of the chain gives the shell back its own modes.
  probe->send("q");
  ASSERT_TRUE(probe->waitExit());
  EXPECT_TRUE(probe->modes().c_lflag & ICANON);
  EXPECT_TRUE(probe->modes().c_lflag & ECHO);
  EXPECT_FALSE(probe->altScreen());
}

// ---- the picture of the 320x200 mode

// The terminal colour a cell shows where it is flat: its background for a
// blank, its foreground for a full block.
int flatColour(const VtermSession& s, int row, int col) {
  // Meant for cells of a single colour. A glyph that shows both colours, such as a half block,
  // would be judged by its background alone, so callers must choose cells well inside an area.
  const e2e::CellLook look = s.look(row, col);
  return s.glyph(row, col) == "█" ? look.fg : look.bg;
}

struct PictureCase {
  const char* name;
  const char* key;          // the probe's key for the picture
  // Rows 6 and 20 at column 40 are the places where the test reads these two values.
  int top, bottom;          // pixel values 1 and 2 in the palette
  int textFg, textBg;       // all four as terminal palette indices
};

// Palette 0 on blue: green, red, and the text in its third colour, brown.
// Palette 1 on green: cyan, magenta, and the text in light grey.
const PictureCase kPictureCases[] = {
    {"Palette0", "g", 2, 1, 3, 4},
    {"Palette1", "h", 6, 5, 7, 2},
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PictureOnTerminal : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureOnTerminal, ShowsThePictureWithTheTextOverItInThePalettesThirdColour) {
  const PictureCase& c = GetParam();
  auto probe = startProbe();
  probe->send(c.key);
  // rfind() with position 0 can match only at the start of the row, which makes this a test for
  // the row's beginning.
  ASSERT_TRUE(probe->waitUntil([&] { return probe->rowText(1).rfind("P I C", 0) == 0; })) << probe->dump();
  probe->waitQuiet();
  EXPECT_EQ(flatColour(*probe, 6, 40), c.top);
  EXPECT_EQ(flatColour(*probe, 20, 40), c.bottom);
  // Each character of the 40-column text and the column after it.
  for (int col = 1; col <= 6; ++col) {
    // The three characters of the text take two columns each, hence six columns. The blank ones
    // are checked as well, so the text's colours must fill the full width of each character.
    SCOPED_TRACE(col);
    EXPECT_EQ(probe->look(1, col).fg, c.textFg);
    EXPECT_EQ(probe->look(1, col).bg, c.textBg);
  }
  // The way back matters too: the text screen must return with its frame, not with remains of the
  // picture.
  probe->send("t");
  EXPECT_TRUE(probe->waitFor("READY"));
  probe->waitQuiet();
  EXPECT_EQ(probe->glyph(2, 2), "┌");
}

INSTANTIATE_TEST_SUITE_P(Palettes, PictureOnTerminal, testing::ValuesIn(kPictureCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ---- one PC colour, one terminal colour

// A colour as the terminal shows it: palette index, and bold for the bright
// foregrounds of an 8-colour terminal.
using Shade = std::pair<int, bool>;

struct ColourCase {
  const char* term;
  const char* what;
  const char* key;      // that shows the picture
  const char* picture;  // PROBE_PICTURE, or nullptr
  // Indices into the probe's colour chart, not terminal colours. Entry 0 is pixel value 0 and
  // entry 3 is also the colour of the text.
  int pcColours[4];     // background, then the palette's three
  bool bands;           // the probe's bands: 40 pixel rows of each value
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.term << " " << c.what; }

class PictureColours : public testing::TestWithParam<ColourCase> {};

// Every cell of the picture, and the text over it, shows only the terminal
// colours that the text screen gives the picture's four PC colours.
TEST_P(PictureColours, AreTheTerminalColoursOfTextCellsInTheSamePcColours) {
  const ColourCase& c = GetParam();
  std::vector<std::pair<std::string, std::string>> environment;
  // Cases without a picture leave the environment empty, so that probe gets nothing but TERM.
  if (c.picture != nullptr)
    environment = {{"PROBE_PICTURE", c.picture}, {"VALDOR_DRIVE_A", std::getenv("VALDOR_STAGE")}};
  auto probe = startProbe(c.term, 25, 80, environment);
  // The chart of the text screen: PC colour n as a background at row 5 and
  // as a foreground at row 9.
  Shade asBackground[16], asForeground[16];
  // The expected colours are read from the same terminal rather than written down, so the test
  // holds for terminals with different palettes. PC colour 4, for example, is read at column 45 of
  // both rows. This must happen before the key is sent, as the picture replaces the chart.
  for (int pc = 0; pc < 16; ++pc) {
    asBackground[pc] = {probe->look(5, 41 + pc).bg, false};
    const e2e::CellLook fg = probe->look(9, 41 + pc);
    asForeground[pc] = {fg.fg, fg.bold};
  }
  probe->send(c.key);
  ASSERT_TRUE(probe->waitUntil([&] { return probe->rowText(1).rfind("P I C", 0) == 0; })) << probe->dump();
  probe->waitQuiet();

  std::set<Shade> backgrounds, foregrounds;
  // What a cell may show is kept separately for the two roles, because a bright colour can be
  // expressed differently as a background and as a foreground.
  for (int pc : c.pcColours) {
    backgrounds.insert(asBackground[pc]);
    foregrounds.insert(asForeground[pc]);
  }
  int wrong = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const std::string glyph = probe->glyph(row, col);
      const e2e::CellLook look = probe->look(row, col);
      // A full block hides its background and a blank hides its foreground. A colour that nobody
      // can see is not held against the cell; other glyphs show both.
      const bool bgShows = glyph != "█", fgShows = glyph != " ";
      if ((bgShows && !backgrounds.count({look.bg, false})) ||
          (fgShows && !foregrounds.count({look.fg, look.bold}))) {
        // A wrong palette could fail all 2000 cells, so the first five are described and the rest
        // are just counted.
        if (++wrong <= 5)
          ADD_FAILURE() << "row " << row << " column " << col << " \"" << glyph << "\" fg " << look.fg
                        << (look.bold ? " bold" : "") << " bg " << look.bg;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  // The text in the palette's third colour on the background.
  const e2e::CellLook text = probe->look(1, 1);
  EXPECT_EQ(Shade(text.fg, text.bold), asForeground[c.pcColours[3]]);
  EXPECT_EQ(text.bg, asBackground[c.pcColours[0]].first);
  if (!c.bands) return;
  // Each band of one pixel value in its own colour, the background band
  // just as behind the text.
  for (int band = 0; band < 4; ++band) {
    // Forty pixel rows at 8 to a text row make 5 rows a band: band 1 covers rows 6 to 10. The
    // first row of each band is left out, which for band 0 is the row with the text over it; band
    // 1 is thus read at rows 7 to 10.
    for (int row = band * 5 + 2; row <= band * 5 + 5; ++row) {
      SCOPED_TRACE("band " + std::to_string(band) + " row " + std::to_string(row));
      const int pc = c.pcColours[band];
      for (int col : {1, 7, 40, 80}) {
        const e2e::CellLook look = probe->look(row, col);
        // A flat cell may be drawn in either way, so it is compared with the chart of the role in
        // which it shows its colour.
        if (probe->glyph(row, col) == "█")
          EXPECT_EQ(Shade(look.fg, look.bold), asForeground[pc]) << "column " << col;
        else
          EXPECT_EQ(look.bg, asBackground[pc].first) << "column " << col;
      }
    }
  }
}

// The last three colours are one of two palettes: 3, 5, 7 (cyan, magenta, light grey) or 2, 4, 6
// (green, red, brown). The first is the background chosen with it; 9 in the bands is a bright one.
const ColourCase kColourCases[] = {
    {"xterm-256color", "bands", "b", nullptr, {9, 3, 5, 7}, true},
    {"xterm-256color", "intro", "p", "A:INTRO.GRF 2 1", {2, 3, 5, 7}, false},
    {"xterm-256color", "lesson5", "p", "A:LES5.GRF 3 0", {3, 2, 4, 6}, false},
    {"xterm", "bands", "b", nullptr, {9, 3, 5, 7}, true},
    {"screen", "bands", "b", nullptr, {9, 3, 5, 7}, true},
    {"screen", "intro", "p", "A:INTRO.GRF 2 1", {2, 3, 5, 7}, false},
    {"screen", "lesson5", "p", "A:LES5.GRF 3 0", {3, 2, 4, 6}, false},
    {"linux", "intro", "p", "A:INTRO.GRF 2 1", {2, 3, 5, 7}, false},
    {"linux", "lesson5", "p", "A:LES5.GRF 3 0", {3, 2, 4, 6}, false},
};

INSTANTIATE_TEST_SUITE_P(Pictures, PictureColours, testing::ValuesIn(kColourCases), [](const auto& paramInfo) {
  std::string name = std::string(paramInfo.param.term) + "_" + paramInfo.param.what;
  // GoogleTest takes letters, digits and underscores in these names, so xterm-256color with intro
  // becomes xterm_256color_intro. Terminal and picture together keep the names distinct, which it
  // also requires.
  for (char& ch : name)
    if (ch == '-') ch = '_';
  return name;
});

// ---- the last screen at the end

struct Shown {
  std::string glyph;
  e2e::CellLook look;
};

// The cells are copied, so the result can still be compared after the program has ended and the
// terminal has changed.
std::vector<Shown> rowShown(const VtermSession& s, int row, int fromCol, int columns) {
  std::vector<Shown> cells;
  for (int c = fromCol; c < fromCol + columns; ++c) cells.push_back({s.glyph(row, c), s.look(row, c)});
  return cells;
}

void expectSameRow(const std::vector<Shown>& expected, const std::vector<Shown>& actual) {
  // The loop below indexes both rows by the first one's size, so unequal lengths must stop here.
  // ASSERT leaves just this function; the caller goes on to its next row.
  ASSERT_EQ(expected.size(), actual.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The column counts from the edge of the 80x25 screen, not of the terminal: in a terminal of
    // 100 columns, column 1 here is terminal column 11.
    SCOPED_TRACE("column " + std::to_string(i + 1) + " of the screen");
    EXPECT_EQ(actual[i].glyph, expected[i].glyph);
    EXPECT_EQ(actual[i].look.fg, expected[i].look.fg);
    EXPECT_EQ(actual[i].look.bg, expected[i].look.bg);
    EXPECT_EQ(actual[i].look.bold, expected[i].look.bold);
    EXPECT_EQ(actual[i].look.blink, expected[i].look.blink);
    EXPECT_EQ(actual[i].look.reverse, expected[i].look.reverse);
  }
}

struct LastScreenCase {
  const char* term;
  int rows, columns;
  // Half of the spare rows and columns, rounded down, plus 1. A terminal of 28 rows has 3 to
  // spare, so top is 2; one of 100 columns gives left 11.
  int top, left;  // where the 80x25 screen stands
  // With 25 rows there is no room below the screen, so the terminal scrolls by one; with 28 or 30
  // rows there is, and nothing moves.
  int scrolled;   // rows the terminal scrolled to put the cursor below it
  bool picture;   // the last screen is the picture of the 320x200 mode
};

void PrintTo(const LastScreenCase& c, std::ostream* os) { *os << c.term << " " << c.columns << "x" << c.rows; }

class LastScreen : public testing::TestWithParam<LastScreenCase> {};

TEST_P(LastScreen, StaysInFrontOfTheShellsPromptAfterTheEnd) {
  const LastScreenCase& c = GetParam();
  auto probe = startProbe(c.term, c.rows, c.columns);
  if (c.picture) {
    probe->send("g");
    ASSERT_TRUE(probe->waitFor("P I C")) << probe->dump();
    probe->waitQuiet();
  }
  std::vector<std::vector<Shown>> before;
  // The picture of the screen has to be taken before q is sent, while the program's own screen is
  // still up.
  for (int row = 1; row <= 25; ++row) before.push_back(rowShown(*probe, c.top + row - 1, c.left, 80));
  probe->send("q");
  const auto status = probe->waitExit();
  ASSERT_TRUE(status);
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  EXPECT_FALSE(probe->altScreen()) << "the shell's own screen is back";
  // Rows that scrolled away at the top can no longer be read, so the comparison begins after them.
  // With one row scrolled, screen row 2 is looked for at terminal row 1.
  for (int row = 1 + c.scrolled; row <= 25; ++row) {
    SCOPED_TRACE("row " + std::to_string(row) + " of the screen");
    expectSameRow(before[static_cast<std::size_t>(row - 1)],
                  rowShown(*probe, c.top + row - 1 - c.scrolled, c.left, 80));
  }
  // The prompt belongs on the row directly below the screen: row 28 for 30 rows (3 + 25), and row
  // 25 for 25 rows, where the scroll takes one off.
  EXPECT_EQ(probe->cursor(), std::make_pair(c.top + 25 - c.scrolled, 1));
  EXPECT_TRUE(probe->cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Sizes, LastScreen,
                         testing::Values(LastScreenCase{"xterm-256color", 25, 80, 1, 1, 1, false},
                                         LastScreenCase{"xterm-256color", 30, 100, 3, 11, 0, false},
                                         LastScreenCase{"screen", 28, 80, 2, 1, 0, false},
                                         LastScreenCase{"linux", 25, 80, 1, 1, 1, false},
                                         LastScreenCase{"xterm-256color", 25, 80, 1, 1, 1, true}),
                         [](const auto& paramInfo) {
                           std::string name = paramInfo.param.term;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           // The ending is needed because two cases share the terminal type and
                           // the size and differ only in the picture; their names would otherwise
                           // collide.
                           return name + "_" + std::to_string(paramInfo.param.columns) + "x" +
                                  std::to_string(paramInfo.param.rows) + (paramInfo.param.picture ? "_picture" : "");
                         });

// ---- the terminal after the program

struct ExitCase {
  const char* what;
  const char* keys;  // typed, when no signal is sent
  int signal;        // sent, when no keys are typed
  // Independent of `signal`: Ctrl-C and the crash are started by a typed key, yet the process must
  // still end by a signal.
  bool signalled;    // the program ends by the signal (else exit status 0)
  int endSignal;
};

const ExitCase kExitCases[] = {
    {"end", "q", 0, false, 0},
    {"Ctrl-C", "\x03", 0, true, SIGINT},
    {"SIGTERM", "", SIGTERM, true, SIGTERM},
    {"SIGHUP", "", SIGHUP, true, SIGHUP},
    {"crash", "!", 0, true, SIGSEGV},
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.what; }

class WayOut : public testing::TestWithParam<ExitCase> {};

TEST_P(WayOut, LeavesTheTerminalAsItFoundIt) {
  const ExitCase& c = GetParam();
  auto probe = startProbe();
  ASSERT_TRUE(probe->altScreen());
  // This is a precondition of the checks at the end. Had the program left line editing on, finding
  // it on afterwards would prove nothing.
  ASSERT_FALSE(probe->modes().c_lflag & ICANON) << "the program runs without line editing";
  if (c.signal != 0)
    probe->signal(c.signal);
  else
    probe->send(c.keys);
  const auto status = probe->waitExit();
  ASSERT_TRUE(status) << "the program did not end";
  if (c.signalled) {
    // The process must really die by the signal. Catching it to restore the terminal and then
    // exiting with a status of its own would fail here, since a parent could no longer tell what
    // ended it.
    ASSERT_TRUE(WIFSIGNALED(*status)) << "status " << *status;
    EXPECT_EQ(WTERMSIG(*status), c.endSignal);
  } else {
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
  }
  // Read after the exit has been seen, so these are the modes that the shell would find.
  const termios modes = probe->modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  // ICRNL turns the carriage return of the Enter key into a newline; without it a shell's line
  // input would not end on Enter as usual.
  EXPECT_TRUE(modes.c_iflag & ICRNL);
  EXPECT_FALSE(probe->altScreen());
  EXPECT_TRUE(probe->cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Exits, WayOut, testing::ValuesIn(kExitCases),
    test::namedBy([](const ExitCase& c) { return std::string(c.what); }));

}  // namespace
