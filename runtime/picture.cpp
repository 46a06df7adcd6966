/*
 * Loads a screen image file into the graphics memory. The whole file is read first, then its
 * 7-byte header and length are checked, and only then are the bytes copied, so a refused file
 * leaves the screen unchanged.
 */
#include "picture.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "errors.h"

namespace rt {

namespace {
// The whole file, read with read(2) so that a failure has its own errno.
std::vector<unsigned char> readImageFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw RuntimeError(errorFromErrno(errno), "cannot open " + path);
  std::vector<unsigned char> data;
  unsigned char chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, because close may overwrite errno.
      const int e = errno;
      ::close(fd);
      throw RuntimeError(errorFromErrno(e), "cannot read " + path);
    }
    if (n == 0) break;
    data.insert(data.end(), chunk, chunk + n);
  }
  ::close(fd);
  return data;
}
}  // namespace

void loadScreenImage(const std::string& path, Screen& screen) {
  const std::vector<unsigned char> data = readImageFile(path);
  constexpr int kBadFormat = 13;  // type mismatch: not an image of this kind
  if (data.size() < 7 || data[0] != 0xFD) throw RuntimeError(kBadFormat, path + " is not a screen image");
  // Low byte first: bytes 0x00 and 0x40 give 16384, the largest length accepted.
  const std::size_t length = data[5] | (data[6] << 8);
  if (length > Screen::kVideoBytes) throw RuntimeError(kBadFormat, path + " is larger than the screen");
  if (data.size() < 7 + length) throw RuntimeError(kBadFormat, path + " is cut short");
  auto& video = screen.video();
  // Bytes past the stated length are ignored, and a short image leaves the rest of the memory as
  // it was.
  std::copy(data.begin() + 7, data.begin() + 7 + static_cast<long>(length), video.begin());
}

}  // namespace rt
