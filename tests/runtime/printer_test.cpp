#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "print_command_stub.h"
#include "case_names.h"

namespace {

namespace fs = std::filesystem;

TEST(Printer, LinesEndWithCarriageReturnAndLineFeed) {
  test::ScratchDir dir;
  {
    rt::Printer p(rt::Settings{});
    p.print("\x1B@");
    p.printLine("TITLE");
    p.spaces(3);
    p.print("AB");
    p.tab(10);
    p.printLine("X");
    p.print("LONGER TEXT");
    p.tab(4);  // past the column: a new line first
    p.printLine("Y");
    p.printLine();
  }
  EXPECT_EQ(dir.read(rt::kSpoolFile), "\x1B@TITLE\r\n   AB    X\r\nLONGER TEXT\r\n   Y\r\n\r\n");
}

TEST(Printer, GoesToTheNamedFileOrCommand) {
  test::ScratchDir dir;
  rt::Settings toFile;
  toFile.printer = "printed.txt";
  { rt::Printer(toFile).printLine("ONE"); }
  EXPECT_EQ(dir.read("printed.txt"), "ONE\r\n");

  rt::Settings toCommand;
  toCommand.printCommand = "tee   piped.txt";  // words, no shell
  { rt::Printer(toCommand).printLine("TWO $HOME;"); }
  EXPECT_EQ(dir.read("piped.txt"), "TWO $HOME;\r\n");
}

TEST(Printer, ADestinationThatCannotBeOpenedDoesNotAnswer) {
  test::ScratchDir dir;
  rt::Settings s;
  s.printer = "no-such-dir/out.txt";
  rt::Printer p(s);
  try {
    p.printLine("X");
    FAIL();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.code(), rt::err::DeviceTimeout);
  }
}

// Through the run time, a failed line goes to the error handler and is
// sent again once the printer answers; lines already sent stay sent.
TEST(Printer, TheRetrySendsTheFailedLineAgain) {
  test::ScratchDir dir;
  rt::Settings s = test::Session::quickSettings();
  s.printer = "lpt/out.txt";
  fs::create_directory("lpt");
  test::Session session({}, s);
  auto& rt = session.runtime();
  int calls = 0;
  rt.onError([&](int code) {
    EXPECT_EQ(code, rt::err::DeviceTimeout);
    ++calls;
    fs::create_directory("lpt");
    return rt::ErrorAction::Retry;
  });
  rt.lprint("LINE 1");
  rt.printer().close();
  fs::remove_all("lpt");
  rt.lprint("LINE 2");
  rt.lprint("LINE 3");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dir.read("lpt/out.txt"), "LINE 2\r\nLINE 3\r\n");
}

// ---- a print command: one run per printout

using Fault = test::PrintCommandStub::Fault;

// A printout of `lines` numbered lines of 100 characters and a form feed.
std::vector<std::string> printoutLines(int lines) {
  std::vector<std::string> out;
  for (int i = 1; i <= lines; ++i) {
    std::string l = "LINE " + std::to_string(i) + " ";
    out.push_back(l + std::string(100 - l.size(), 'x'));
  }
  out.push_back("\x0C");
  return out;
}

std::string bytesOf(const std::vector<std::string>& lines) {
  std::string b;
  for (const auto& l : lines) b += l + "\r\n";
  return b;
}

