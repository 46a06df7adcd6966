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

const std::string kProbe = PROBE_PATH;

std::string probeDirectory() { return kProbe.substr(0, kProbe.rfind('/')); }

// The probe, started and showing its first screen.
std::unique_ptr<VtermSession> startProbe(const std::string& term = "xterm-256color", int rows = 25,
                                         int columns = 80) {
  SessionOptions options;
  options.argv = {kProbe};
  options.directory = probeDirectory();
  options.environment = {{"TERM", term}};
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
  int fg, bg;  // terminal palette indices
  bool bold;
  bool blink;
};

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

void PrintTo(const TermCase& c, std::ostream* os) { *os << c.term; }

class CellsOnTerminal : public testing::TestWithParam<TermCase> {};

TEST_P(CellsOnTerminal, ShowTheGlyphInItsColoursAtItsCell) {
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
  for (int b = 0; b < 256; ++b) {
    const std::string g = byteGlyph(*probe, b);
    if (b == 0x00 || b == 0x20 || b == 0xFF) {
      EXPECT_TRUE(g == " " || g == "\u00A0") << "byte " << b << " shows " << g;
      continue;
    }
    EXPECT_NE(g, " ") << "byte " << b;
    EXPECT_TRUE(seen.insert(g).second) << "byte " << b << " repeats " << g;
  }
  // A control code reaching the terminal would have moved the text on.
  for (int row = 15; row < 23; ++row) EXPECT_EQ(probe->glyph(row, 37), " ") << "row " << row;
  EXPECT_EQ(probe->rowText(24), "READY");
}

// ---- size of the terminal

TEST(TerminalDisplay, CentresTheScreenInALargerTerminalWithTheBorderAround) {
  auto probe = startProbe("xterm-256color", 30, 100);
  EXPECT_EQ(probe->find("READY"), std::make_pair(26, 11));
  EXPECT_EQ(probe->glyph(4, 12), "┌");
  for (auto [row, col] : {std::pair{1, 1}, {30, 100}, {15, 5}, {15, 95}}) {
    EXPECT_EQ(probe->look(row, col).bg, 2) << row << "," << col;  // border 2, green
  }
  EXPECT_EQ(probe->look(26, 11).bg, 0);
  // In the picture mode the border shows the picture's background (blue).
  probe->send("g");
  ASSERT_TRUE(probe->waitUntil([&] { return probe->look(1, 1).bg == 4; })) << probe->look(1, 1).bg;
  probe->waitQuiet();
  EXPECT_EQ(probe->look(30, 100).bg, 4);
  EXPECT_EQ(probe->find("P I C"), std::make_pair(3, 11));
}

TEST(TerminalDisplay, RedrawsCentredAfterTheTerminalGrows) {
  auto probe = startProbe();
  ASSERT_EQ(probe->find("READY"), std::make_pair(24, 1));
  probe->resize(30, 100);
  EXPECT_TRUE(probe->waitUntil([&] { return probe->find("READY") == std::make_pair(26, 11); }))
      << probe->dump();
  probe->waitQuiet();
  EXPECT_EQ(probe->glyph(4, 12), "┌");
}

TEST(TerminalDisplay, AsksForALargerTerminalAndDropsKeysUntilThen) {
  SessionOptions options;
  options.argv = {kProbe};
  options.directory = probeDirectory();
  options.rows = 20;
  options.columns = 100;
  VtermSession probe(options);
  ASSERT_TRUE(probe.waitFor("VALDOR needs a terminal of at least 80 columns and 25 rows; this one is "
                            "100x20."))
      << probe.dump();
  probe.send("q");
  EXPECT_FALSE(probe.waitExit(500ms)) << "a key typed at the notice reached the program";
  probe.resize(25, 80);
  ASSERT_TRUE(probe.waitFor("READY")) << probe.dump();
  probe.waitQuiet();
  EXPECT_EQ(probe.find("VALDOR needs"), std::make_pair(0, 0));
  probe.send("q");
  const auto status = probe.waitExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST(TerminalDisplay, RefusesATerminalThatCannotPlaceTheCursor) {
  SessionOptions options;
  options.argv = {kProbe};
  options.directory = probeDirectory();
  options.environment = {{"TERM", "dumb"}};
  VtermSession probe(options);
  const auto status = probe.waitExit();
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_FALSE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_TRUE(probe.waitFor("cannot place the cursor (TERM=dumb)")) << probe.dump();
  EXPECT_EQ(probe.find("READY"), std::make_pair(0, 0));
}

// ---- keys

struct KeyCase {
  const char* what;
  std::string bytes;  // sent as they are, when no key is given
  std::optional<Key> key;
  const char* shown;
};

const KeyCase kKeyCases[] = {
    {"F2", "", Key::function(2), "F2"},
    {"F5", "", Key::function(5), "F5"},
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
    EXPECT_TRUE(probe->waitUntil([&] { return probe->rowText(13) == expected; }))
        << probe->rowText(13);
  }
}

