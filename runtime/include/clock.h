// Time as the programs see it: a monotonic clock for counted pauses and a
// wall clock for the date and time of day. Tests use the virtual clock,
// which never sleeps.
#pragma once
#include <chrono>
#include <ctime>

namespace rt {

class Clock {
 public:
  using Duration = std::chrono::microseconds;
  virtual ~Clock() = default;
  // Monotonic time since an arbitrary start.
  virtual Duration now() const = 0;
  // Host wall-clock time (seconds since the epoch, local time zone applies).
  virtual std::time_t wallNow() const = 0;
  virtual void sleepFor(Duration d) = 0;
};

class RealClock final : public Clock {
 public:
  Duration now() const override;
  std::time_t wallNow() const override;
  void sleepFor(Duration d) override;
};

class VirtualClock final : public Clock {
 public:
  // Starts at the given wall time (default: 25 April 1994, 10:00:00 local).
  explicit VirtualClock(std::time_t wallStart = 0);
  Duration now() const override { return now_; }
  std::time_t wallNow() const override;
  void sleepFor(Duration d) override { now_ += d; }
  void advance(Duration d) { now_ += d; }

 private:
  Duration now_{0};
  std::time_t wallStart_;
};

}  // namespace rt
