// A print command for tests: a shell script, in a directory of its own,
// that the printer runs for each print job. Until fix() it fails in the way
// the test asks for; from then on it appends what it reads to a file, so a
// test sees exactly what reached a working command, in how many runs, and
// whether the runs have had the end of their input.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screen.h"
#include "settings.h"

namespace test {

class PrintCommandStub {
 public:
  enum class Fault {
    None,          // works from the start
    Missing,       // the command is not there
    ExitsNonZero,  // `false`: reads nothing, ends with status 1
    ReadsALittle,  // `head -c 100`: takes 100 bytes and ends with status 0
    KilledBySignal,          // takes all its input, then is killed (SIGKILL)
    Sleeps,                  // neither reads nor ends
    ReadsALittleThenStalls,  // takes 100 bytes, then neither reads nor ends
    WritesToAFifoNobodyReads,  // waits for good to open the printer it writes to
  };
  // The printer's patience in the tests: how long a command that takes no
  // byte and does not end is waited for.
  static constexpr long kPatienceMs = 300;
  explicit PrintCommandStub(Fault fault);
  ~PrintCommandStub();
  PrintCommandStub(const PrintCommandStub&) = delete;
  PrintCommandStub& operator=(const PrintCommandStub&) = delete;

  // The value for the print command setting.
  std::string command() const { return dir_ + "/print-command"; }
  // Sets the print command, and the patience of the tests, in `s`.
  void use(rt::Settings& s) const;
  // The queue is mended: every later run takes its whole input.
  void fix() const;
  // What the runs since fix() received, one after another.
  std::string received() const;
  // How many times the command was started.
  int runs() const;
  // How many runs since fix() have seen the end of their input (the printer
  // was let go) and ended.
  int ends() const;

 private:
  void writeScript(const std::string& badRun) const;
  std::string dir_;
};

// A case of the programs' tests of a failing print command: the fault and
// the first and last lines of the printer screen that it brings up.
struct PrintCommandCase {
  const char* name;
  PrintCommandStub::Fault fault;
  std::string line18, line22;  // at row 18, column 2 and row 22, column 10
};
// The faults of a print command, each with the lines of its screen: a
// printer that does not answer (a missing command, one that neither reads
// nor ends) or a printer off (one that fails, stops reading or is killed).
std::vector<PrintCommandCase> printCommandCases(const std::string& noAnswer18, const std::string& noAnswer22,
                                                const std::string& off18, const std::string& off22);
inline void PrintTo(const PrintCommandCase& c, std::ostream* os) { *os << c.name; }
inline std::string caseName(const ::testing::TestParamInfo<PrintCommandCase>& info) { return info.param.name; }

// Checks the printer screen of the case: its three lines on a cleared screen.
void expectPrinterScreen(const rt::Screen& screen, const PrintCommandCase& c);

}  // namespace test
