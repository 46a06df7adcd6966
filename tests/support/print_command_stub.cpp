/*
 * Keeps a generated shell script in a temporary directory as the print command, and reads back the
 * files that the script leaves there. The constructor writes the script that suits the fault, or
 * none when the command is to be missing; use() puts its path into the settings, and fix()
 * replaces it so that later runs collect their input. Script and object share nothing but that
 * directory, and the destructor removes it, so results must be read while the object lives.
 */
#include "print_command_stub.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

namespace {
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

PrintCommandStub::PrintCommandStub(Fault fault) {
  std::string templ = (fs::temp_directory_path() / "valdor-print-XXXXXX").string();
  // mkdtemp replaces the X's in place, so templ holds the real directory name afterwards.
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = templ;
  switch (fault) {
    case Fault::None: fix(); break;
    case Fault::Missing: break;
    case Fault::ExitsNonZero: writeScript("exec false"); break;
    case Fault::ReadsALittle: writeScript("exec head -c 100 >/dev/null"); break;
    // cat drains the input first, so the job is taken in full before the shell kills itself.
    case Fault::KilledBySignal: writeScript("cat >/dev/null; kill -KILL $$"); break;
    case Fault::Sleeps: writeScript("exec sleep 3600"); break;
    case Fault::ReadsALittleThenStalls: writeScript("head -c 100 >/dev/null; exec sleep 3600"); break;
    case Fault::WritesToAFifoNobodyReads:
      if (::mkfifo((dir_ + "/lp0").c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
      writeScript("exec cat > '" + dir_ + "/lp0'");
      break;
  }
}

PrintCommandStub::~PrintCommandStub() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void PrintCommandStub::writeScript(const std::string& badRun) const {
  const std::string path = command();
  {
    std::ofstream out(path + ".new", std::ios::binary | std::ios::trunc);
    // The run is noted before the fault acts, so a run that hangs or is killed still counts in
    // runs().
    out << "#!/bin/sh\n"
        << "echo run >> '" << dir_ << "/runs'\n"
        << badRun << "\n";
  }
  ::chmod((path + ".new").c_str(), 0755);
  fs::rename(path + ".new", path);  // never half written when it is run
}

void PrintCommandStub::fix() const {
  // The && lets "end" be written only once cat has met the end of its input and succeeded, so
  // ends() stays behind runs() while a job is still open.
  writeScript("cat >> '" + dir_ + "/received' && echo end >> '" + dir_ + "/ends'");
}

void PrintCommandStub::use(rt::Settings& s) const {
  s.printCommand = command();
  s.printTimeoutMs = kPatienceMs;
}

std::string PrintCommandStub::received() const { return readFile(dir_ + "/received"); }

int PrintCommandStub::runs() const {
  const std::string r = readFile(dir_ + "/runs");
  // Each run appends "run" and a newline, 4 bytes, so 8 bytes mean 2 runs; an absent file reads as
  // empty and gives 0.
  return static_cast<int>(r.size() / 4);
}

int PrintCommandStub::ends() const {
  const std::string r = readFile(dir_ + "/ends");
  return static_cast<int>(r.size() / 4);
}

std::vector<PrintCommandCase> printCommandCases(const std::string& noAnswer18, const std::string& noAnswer22,
                                                const std::string& off18, const std::string& off22) {
  using Fault = PrintCommandStub::Fault;
  return {{"Missing", Fault::Missing, noAnswer18, noAnswer22},
          {"Sleeps", Fault::Sleeps, noAnswer18, noAnswer22},
          {"ExitsNonZero", Fault::ExitsNonZero, off18, off22},
          {"ReadsALittle", Fault::ReadsALittle, off18, off22},
          {"KilledBySignal", Fault::KilledBySignal, off18, off22}};
}

void expectPrinterScreen(const rt::Screen& screen, const PrintCommandCase& c) {
  EXPECT_EQ(screen.text(18, 2, static_cast<int>(c.line18.size())), c.line18);
  EXPECT_EQ(screen.text(20, 22, 31), "N O  P R I N T E R  O P T I O N");
  EXPECT_EQ(screen.text(22, 10, static_cast<int>(c.line22.size())), c.line22);
  for (int row = 1; row <= 25; ++row) {
    if (row != 18 && row != 20 && row != 22) {
      EXPECT_EQ(screen.rowText(row), "") << "row " << row;
    }
  }
}

}  // namespace test
