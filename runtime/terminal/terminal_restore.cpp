#include "terminal_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "curses_wide.h"
// After curses itself: the terminfo output routines (tputs).
#include <ncursesw/term.h>

namespace rt::term {

namespace {

// Only the process that took the terminal restores it (a forked child that
// exits must not).
std::atomic<bool> gCursesActive{false};
std::atomic<pid_t> gOwner{0};

// What a signal handler, which may only write and set the modes, needs:
// the terminal's modes before the program took it, and the bytes that end
// its attributes, show the cursor and leave the keypad mode and the
// alternate screen.
termios gShellModes{};
bool gHaveShellModes = false;
char gResetBytes[256];
std::size_t gResetLength = 0;

int appendResetByte(int c) {
  if (gResetLength < sizeof gResetBytes) gResetBytes[gResetLength++] = static_cast<char>(c);
  return c;
}

extern "C" void onFatalSignal(int sig) {
  const int savedErrno = errno;
  if (getpid() == gOwner.load() && gCursesActive.exchange(false)) {
    writeToTerminal({gResetBytes, gResetLength});
    if (gHaveShellModes) tcsetattr(STDIN_FILENO, TCSANOW, &gShellModes);
  }
  errno = savedErrno;
  // SA_RESETHAND has put the default action back and SA_NODEFER lets the
  // signal act at once: the process ends as the signal says.
  raise(sig);
}

extern "C" void restoreAtExit() { restoreTerminal(); }

}  // namespace

void installRestoreHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction sa {};
  sa.sa_handler = onFatalSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT}) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // keep what nohup and the like chose
    sigaction(sig, &sa, nullptr);
  }
  std::atexit(restoreAtExit);
}

void writeToTerminal(std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

void noteShellModes() { gHaveShellModes = tcgetattr(STDIN_FILENO, &gShellModes) == 0; }

void terminalTaken() {
  gResetLength = 0;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    const char* bytes = tigetstr(name);
    if (bytes != nullptr && bytes != reinterpret_cast<const char*>(-1)) tputs(bytes, 1, appendResetByte);
  }
  gOwner = getpid();
  gCursesActive = true;
}

void restoreTerminal() {
  if (getpid() != gOwner.load()) return;
  if (gCursesActive.exchange(false)) {
    curs_set(1);
    endwin();
  }
}

}  // namespace rt::term
