#include "printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "errors.h"
#include "ignore_result.h"
#include "port_write.h"
#include "print_command.h"

namespace rt {

Printer::Printer(const Settings& settings) : settings_(settings) {
  // Set once for the program: a printer device that is a pipe whose reader
  // went away makes a write fail (27) rather than end the program.
  ::signal(SIGPIPE, SIG_IGN);
  std::istringstream words(settings_.printCommand);
  for (std::string w; words >> w;) commandWords_.push_back(w);
}

Printer::~Printer() { close(); }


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

void Printer::send(std::string_view bytes) {
  if (!settings_.printCommand.empty())
    sendToCommand(bytes);
  else
    sendToFile(bytes);
  for (char c : bytes) {
    if (c == '\r' || c == '\n')
      column_ = 1;
    else
      ++column_;
  }
}

// ---- a print command: one run per printout

// The run of the current job; a new run first gets what the job has taken
// so far.
PrintCommand& Printer::commandRun() {
  if (!run_) {
    run_ = std::make_unique<PrintCommand>(commandWords_, patience());
    run_->write(job_);
  }
  return *run_;
}

void Printer::sendToCommand(std::string_view bytes) {
  try {
    commandRun().write(bytes);
  } catch (const RuntimeError&) {
    abandonRun();
    throw;
  }
  job_.append(bytes);
}

void Printer::endJob() {
  if (settings_.printCommand.empty()) {
    if (!job_.empty()) {
      openFile();
      writeToFile(job_);
      job_.clear();
    }
    closeFile();
    return;
  }
  if (!run_ && job_.empty()) return;
  try {
    commandRun().finish();
  } catch (const RuntimeError&) {
    abandonRun();
    throw;
  }
  run_.reset();
  job_.clear();
}

void Printer::abandonRun() {
  if (run_) run_->abandon();
  run_.reset();
}

// ---- a printer file: the printout at its end; a device: each line

void Printer::openFile() {
  if (fd_ >= 0) return;
  const std::string path = settings_.printer.empty() ? kSpoolFile : settings_.printer;
  // Not blocking: a device that takes nothing (a pipe nobody reads) must
  // not hold the program for good.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd_ < 0) throw RuntimeError(err::DeviceTimeout, "printer " + path + " does not answer");
  struct stat st{};
  regularFile_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
}

// The file is opened at the first line, so that a printer file that
// cannot be opened shows at once.
void Printer::sendToFile(std::string_view bytes) {
  openFile();
  if (regularFile_)
    job_.append(bytes);
  else
    writeToFile(bytes);
}

// Several sessions may print into one printer file. A printout goes in
// under an exclusive lock, so that it stands whole between the others, and
// one that fails half-way (a full disk) can be cut off again without
// touching another session's printout: the retry leaves the file as a
// working printer would have.
void Printer::writeToFile(std::string_view bytes) {
  off_t blockStart = -1;
  if (regularFile_) {
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st{};
    if (::fstat(fd_, &st) == 0) blockStart = st.st_size;
  }
  try {
    writeToPort(fd_, bytes, patience());
  } catch (const RuntimeError&) {
    // When the cut fails, the part of the block stays: nothing more can be
    // done for it.
    if (blockStart >= 0) ignoreResult(::ftruncate(fd_, blockStart));
    closeFile();  // the lock goes with the descriptor
    throw;
  }
  if (regularFile_) ::flock(fd_, LOCK_UN);
}

void Printer::closeFile() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void Printer::close() {
  run_.reset();
  if (fd_ >= 0 && !job_.empty()) {
    try {
      writeToFile(job_);
    } catch (const RuntimeError&) {
      // the program is leaving: nothing more can be done for the printout
    }
  }
  job_.clear();
  closeFile();
}

}  // namespace rt
