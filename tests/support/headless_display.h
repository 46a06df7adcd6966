// The display of the tests: keeps no terminal, takes keys from a script and
// runs on a virtual clock. A scripted key is handed over when the program
// asks for a key (a read or a poll); keys marked as typed ahead are in the
// keyboard at once, pauses included; a key typed after a time comes when
// the clock gets there, whatever the program does then. An Idle step makes
// one ask find no key. A program that asks past the end of the script gets
// ScriptExhausted, so a test never hangs.
#pragma once
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "clock.h"
#include "display.h"

namespace test {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the key script is exhausted") {}
};

struct ScriptStep {
  enum class Kind { Key, Ahead, Timed, Idle };
  Kind kind = Kind::Key;
  rt::Key key{};
  rt::Micros delay{0};  // Timed: after the step before was taken
};

class KeyScript {
 public:
  // Keys of a text, one step each (Enter as '\r' or '\n').
  KeyScript& type(std::string_view text);
  // Text followed by Enter.
  KeyScript& line(std::string_view text);
  KeyScript& key(rt::Key k);
  KeyScript& fn(int n) { return key(rt::Key::function(n)); }
  KeyScript& space() { return type(" "); }
  KeyScript& enter() { return key(rt::Key::character(13)); }
  // Keys already typed ahead when the script gets here.
  KeyScript& ahead(std::string_view text);
  KeyScript& aheadKey(rt::Key k);
  // A key typed `delay` after the step before it was taken (the first
  // step: after the script was given): it comes in the middle of a pause
  // or a wait.
  KeyScript& keyAfter(rt::Micros delay, rt::Key k);
  // One ask that finds no key (a wait of counts then runs out).
  KeyScript& idle(int n = 1);

  std::deque<ScriptStep> steps;
};

class HeadlessDisplay final : public rt::Display {
 public:
  explicit HeadlessDisplay(rt::VirtualClock& clock, KeyScript script = {})
      : clock_(clock), script_(std::move(script.steps)), stepSince_(clock.now()) {}

  void present(const rt::Screen& screen) override;
  std::optional<rt::Key> readKey(rt::Micros maxWait, bool asking) override;
  void beep() override { ++beeps_; }
  void suspend() override { ++suspends_; }
  void finish() override {}

  void add(const KeyScript& more);
  // Runs at every ask for a key, with the screen as it was last shown: a
  // test puts a file in place or changes a record while a screen waits.
  void onAsk(std::function<void(const rt::Screen&)> hook) { onAsk_ = std::move(hook); }
  // Runs the action at the nth ask (1 = the first) while `needle` stands on
  // the screen.
  void when(std::string needle, int nth, std::function<void()> action);
  // Types for the user where a screen asks: at every ask that finds no key
  // typed ahead, `answer` may give keys (Enter as '\n'), which the program
  // gets before the next step of the script. SCORE's tests answer the
  // question screens so.
  void answerWith(std::function<std::string(const rt::Screen&)> answer) { answer_ = std::move(answer); }
  std::size_t stepsLeft() const { return script_.size(); }
  int beeps() const { return beeps_; }
  // Every screen shown, when recording is on.
  void record(bool on) { recording_ = on; }
  const std::vector<rt::Screen>& shownScreens() const { return shown_; }
  // The same, as their dumps.
  std::vector<std::string> shown() const;

 private:
  // The first step of the script, taken; the clock starts for the next.
  ScriptStep take();

  rt::VirtualClock& clock_;
  std::deque<ScriptStep> script_;
  rt::Micros stepSince_;  // when the first step of the script became the first
  int beeps_ = 0, suspends_ = 0;
  bool recording_ = false;
  std::vector<rt::Screen> shown_;
  const rt::Screen* last_ = nullptr;
  std::function<void(const rt::Screen&)> onAsk_;
  std::function<std::string(const rt::Screen&)> answer_;
  std::deque<rt::Key> answering_;
  struct Hook {
    std::string needle;
    int nth;
    std::function<void()> action;
    int seen = 0;
  };
  std::vector<Hook> hooks_;
};

}  // namespace test
