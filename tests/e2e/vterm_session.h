// A program run in a real pseudo-terminal, its output read by a terminal
// emulator (libvterm), so a test sees glyphs and colours cell by cell as a
// user would, and types keys as a terminal sends them.
#pragma once
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "key.h"

typedef struct VTerm VTerm;
typedef struct VTermScreen VTermScreen;

namespace e2e {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

struct SessionOptions {
  std::vector<std::string> argv;  // argv[0] is the program (searched in PATH)
  std::string directory;          // working directory; empty: the test's own
  // Added to the environment (replacing); an empty value removes the name.
  // TERM=xterm-256color and LANG=C.UTF-8 are set unless given here.
  std::vector<std::pair<std::string, std::string>> environment;
  int rows = 25;
  int columns = 80;
};

struct CellLook {
  int fg = -1;  // palette index; -1 for the terminal's default colour
  int bg = -1;
  std::uint32_t fgRgb = 0;  // as the emulator's palette shows it
  std::uint32_t bgRgb = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

class VtermSession {
 public:
  explicit VtermSession(SessionOptions options);
  ~VtermSession();
  VtermSession(const VtermSession&) = delete;
  VtermSession& operator=(const VtermSession&) = delete;

  // Bytes as typed ("\r" is Enter).
  void send(std::string_view bytes);
  // A key as the terminal encodes it in its present mode (F1 is ESC O P,
  // arrows follow the cursor-key mode the program chose).
  void press(rt::Key key);

  // Reads the program's output until the text is on the screen; false when
  // it did not appear within the timeout.
  bool waitFor(std::string_view text, Millis timeout = 5000ms);
  bool waitUntil(const std::function<bool()>& done, Millis timeout = 5000ms);
  // Reads output for a while (to see that something does not happen).
  void settle(Millis time = 200ms);
  // Reads output until the program has written nothing for `quiet` (a
  // screen arrives in pieces: its first row may show before its last).
  void waitQuiet(Millis quiet = 50ms, Millis timeout = 5000ms);

  // Screen contents, rows and columns from 1.
  std::string glyph(int row, int col) const;  // UTF-8; " " for an empty cell
  CellLook look(int row, int col) const;
  std::string rowText(int row) const;         // without trailing blanks
  std::pair<int, int> find(std::string_view text) const;  // {0, 0}: not there
  std::string dump() const;
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool altScreen() const { return altScreen_; }
  // How often the program left the alternate screen (a flash of the shell's).
  int altScreenExits() const { return altScreenExits_; }
  bool cursorVisible() const { return cursorVisible_; }
  std::pair<int, int> cursor() const;  // {row, col}
  int bells() const { return bells_; }

  // Resizes the terminal; the program gets SIGWINCH.
  void resize(int rows, int columns);
  // The terminal modes of the pty as the program left them.
  termios modes() const;
  pid_t pid() const { return pid_; }
  void signal(int sig);
  // Waits for the program to end (reading its output meanwhile); the wait
  // status, or nothing on timeout.
  std::optional<int> waitExit(Millis timeout = 5000ms);

 private:
  friend struct VtermCallbacks;
  bool pump(Millis wait);

  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_ = -1;
  int slave_ = -1;  // kept open so the modes can be read after the exit
  pid_t pid_ = -1;
  std::optional<int> status_;
  int rows_, columns_;
  bool altScreen_ = false;
  int altScreenExits_ = 0;
  bool cursorVisible_ = true;
  int bells_ = 0;
};

}  // namespace e2e
