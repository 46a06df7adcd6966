/*
 * Resolves a DOS name in two steps: the drive prefix picks a directory, then the rest is looked up
 * there without regard to case. Both public resolvers share these steps and differ in what they
 * accept as a result. Failures leave as RuntimeError, so a returned path is never empty.
 */
#include "drives.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors.h"
#include "text.h"

namespace rt {

namespace {
bool isDirectory(const std::string& p) {
  struct stat st{};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Directory of the drive named at the front of a DOS name, and the rest.
std::pair<std::string, std::string> splitDrive(std::string_view dosName, const Settings& s) {
  std::string name(dosName);
  std::string dir = ".";
  if (name.size() >= 2 && name[1] == ':') {
    // The drive letter may be in either case; C: and a name without a drive both mean the current
    // directory.
    const char d = upper(name.substr(0, 1))[0];
    name = name.substr(2);
    if (d == 'A')
      dir = s.driveA.empty() ? "." : s.driveA;
    else if (d == 'B')
      dir = s.driveB.empty() ? "." : s.driveB;
    else if (d != 'C')
      throw RuntimeError(err::DiskNotReady, "no drive " + std::string(1, d));
  }
  // Checked before the name, so a missing drive directory raises 71 and not 53.
  if (!isDirectory(dir)) throw RuntimeError(err::DiskNotReady, "drive directory " + dir + " missing");
  if (!isPlainFileName(name)) throw RuntimeError(err::FileNotFound, "bad file name " + std::string(dosName));
  return {dir, name};
}

std::string findInDirectory(const std::string& dir, const std::string& name) {
  const std::string exact = dir + "/" + name;
  // The exact spelling wins where several names differ only in case; otherwise the first match
  // readdir returns is taken.
  if (::access(exact.c_str(), F_OK) == 0) return exact;
  const std::string want = upper(name);
  std::string found;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (upper(e->d_name) == want) {
        found = dir + "/" + e->d_name;
        break;
      }
    }
    ::closedir(d);
  }
  return found;
}
}  // namespace

bool isPlainFileName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos && name != "." && name != "..";
}

std::string resolveFile(std::string_view dosName, const Settings& settings) {
  auto [dir, name] = splitDrive(dosName, settings);
  std::string path = findInDirectory(dir, name);
  if (path.empty()) throw RuntimeError(err::FileNotFound, "file not found: " + std::string(dosName));
  return path;
}

std::string resolveProgram(std::string_view dosName, const Settings& settings) {
  auto [dir, name] = splitDrive(dosName, settings);
  // "LESSON1.COM" has 11 characters and is cut to the 7 of "LESSON1".
  if (upper(name).ends_with(".COM") || upper(name).ends_with(".EXE")) name.resize(name.size() - 4);
  std::string path = findInDirectory(dir, name);
  // Directories usually pass the X_OK test too, so they are ruled out separately. This also
  // catches a bare ".COM", whose empty remainder finds the drive directory itself.
  if (path.empty() || isDirectory(path) || ::access(path.c_str(), X_OK) != 0)
    throw RuntimeError(err::FileNotFound, "program not found: " + std::string(dosName));
  return path;
}

}  // namespace rt
