// In-process runs of the suite's programs for tests: a headless display
// with a key script, a virtual clock, a scratch installation directory as
// the current directory, and the way the program ended.
#pragma once
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "headless_display.h"
#include "runtime.h"
#include "screen_text.h"

namespace test {

// A fresh empty directory, made the current directory for the test's life;
// the previous directory is restored and the scratch one removed after.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& path() const { return path_; }
  // Writes a file (bytes as given) into the scratch directory.
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Makes an executable file that stands for a program of the suite.
  void program(const std::string& name) const;

 private:
  std::string path_, previous_;
};

// What every test takes unless it says otherwise: the length of a count of
// pausing in the settings, the date of the virtual clock (25 April 1994) as
// the programs show it, and the printer type of an installation and of the
// blocks the programs hand on.
inline constexpr long kCountMicros = 250;
inline constexpr std::string_view kClockDate = "04-25-1994";
inline constexpr std::string_view kPrinterType = "MATRIX";

// How a run of a program ended.
struct Outcome {
  std::optional<rt::ProgramExit> exit;  // empty: the script ran out (or the program fell off its end)
  bool scriptExhausted = false;
  std::optional<rt::FatalRuntimeError> fatal;  // a run-time error that no routine took
};
// Runs a program's code, on a run time set up by the caller, until the
// program leaves (chain, start, end), its key script runs out or a fatal
// run-time error ends it; gives back which. Every run of a program under
// test ends here.
Outcome runProgram(const std::function<void()>& program);

// The number of the run-time error that f raised; 0 when it raised none.
int codeOf(const std::function<void()>& f);

// One program run on the headless display.
class Session {
 public:
  explicit Session(KeyScript script = {}, rt::Settings settings = quickSettings(), std::time_t wallStart = 0);

  static rt::Settings quickSettings();  // counts of kCountMicros, no other setting

  HeadlessDisplay& display() { return display_; }
  const HeadlessDisplay& display() const { return display_; }
  rt::VirtualClock& clock() { return clock_; }
  // The settings of the runs to come.
  rt::Settings& settings() { return settings_; }
  rt::Runtime& runtime() { return *rt_; }
  rt::Screen& screen() { return rt_->screen(); }
  const rt::Screen& screen() const { return rt_->screen(); }

  // Runs an entry function with the block as its start gives it, on a run
  // time of its own that takes over the screen as the run before left it;
  // see runProgram.
  Outcome run(const std::function<void(rt::Runtime&)>& entry, rt::Block incoming = {});
  // Counts of pausing since the last run began.
  double counts() const;

  // Text at a place of the screen, and the whole screen for a message.
  std::string text(int row, int col, int len) const { return rt_->screen().text(row, col, len); }
  std::string dump() const { return test::dump(rt_->screen()); }
  // Whether some screen shown (while recording) held the text at row, col.
  bool wasShown(int row, int col, std::string_view text) const {
    return shownAt(display_.shownScreens(), row, col, text);
  }

 private:
  rt::VirtualClock clock_;
  HeadlessDisplay display_;
  rt::Settings settings_;
  std::unique_ptr<rt::Runtime> rt_;
  rt::Micros runStart_{0};
};

}  // namespace test
