// Sessions in child processes, for tests in which several sessions use the
// same files at once: a forked child that runs a body, and a display that
// holds a child's program on a chosen screen until the test lets it go on.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "headless_display.h"

namespace test {

// A forked child running `body`, whose result is its exit status (an
// exception ends it with 99). A child still running when the object goes
// is killed.
class ChildProcess {
 public:
  explicit ChildProcess(std::function<int()> body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // The exit status, or nothing when the child has not ended within `limit`.
  std::optional<int> wait(std::chrono::milliseconds limit);

 private:
  pid_t pid_ = -1;
};

// A meeting point between a test and one child: the child tells that it
// got somewhere and may wait there until the test releases it. Made before
// the fork.
class Rendezvous {
 public:
  Rendezvous();
  ~Rendezvous();
  Rendezvous(const Rendezvous&) = delete;
  Rendezvous& operator=(const Rendezvous&) = delete;
  // In the child.
  void tell();
  void awaitRelease();
  // In the test: whether the child told within `limit`; then let it go on.
  bool reached(std::chrono::milliseconds limit);
  void release();

 private:
  int up_[2] = {-1, -1}, go_[2] = {-1, -1};
};

// The display of a child's program: scripted keys on a virtual clock, as
// the headless display gives them, except that the first time a shown
// screen holds `needle` the program stops at its next look at the keyboard
// (a key read, a poll or a pause): it tells the rendezvous, waits for the
// release, runs `onRelease` and goes on.
class HoldingDisplay final : public rt::Display {
 public:
  HoldingDisplay(rt::VirtualClock& clock, test::KeyScript keys, std::string needle, Rendezvous& meet,
                 std::function<void()> onRelease = {});
  void present(const rt::Screen& screen) override;
  std::optional<rt::Key> readKey(rt::Micros maxWait, bool asking) override;
  void beep() override {}
  void suspend() override {}
  void finish() override {}
  // Whether some screen shown held `text`; the last screen shown.
  bool wasShown(std::string_view text) const;
  const rt::Screen* lastScreen() const;

 private:
  test::HeadlessDisplay inner_;
  std::string needle_;
  Rendezvous& meet_;
  std::function<void()> onRelease_;
  bool due_ = false, held_ = false;
};

// Whether a process waits for the advisory lock of the file at `path`
// (Linux: a blocked request in /proc/locks).
bool lockIsAwaited(const std::string& path);

}  // namespace test
