// A scratch installation for ADMIN's tests: the three data files, the menu
// program, a printer file, and runs of the program on the headless display.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness.h"
#include "installation_files.h"

namespace admintest {

using Grades = std::array<std::string, 10>;

// A 79-byte trainee record.
std::string record(std::string_view status, std::string_view name, std::string_view id,
                   std::string_view finalGrade, const Grades& lessons, char filler = ' ');
std::string emptySlot(char filler = ' ');
// The three classification patterns, with every due lesson graded " 90".
Grades chemicalWorkerGrades();
Grades managementGrades();
Grades clericalGrades();
std::string trainee(std::string_view name, std::string_view finalGrade = " 90",
                    const Grades& lessons = chemicalWorkerGrades(), std::string_view id = "123456789");

// Control bytes written readably in expected printouts: ESC as "~".
std::string readable(std::string bytes);

using ScreenHook = std::function<void(const rt::Screen&)>;

class AdminTest : public ::testing::Test {
 protected:
  AdminTest();

  // The company file of the tests' installation, with this set-up flag (and city).
  void writeCompany(std::string_view setupFlag, std::optional<std::string_view> city = std::nullopt);
  // The set-up values that ADMIN's tests vary; the others as every test
  // installation has them. The printer codes are two codes long, so that
  // a code cut short shows.
  struct Setup {
    std::string slotCount = test::Installation{}.slotCount;
    std::string idNumbersInUse = test::Installation{}.idNumbersInUse;
    std::string printerType{test::kPrinterType};
    std::string startCodes = "027064027048";
    std::string emphasisOn = "027069027071";
    std::string emphasisOff = "070";
  };
  void writeSetup(const Setup& setup);
  void writeTrainees(const std::vector<std::string>& records);
  std::string trainees() const { return dir.read("CONFIG3.DAT"); }
  std::string slot(int n) const { return trainees().substr(static_cast<std::size_t>(n - 1) * 79, 79); }
  std::string printed() const { return dir.exists("PRINTER.OUT") ? dir.read("PRINTER.OUT") : ""; }
  // Printed lines without their CR LF.
  std::vector<std::string> printedLines() const;

  rt::Settings settings(long dateOffsetDays = 0) const;
  // Runs ADMIN until it leaves or the script runs out. `onAsk` runs each
  // time the program asks for a key, with the screen as shown then: the
  // place where a test does what a user would do meanwhile (switch the
  // printer on, put a file back, run a trainee's session).
  using Hook = ScreenHook;
  test::Outcome run(test::KeyScript script, rt::Settings s, Hook onAsk = {});
  test::Outcome run(test::KeyScript script, Hook onAsk = {}) {
    return run(std::move(script), settings(), std::move(onAsk));
  }

  const rt::Screen& screen() const { return session_->screen(); }
  std::string text(int row, int col, int len) const { return screen().text(row, col, len); }
  std::string rowText(int row) const { return screen().rowText(row); }
  int beeps() const { return session_->display().beeps(); }
  // Counts of pausing since the run began (scripted keys take no time).
  double counts() const { return session_->counts(); }
  // Whether some screen shown during the run held `text` at row, col.
  bool wasShown(int row, int col, std::string_view text) const { return session_->wasShown(row, col, text); }
  bool anyShown(const std::function<bool(const rt::Screen&)>& test) const;
  std::size_t keysLeft() const { return session_->display().stepsLeft(); }

  test::ScratchDir dir;

 private:
  std::optional<test::Session> session_;
};

}  // namespace admintest
