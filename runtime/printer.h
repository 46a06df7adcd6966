// The first printer port. Lines end with CR LF; the bytes go to the
// destination of the settings: a spool file in the current directory, a
// file or device, or a command that receives them on its standard input.
// A failed write raises 24 (no answer) or 27 (off or out of paper).
//
// A print command is run once per printout, as a print job: the bytes of
// the printout are kept until endJob(), and after a failure the next call
// runs the command again and sends it the printout from its first byte.
// A file or device takes each line as it is sent; a line that fails to go
// into a file leaves nothing of itself there.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settings.h"

namespace rt {

class PrintCommand;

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
  // Ends the printout: a print command gets the end of its input and must
  // have taken all of it and ended with status 0, or this raises 27 and
  // the printout is kept for a new run; a file or device is closed.
  void endJob();
  // Lets the port go without checks (the program is leaving).
  void close();

 private:
  void send(std::string_view bytes);
  void sendToCommand(std::string_view bytes);
  PrintCommand& commandRun();
  void sendToFile(std::string_view bytes);
  void openFile();
  void closeFile();
  void abandonRun();

  Settings settings_;
  std::vector<std::string> commandWords_;
  std::unique_ptr<PrintCommand> run_;
  std::string job_;  // what the current print job has taken so far
  int fd_ = -1;
  bool regularFile_ = false;
  int column_ = 1;
};

}  // namespace rt