struct CommandCase {
  const char* name;
  Fault fault;
  int lines;      // 2000 lines do not fit into the pipe at once
  int failures;   // printer faults before the command is mended
  int code;       // the error they raise
  enum When { FirstLine, ALaterLine, TheEnd } when;  // where the first fault came
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class PrintCommandFault : public ::testing::TestWithParam<CommandCase> {};

// The error screen stands for the supervisor: each fault is seen once, the
// queue is mended after the last, and the printout goes on. The command
// then gets the whole printout once, from a run of its own.
TEST_P(PrintCommandFault, IsAPrinterErrorAndTheNextRunGetsTheWholePrintout) {
  const CommandCase& c = GetParam();
  test::ScratchDir dir;
  test::PrintCommandStub stub(c.fault);
  rt::Settings s = test::Session::quickSettings();
  s.printCommand = stub.command();
  test::Session session({}, s);
  auto& rt = session.runtime();
  int sent = 0, calls = 0, firstAt = -1;
  bool ending = false;
  rt.onError([&](int code) {
    EXPECT_EQ(code, c.code);
    if (firstAt < 0) firstAt = ending ? 0 : sent + 1;  // 0: at the end
    if (++calls == c.failures) stub.fix();
    return rt::ErrorAction::Retry;
  });
  const auto lines = printoutLines(c.lines);
  for (const auto& l : lines) {
    rt.lprint(l);
    ++sent;
  }
  ending = true;
  rt.endPrintout();
  EXPECT_EQ(calls, c.failures);
  switch (c.when) {
    case CommandCase::FirstLine: EXPECT_EQ(firstAt, 1); break;
    case CommandCase::ALaterLine: EXPECT_GT(firstAt, 1); break;
    case CommandCase::TheEnd: EXPECT_EQ(firstAt, 0); break;
  }
  EXPECT_TRUE(stub.received() == bytesOf(lines)) << stub.received().size() << " bytes received";
  EXPECT_EQ(stub.runs(), c.fault == Fault::Missing ? 1 : c.failures + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PrintCommandFault,
    ::testing::Values(
        CommandCase{"Missing", Fault::Missing, 60, 1, rt::err::DeviceTimeout, CommandCase::FirstLine},
        CommandCase{"MissingTwice", Fault::Missing, 60, 2, rt::err::DeviceTimeout, CommandCase::FirstLine},
        CommandCase{"ExitsNonZero", Fault::ExitsNonZero, 60, 1, rt::err::OutOfPaper, CommandCase::TheEnd},
        CommandCase{"ReadsALittle", Fault::ReadsALittle, 60, 1, rt::err::OutOfPaper, CommandCase::TheEnd},
        CommandCase{"ReadsALittleTwice", Fault::ReadsALittle, 60, 2, rt::err::OutOfPaper, CommandCase::TheEnd},
        CommandCase{"BigExitsNonZero", Fault::ExitsNonZero, 2000, 1, rt::err::OutOfPaper, CommandCase::ALaterLine},
        CommandCase{"BigReadsALittle", Fault::ReadsALittle, 2000, 1, rt::err::OutOfPaper, CommandCase::ALaterLine}),
    test::namedBy([](const CommandCase& c) { return std::string(c.name); }));

TEST(Printer, EachPrintoutIsARunOfTheCommand) {
  test::ScratchDir dir;
  test::PrintCommandStub stub(Fault::None);
  rt::Settings s;
  s.printCommand = stub.command();
  rt::Printer p(s);
  p.endJob();  // nothing printed: nothing run
  EXPECT_EQ(stub.runs(), 0);
  p.printLine("FIRST");
  p.endJob();
  EXPECT_EQ(stub.received(), "FIRST\r\n");
  p.printLine("SECOND");
  p.endJob();
  EXPECT_EQ(stub.received(), "FIRST\r\nSECOND\r\n");
  EXPECT_EQ(stub.runs(), 2);
}

// ---- a printer file that runs out of room

// Runs `body` in a child whose files may not grow past `limit` bytes (a
// full disk as the printer sees it); gives the child's exit status.
int withFileSizeLimit(rlim_t limit, const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &r);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

void liftFileSizeLimit() {
  rlimit r{};
  ::getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = r.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &r);
}

struct FullFileCase {
  const char* name;
  std::size_t roomAfterSecondLine;  // bytes the disk still takes after our second line
};

void PrintTo(const FullFileCase& c, std::ostream* os) { *os << c.name; }

class FullPrinterFile : public ::testing::TestWithParam<FullFileCase> {};

// Another session has printed before and between our lines. The disk fills
// within our third line; the supervisor makes room and the line is sent
// again: the file holds each line once and whole, the other session's too.
TEST_P(FullPrinterFile, AFailedLineLeavesNothingOfItself) {
  test::ScratchDir dir;
  dir.write("LPT1.PRN", "EARLIER PRINTOUT\r\n");
  const std::string before = "EARLIER PRINTOUT\r\nLESSON 1:  ONE\r\nOTHER SESSION\r\nLESSON 2:  TWO\r\n";
  const int status = withFileSizeLimit(before.size() + GetParam().roomAfterSecondLine, [] {
    rt::Printer ours(rt::Settings{});
    rt::Printer theirs(rt::Settings{});
    ours.printLine("LESSON 1:  ONE");
    theirs.printLine("OTHER SESSION");
    theirs.close();
    ours.printLine("LESSON 2:  TWO");
    int faults = 0;
    try {
      ours.printLine("LESSON 3:  THREE");
    } catch (const rt::RuntimeError& e) {
      if (e.code() != rt::err::OutOfPaper) return 50;
      ++faults;
      liftFileSizeLimit();
      ours.printLine("LESSON 3:  THREE");
    }
    ours.printLine("\x0C");
    ours.endJob();
    return faults;
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(dir.read("LPT1.PRN"), before + "LESSON 3:  THREE\r\n\x0C\r\n");
}

INSTANTIATE_TEST_SUITE_P(Room, FullPrinterFile,
                         ::testing::Values(FullFileCase{"NoneLeft", 0}, FullFileCase{"OneByte", 1},
                                           FullFileCase{"AllButTheLineEnd", 16}),
    test::namedBy([](const FullFileCase& c) { return std::string(c.name); }));

TEST(Printer, AFullDeviceIsAPrinterOff) {
  rt::Settings s;
  s.printer = "/dev/full";
  rt::Printer p(s);
  try {
    p.printLine("X");
    FAIL();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.code(), rt::err::OutOfPaper);
  }
}

}  // namespace
