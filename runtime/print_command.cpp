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

namespace rt {

namespace {
// How long a write that finds the pipe full waits before it looks again
// whether the command is still there.
constexpr int kFullPipeWaitMs = 10;

[[noreturn]] void cannotStart(const std::string& name, int e) {
  throw RuntimeError(err::DeviceTimeout, "print command " + name + " cannot be started: " + std::strerror(e));
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}
}  // namespace

PrintCommand::PrintCommand(const std::vector<std::string>& words) {
  if (words.empty()) cannotStart("(none)", ENOENT);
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
    // tells the parent that the command never started.
    const int e = errno;
    [[maybe_unused]] const ssize_t n = ::write(report[1], &e, sizeof e);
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
  do n = ::read(report[0], &execError, sizeof execError);
  while (n < 0 && errno == EINTR);
  ::close(report[0]);
  kept_ = data[0];
  input_ = data[1];
  pid_ = pid;
  if (n > 0) {
    abandon();
    cannotStart(words[0], execError);
  }
  ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
}

PrintCommand::~PrintCommand() {
  closeFd(input_);
  if (pid_ > 0) wait();
  closeFd(kept_);
}

void PrintCommand::write(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(input_, bytes.data() + done, bytes.size() - done);
    if (w >= 0) {
      done += static_cast<std::size_t>(w);
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK)
      throw RuntimeError(err::OutOfPaper, std::string("print command input: ") + std::strerror(errno));
    if (ended()) throw RuntimeError(err::OutOfPaper, "print command stopped reading");
    pollfd p{input_, POLLOUT, 0};
    ::poll(&p, 1, kFullPipeWaitMs);
  }
}

void PrintCommand::finish() {
  closeFd(input_);
  if (pid_ > 0) wait();
  int unread = 0;
  if (::ioctl(kept_, FIONREAD, &unread) != 0) unread = 0;
  closeFd(kept_);
  if (!WIFEXITED(status_) || WEXITSTATUS(status_) != 0)
    throw RuntimeError(err::OutOfPaper, "print command failed");
  if (unread > 0)
    throw RuntimeError(err::OutOfPaper, "print command left " + std::to_string(unread) + " bytes unread");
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
  pid_ = -1;
  return true;
}

void PrintCommand::wait() {
  pid_t r;
  do r = ::waitpid(pid_, &status_, 0);
  while (r < 0 && errno == EINTR);
  pid_ = -1;
}

}  // namespace rt
