// One run of the print command: the command (words, no shell) reads the
// printer bytes on its standard input. This side keeps the read end of that
// pipe open as well, so a command that stops reading never makes a write
// fail with a closed pipe; what it left unread is still there to be counted
// while it runs and when it ends.
//
// A command that takes no byte of its input, and does not end, for the
// printer's patience does not answer.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class PrintCommand {
 public:
  // Starts the command; raises 24 (no answer) when it cannot be started.
  PrintCommand(const std::vector<std::string>& words, std::chrono::milliseconds patience);
  // Lets a run that was not finished go: its input is closed and the
  // command waited for, and ended when it does not answer.
  ~PrintCommand();
  PrintCommand(const PrintCommand&) = delete;
  PrintCommand& operator=(const PrintCommand&) = delete;

  // While the command does not read, this waits: raises 27 (printer off)
  // when it has ended with bytes still to take, 24 when it does not answer.
  void write(std::string_view bytes);
  // Closes the command's input and waits for it: raises 24 when it does
  // not answer, 27 when it ended with a status other than 0, by a signal or
  // with bytes unread.
  void finish();
  // Ends a failed run at once.
  void abandon();

 private:
  bool ended();     // reaps the command if it has ended, without waiting
  bool awaitEnd();  // false: it does not answer
  void wait();
  int unread() const;  // bytes in the pipe that the command has not taken

  std::chrono::milliseconds patience_;
  int input_ = -1;  // the command's standard input, this side's end
  int kept_ = -1;   // the read end, kept open here
  pid_t pid_ = -1;  // -1 once the command has been reaped
  int status_ = 0;
};

}  // namespace rt
