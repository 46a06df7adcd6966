// A display that shows nothing and has no keyboard: for a program run
// without a terminal (CONFIG --demo) and for the benchmarks. A pause passes
// at once on the virtual clock; asking for a key is a fault of the caller.
#pragma once
#include <stdexcept>

#include "clock.h"
#include "display.h"

namespace rt {

class NullDisplay final : public Display {
 public:
  explicit NullDisplay(VirtualClock& clock) : clock_(clock) {}
  void present(const Screen&) override {}
  std::optional<Key> readKey(Micros maxWait, bool asking) override {
    if (asking) throw std::logic_error("a key was asked for where there is no keyboard");
    clock_.advance(maxWait);
    return std::nullopt;
  }
  void beep() override {}
  void suspend() override {}
  void finish() override {}

 private:
  VirtualClock& clock_;
};

}  // namespace rt
