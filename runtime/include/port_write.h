// Writing to a printer port that may stop taking bytes: a device, or the
// pipe to a print command. A port that takes nothing for the printer's
// patience is a printer that does not answer.
#pragma once
#include <chrono>
#include <functional>
#include <string_view>

namespace rt {

// How long a write that finds the port full waits before it looks again.
inline constexpr int kPortWaitMs = 10;

// Writes all of `bytes` to `fd`, which is non-blocking. While the port
// takes nothing, `whileFull` is called between the waits (it may raise);
// when no byte has gone for `patience`, this raises 24. Any other failure
// of the write raises 27.
void writeToPort(int fd, std::string_view bytes, std::chrono::milliseconds patience,
                 const std::function<void()>& whileFull = {});

}  // namespace rt
