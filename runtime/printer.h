// The first printer port. Lines end with CR LF; the bytes go to the
// destination of the settings: a spool file in the current directory, a
// file or device, or a command that receives them on its standard input.
// A failed write raises 24 (no answer) or 27 (off or out of paper).
#pragma once
#include <string>
#include <string_view>

#include "settings.h"

namespace rt {

class Printer {
 public:
  explicit Printer(const Settings& settings);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Sends bytes as they are (no line end); the print column follows them.
  void print(std::string_view bytes);
  // Sends bytes followed by CR LF.
  void printLine(std::string_view bytes = {});
  // n blanks.
  void spaces(int n);
  // Advances to print column n (1-based) with blanks; past it, a new line first.
  void tab(int column);
  int column() const { return column_; }
  // Ends the connection (the command's input is closed, the file flushed).
  void close();

 private:
  void open();
  void send(std::string_view bytes);

  Settings settings_;
  int fd_ = -1;
  long childPid_ = -1;
  int column_ = 1;
};

}  // namespace rt
