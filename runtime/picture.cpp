#include "picture.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <vector>

#include "errors.h"

namespace rt {

void loadScreenImage(const std::string& path, Screen& screen) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RuntimeError(errno ? errorFromErrno(errno) : err::FileNotFound, "cannot open " + path);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr int kBadFormat = 13;  // type mismatch: not an image of this kind
  if (data.size() < 7 || data[0] != 0xFD) throw RuntimeError(kBadFormat, path + " is not a screen image");
  const std::size_t length = data[5] | (data[6] << 8);
  if (length > Screen::kVideoBytes) throw RuntimeError(kBadFormat, path + " is larger than the screen");
  if (data.size() < 7 + length) throw RuntimeError(kBadFormat, path + " is cut short");
  auto& video = screen.video();
  std::copy(data.begin() + 7, data.begin() + 7 + static_cast<long>(length), video.begin());
}

}  // namespace rt
