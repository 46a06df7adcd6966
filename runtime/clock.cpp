/*
 * Supplies time from the system clocks, or from a counter that only moves when told to.
 */
#include "clock.h"

#include <thread>

namespace rt {

Clock::Duration RealClock::now() const {
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

std::time_t RealClock::wallNow() const { return std::time(nullptr); }

void RealClock::sleepFor(Duration d) {
  if (d.count() > 0) std::this_thread::sleep_for(d);
}

namespace {
std::time_t defaultStart() {
  std::tm t{};
  // Years count from 1900 and months from 0, so 94 and 3 give April 1994.
  t.tm_year = 94;
  t.tm_mon = 3;
  t.tm_mday = 25;
  t.tm_hour = 10;
  t.tm_isdst = -1;
  return std::mktime(&t);
}
}  // namespace

VirtualClock::VirtualClock(std::time_t wallStart) : wallStart_(wallStart ? wallStart : defaultStart()) {}

std::time_t VirtualClock::wallNow() const {
  // Only whole seconds count: 1,999,999 microseconds add 1.
  return wallStart_ + static_cast<std::time_t>(now_.count() / 1000000);
}

}  // namespace rt
