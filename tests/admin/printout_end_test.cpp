// Each printout lets the printer go at its end, before the printout menu
// comes back: a printer file is closed, and a print command has had the end
// of its input, so the whole printout is on its way while ADMIN goes on.
#include <optional>

#include "admin_fixture.h"
#include "open_files.h"
#include "print_command_stub.h"

namespace admintest {
namespace {

using test::KeyScript;

struct PrintoutCase {
  const char* name;
  const char* choice;  // at the printout menu
  bool asksName;       // for JOHN SMITH
};

const PrintoutCase kPrintouts[] = {
    {"IndividualReport", "1", true},
    {"ReportOnAll", "2", false},
    {"Certificate", "3", true},
};

void PrintTo(const PrintoutCase& c, std::ostream* os) { *os << c.name; }

class PrintoutEnd : public AdminTest, public ::testing::WithParamInterface<PrintoutCase> {
 protected:
  KeyScript keys() const {
    KeyScript k = KeyScript{}.type("4").type(GetParam().choice);
    if (GetParam().asksName) k.line("JOHN SMITH");
    return k;
  }
  static bool atPrintoutMenu(const rt::Screen& s) {
    return s.text(6, 23, 32) == "PLEASE CHOOSE A PRINTOUT ROUTINE";
  }
};

TEST_P(PrintoutEnd, ClosesThePrinterFile) {
  std::optional<bool> fileOpen;
  const std::string path = dir.path() + "/PRINTER.OUT";
  const auto out = run(keys(), [&](const rt::Screen& s) {
    if (!fileOpen && atPrintoutMenu(s) && dir.exists("PRINTER.OUT")) fileOpen = test::isOpenHere(path);
  });
  EXPECT_TRUE(out.scriptExhausted);
  ASSERT_TRUE(fileOpen.has_value()) << test::dump(screen());
  EXPECT_FALSE(*fileOpen) << "the printer file is still open";
  EXPECT_GT(printed().size(), 500u);
}

TEST_P(PrintoutEnd, GivesAPrintCommandTheEndOfItsInput) {
  run(keys());
  const std::string reference = printed();
  test::PrintCommandStub stub(test::PrintCommandStub::Fault::None);
  rt::Settings s = settings();
  s.printCommand = stub.command();
  std::optional<int> ends;
  std::string received;
  const auto out = run(keys(), s, [&](const rt::Screen& shown) {
    if (!ends && atPrintoutMenu(shown) && stub.runs() > 0) {
      ends = stub.ends();
      received = stub.received();
    }
  });
  EXPECT_TRUE(out.scriptExhausted);
  ASSERT_TRUE(ends.has_value()) << test::dump(screen());
  EXPECT_EQ(*ends, 1) << "the print command still waits for the end of the printout";
  EXPECT_EQ(received, reference);
}

INSTANTIATE_TEST_SUITE_P(Printouts, PrintoutEnd, ::testing::ValuesIn(kPrintouts),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace admintest
