// What shows the screen model to a user and gives back his keys: the
// terminal, or the headless display of the tests.
#pragma once
#include <chrono>
#include <optional>

#include "key.h"
#include "screen.h"

namespace rt {

using Micros = std::chrono::microseconds;

class Display {
 public:
  virtual ~Display() = default;
  // Shows the model as it is now.
  virtual void present(const Screen& screen) = 0;
  // Returns the next key, waiting at most maxWait for it. `asking` is true
  // when the program reads or polls the keyboard, false inside a pause
  // (a scripted keyboard then hands over only keys typed ahead).
  virtual std::optional<Key> readKey(Micros maxWait, bool asking) = 0;
  virtual void beep() = 0;
  // Before this process is replaced by another program: leave the terminal
  // usable for it without a flash of the shell's screen.
  virtual void suspend() = 0;
  // At the final exit to the shell: restore the terminal fully.
  virtual void finish() = 0;
};

}  // namespace rt
