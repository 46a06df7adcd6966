#include <gtest/gtest.h>

#include <filesystem>

#include "harness.h"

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

TEST(Printer, ACommandThatIsGoneIsAPrinterOff) {
  test::ScratchDir dir;
  rt::Settings s;
  s.printCommand = "/no/such/printer-command";
  rt::Printer p(s);
  int code = 0;
  try {
    for (int i = 0; i < 2000; ++i) p.printLine(std::string(200, 'x'));
  } catch (const rt::RuntimeError& e) {
    code = e.code();
  }
  EXPECT_EQ(code, rt::err::OutOfPaper);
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

}  // namespace
