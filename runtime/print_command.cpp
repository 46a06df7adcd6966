/*
 * Runs a print command as a child process and feeds it the printout through a pipe on its standard
 * input. The constructor returns only once the command has started; write then sends bytes, and
 * finish closes the pipe and judges the result. Both give up when the command makes no progress
 * for the length of the patience. The parent also keeps the pipe's read end, to count what the
 * command has not yet read.
 */
#include "print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "errors.h"
#include "ignore_result.h"
#include "port_write.h"

namespace rt {

namespace {
[[noreturn]] void cannotStart(const std::string& name, int e) {
  throw RuntimeError(err::DeviceTimeout, "print command " + name + " cannot be started: " + std::strerror(e));
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}
}  // namespace

PrintCommand::PrintCommand(const std::vector<std::string>& words, std::chrono::milliseconds patience)
    : patience_(patience) {
  if (words.empty()) cannotStart("(none)", ENOENT);
  // A copy, since execvp wants writable char pointers; argv points into these strings, so they
  // must stay unchanged until the fork.
  std::vector<std::string> argvText = words;
  std::vector<char*> argv;
  for (auto& w : argvText) argv.push_back(w.data());
  argv.push_back(nullptr);

  int data[2], report[2];
  if (::pipe2(data, O_CLOEXEC) != 0) cannotStart(words[0], errno);
  if (::pipe2(report, O_CLOEXEC) != 0) {
    const int e = errno;
    ::close(data[0]), ::close(data[1]);
    cannotStart(words[0], e);
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(data[0], 0);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) ::dup2(devnull, 1), ::dup2(devnull, 2);
    ::signal(SIGPIPE, SIG_DFL);
    ::execvp(argv[0], argv.data());
    // The report pipe is closed by a successful exec; an error number in it
    // tells the parent that the command never started. A failed report
    // leaves the parent with the exit status, which says so too.
    const int e = errno;
    ignoreResult(::write(report[1], &e, sizeof e));
    ::_exit(127);
  }
  const int forkError = errno;
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]), ::close(data[0]), ::close(data[1]);
    cannotStart(words[0], forkError);
  }
  int execError = 0;
  ssize_t n;
  // Blocks until the command starts or fails. The parent's own write end had to be closed first,
  // or the end of the pipe would never show.
  do n = ::read(report[0], &execError, sizeof execError);
  while (n < 0 && errno == EINTR);
  ::close(report[0]);
  kept_ = data[0];
  input_ = data[1];
  pid_ = pid;
  if (n > 0) {
    // The destructor does not run when a constructor throws, so the child and the pipe ends are
    // released here.
    abandon();
    cannotStart(words[0], execError);
  }
  // Without this a command that stops reading would hold the program in
  // its write for good.
  const int flags = ::fcntl(input_, F_GETFL);
  if (flags < 0 || ::fcntl(input_, F_SETFL, flags | O_NONBLOCK) != 0) {
    const int e = errno;
    abandon();
    cannotStart(words[0], e);
  }
}

PrintCommand::~PrintCommand() {
  closeFd(input_);
  // awaitEnd sets pid_ to -1 once the command has ended, so kill and wait reach only one still
  // running.
  if (pid_ > 0 && !awaitEnd()) ::kill(pid_, SIGKILL);
  if (pid_ > 0) wait();
  closeFd(kept_);
}

void PrintCommand::write(std::string_view bytes) {
  writeToPort(input_, bytes, patience_, [this] {
    // With kept_ open the pipe still has a reader after the command ends, so a full pipe gives no
    // write error; its end has to be asked for.
    if (ended()) throw RuntimeError(err::OutOfPaper, "print command stopped reading");
  });
}

void PrintCommand::finish() {
  // Closing the write end is what tells the command that the printout is complete.
  closeFd(input_);
  if (!awaitEnd()) throw RuntimeError(err::DeviceTimeout, "print command does not answer");
  // Counted before kept_ closes, as unread gives 0 without it.
  const int left = unread();
  closeFd(kept_);
  if (WIFSIGNALED(status_))
    throw RuntimeError(err::OutOfPaper, "print command killed by signal " + std::to_string(WTERMSIG(status_)));
  if (!WIFEXITED(status_) || WEXITSTATUS(status_) != 0) throw RuntimeError(err::OutOfPaper, "print command failed");
  if (left > 0) throw RuntimeError(err::OutOfPaper, "print command left " + std::to_string(left) + " bytes unread");
}

void PrintCommand::abandon() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
  closeFd(input_);
  if (pid_ > 0) wait();
  closeFd(kept_);
}

bool PrintCommand::ended() {
  if (pid_ < 0) return true;
  pid_t r;
  do r = ::waitpid(pid_, &status_, WNOHANG);
  while (r < 0 && errno == EINTR);
  if (r == 0) return false;
  // The child is reaped and its number may be reused, so it must not be signalled or waited for
  // again.
  pid_ = -1;
  return true;
}

// The command has its patience afresh each time it takes bytes.
bool PrintCommand::awaitEnd() {
  using Steady = std::chrono::steady_clock;
  auto lastTaken = Steady::now();
  int left = unread();
  while (!ended()) {
    const int now = unread();
    // With a patience of 30 s, a fall from 500 to 300 unread bytes after 20 s starts a new 30 s.
    // Once the pipe is empty, the command has one last span in which to end.
    if (now < left) {
      left = now;
      lastTaken = Steady::now();
    } else if (Steady::now() - lastTaken >= patience_) {
      return false;
    }
    ::poll(nullptr, 0, kPortWaitMs);
  }
  return true;
}

int PrintCommand::unread() const {
  int n = 0;
  if (kept_ < 0 || ::ioctl(kept_, FIONREAD, &n) != 0) return 0;
  return n;
}

void PrintCommand::wait() {
  pid_t r;
  do r = ::waitpid(pid_, &status_, 0);
  while (r < 0 && errno == EINTR);
  pid_ = -1;
}

}  // namespace rt
