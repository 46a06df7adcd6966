/*
 * Runs test code in a forked child and stops it at a chosen screen through two pipes. The child's
 * display notes that the awaited text was shown, then at its next key read writes a byte to one
 * pipe and blocks on the other. The test polls the first pipe and writes the second. Both pipes
 * must exist before the fork, so that parent and child share them.
 */
#include "child_process.h"
#include "screen_text.h"

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace test {

ChildProcess::ChildProcess(std::function<int()> body) {
  pid_ = ::fork();
  if (pid_ == 0) {
    // Stays 99 when the body throws. The child leaves by _exit, so it neither returns into the
    // test runner's code nor runs its exit handlers.
    int status = 99;
    try {
      status = body();
    } catch (...) {
    }
    ::_exit(status);
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (pid_ > 0) {
    int status = 0;
    const pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      // Once reaped, the number may go to another process; -1 keeps the destructor from killing
      // that one, and a later wait gives nothing.
      pid_ = -1;
      // A child ended by SIGKILL, signal 9, gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Tested after waitpid, so even a limit of zero looks once.
    if (r < 0 || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

Rendezvous::Rendezvous() {
  if (::pipe(up_) != 0 || ::pipe(go_) != 0) throw std::runtime_error("pipe");
}

Rendezvous::~Rendezvous() {
  for (int fd : {up_[0], up_[1], go_[0], go_[1]})
    if (fd >= 0) ::close(fd);
}

void Rendezvous::tell() { (void)!::write(up_[1], "u", 1); }

void Rendezvous::awaitRelease() {
  char c;
  (void)!::read(go_[0], &c, 1);
}

bool Rendezvous::reached(std::chrono::milliseconds limit) {
  pollfd p{up_[0], POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(limit.count())) != 1) return false;
  char c;
  return ::read(up_[0], &c, 1) == 1;
}

void Rendezvous::release() { (void)!::write(go_[1], "g", 1); }

HoldingDisplay::HoldingDisplay(rt::VirtualClock& clock, test::KeyScript keys, std::string needle, Rendezvous& meet,
                               std::function<void()> onRelease)
    : inner_(clock, std::move(keys)), needle_(std::move(needle)), meet_(meet), onRelease_(std::move(onRelease)) {
  inner_.record(true);
}

void HoldingDisplay::present(const rt::Screen& screen) {
  inner_.present(screen);
  // A row of 0 from find counts as not found. The hold waits for readKey, so this screen is
  // already recorded.
  if (!held_ && test::find(screen, needle_).first != 0) due_ = true;
}

std::optional<rt::Key> HoldingDisplay::readKey(rt::Micros maxWait, bool asking) {
  if (due_ && !held_) {
    held_ = true;
    meet_.tell();
    meet_.awaitRelease();
    if (onRelease_) onRelease_();
  }
  return inner_.readKey(maxWait, asking);
}

bool HoldingDisplay::wasShown(std::string_view text) const {
  for (const rt::Screen& s : inner_.shownScreens())
    if (test::find(s, text).first != 0) return true;
  return false;
}

// Points into the recorded screens, so a later present may invalidate it.
const rt::Screen* HoldingDisplay::lastScreen() const {
  return inner_.shownScreens().empty() ? nullptr : &inner_.shownScreens().back();
}

bool lockIsAwaited(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return false;
  // The colon and blank bound the number: inode 12 matches neither 112 nor 123.
  const std::string inode = ":" + std::to_string(st.st_ino) + " ";
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);)
    if (line.find("->") != std::string::npos && line.find(inode) != std::string::npos) return true;
  return false;
}

}  // namespace test
