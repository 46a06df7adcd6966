/*
 * Looks for a path among this process's descriptors by device and inode, so another name of the
 * same file matches too.
 */
#include "open_files.h"

#include <sys/stat.h>

#include <filesystem>

namespace test {

bool isOpenHere(const std::string& path) {
  struct stat file{};
  // A path that cannot be examined counts as not open.
  if (::stat(path.c_str(), &file) != 0) return false;
  std::error_code ec;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    struct stat open{};
    if (::stat(fd.path().c_str(), &open) == 0 && open.st_dev == file.st_dev && open.st_ino == file.st_ino)
      return true;
  }
  return false;
}

}  // namespace test
