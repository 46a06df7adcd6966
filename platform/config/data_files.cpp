/*
 * Finds and reads the data files and changes them in steps that can be given up. A FileReplacement
 * stores the new contents in a temporary file beside the target when constructed, and commit()
 * renames it into place; where that cannot be done, commit() writes into the target itself. A
 * TraineeFileChange locks CONFIG3.DAT from construction to destruction, and resize() works under
 * that lock. A CreatedFile makes a file that is absent. Given up before they are committed, these
 * objects remove the files they made, and fail() turns a system error into a FileError that
 * carries the file's name.
 */
#include "data_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "drives.h"
#include "errors.h"
#include "records.h"

namespace valdor::config {

namespace {

constexpr long kSlot = TraineeRecord::kLength;

// The default argument reads errno at the moment of the call. Where another system call comes in
// between, the caller saves the value and passes it.
[[noreturn]] void fail(const std::string& name, int e = errno) { throw FileError(name + ": " + std::strerror(e)); }

// pwrite may take only part of the bytes, so the loop goes on from where it stopped; a call broken
// off by a signal is repeated.
void writeAt(int fd, std::string_view bytes, off_t offset, const std::string& name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      fail(name);
    }
    done += static_cast<std::size_t>(w);
  }
}

void sync(int fd, const std::string& name) {
  if (::fdatasync(fd) != 0) fail(name);
}

long long sizeOf(int fd, const std::string& name) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(name);
  return st.st_size;
}

}  // namespace

// Only a file that is not there gives nothing; any other run-time error in the look-up is thrown
// on as a FileError.
std::optional<std::string> findFile(const rt::Settings& settings, const std::string& dosName) {
  try {
    return rt::resolveFile(dosName, settings);
  } catch (const rt::RuntimeError& e) {
    if (e.code() == rt::err::FileNotFound) return std::nullopt;
    throw FileError(dosName + ": " + e.what());
  }
}

// Nothing means that the file is absent; an empty string means that it exists and is empty.
std::optional<std::string> readWholeFile(const rt::Settings& settings, const std::string& dosName) {
  const auto path = findFile(settings, dosName);
  if (!path) return std::nullopt;
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(dosName);
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t r = ::read(fd, chunk, sizeof chunk);
    if (r < 0) {
      if (errno == EINTR) continue;
      // Saved because close may change errno.
      const int e = errno;
      ::close(fd);
      fail(dosName, e);
    }
    if (r == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(r));
  }
  ::close(fd);
  return bytes;
}

// The mask can be read only by setting it, so it is set to 0 and put back at once. A mask of 022
// gives 0644. Needed because mkstemp makes its file for the owner alone.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// ---- FileReplacement

FileReplacement::FileReplacement(const rt::Settings& settings, const std::string& dosName, const std::string& contents)
    : dosName_(dosName), contents_(contents) {
  const auto found = findFile(settings, dosName);
  path_ = found ? *found : "./" + dosName;
  struct stat old {};
  if (found) {
    if (::stat(path_.c_str(), &old) != 0) fail(dosName);
    // Contents that are already right need no temporary file, and commit() then does nothing.
    if (readWholeFile(settings, dosName) == contents) {
      done_ = true;
      return;
    }
  }
  // The temporary file stands in the target's own directory because rename cannot cross file
  // systems.
  std::string temp = path_ + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    // Without an old file there is nothing to write into, so this failure is final.
    if (!found) fail(dosName);
    inPlace_ = true;  // no room beside it: the file itself takes the contents
  } else {
    temp_ = temp;
    struct stat mine {};
    bool ok = ::fchmod(fd, found ? (old.st_mode & 07777) : newFileMode()) == 0 && ::fstat(fd, &mine) == 0;
    // A renamed file would bring its own owner and group. If the old ones cannot be given to it,
    // the target is written in place, which keeps them.
    if (ok && found && (mine.st_uid != old.st_uid || mine.st_gid != old.st_gid))
      inPlace_ = ::fchown(fd, old.st_uid, old.st_gid) != 0;
    const int e = errno;
    try {
      if (!ok) fail(dosName, e);
      // The contents are on the disk before commit() can rename the file, so the name never points
      // to a half-written one.
      if (!inPlace_) {
        writeAt(fd, contents_, 0, dosName);
        sync(fd, dosName);
      }
    } catch (...) {
      ::close(fd);
      ::unlink(temp_.c_str());
      // The destructor does not run when a constructor throws, so the descriptor and the temporary
      // file are dealt with here.
      throw;
    }
    ::close(fd);
    if (inPlace_) {
      ::unlink(temp_.c_str());
      // An empty name tells the destructor that there is nothing to remove.
      temp_.clear();
    }
  }
  // Written in place, the file must take a write: known before anything changes.
  if (inPlace_ && ::access(path_.c_str(), W_OK) != 0) fail(dosName);
}

FileReplacement::~FileReplacement() {
  if (!temp_.empty() && !done_) ::unlink(temp_.c_str());
}

// A second call does nothing, since done_ is set once the first has succeeded.
void FileReplacement::commit() {
  if (done_) return;
  if (inPlace_) {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) fail(dosName_);
    try {
      // Overwrites from the start and then cuts what is left of a longer old file: 300 bytes over
      // 500 leave bytes 300 to 499 to be cut off.
      writeAt(fd, contents_, 0, dosName_);
      if (sizeOf(fd, dosName_) > static_cast<long long>(contents_.size()) &&
          ::ftruncate(fd, static_cast<off_t>(contents_.size())) != 0)
        fail(dosName_);
      sync(fd, dosName_);
    } catch (...) {
      ::close(fd);
      throw;
    }
    ::close(fd);
  } else if (::rename(temp_.c_str(), path_.c_str()) != 0) {
    fail(dosName_);
  }
  done_ = true;
}

