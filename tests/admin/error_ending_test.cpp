// ADMIN's error screen: the retry after the space bar for files and the
// printer, and the end after a pause for the errors that cannot be retried.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "admin_fixture.h"
#include "error_screen.h"
#include "print_command_stub.h"
#include "runtime_probe.h"

namespace admintest {
namespace {

using test::KeyScript;

using ErrorEndingTest = AdminTest;

// Compares exactly as many cells as the text has, starting at a row and column counted from 1.
// Blanks inside or at the end of the literal therefore count, while whatever follows it on the row
// is not checked.
bool banner(const rt::Screen& s, int row, int col, std::string_view text) {
  return s.text(row, col, static_cast<int>(text.size())) == text;
}

TEST_F(ErrorEndingTest, AMissingProgramIsTriedAgainAfterTheSpaceBar) {
  // With the file gone before the run, choice 5 has no program to start, which brings up the error
  // screen.
  std::filesystem::remove(dir.path() + "/VLD");
  // Put back while the banner is up; the "x" is dropped, the space bar retries.
  const auto out = run(KeyScript{}.type("5").type("x").space(), [&](const rt::Screen& s) {
    if (banner(s, 16, 24, "F I L E  N O T  F O U N D")) dir.program("VLD");
  });
  ASSERT_TRUE(out.exit);
  EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::Start);
  // This proves that "x" did not retry: a retry on "x" would have started the program with the
  // space bar still in the script, leaving 1 here.
  EXPECT_EQ(keysLeft(), 0u);
  // All the conditions sit in one lambda, so they must hold on one and the same screen, not on
  // different screens of the run.
  EXPECT_TRUE(anyShown([](const rt::Screen& s) {
    return banner(s, 16, 24, "F I L E  N O T  F O U N D") &&
           banner(s, 18, 10, "MAKE SURE YOU HAVE INSERTED THE CORRECT DISK, THEN") &&
           banner(s, 20, 16, "PRESS THE SPACE BAR TO RESUME THE PROGRAM.") && s.rowText(1).empty() &&
           s.rowText(22).empty();
  }));
}

// SetUp prints the report once with a working printer and keeps it as the reference. Each test
// then breaks the printer, repairs it from the screen callback, and compares the second printout
// with that reference byte for byte.
class PrinterFaultTest : public AdminTest {
 protected:
  void SetUp() override {
    std::vector<std::string> slots;
    for (int i = 1; i <= 7; ++i) slots.push_back(trainee("TRAINEE " + std::to_string(i)));
    writeTrainees(slots);
    run(KeyScript{}.type("42"));
    reference = printed();
    // An empty or tiny reference would make the later comparisons prove nothing. A fatal failure
    // in SetUp also keeps the test body from running.
    ASSERT_GT(reference.size(), 1000u);
    // The file must go, or a test could find the bytes of the reference run and take them for its
    // own output.
    std::filesystem::remove(dir.path() + "/PRINTER.OUT");
  }
  // Bytes of the first n lines of the reference printout.
  std::size_t firstLines(int n) const {
    std::size_t at = 0;
    // Each pass finds the next line end and steps over its two bytes. For "AB\r\nC\r\n", n = 1
    // gives 4 and n = 2 gives 7. The reference must hold at least n line ends: a failed find
    // returns npos, and adding 2 wraps it round to 1.
    for (int i = 0; i < n; ++i) at = reference.find("\r\n", at) + 2;
    return at;
  }
  std::string reference;
};

TEST_F(PrinterFaultTest, APrinterFileThatFillsMidReportGetsTheWholeReportAfterTheSpaceBar) {
  // The disk of the printer file has room for 30 lines of the report: the
  // report, sent whole at its end, is refused (out of paper) until the
  // supervisor makes room at the banner.
  ::signal(SIGXFSZ, SIG_IGN);
  // Past RLIMIT_FSIZE the system sends SIGXFSZ, which ends the process by default. As it is
  // ignored, the write fails with an error the program can handle. The limit holds for the whole
  // process, so the old value is kept to be put back.
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // Copying the old limits leaves the hard limit untouched; lowering that too would stop an
  // ordinary user from raising the soft limit again at the banner.
  rlimit limited = old;
  limited.rlim_cur = firstLines(30);
  ::setrlimit(RLIMIT_FSIZE, &limited);
  bool bannerSeen = false;
  const auto out = run(KeyScript{}.type("42").type("q").space(), [&](const rt::Screen& s) {
    if (banner(s, 18, 2, "T U R N  O N  P R I N T E R  O R  R E S T A R T  P R O G R A M  &  S E L E C T")) {
      bannerSeen = true;
      ::setrlimit(RLIMIT_FSIZE, &old);
    }
  });
  ::setrlimit(RLIMIT_FSIZE, &old);
  // Checked after the limit has been restored, because a failing ASSERT returns at once and would
  // leave the small limit in force for the tests that follow.
  ASSERT_TRUE(bannerSeen);
  EXPECT_TRUE(out.scriptExhausted);
  EXPECT_TRUE(anyShown([](const rt::Screen& s) {
    return banner(s, 20, 22, "N O  P R I N T E R  O P T I O N") &&
           banner(s, 22, 10, "ONCE YOU TURN THE PRINTER ON, PRESS THE SPACE BAR TO CONTINUE.");
  }));
  // Full equality also rules out a leftover piece of the refused attempt and a second copy of the
  // report.
  EXPECT_EQ(printed(), reference);
  EXPECT_EQ(text(6, 23, 32), "PLEASE CHOOSE A PRINTOUT ROUTINE");
}

TEST_F(PrinterFaultTest, APrinterThatDoesNotAnswerIsTriedAgainAfterTheSpaceBar) {
  const std::string port = dir.path() + "/port";
  rt::Settings s = settings();
  // The directory of this path does not exist yet, so the printer file cannot be created until the
  // callback makes the directory.
  s.printer = port + "/PRINTER.OUT";
  const auto out = run(KeyScript{}.type("42").type("q").key(rt::Key::character(13)).space(), s,
                       [&](const rt::Screen& screen) {
                         // The callback may see the banner on more than one screen; creating a
                         // directory that already exists does no harm.
                         if (banner(screen, 18, 2, "C H E C K  P R I N T E R  O R   R E S T A R T  P R O G R A M  &  S E L E C T "))
                           std::filesystem::create_directory(port);
                       });
  EXPECT_TRUE(out.scriptExhausted);
  EXPECT_TRUE(anyShown([](const rt::Screen& screen) {
    return banner(screen, 20, 22, "N O  P R I N T E R  O P T I O N") &&
           banner(screen, 22, 10, "ONCE YOU CORRECT PRINTER ERROR, PRESS THE SPACE BAR TO CONTINUE.");
  }));
  EXPECT_EQ(dir.read("port/PRINTER.OUT"), reference);
}

using Fault = test::PrintCommandStub::Fault;

class ReportThroughAFailingCommand : public AdminTest,
                                     public ::testing::WithParamInterface<test::PrintCommandCase> {};

// The command fails on its first run: the printer screen stays until the
// space bar (the "x" is dropped), the queue is mended meanwhile, and then
// the command gets the whole report once and the printout menu follows.
TEST_P(ReportThroughAFailingCommand, ShowsThePrinterScreenThenTheCommandGetsTheReportOnce) {
  const test::PrintCommandCase& c = GetParam();
  writeTrainees({trainee("ANN LEE"), trainee("JOHN SMITH")});
  run(KeyScript{}.type("41").line("JOHN SMITH"));
  const std::string reference = printed();
  ASSERT_GT(reference.size(), 1000u);
  test::PrintCommandStub stub(c.fault);
  rt::Settings s = settings();
  stub.use(s);
  // Holds the first screen with the banner. Being empty until then, it also makes sure that the
  // stub is mended just once.
  std::optional<rt::Screen> errorScreen;
  const auto out = run(KeyScript{}.type("41").line("JOHN SMITH").type("x").space(), s, [&](const rt::Screen& shown) {
    if (!errorScreen && banner(shown, 18, 2, c.line18)) {
      errorScreen = shown;
      stub.fix();
    }
  });
  ASSERT_TRUE(errorScreen);
  test::expectPrinterScreen(*errorScreen, c);
  EXPECT_EQ(stub.received(), reference);
  // A missing command cannot run at the first attempt, so the retry alone counts: 0 + 1 = 1. With
  // the other faults the failed run counts too: 1 + 1 = 2.
  EXPECT_EQ(stub.runs(), c.fault == Fault::Missing ? 1 : 2);
  EXPECT_TRUE(out.scriptExhausted);
  EXPECT_EQ(keysLeft(), 0u);
  EXPECT_EQ(text(6, 23, 32), "PLEASE CHOOSE A PRINTOUT ROUTINE");
}

INSTANTIATE_TEST_SUITE_P(Commands, ReportThroughAFailingCommand,
                         ::testing::ValuesIn(test::printCommandCases(
                             "C H E C K  P R I N T E R  O R   R E S T A R T  P R O G R A M  &  S E L E C T ",
                             "ONCE YOU CORRECT PRINTER ERROR, PRESS THE SPACE BAR TO CONTINUE.",
                             "T U R N  O N  P R I N T E R  O R  R E S T A R T  P R O G R A M  &  S E L E C T",
                             "ONCE YOU TURN THE PRINTER ON, PRESS THE SPACE BAR TO CONTINUE.")),
                         test::caseName);

TEST_F(ErrorEndingTest, AFailedWriteEndsAfterThePauseAndReportsNoSuccess) {
  // The trainee file loses its records while the confirmation is asked:
  // the write of the emptied slot cannot be done.
  writeTrainees({trainee("ANN LEE"), trainee("JOHN SMITH")});
  const auto out = run(KeyScript{}.type("32").line("JOHN SMITH").type("Y").type("k"), [&](const rt::Screen& s) {
    // The cut comes after the name has been found and before "Y" is read, so the search succeeds
    // and the failure falls on the write.
    if (s.rowText(11).find("ARE YOU SURE") != std::string::npos) ::truncate((dir.path() + "/CONFIG3.DAT").c_str(), 79);
  });
  ASSERT_TRUE(out.exit);
  EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::End);
  EXPECT_NE(out.exit->status, 0);
  EXPECT_EQ(keysLeft(), 1u);  // no key was awaited
  EXPECT_EQ(text(18, 22, 36), "U N R E C O V E R A B L E  E R R O R");
  EXPECT_EQ(text(22, 19, 43), "O B T A I N  N E W  P R O G R A M  D I S K.");
  // The 5500 is the pause of the error screen, the same length as in the out-of-memory test below;
  // the 3450 is spent before it.
  EXPECT_DOUBLE_EQ(counts(), 3450 + 5500);
  EXPECT_EQ(slot(1), trainee("ANN LEE"));
}

