// In-process runs of the suite's programs for tests: a headless display
// with a key script, a virtual clock, a scratch installation directory as
// the current directory, and the exit the program took.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "headless_display.h"
#include "runtime.h"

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

// One program run on the headless display.
class Session {
 public:
  explicit Session(rt::KeyScript script = {}, rt::Settings settings = quickSettings());

  static rt::Settings quickSettings();  // counts of 250 us, no other setting

  rt::HeadlessDisplay& display() { return display_; }
  rt::VirtualClock& clock() { return clock_; }
  rt::Runtime& runtime() { return *rt_; }
  rt::Screen& screen() { return rt_->screen(); }

  // Runs an entry function until the program exits (chain, start, end) or
  // the key script runs out; gives back how it ended.
  struct Outcome {
    std::optional<rt::ProgramExit> exit;  // empty: the script ran out (or fell off the end)
    bool scriptExhausted = false;
    std::optional<rt::FatalRuntimeError> fatal;
  };
  Outcome run(const std::function<void(rt::Runtime&)>& entry, rt::Block incoming = {});

  // Text at a place of the screen, and its colours.
  std::string text(int row, int col, int len) const { return rt_->screen().text(row, col, len); }
  std::string dump() const { return rt_->screen().dump(); }

 private:
  rt::VirtualClock clock_;
  rt::HeadlessDisplay display_;
  rt::Settings settings_;
  std::unique_ptr<rt::Runtime> rt_;
};

}  // namespace test