// ---- TraineeFileChange

TraineeFileChange::TraineeFileChange(const rt::Settings& settings) {
  const std::string name = "CONFIG3.DAT";
  const auto found = findFile(settings, name);
  path_ = found ? *found : "./" + name;
  // With O_EXCL the call fails if the file has appeared since the look-up, so created_ is true
  // only for a file made here, which may be removed again.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC | (found ? 0 : O_CREAT | O_EXCL), 0666);
  if (fd_ < 0) fail(name);
  created_ = !found;
  try {
    // The suite's programs lock the file for each change they make.
    while (::flock(fd_, LOCK_EX) != 0)
      if (errno != EINTR) fail(name);
    if (::fstat(fd_, &status_) != 0) fail(name);
    oldSize_ = status_.st_size;
    const long slots = wholeSlots();
    // A chunk holds whole slots only, so each slot's status stands at a multiple of kSlot and no
    // slot is split between two reads.
    const long perChunk = 65536 / kSlot;
    std::string chunk(static_cast<std::size_t>(perChunk * kSlot), ' ');
    for (long first = 0; first < slots; first += perChunk) {
      const long n = std::min(perChunk, slots - first);
      const std::size_t want = static_cast<std::size_t>(n * kSlot);
      std::size_t got = 0;
      while (got < want) {
        const ssize_t r = ::pread(fd_, chunk.data() + got, want - got, first * kSlot + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) fail(name);
        // The end came sooner than the size promised; only the slots read whole are looked at
        // below.
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
      }
      // Slots are numbered from 1: the first in the file has first = 0 and k = 0 and gives 1.
      // Later hits overwrite earlier ones, so the last used slot remains.
      for (long k = 0; k < static_cast<long>(got / kSlot); ++k)
        if (chunk[static_cast<std::size_t>(k * kSlot)] != EmptySlotMark[0]) lastUsed_ = first + k + 1;
    }
    // The bytes of a partial record are kept in memory because resize() overwrites them or cuts
    // them off.
    if (oldSize_ % kSlot != 0) {
      tail_.resize(static_cast<std::size_t>(oldSize_ % kSlot));
      if (::pread(fd_, tail_.data(), tail_.size(), slots * kSlot) != static_cast<ssize_t>(tail_.size())) fail(name);
    }
  } catch (...) {
    // Done here because the destructor does not run after a throw; a file that was there before
    // stays.
    if (created_) ::unlink(path_.c_str());
    ::close(fd_);
    throw;
  }
}

TraineeFileChange::~TraineeFileChange() {
  if (!committed_ && created_) {
    ::unlink(path_.c_str());
  } else if (!committed_ && changed_) {
    // Back to the old length; a partial record at the end gets its bytes back.
    try {
      if (::ftruncate(fd_, oldSize_) != 0) fail(path_);
      if (!tail_.empty()) writeAt(fd_, tail_, static_cast<off_t>(oldSize_ - static_cast<long long>(tail_.size())), path_);
      ::fdatasync(fd_);
    } catch (const FileError&) {
    }
  }
  ::close(fd_);  // and the lock with it
}

// Counts by the size found at opening, so the result stays the same after resize(). A partial
// record is not counted.
long TraineeFileChange::wholeSlots() const { return static_cast<long>(oldSize_ / kSlot); }

void TraineeFileChange::resize(long slots) {
  const std::string name = "CONFIG3.DAT";
  // Set before the first write, so the destructor also acts when a later step fails halfway.
  changed_ = true;
  const long long size = sizeOf(fd_, name);
  const long have = static_cast<long>(size / kSlot);
  if (slots > have) {
    // The new slots in one write: "&" and blanks, after the last whole slot.
    std::string fresh(static_cast<std::size_t>(slots - have) * kSlot, ' ');
    for (std::size_t at = 0; at < fresh.size(); at += kSlot) fresh[at] = EmptySlotMark[0];
    writeAt(fd_, fresh, static_cast<off_t>(have) * kSlot, name);
  }
  // New slots start where a partial record stood and cover it, so after growing the size is
  // already exact. The cut serves a smaller count, or an equal one with a partial record behind
  // it.
  if (sizeOf(fd_, name) != static_cast<long long>(slots) * kSlot &&
      ::ftruncate(fd_, static_cast<off_t>(slots) * kSlot) != 0)
    fail(name);
  sync(fd_, name);
}

// ---- CreatedFile

CreatedFile::CreatedFile(const rt::Settings& settings, const std::string& dosName, const struct stat& like) {
  // An existing file is left alone; path_ stays empty, so the destructor does not touch it either.
  if (findFile(settings, dosName)) return;
  const std::string path = "./" + dosName;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) fail(dosName);
  path_ = path;
  // Only read and write rights are copied: 0755 becomes 0644. Unlike the mode given to open, this
  // one is not reduced by the umask.
  if (::fchmod(fd, like.st_mode & 0666) != 0) {
    const int e = errno;
    ::close(fd);
    ::unlink(path_.c_str());
    fail(dosName, e);
  }
  // When it cannot have the data files' group, it keeps the one every new
  // file of the directory gets.
  struct stat mine {};
  // The -1 leaves the owner as it is and changes the group alone.
  if (::fstat(fd, &mine) == 0 && mine.st_gid != like.st_gid && ::fchown(fd, static_cast<uid_t>(-1), like.st_gid) != 0)
    errno = 0;
  ::close(fd);
}

CreatedFile::~CreatedFile() {
  if (!committed_ && !path_.empty()) ::unlink(path_.c_str());
}

// Makes new and renamed directory entries last through a power failure, so it belongs after those
// changes. A failure here is not reported.
void syncDirectory() {
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace valdor::config