TEST_F(ErrorEndingTest, ADiskNotReadyIsTriedAgainAfterTheSpaceBarOnly) {
  test::Session session(KeyScript{}.type("x").key(rt::Key::character(13)).space());
  int tries = 0;
  const auto out = session.run([&](rt::Runtime& rt) {
    valdor::installErrorScreen(rt, valdor::kAdminErrorScreen);
    // The guard runs its body again after the space bar. The first pass throws and the second
    // returns, so tries ends at 2 and the line after the guard is reached.
    rt.guard([&] {
      if (++tries == 1) throw rt::RuntimeError(rt::err::DiskNotReady, "drive door open");
    });
    rt.printAt(1, 1, "after the retry");
  });
  EXPECT_FALSE(out.exit);
  EXPECT_EQ(session.display().stepsLeft(), 0u);
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(session.screen().rowText(1), "after the retry");
  EXPECT_EQ(session.text(18, 24, 25), "D I S K  N O T  R E A D Y");
  EXPECT_EQ(session.text(20, 2, 24), "C H E C K  D I S C,  T H");
  EXPECT_EQ(session.clock().now().count(), 0);  // no pause before the retry
}

TEST_F(ErrorEndingTest, OutOfMemoryAndErrorTenEndAfterTheirPauseWithoutAKey) {
  struct Case {
    int code;
    int row;
    const char* line;
  };
  for (const Case c : {Case{7, 18, "O U T  O F  M E M O R Y"}, Case{10, 0, ""}}) {
    SCOPED_TRACE(c.code);
    // The space bar is on offer but must stay unused; stepsLeft() is still 1 at the end if the
    // error allowed no retry.
    test::Session session(KeyScript{}.type(" "));
    const auto out = session.run([&](rt::Runtime& rt) {
      valdor::installErrorScreen(rt, valdor::kAdminErrorScreen);
      rt.printAt(1, 1, "before");
      test::RuntimeProbe::raise(rt, c.code);
      rt.printAt(1, 1, "after the error");
    });
    ASSERT_TRUE(out.exit);
    EXPECT_EQ(out.exit->kind, rt::ProgramExit::Kind::End);
    EXPECT_NE(out.exit->status, 0);
    EXPECT_EQ(session.display().stepsLeft(), 1u);
    // The clock counts microseconds; dividing by the length of one count gives the pause in
    // counts.
    EXPECT_EQ(static_cast<double>(session.clock().now().count()) / test::kCountMicros, 5500);
    // An empty row 1 shows two things: "before" was cleared away, and the print after the error
    // was never reached.
    EXPECT_EQ(session.screen().rowText(1), "");
    if (c.code == 7) {
      EXPECT_EQ(session.text(18, 23, 23), c.line);
      EXPECT_EQ(session.text(20, 23, 40), "P R O G R A M  R E Q U I R E S  2 5 6  K");
      EXPECT_EQ(session.screen().rowText(22), "");
    } else {
      for (int row = 1; row <= 25; ++row) EXPECT_EQ(session.screen().rowText(row), "") << row;
    }
  }
}

}  // namespace
}  // namespace admintest
