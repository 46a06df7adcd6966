#include "settings.h"

#include <cstdlib>

namespace rt {

namespace {
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}
long envNumber(const char* name, long fallback) {
  const std::string v = env(name);
  if (v.empty()) return fallback;
  char* end = nullptr;
  const long n = std::strtol(v.c_str(), &end, 10);
  return (end && *end == '\0') ? n : fallback;
}
}  // namespace

Settings Settings::fromEnvironment() {
  Settings s;
  s.countMicros = envNumber("VALDOR_COUNT_US", 250);
  if (s.countMicros < 0) s.countMicros = 0;
  s.printer = env("VALDOR_PRINTER");
  s.printCommand = env("VALDOR_PRINT_COMMAND");
  // A whole number of seconds up to a year; anything else is damaged and
  // leaves the default.
  constexpr long kMaxSeconds = 366L * 24 * 3600;
  const long timeout = envNumber("VALDOR_PRINT_TIMEOUT", 0);
  if (timeout > 0 && timeout <= kMaxSeconds) s.printTimeoutMs = timeout * 1000;
  s.driveA = env("VALDOR_DRIVE_A");
  s.driveB = env("VALDOR_DRIVE_B");
  s.dateOffsetDays = envNumber("VALDOR_DATE_OFFSET", 0);
  return s;
}

}  // namespace rt
