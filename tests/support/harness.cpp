/*
 * Gives a test its surroundings: a temporary current directory, and a session that runs program
 * code on a virtual clock and turns the exceptions that end it into an Outcome. Clock, display and
 * settings last as long as the session, while each run gets a new runtime, so unread keys and
 * elapsed time carry over from one run to the next.
 */
#include "harness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  previous_ = fs::current_path().string();
  std::string templ = (fs::temp_directory_path() / "valdor-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs the writable buffer, which then holds the real
  // path.
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  path_ = templ;
  fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
  // Errors go into ec because a destructor must not throw. The current directory is left before it
  // is removed.
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
}

void ScratchDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ + "/" + name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ScratchDir::read(const std::string& name) const {
  std::ifstream in(path_ + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool ScratchDir::exists(const std::string& name) const { return fs::exists(path_ + "/" + name); }

void ScratchDir::program(const std::string& name) const {
  write(name, "#!/bin/sh\nexit 0\n");
  ::chmod((path_ + "/" + name).c_str(), 0755);
}

// A plain return leaves the outcome empty; exceptions of other types pass through to the test.
Outcome runProgram(const std::function<void()>& program) {
  Outcome out;
  try {
    program();
  } catch (const rt::ProgramExit& e) {
    out.exit = e;
  } catch (const ScriptExhausted&) {
    out.scriptExhausted = true;
  } catch (const rt::FatalRuntimeError& e) {
    out.fatal = e;
  }
  return out;
}

int codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return e.code();
  }
  return 0;
}

rt::Settings Session::quickSettings() {
  rt::Settings s;
  s.countMicros = kCountMicros;
  return s;
}

Session::Session(KeyScript script, rt::Settings settings, std::time_t wallStart)
    : clock_(wallStart), display_(clock_, std::move(script)), settings_(std::move(settings)) {
  rt_ = std::make_unique<rt::Runtime>(display_, clock_, settings_);
}

Outcome Session::run(const std::function<void(rt::Runtime&)>& entry, rt::Block incoming) {
  // The screen stays as the previous program left it, as video memory did.
  const rt::Screen previous = rt_->screen();
  // The screen was copied first because this assignment destroys the runtime that owns it.
  rt_ = std::make_unique<rt::Runtime>(display_, clock_, settings_, std::move(incoming));
  rt_->screen() = previous;
  runStart_ = clock_.now();
  return runProgram([&] { entry(*rt_); });
}

double Session::counts() const {
  // With 250 micros a count, a clock advanced by 1000 since the run began gives 4.0.
  return static_cast<double>((clock_.now() - runStart_).count()) / static_cast<double>(settings_.countMicros);
}

}  // namespace test
