/*
 * Runs a program under forkpty and feeds what it writes into a libvterm screen that can be queried
 * cell by cell. Data moves when pump reads the pty master: the bytes go into the emulator, whose
 * callbacks update the session's flags and counters and may write replies back to the same master.
 * The wait methods are loops around pump, so the screen queries show the state as of the last pump
 * and read nothing themselves. Typed keys leave through the same output callback as the emulator's
 * replies.
 */
#include "vterm_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

#include "cp437.h"

extern char** environ;

namespace e2e {

// Static functions, since libvterm takes plain function pointers; `user` carries the session given
// at registration. Returning 1 tells libvterm the event was handled.
struct VtermCallbacks {
  static int termProp(VTermProp prop, VTermValue* value, void* user) {
    auto* session = static_cast<VtermSession*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) {
      // Counts a change from on to off, so switching off a screen that is already off adds
      // nothing.
      if (session->altScreen_ && !value->boolean) ++session->altScreenExits_;
      session->altScreen_ = value->boolean;
    } else if (prop == VTERM_PROP_CURSORVISIBLE) {
      session->cursorVisible_ = value->boolean;
    }
    return 1;
  }
  static int bell(void* user) {
    ++static_cast<VtermSession*>(user)->bells_;
    return 1;
  }
  // The emulator's answers to the program (cursor reports) and the typed keys.
  static void output(const char* bytes, std::size_t len, void* user) {
    const int fd = static_cast<VtermSession*>(user)->master_;
    while (len > 0) {
      const ssize_t n = ::write(fd, bytes, len);
      if (n < 0) {
        if (errno == EINTR) continue;
        // The master is non-blocking, so a full pty buffer gives EAGAIN. Wait up to 100 ms for
        // room, then try the rest again; any other error drops what is left.
        if (errno == EAGAIN) {
          pollfd p{fd, POLLOUT, 0};
          ::poll(&p, 1, 100);
          continue;
        }
        return;
      }
      bytes += n;
      len -= static_cast<std::size_t>(n);
    }
  }
};

namespace {

const VTermScreenCallbacks kScreenCallbacks = {
    .damage = nullptr,
    .moverect = nullptr,
    .movecursor = nullptr,
    .settermprop = &VtermCallbacks::termProp,
    .bell = &VtermCallbacks::bell,
    .resize = nullptr,
    .sb_pushline = nullptr,
    .sb_popline = nullptr,
};

std::vector<std::string> environmentFor(const SessionOptions& options) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const char* eq = std::strchr(*e, '=');
    // Splits at the first '=', so a value may itself contain one. The map keeps one entry per
    // name, which lets the later assignments replace inherited ones.
    if (eq != nullptr) env[std::string(*e, static_cast<std::size_t>(eq - *e))] = eq + 1;
  }
  // A known terminal and a UTF-8 locale, whatever the test runner has.
  env["TERM"] = "xterm-256color";
  env["LANG"] = "C.UTF-8";
  // LC_ALL and LC_CTYPE take precedence over LANG, so an inherited one would defeat the UTF-8
  // locale set above.
  env.erase("LC_ALL");
  env.erase("LC_CTYPE");
  env.erase("TMUX");
  // Applied last so a test can override the defaults too: {"LANG", ""} leaves the program with no
  // LANG at all.
  for (const auto& [name, value] : options.environment) {
    if (value.empty())
      env.erase(name);
    else
      env[name] = value;
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : env) out.push_back(name + "=" + value);
  return out;
}

int colourIndex(const VTermColor& c, bool foreground) {
  // Checked first because libvterm marks a default colour with a flag beside its indexed or RGB
  // form; the later tests could match it as well.
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
  return -2;  // a direct RGB colour
}

}  // namespace

VtermSession::VtermSession(SessionOptions options) : rows_(options.rows), columns_(options.columns) {
  if (options.argv.empty()) throw std::invalid_argument("no program to run");
  vt_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &VtermCallbacks::output, this);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  // Without this libvterm keeps no alternate buffer, and a switch to it would not reach termProp.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);

  // Everything the child needs is made before the fork.
  std::vector<std::string> env = environmentFor(options);
  // These hold pointers into the strings of `env` and `options.argv`, so neither may change before
  // the exec. Both lists end in a null pointer, as execvpe requires.
  std::vector<char*> envp, argv;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (auto& a : options.argv) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string directory = options.directory;

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  // In the child, _exit skips the test runner's exit handlers and stdio buffers copied by the
  // fork. A failed chdir ends with code 126, a failed exec with 127.
  if (pid_ == 0) {
    if (!directory.empty() && ::chdir(directory.c_str()) != 0) ::_exit(126);
    ::execvpe(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  // O_NOCTTY keeps this pty from becoming the test's controlling terminal. While this end is open,
  // the child's exit does not hang up the master, so polls go on waiting their full time.
  slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
}

VtermSession::~VtermSession() {
  // A set status_ means the child has been reaped, and its pid may by then belong to another
  // process.
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    int st = 0;
    ::waitpid(pid_, &st, 0);
  }
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
  if (vt_ != nullptr) vterm_free(vt_);
}

void VtermSession::send(std::string_view bytes) {
  VtermCallbacks::output(bytes.data(), bytes.size(), this);
}

