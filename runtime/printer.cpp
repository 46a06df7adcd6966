#include "printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <vector>

#include "errors.h"

namespace rt {

Printer::Printer(const Settings& settings) : settings_(settings) {}

Printer::~Printer() { close(); }

void Printer::open() {
  if (fd_ >= 0) return;
  if (!settings_.printCommand.empty()) {
    std::istringstream words(settings_.printCommand);
    std::vector<std::string> argv;
    for (std::string w; words >> w;) argv.push_back(w);
    int pipeFds[2];
    if (argv.empty() || ::pipe2(pipeFds, O_CLOEXEC) != 0)
      throw RuntimeError(err::DeviceTimeout, "print command cannot start");
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(pipeFds[0]);
      ::close(pipeFds[1]);
      throw RuntimeError(err::DeviceTimeout, "print command cannot start");
    }
    if (pid == 0) {
      ::dup2(pipeFds[0], 0);
      const int devnull = ::open("/dev/null", O_WRONLY);
      if (devnull >= 0) ::dup2(devnull, 1), ::dup2(devnull, 2);
      std::vector<char*> args;
      for (auto& a : argv) args.push_back(a.data());
      args.push_back(nullptr);
      ::execvp(args[0], args.data());
      ::_exit(127);
    }
    ::close(pipeFds[0]);
    fd_ = pipeFds[1];
    childPid_ = pid;
    return;
  }
  const std::string path = settings_.printer.empty() ? kSpoolFile : settings_.printer;
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd_ < 0) throw RuntimeError(err::DeviceTimeout, "printer " + path + " does not answer");
}

void Printer::send(std::string_view bytes) {
  ::signal(SIGPIPE, SIG_IGN);
  open();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      close();
      throw RuntimeError(err::OutOfPaper, "printer write failed");
    }
    done += static_cast<std::size_t>(w);
  }
  for (char c : bytes) {
    if (c == '\r' || c == '\n')
      column_ = 1;
    else
      ++column_;
  }
}

void Printer::print(std::string_view bytes) { send(bytes); }

void Printer::printLine(std::string_view bytes) {
  std::string line(bytes);
  line += "\r\n";
  send(line);
}

void Printer::spaces(int n) {
  if (n > 0) send(std::string(static_cast<std::size_t>(n), ' '));
}

void Printer::tab(int col) {
  if (col < 1) col = 1;
  if (column_ > col) printLine();
  spaces(col - column_);
}

void Printer::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (childPid_ > 0) {
    int status;
    while (::waitpid(static_cast<pid_t>(childPid_), &status, 0) < 0 && errno == EINTR) {
    }
  }
  childPid_ = -1;
}

}  // namespace rt
