#include "port_write.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "errors.h"

namespace rt {

void writeToPort(int fd, std::string_view bytes, std::chrono::milliseconds patience,
                 const std::function<void()>& whileFull) {
  using Steady = std::chrono::steady_clock;
  auto lastTaken = Steady::now();
  bool saidReady = false;  // the last wait ended at once with room reported
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w >= 0) {
      done += static_cast<std::size_t>(w);
      lastTaken = Steady::now();
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK)
      throw RuntimeError(err::OutOfPaper, std::string("printer write failed: ") + std::strerror(errno));
    if (whileFull) whileFull();
    if (Steady::now() - lastTaken >= patience)
      throw RuntimeError(err::DeviceTimeout, "printer took no byte for " + std::to_string(patience.count()) + " ms");
    // A device that cannot be polled reports room at once: then the wait
    // is a plain pause, so that a refusing port is not asked without end.
    if (saidReady) ::poll(nullptr, 0, kPortWaitMs);
    pollfd p{fd, POLLOUT, 0};
    saidReady = ::poll(&p, 1, kPortWaitMs) > 0;
  }
}

}  // namespace rt
