// The first printer port. Lines end with CR LF; the bytes go to the
// destination of the settings: a spool file in the current directory, a
// file or device, or a command that receives them on its standard input.
// A failed write raises 24 (no answer) or 27 (off or out of paper); a
// printer that takes no byte for the patience of the settings does not
// answer.
//
// Each printout is a print job, ended by endJob(), and its bytes are kept
// until then:
// - a print command is run once per printout; after a failure the next
//   call runs it again and sends it the printout from its first byte;
// - a printer file (a regular file, which several sessions may share)
//   takes the whole printout at the end of the job, as one block under a
//   lock; a block that fails to go in leaves nothing of itself there, and
//   the next endJob() sends it again;
// - a device takes each line as it is sent.
#pragma once
#include <chrono>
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

  // Sends bytes followed by CR LF.
  void printLine(std::string_view bytes = {});
  // Advances to print column n (1-based) with blanks; past it, a new line first.
  void tab(int column);
  // Ends the printout: a print command gets the end of its input and must
  // have taken all of it and ended with status 0, or this raises 27 (24
  // when it does not answer) and the printout is kept for a new run; a
  // printer file gets the printout; a file or device is closed.
  void endJob();
  // Lets the port go without checks (the program is leaving): what the
  // printout has so far goes to the printer as it stands.
  void close();

 private:
  void spaces(int n);  // n blanks
  void send(std::string_view bytes);
  void sendToCommand(std::string_view bytes);
  PrintCommand& commandRun();
  void sendToFile(std::string_view bytes);
  void openFile();
  void writeToFile(std::string_view bytes);
  void closeFile();
  void abandonRun();
  std::chrono::milliseconds patience() const { return std::chrono::milliseconds(settings_.printTimeoutMs); }

  Settings settings_;
  std::vector<std::string> commandWords_;
  std::unique_ptr<PrintCommand> run_;
  std::string job_;  // what the current print job has taken so far (not a device's)
  int fd_ = -1;
  bool regularFile_ = false;  // the open file is a printer file
  int column_ = 1;
};

}  // namespace rt