TEST(TerminalDisplay, DropsCharactersOutsideTheCodePage) {
  auto probe = startProbe();
  probe->send("€");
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
  EXPECT_EQ(probe->find("LAST KEY"), std::make_pair(0, 0)) << "F1 arrived as a key";
}

TEST(TerminalDisplay, ShowsTheCursorOnlyWhileALineIsTyped) {
  auto probe = startProbe();
  EXPECT_FALSE(probe->cursorVisible());
  probe->send("l");
  ASSERT_TRUE(probe->waitFor("NAME? "));
  probe->waitQuiet();
  EXPECT_TRUE(probe->cursorVisible());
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
  const std::string pid = probe->rowText(12);
  ASSERT_EQ(probe->rowText(11), "    COUNT 1");
  for (int count = 2; count <= 3; ++count) {
    probe->send("z");
    ASSERT_TRUE(probe->waitFor("LAST KEY"));
    probe->send("c");
    ASSERT_TRUE(probe->waitUntil([&] { return probe->rowText(11) == "    COUNT " + std::to_string(count); }))
        << probe->dump();
    ASSERT_TRUE(probe->waitFor("READY"));
    probe->waitQuiet();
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

int distance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {16, 8, 0})
    d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
  return d;
}

// The colour a cell shows where it is flat: its background for a blank,
// its foreground for a full block.
std::uint32_t flatColour(const VtermSession& s, int row, int col) {
  const e2e::CellLook look = s.look(row, col);
  return s.glyph(row, col) == "█" ? look.fgRgb : look.bgRgb;
}

TEST(TerminalDisplay, ShowsThePictureWithTheTextOverIt) {
  auto probe = startProbe();
  probe->send("g");
  ASSERT_TRUE(probe->waitUntil([&] { return probe->rowText(1).rfind("P I C", 0) == 0; })) << probe->dump();
  probe->waitQuiet();
  // Palette 0: pixel value 1 green, 2 red; background blue.
  EXPECT_LT(distance(flatColour(*probe, 6, 40), 0x00AA00), 0x40);
  EXPECT_LT(distance(flatColour(*probe, 20, 40), 0xAA0000), 0x40);
  // The text in the palette's third colour (brown) on the background (blue).
  EXPECT_EQ(probe->look(1, 1).fg, 3);
  EXPECT_EQ(probe->look(1, 1).bg, 4);
  probe->send("t");
  EXPECT_TRUE(probe->waitFor("READY"));
  probe->waitQuiet();
  EXPECT_EQ(probe->glyph(2, 2), "┌");
}

// ---- the terminal after the program

struct ExitCase {
  const char* what;
  const char* keys;  // typed, when no signal is sent
  int signal;        // sent, when no keys are typed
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
  ASSERT_FALSE(probe->modes().c_lflag & ICANON) << "the program runs without line editing";
  if (c.signal != 0)
    probe->signal(c.signal);
  else
    probe->send(c.keys);
  const auto status = probe->waitExit();
  ASSERT_TRUE(status) << "the program did not end";
  if (c.signalled) {
    ASSERT_TRUE(WIFSIGNALED(*status)) << "status " << *status;
    EXPECT_EQ(WTERMSIG(*status), c.endSignal);
  } else {
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
  }
  const termios modes = probe->modes();
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_TRUE(modes.c_iflag & ICRNL);
  EXPECT_FALSE(probe->altScreen());
  EXPECT_TRUE(probe->cursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Exits, WayOut, testing::ValuesIn(kExitCases),
    test::namedBy([](const ExitCase& c) { return std::string(c.what); }));

}  // namespace
