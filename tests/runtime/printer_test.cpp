#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "harness.h"
#include "ignore_result.h"
#include "print_command_stub.h"
#include "runtime_probe.h"
#include "case_names.h"

namespace {

namespace fs = std::filesystem;

TEST(Printer, LinesEndWithCarriageReturnAndLineFeed) {
  test::ScratchDir dir;
  {
    rt::Printer p(rt::Settings{});
    p.printLine("\x1B@TITLE");
    p.tab(4);
    p.printLine("AB");
    p.tab(10);
    p.tab(4);  // past the column: a new line first
    p.printLine("Y");
    p.printLine();
  }
  EXPECT_EQ(dir.read(rt::kSpoolFile), "\x1B@TITLE\r\n   AB\r\n         \r\n   Y\r\n\r\n");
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
  test::RuntimeProbe::printer(rt).close();
  fs::remove_all("lpt");
  rt.lprint("LINE 2");
  rt.lprint("LINE 3");
  rt.endPrintout();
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
  stub.use(s);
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
        CommandCase{"KilledBySignal", Fault::KilledBySignal, 60, 1, rt::err::OutOfPaper, CommandCase::TheEnd},
        CommandCase{"Sleeps", Fault::Sleeps, 60, 1, rt::err::DeviceTimeout, CommandCase::TheEnd},
        CommandCase{"SleepsTwice", Fault::Sleeps, 60, 2, rt::err::DeviceTimeout, CommandCase::TheEnd},
        CommandCase{"ReadsALittleThenStalls", Fault::ReadsALittleThenStalls, 60, 1, rt::err::DeviceTimeout,
                    CommandCase::TheEnd},
        CommandCase{"WritesToAFifoNobodyReads", Fault::WritesToAFifoNobodyReads, 60, 1, rt::err::DeviceTimeout,
                    CommandCase::TheEnd},
        CommandCase{"BigExitsNonZero", Fault::ExitsNonZero, 2000, 1, rt::err::OutOfPaper, CommandCase::ALaterLine},
        CommandCase{"BigReadsALittle", Fault::ReadsALittle, 2000, 1, rt::err::OutOfPaper, CommandCase::ALaterLine},
        CommandCase{"BigSleeps", Fault::Sleeps, 2000, 1, rt::err::DeviceTimeout, CommandCase::ALaterLine},
        CommandCase{"BigReadsALittleThenStalls", Fault::ReadsALittleThenStalls, 2000, 1, rt::err::DeviceTimeout,
                    CommandCase::ALaterLine},
        CommandCase{"BigWritesToAFifoNobodyReads", Fault::WritesToAFifoNobodyReads, 2000, 1,
                    rt::err::DeviceTimeout, CommandCase::ALaterLine}),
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

// A program that leaves while its print command neither reads nor ends
// does not wait for it beyond the patience: the run is ended.
TEST(Printer, LeavingEndsACommandThatDoesNotAnswer) {
  test::ScratchDir dir;
  test::PrintCommandStub stub(Fault::Sleeps);
  rt::Settings s;
  stub.use(s);
  rt::Printer p(s);
  p.printLine("HALF A PRINTOUT");
  ::alarm(30);  // a test that would wait for good ends instead
  p.close();
  ::alarm(0);
  EXPECT_EQ(stub.runs(), 1);
}

// A command that works is never cut off, however slow: one that takes its
// printout a little at a time (longer than the patience in all), sent line
// by line or at once as a new run gets a kept printout, and one that ends a
// while after it has taken the printout.
struct SlowCase {
  const char* name;
  const char* script;  // shell lines that fill the file "$OUT"
  bool atOnce;         // the printout in one write
};

constexpr const char* kInParts =
    "while head -c 32768 > \"$OUT.part\" && [ -s \"$OUT.part\" ]; do\n"
    "  cat \"$OUT.part\" >> \"$OUT\"; sleep 0.1\ndone";

void PrintTo(const SlowCase& c, std::ostream* os) { *os << c.name; }

class SlowCommand : public ::testing::TestWithParam<SlowCase> {};

TEST_P(SlowCommand, IsNotCutOff) {
  test::ScratchDir dir;
  const std::string command = dir.path() + "/print-command";
  dir.write("print-command", "#!/bin/sh\nOUT='" + dir.path() + "/received'\n" + GetParam().script + "\n");
  ::chmod(command.c_str(), 0755);
  rt::Settings s;
  s.printCommand = command;
  s.printTimeoutMs = test::PrintCommandStub::kPatienceMs;
  const auto lines = printoutLines(2000);
  rt::Printer p(s);
  if (GetParam().atOnce) {
    const std::string all = bytesOf(lines);
    p.printLine(std::string_view(all).substr(0, all.size() - 2));  // the last line end is printLine's
  } else
    for (const auto& l : lines) p.printLine(l);
  EXPECT_NO_THROW(p.endJob());
  EXPECT_TRUE(dir.read("received") == bytesOf(lines)) << dir.read("received").size() << " bytes received";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SlowCommand,
    ::testing::Values(SlowCase{"TakesItsInputInParts", kInParts, false},
                      SlowCase{"TakesItsInputInPartsFromOneWrite", kInParts, true},
                      SlowCase{"EndsAWhileAfterItsInput", "cat > \"$OUT\"; sleep 0.1", false}),
    test::namedBy([](const SlowCase& c) { return std::string(c.name); }));

struct PatienceCase {
  const char* value;  // of VALDOR_PRINT_TIMEOUT, in seconds
  long ms;
};

void PrintTo(const PatienceCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class PrintTimeoutSetting : public ::testing::TestWithParam<PatienceCase> {};

TEST_P(PrintTimeoutSetting, IsWholeSecondsUpToAYear) {
  ::setenv("VALDOR_PRINT_TIMEOUT", GetParam().value, 1);
  const rt::Settings s = rt::Settings::fromEnvironment();
  ::unsetenv("VALDOR_PRINT_TIMEOUT");
  EXPECT_EQ(s.printTimeoutMs, GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(Values, PrintTimeoutSetting,
                         ::testing::Values(PatienceCase{"", 30000}, PatienceCase{"5", 5000},
                                           PatienceCase{"31622400", 31622400000L}, PatienceCase{"0", 30000},
                                           PatienceCase{"-5", 30000}, PatienceCase{"2.5", 30000},
                                           PatienceCase{"31622401", 30000},
                                           PatienceCase{"9223372036854775807", 30000}),
                         test::namedBy([](const PatienceCase& c) { return test::spelledOut(c.value); }));

// ---- a printer file that several sessions share

// Two sessions print long printouts into one printer file at the same
// time, each line after a pause, so that the printouts overlap: each lands
// whole, one after the other.
TEST(Printer, TwoSessionsPrintingAtOnceLeaveEachPrintoutWhole) {
  test::ScratchDir dir;
  dir.write(rt::kSpoolFile, "");  // as the set-up leaves it
  auto printout = [](const std::string& who) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 300; ++i) lines.push_back(who + " LINE " + std::to_string(i) + std::string(60, '.'));
    lines.push_back("\x0C");
    return lines;
  };
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> sessions;
  for (const char* who : {"ANN", "BOB"}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(go[1]);
      char c;
      rt::ignoreResult(::read(go[0], &c, 1));  // both start together; a failed wait only starts this one sooner
      try {
        rt::Printer p(rt::Settings{});
        for (const auto& l : printout(who)) {
          p.printLine(l);
          ::usleep(200);
        }
        p.endJob();
      } catch (const rt::RuntimeError&) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    sessions.push_back(pid);
  }
  ::close(go[0]);
  ::close(go[1]);
  for (const pid_t pid : sessions) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string ann = bytesOf(printout("ANN")), bob = bytesOf(printout("BOB"));
  const std::string file = dir.read(rt::kSpoolFile);
  EXPECT_TRUE(file == ann + bob || file == bob + ann) << file.substr(0, 400);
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

constexpr std::string_view kOurPrintout = "LESSON 1:  ONE\r\nLESSON 2:  TWO\r\nLESSON 3:  THREE\r\n\x0C\r\n";

struct FullFileCase {
  const char* name;
  const char* before;  // what the file held (the set-up makes it empty)
  std::size_t room;    // bytes of our printout that the disk still takes
};

void PrintTo(const FullFileCase& c, std::ostream* os) { *os << c.name; }

class FullPrinterFile : public ::testing::TestWithParam<FullFileCase> {};

// The disk fills within our printout. Another session prints while our
// printer screen waits; the supervisor makes room and our printout is sent
// again: the file holds each printout once and whole.
TEST_P(FullPrinterFile, AFailedPrintoutLeavesNothingOfItself) {
  const FullFileCase& c = GetParam();
  test::ScratchDir dir;
  dir.write(rt::kSpoolFile, c.before);
  const int status = withFileSizeLimit(std::string_view(c.before).size() + c.room, [] {
    rt::Printer ours(rt::Settings{});
    ours.printLine("LESSON 1:  ONE");
    ours.printLine("LESSON 2:  TWO");
    ours.printLine("LESSON 3:  THREE");
    ours.printLine("\x0C");
    int faults = 0;
    try {
      ours.endJob();
    } catch (const rt::RuntimeError& e) {
      if (e.code() != rt::err::OutOfPaper) return 50;
      ++faults;
      liftFileSizeLimit();
      rt::Printer theirs(rt::Settings{});
      theirs.printLine("OTHER SESSION");
      theirs.endJob();
      ours.endJob();
    }
    return faults;
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(dir.read(rt::kSpoolFile), c.before + std::string("OTHER SESSION\r\n") + std::string(kOurPrintout));
}

INSTANTIATE_TEST_SUITE_P(
    Room, FullPrinterFile,
    ::testing::Values(FullFileCase{"EmptyFileWithRoomForPartOfTheFirstLine", "", 5},
                      FullFileCase{"NoneLeft", "EARLIER PRINTOUT\r\n", 0},
                      FullFileCase{"OneByte", "EARLIER PRINTOUT\r\n", 1},
                      FullFileCase{"AllButTheLastLineEnd", "EARLIER PRINTOUT\r\n", kOurPrintout.size() - 1}),
    test::namedBy([](const FullFileCase& c) { return std::string(c.name); }));

// ---- a device

// A printer device that is a pipe nobody reads, not even opened at the
// other end or opened and never read, does not answer: at once, or when
// it has taken no byte for the patience. Once a reader takes the bytes, the
// retry goes on from the line that failed, and the reader gets the whole
// printout.
struct PipeCase {
  const char* name;
  bool opened;  // at the other end, before the printout
};

void PrintTo(const PipeCase& c, std::ostream* os) { *os << c.name; }

class PrinterPipe : public ::testing::TestWithParam<PipeCase> {};

TEST_P(PrinterPipe, NobodyReadingItIsAPrinterThatDoesNotAnswer) {
  test::ScratchDir dir;
  const std::string port = dir.path() + "/lp0";
  ASSERT_EQ(::mkfifo(port.c_str(), 0600), 0);
  int reader = GetParam().opened ? ::open(port.c_str(), O_RDONLY | O_NONBLOCK) : -1;
  std::atomic<bool> done{false};
  std::string received;
  std::thread drain;
  rt::Settings s = test::Session::quickSettings();
  s.printer = port;
  s.printTimeoutMs = test::PrintCommandStub::kPatienceMs;
  test::Session session({}, s);
  auto& rt = session.runtime();
  int calls = 0;
  rt.onError([&](int code) {
    EXPECT_EQ(code, rt::err::DeviceTimeout);
    if (++calls > 1) return rt::ErrorAction::Retry;
    if (reader < 0) reader = ::open(port.c_str(), O_RDONLY | O_NONBLOCK);
    drain = std::thread([&] {
      char buf[4096];
      for (;;) {
        const ssize_t n = ::read(reader, buf, sizeof buf);
        if (n > 0)
          received.append(buf, static_cast<std::size_t>(n));
        else if (done)
          break;
        else
          ::poll(nullptr, 0, 1);
      }
    });
    return rt::ErrorAction::Retry;
  });
  const auto lines = printoutLines(1000);  // more than the pipe holds
  for (const auto& l : lines) rt.lprint(l);
  rt.endPrintout();
  done = true;
  if (drain.joinable()) drain.join();
  ::close(reader);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(received == bytesOf(lines)) << received.size() << " bytes received";
}

INSTANTIATE_TEST_SUITE_P(Pipes, PrinterPipe,
                         ::testing::Values(PipeCase{"NotOpened", false}, PipeCase{"OpenedButNotRead", true}),
                         test::namedBy([](const PipeCase& c) { return std::string(c.name); }));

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
