#include "terminal_display.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "colour_pairs.h"
#include "cp437.h"
#include "curses_wide.h"
#include "key_decoder.h"
#include "last_screen.h"
#include "picture_cells.h"
#include "terminal_restore.h"

namespace rt {

namespace {

constexpr int kAreaRows = Screen::kRows;
constexpr int kAreaColumns = Screen::kMaxColumns;

// Wide glyphs reach the terminal only in a UTF-8 character type; without a
// locale (LANG unset) the C one would drop them all. Only the character
// type is taken from the environment: number formatting stays "C".
void useUtf8() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::string termName() {
  const char* term = std::getenv("TERM");
  return term != nullptr ? term : "";
}

void setCell(cchar_t& cell, char32_t glyph, term::Look look) {
  const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
  int pair = look.pair;
  setcchar(&cell, text, look.attrs, 0, &pair);
}

// The keyboard's input is readable or hung up (said when it is at its end).
bool inputAtEnd() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The text in lines of at most `width` characters, broken between words;
// a word longer than a line is cut where the line ends.
std::vector<std::string> wrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  const auto limit = static_cast<std::size_t>(width);
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::string word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    while (line.size() > limit) {
      lines.push_back(line.substr(0, limit));
      line.erase(0, limit);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool blank(std::uint8_t ch) { return ch == ' ' || ch == 0x00 || ch == 0xFF; }

class TerminalDisplay final : public Display {
 public:
  TerminalDisplay();
  ~TerminalDisplay() override;

  void present(const Screen& screen) override;
  std::optional<Key> readKey(Micros maxWait, bool asking) override;
  void beep() override { ::beep(); }
  void suspend() override;
  void finish() override;

 private:
  static bool tooSmall() { return LINES < kAreaRows || COLS < kAreaColumns; }
  void resume();
  void redraw();
  void drawArea(std::vector<cchar_t>& line, int row, int left);
  void showTooSmall();
  void placeCursor(int top, int left);

  SCREEN* terminal_ = nullptr;
  term::ColourPairs colours_;
  std::unique_ptr<term::PictureCells> picture_;
  Screen shown_;  // the model as last presented, for redraws
  const Screen* source_ = nullptr;
  std::uint64_t version_ = 0;
  int cursor_ = -1;  // curs_set state
  int endedReads_ = 0;
  bool suspended_ = false;
  bool finished_ = false;
  bool areaShown_ = false;  // the terminal shows the screen, not the size notice
};

TerminalDisplay::TerminalDisplay() {
  useUtf8();
  // Before newterm, so that curses leaves these signals to us (it still
  // takes SIGWINCH for KEY_RESIZE and SIGTSTP for Ctrl-Z).
  term::installRestoreHandlers();
  term::noteShellModes();
  terminal_ = newterm(nullptr, stdout, stdin);
  if (terminal_ == nullptr)
    throw std::runtime_error(std::string("cannot use the terminal (TERM=") + termName() + ")");
  set_term(terminal_);
  // A terminal that cannot place the cursor (TERM=dumb) cannot show a screen.
  const char* placeCursor = tigetstr("cup");
  if (placeCursor == nullptr || placeCursor == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(terminal_);
    throw std::runtime_error(std::string("the terminal cannot place the cursor (TERM=") + termName() + ")");
  }
  term::terminalTaken();
  cbreak();  // Ctrl-C still interrupts
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(25);
  colours_.start();
  term::defineExtraKeys();
}

TerminalDisplay::~TerminalDisplay() {
  // After suspend() the next program owns the screen; should this process
  // end instead, its exit hook restores the terminal.
  if (!suspended_) finish();
}

void TerminalDisplay::resume() {
  if (!suspended_) return;
  suspended_ = false;
  reset_prog_mode();
  clearok(curscr, TRUE);
}

void TerminalDisplay::present(const Screen& screen) {
  if (finished_) return;
  const bool wasSuspended = suspended_;
  resume();
  if (!wasSuspended && &screen == source_ && screen.version() == version_) return;
  source_ = &screen;
  version_ = screen.version();
  shown_ = screen;
  redraw();
}

void TerminalDisplay::redraw() {
  if (tooSmall()) {
    showTooSmall();
    return;
  }
  const int top = (LINES - kAreaRows) / 2;
  const int left = (COLS - kAreaColumns) / 2;
  const int border = shown_.mode() == ScreenMode::Graphics320 ? shown_.graphicsBackground()
                                                              : shown_.border();
  std::vector<cchar_t> line(static_cast<std::size_t>(COLS));
  // A full set of pairs is forgotten and the screen drawn once more, so
  // that pairs of screens gone by are free for this one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const term::Look margin = colours_.pc(7, border, false);
    for (int y = 0; y < LINES; ++y) {
      for (cchar_t& cell : line) setCell(cell, U' ', margin);
      if (y >= top && y < top + kAreaRows) drawArea(line, y - top, left);
      mvwadd_wchnstr(stdscr, y, 0, line.data(), COLS);
    }
    if (!colours_.exhausted()) break;
    colours_.reset();
  }
  placeCursor(top, left);
  wnoutrefresh(stdscr);
  doupdate();
  areaShown_ = true;
}

void TerminalDisplay::drawArea(std::vector<cchar_t>& line, int row, int left) {
  cchar_t* out = &line[static_cast<std::size_t>(left)];
  if (shown_.mode() != ScreenMode::Graphics320) {
    for (int c = 0; c < kAreaColumns; ++c) {
      const Cell& cell = shown_.at(row + 1, c + 1);
      setCell(out[c], cp437ToUnicode(cell.ch), colours_.pc(cell.fg, cell.bg, cell.blink));
    }
    return;
  }
  if (!picture_) picture_ = std::make_unique<term::PictureCells>(colours_.depth());  // the first picture
  const auto& picture = picture_->render(shown_);
  for (int c = 0; c < kAreaColumns; ++c) {
    const term::PictureCell& cell = picture[static_cast<std::size_t>(row * kAreaColumns + c)];
    setCell(out[c], cell.glyph, colours_.pc(cell.fg, cell.bg, false));
  }
  // The 40-column text stands over the picture, each character on two
  // terminal columns, in the palette's third colour.
  const int textColour = shown_.palette() & 1 ? 7 : 6;
  const term::Look text = colours_.pc(textColour, shown_.graphicsBackground(), false);
  for (int c = 0; c < shown_.columns(); ++c) {
    const Cell& cell = shown_.at(row + 1, c + 1);
    if (blank(cell.ch)) continue;
    setCell(out[2 * c], cp437ToUnicode(cell.ch), text);
    setCell(out[2 * c + 1], U' ', text);
  }
}

void TerminalDisplay::showTooSmall() {
  areaShown_ = false;
  const std::string message = "VALDOR needs a terminal of at least 80 columns and 25 rows; this one is " +
                              std::to_string(COLS) + "x" + std::to_string(LINES) + ".";
  werase(stdscr);
  const std::vector<std::string> lines = wrapWords(message, COLS);
  for (int row = 0; row < LINES && row < static_cast<int>(lines.size()); ++row)
    mvwaddstr(stdscr, row, 0, lines[static_cast<std::size_t>(row)].c_str());
  if (cursor_ != 0 && curs_set(0) != ERR) cursor_ = 0;
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalDisplay::placeCursor(int top, int left) {
  const int width = shown_.mode() == ScreenMode::Graphics320 ? 2 : 1;
  const int row = std::clamp(shown_.row(), 1, kAreaRows);
  const int col = std::clamp(shown_.col(), 1, shown_.columns());
  wmove(stdscr, top + row - 1, left + (col - 1) * width);
  const int want = shown_.cursorVisible() ? 1 : 0;
  if (cursor_ != want && curs_set(want) != ERR) cursor_ = want;
}

std::optional<Key> TerminalDisplay::readKey(Micros maxWait, bool) {
  if (finished_) return std::nullopt;
  if (suspended_) {
    resume();
    redraw();
  }
  using std::chrono::steady_clock;
  const auto deadline = steady_clock::now() + maxWait;
  for (;;) {
    int waitMs = 250;  // while too small, wait for the terminal to grow
    const auto now = steady_clock::now();
    if (!tooSmall()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
      waitMs = left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
    }
    wtimeout(stdscr, waitMs);
    wint_t value = 0;
    const int kind = wget_wch(stdscr, &value);
    if (kind == KEY_CODE_YES && value == KEY_RESIZE) {
      clearok(curscr, TRUE);
      redraw();
      continue;
    }
    if (kind == ERR && waitMs > 0 && steady_clock::now() - now < std::chrono::milliseconds(waitMs) / 2 &&
        inputAtEnd()) {
      // No key, long before the time, though the input is "ready": it has
      // ended (the terminal is gone). Go as at a hang-up; where that is
      // ignored, wait out the time instead of spinning.
      if (++endedReads_ >= 3) {
        ::raise(SIGHUP);
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
      }
    } else {
      endedReads_ = 0;
    }
    if (tooSmall()) continue;  // keys typed at the notice are dropped
    if (kind != ERR) {
      if (auto key = term::decodeKey(kind, value)) return key;
    } else if (steady_clock::now() >= deadline) {
      return std::nullopt;
    }
  }
}

void TerminalDisplay::suspend() {
  if (finished_ || suspended_) return;
  // The screen stays as it is for the next program, which takes over the
  // alternate screen without going through the shell's.
  wnoutrefresh(stdscr);
  doupdate();
  reset_shell_mode();
  suspended_ = true;
}

void TerminalDisplay::finish() {
  if (finished_) return;
  finished_ = true;
  suspended_ = false;
  term::restoreTerminal();
  // What the program showed last stays in front of the shell's prompt.
  if (!areaShown_ || tooSmall()) return;
  const std::string bytes =
      term::lastScreenBytes(stdscr, (LINES - kAreaRows) / 2, (COLS - kAreaColumns) / 2, kAreaRows, kAreaColumns);
  std::fflush(stdout);
  term::writeToTerminal(bytes);
}

}  // namespace

std::unique_ptr<Display> openTerminalDisplay() {
  // Without a terminal on both sides the screens would go into a file or a
  // pipe and the keys come from one: refuse before anything is written.
  if (::isatty(STDIN_FILENO) != 1 || ::isatty(STDOUT_FILENO) != 1)
    throw std::runtime_error(std::string(program_invocation_short_name) +
                             " needs a terminal: start it in one, without redirecting its input or output");
  return std::make_unique<TerminalDisplay>();
}

}  // namespace rt