void VtermSession::press(rt::Key key) {
  using rt::KeyCode;
  if (key.isChar()) {
    const char c = static_cast<char>(key.ch);
    send(std::string_view(&c, 1));
    return;
  }
  VTermKey k = VTERM_KEY_NONE;
  switch (key.code) {
    case KeyCode::Up: k = VTERM_KEY_UP; break;
    case KeyCode::Down: k = VTERM_KEY_DOWN; break;
    case KeyCode::Left: k = VTERM_KEY_LEFT; break;
    case KeyCode::Right: k = VTERM_KEY_RIGHT; break;
    case KeyCode::Home: k = VTERM_KEY_HOME; break;
    case KeyCode::End: k = VTERM_KEY_END; break;
    case KeyCode::PageUp: k = VTERM_KEY_PAGEUP; break;
    case KeyCode::PageDown: k = VTERM_KEY_PAGEDOWN; break;
    case KeyCode::Insert: k = VTERM_KEY_INS; break;
    case KeyCode::Delete: k = VTERM_KEY_DEL; break;
    default:
      // Codes not listed above count as function keys from F1: F1 gives 1, and F3 gives 3 as long
      // as the codes are consecutive.
      k = static_cast<VTermKey>(VTERM_KEY_FUNCTION(static_cast<int>(key.code) -
                                                   static_cast<int>(KeyCode::F1) + 1));
      break;
  }
  vterm_keyboard_key(vt_, k, VTERM_MOD_NONE);
}

// Waits up to `wait` for output, then drains what is there. True means bytes were read; the loop
// relies on the non-blocking master, where an empty buffer ends it with EAGAIN.
bool VtermSession::pump(Millis wait) {
  pollfd p{master_, POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
  bool got = false;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n > 0) {
      vterm_input_write(vt_, buf, static_cast<std::size_t>(n));
      got = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return got;
  }
}

bool VtermSession::waitUntil(const std::function<bool()>& done, Millis timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Tested before the deadline, so a zero timeout still gets one check and output from the last
    // pump is still considered.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    pump(20ms);
  }
}

bool VtermSession::waitFor(std::string_view text, Millis timeout) {
  return waitUntil([&] { return find(text).first != 0; }, timeout);
}

void VtermSession::settle(Millis time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < deadline) pump(10ms);
}

void VtermSession::waitQuiet(Millis quiet, Millis timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // A pump that returns false has seen `quiet` pass without output. Running into the timeout ends
  // the loop too, and the caller is not told which happened.
  while (pump(quiet) && std::chrono::steady_clock::now() < deadline) {
  }
}

std::string VtermSession::glyph(int row, int col) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
  if (cell.chars[0] == 0) return " ";
  std::string out;
  // A cell may hold a base character followed by combining marks; a zero ends the list early.
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) rt::appendUtf8(out, cell.chars[i]);
  return out;
}

CellLook VtermSession::look(int row, int col) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
  CellLook look;
  look.fg = colourIndex(cell.fg, true);
  look.bg = colourIndex(cell.bg, false);
  // Copies, because the conversion overwrites its argument. Packed as 0xRRGGBB: red 170, green 85,
  // blue 0 give 0xAA5500.
  VTermColor fg = cell.fg, bg = cell.bg;
  vterm_screen_convert_color_to_rgb(screen_, &fg);
  vterm_screen_convert_color_to_rgb(screen_, &bg);
  look.fgRgb = (std::uint32_t{fg.rgb.red} << 16) | (std::uint32_t{fg.rgb.green} << 8) | fg.rgb.blue;
  look.bgRgb = (std::uint32_t{bg.rgb.red} << 16) | (std::uint32_t{bg.rgb.green} << 8) | bg.rgb.blue;
  look.bold = cell.attrs.bold;
  look.blink = cell.attrs.blink;
  look.reverse = cell.attrs.reverse;
  return look;
}

std::string VtermSession::rowText(int row) const {
  std::string out;
  for (int c = 1; c <= columns_; ++c) out += glyph(row, c);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Searches row by row, so text that wraps onto the next row is not found, nor are trailing blanks
// that rowText removed. The first match wins.
std::pair<int, int> VtermSession::find(std::string_view text) const {
  for (int r = 1; r <= rows_; ++r) {
    const std::string line = rowText(r);
    const auto at = line.find(text);
    if (at == std::string::npos) continue;
    // Turns the byte offset into a column by skipping UTF-8 continuation bytes. In "é ab", "ab"
    // starts at byte 3, but one of those three bytes is a continuation, so the column is 3.
    int col = 1;
    for (std::size_t i = 0; i < at; ++i)
      if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++col;
    return {r, col};
  }
  return {0, 0};
}

std::pair<int, int> VtermSession::cursor() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return {pos.row + 1, pos.col + 1};
}

std::string VtermSession::dump() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) out += rowText(r) + "\n";
  return out;
}

void VtermSession::resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  // The emulator and the pty hold separate sizes; both must change, or the program would draw for
  // a different screen than the one being read.
  vterm_set_size(vt_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ::ioctl(master_, TIOCSWINSZ, &size);
}

termios VtermSession::modes() const {
  termios t{};
  ::tcgetattr(slave_ >= 0 ? slave_ : master_, &t);
  return t;
}

void VtermSession::signal(int sig) {
  if (pid_ > 0 && !status_) ::kill(pid_, sig);
}

// The result is the raw waitpid status, to be read with WIFEXITED and the like: exit code 3
// arrives as 768. It is kept, so a later call does not wait for the child again.
std::optional<int> VtermSession::waitExit(Millis timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    int st = 0;
    if (::waitpid(pid_, &st, WNOHANG) == pid_) {
      status_ = st;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    // Reading goes on here because a program blocked on a full pty could not reach its exit.
    pump(10ms);
  }
  while (pump(10ms)) {
  }
  return status_;
}

}  // namespace e2e
