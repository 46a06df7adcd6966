/*
 * Finds and reads the data files, prepares their new contents and puts them in place. The two
 * kinds of FileChange go through the same stages: the change is made ready, keepOld() provides
 * what undoes it, recorded() leaves that to the save record, and apply() touches the real file.
 * Whether new_ holds a value decides the route: a temporary file that got the original's owner and
 * group is renamed over it, otherwise the original is written in place. Destructors remove
 * leftovers that were neither kept nor recorded.
 */
#include "data_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "drives.h"
#include "errors.h"
#include "ignore_result.h"
#include "records.h"

namespace valdor::config {

namespace {

constexpr long kSlot = TraineeRecord::kLength;
// New slots are written this many at a time (about a megabyte).
constexpr long kSlotsPerWrite = (1 << 20) / kSlot;

// The default argument reads errno at the moment of the call. A caller that has to close or unlink
// something first must save errno and pass it, or the message may give the wrong reason.
[[noreturn]] void fail(const std::string& name, int e = errno) { throw FileError(name + ": " + std::strerror(e)); }

void writeAt(int fd, std::string_view bytes, off_t offset, const std::string& name) {
  std::size_t done = 0;
  // pwrite() may take fewer bytes than offered. If 60 of 100 are written, the next round offers
  // the other 40 at offset + 60.
  while (done < bytes.size()) {
    const ssize_t w = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      fail(name);
    }
    done += static_cast<std::size_t>(w);
  }
}

long long sizeOf(int fd, const std::string& name) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(name);
  return st.st_size;
}

// Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// `length` bytes from `from` at `at` to `to` at 0, inside the kernel where
// it can.
void copyBytes(int from, long long at, int to, long long length, const std::string& name) {
  off_t in = static_cast<off_t>(at), out = 0;
  while (length > 0) {
    const ssize_t n = ::copy_file_range(from, &in, to, &out, static_cast<std::size_t>(length), 0);
    if (n < 0 && errno == EINTR) continue;
    // The kernel cannot copy between these two files. The loop below carries on from `in` and
    // `out`, which already count the bytes copied so far.
    if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) break;
    if (n < 0) fail(name);
    if (n == 0) fail(name, EIO);  // the file ended early
    length -= n;
  }
  std::string chunk(static_cast<std::size_t>(std::min<long long>(length, 1 << 20)), '\0');
  while (length > 0) {
    const ssize_t r = ::pread(from, chunk.data(), static_cast<std::size_t>(std::min<long long>(length, 1 << 20)), in);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) fail(name);
    if (r == 0) fail(name, EIO);
    writeAt(to, std::string_view(chunk.data(), static_cast<std::size_t>(r)), out, name);
    in += r;
    out += r;
    length -= r;
  }
}

// Empty slots `first` to `last` (counted from 0, `last` not included), a
// megabyte at a time.
void addSlots(int fd, long first, long last, const SaveHook& hook, const std::string& name) {
  // The inner max() gives an empty buffer when there is nothing to add, where a negative count
  // would turn into a huge size.
  std::string fresh(static_cast<std::size_t>(std::min(kSlotsPerWrite, std::max(last - first, 0L)) * kSlot), ' ');
  // An empty slot is all blanks except for the mark in its first byte, the byte that the
  // TraineeFileChange constructor tests.
  for (std::size_t at = 0; at < fresh.size(); at += kSlot) fresh[at] = EmptySlotMark[0];
  for (long slot = first; slot < last; slot += kSlotsPerWrite) {
    const long n = std::min(kSlotsPerWrite, last - slot);
    writeAt(fd, std::string_view(fresh).substr(0, static_cast<std::size_t>(n * kSlot)), slot * kSlot, name);
    if (hook) hook("grow");
  }
}

// A second name for a file: its name and six letters or digits.
std::string linkBeside(const std::string& path, const std::string& dosName) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 pick(seed());
  std::uniform_int_distribution<int> letter(0, 61);
  for (;;) {
    std::string name = path + ".";
    for (int i = 0; i < 6; ++i) name += kLetters[letter(pick)];
    // link() refuses a name that exists, so a clash overwrites nothing and only leads to another
    // draw.
    if (::link(path.c_str(), name.c_str()) == 0) return name;
    if (errno != EEXIST) fail(dosName);
  }
}

}  // namespace

std::optional<std::string> findFile(const rt::Settings& settings, const std::string& dosName) {
  try {
    return rt::resolveFile(dosName, settings);
  } catch (const rt::RuntimeError& e) {
    // Only "not found" counts as absent. Other errors must not, or a caller would go on to create
    // a file that may already be there.
    if (e.code() == rt::err::FileNotFound) return std::nullopt;
    throw FileError(dosName + ": " + e.what());
  }
}

std::string readWholeFile(const std::string& path, const std::string& dosName) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(dosName);
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t r = ::read(fd, chunk, sizeof chunk);
    if (r < 0) {
      if (errno == EINTR) continue;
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

std::optional<std::string> readWholeFile(const rt::Settings& settings, const std::string& dosName) {
  const auto path = findFile(settings, dosName);
  if (!path) return std::nullopt;
  return readWholeFile(*path, dosName);
}

mode_t newFileMode() {
  // umask() can be read only by setting it, so the old value is put back at once. A mask of 022
  // gives mode 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void syncDirectory() {
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail("installation directory");
  // A file system that cannot sync a directory keeps its order anyway.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
    const int e = errno;
    ::close(fd);
    fail("installation directory", e);
  }
  ::close(fd);
}

void writeInPlace(const std::string& path, const std::string& dosName, std::string_view bytes, long long at) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) fail(dosName);
  try {
    const long long end = at + static_cast<long long>(bytes.size());
    writeAt(fd, bytes, static_cast<off_t>(at), dosName);
    // Cuts off what is left of longer old contents. Writing 100 bytes at 300 into a file of 500
    // gives an end of 400, and the last 100 bytes go.
    if (sizeOf(fd, dosName) != end && ::ftruncate(fd, static_cast<off_t>(end)) != 0) fail(dosName);
    if (::fsync(fd) != 0) fail(dosName);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

void removeFile(const std::string& path, const std::string& dosName) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail(dosName);
}

// ---- TempFile

TempFile::TempFile(const std::string& path, const std::string& dosName, const struct stat* like)
    : path_(path + ".XXXXXX"), dosName_(dosName) {
  // mkstemp() replaces the six X's inside path_ itself, so path_ holds the real name from here on.
  fd_ = ::mkstemp(path_.data());
  if (fd_ < 0) fail(dosName);
  struct stat mine {};
  if (::fchmod(fd_, like ? (like->st_mode & 07777) : newFileMode()) != 0 || ::fstat(fd_, &mine) != 0) {
    // The destructor does not run for an object whose constructor throws, so the file is closed
    // and removed here.
    const int e = errno;
    ::close(fd_);
    ::unlink(path_.c_str());
    fail(dosName, e);
  }
  // A refused change of owner is no error here; the caller reads ownerKept() and writes in place
  // instead.
  if (like && (mine.st_uid != like->st_uid || mine.st_gid != like->st_gid))
    ownerKept_ = ::fchown(fd_, like->st_uid, like->st_gid) == 0;
}

TempFile::~TempFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!kept_) ::unlink(path_.c_str());
}

std::string TempFile::name() const { return baseName(path_); }

void TempFile::write(std::string_view bytes, long long at) { writeAt(fd_, bytes, static_cast<off_t>(at), dosName_); }

void TempFile::finish() {
  // Synced before any rename, so that after a crash the final name cannot stand for contents that
  // never reached the disk.
  if (::fsync(fd_) != 0) fail(dosName_);
  ::close(fd_);
  fd_ = -1;
}

void TempFile::renameTo(const std::string& to) {
  if (::rename(path_.c_str(), to.c_str()) != 0) fail(dosName_);
  // Together with kept_, this stops the destructor from unlinking the file under its new name.
  path_ = to;
  kept_ = true;
}

// ---- FileReplacement

FileReplacement::FileReplacement(const rt::Settings& settings, const std::string& dosName, const std::string& contents)
    : dosName_(dosName), contents_(contents) {
  const auto found = findFile(settings, dosName);
  path_ = found ? *found : "./" + dosName;
  if (found) {
    old_ = readWholeFile(path_, dosName);
    if (old_ == contents) {
      // Nothing has been created at this point, and changes() is now false.
      unchanged_ = true;
      return;
    }
  } else {
    // O_EXCL makes this fail if the file has appeared since the lookup, so created_ is set only
    // for a file made here, which may be removed again.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) fail(dosName);
    ::close(fd);
    created_ = true;
  }
  try {
    if (::stat(path_.c_str(), &status_) != 0) fail(dosName);
    new_.emplace(path_, dosName, &status_);
    if (new_->ownerKept()) {
      new_->write(contents_, 0);
      new_->finish();
    } else {
      // The file keeps its owner: the contents go into it. It must take them.
      new_.reset();
      // Checked now, while no file of the save has been changed yet; apply() would find out too
      // late.
      if (::access(path_.c_str(), W_OK) != 0) fail(dosName);
    }
  } catch (...) {
    if (created_) ::unlink(path_.c_str());
    throw;
  }
}

FileReplacement::~FileReplacement() {
  // Once recorded, the second name and the created file belong to the settling of the record and
  // must outlive this object.
  if (recorded_) return;
  if (!link_.empty()) ::unlink(link_.c_str());
  if (created_) ::unlink(path_.c_str());
}

SaveEntry FileReplacement::keepOld() {
  SaveEntry e;
  e.kind = SaveEntry::Kind::Kept;
  e.dosName = dosName_;
  e.name = baseName(path_);
  e.inPlace = !new_;
  e.created = created_;
  if (new_) {
    // A second name is enough here: the rename gives path_ to another file, and the old one lives
    // on unchanged under link_.
    link_ = linkBeside(path_, dosName_);
    e.copy = baseName(link_);
  } else {
    // Writing in place changes the file under all of its names, so a link would show the new
    // contents too. The old bytes need a copy of their own.
    copy_.emplace(path_, dosName_, &status_);
    copy_->write(old_, 0);
    copy_->finish();
    e.copy = copy_->name();
  }
  return e;
}

void FileReplacement::recorded() {
  recorded_ = true;
  // The copy has its own destructor, which would delete it unless told to keep it; link_ is
  // covered by recorded_.
  if (copy_) copy_->keep();
}

void FileReplacement::apply(const SaveHook& hook) {
  if (hook) hook("replace " + dosName_);
  if (new_)
    new_->renameTo(path_);
  else
    writeInPlace(path_, dosName_, contents_);
}

// ---- TraineeFileChange

TraineeFileChange::TraineeFileChange(const rt::Settings& settings) {
  const std::string name = "CONFIG3.DAT";
  const auto found = findFile(settings, name);
  path_ = found ? *found : "./" + name;
  fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC | (found ? 0 : O_CREAT | O_EXCL), 0666);
  if (fd_ < 0) fail(name);
  created_ = !found;
  try {
    // The suite's programs lock the file for each change they make.
    while (::flock(fd_, LOCK_EX) != 0)
      if (errno != EINTR) fail(name);
    if (::fstat(fd_, &status_) != 0) fail(name);
    // Read after the lock is held, so that a program that also locks the file cannot change its
    // size or slots during the scan.
    oldSize_ = status_.st_size;
    const long slots = wholeSlots();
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
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
      }
      // Slots are numbered from 1 and the highest match wins. With first = 50, a used slot at k =
      // 3 sets lastUsed_ to 54.
      for (long k = 0; k < static_cast<long>(got / kSlot); ++k)
        if (chunk[static_cast<std::size_t>(k * kSlot)] != EmptySlotMark[0]) lastUsed_ = first + k + 1;
    }
  } catch (...) {
    if (created_) ::unlink(path_.c_str());
    ::close(fd_);
    throw;
  }
}

TraineeFileChange::~TraineeFileChange() {
  // A trainee file created here stays only if apply() got to its end.
  if (created_ && !applied_) ::unlink(path_.c_str());
  ::close(fd_);  // and the lock with it
}

long TraineeFileChange::wholeSlots() const { return static_cast<long>(oldSize_ / kSlot); }

// Needs slots_ as set by resize(). Going from 40 slots to 31 keeps 31, going to 60 keeps all 40;
// an incomplete slot at the end is never included.
long long TraineeFileChange::keptBytes() const { return std::min(slots_, wholeSlots()) * kSlot; }

void TraineeFileChange::resize(long slots, const SaveHook& hook) {
  const std::string name = "CONFIG3.DAT";
  // Compared in bytes, so a file with a partial slot at its end is still rewritten when the count
  // itself is right. On this return slots_ stays -1 and changes() is false.
  if (oldSize_ == static_cast<long long>(slots) * kSlot) return;
  slots_ = slots;
  new_.emplace(path_, name, &status_);
  if (!new_->ownerKept()) {
    new_.reset();  // changed in place: apply() does it
    return;
  }
  if (slots < wholeSlots() && hook) hook("shrink");
  copyBytes(fd_, 0, new_->fd(), keptBytes(), name);
  // Going from 40 to 60 writes the slots with index 40 to 59. When shrinking, first equals last
  // and nothing is added.
  addSlots(new_->fd(), std::min(slots, wholeSlots()), slots, hook, name);
  new_->finish();
}

SaveEntry TraineeFileChange::keepOld() {
  SaveEntry e;
  e.dosName = "CONFIG3.DAT";
  e.name = baseName(path_);
  if (new_) {
    // A rename keeps the inode number, so the number in the record can show later whether the
    // file's name already stands for the new file.
    struct stat st {};
    if (::stat(new_->path().c_str(), &st) != 0) fail(e.dosName);
    e.kind = SaveEntry::Kind::Replaced;
    e.inode = st.st_ino;
    return e;
  }
  // What the change in place overwrites or cuts off.
  copy_.emplace(path_, e.dosName, &status_);
  // Going from 40 whole slots to 31 saves the last nine. Pure growth of a file of whole slots
  // saves nothing, and the copy is empty.
  const long long from = keptBytes();
  copyBytes(fd_, from, copy_->fd(), oldSize_ - from, e.dosName);
  copy_->finish();
  e.kind = SaveEntry::Kind::Cut;
  e.copy = copy_->name();
  e.from = from;
  return e;
}

void TraineeFileChange::recorded() {
  if (copy_) copy_->keep();
}

void TraineeFileChange::apply(const SaveHook& hook) {
  const std::string name = "CONFIG3.DAT";
  if (hook) hook("replace " + name);
  if (new_) {
    new_->renameTo(path_);
    applied_ = true;
    return;
  }
  if (slots_ < wholeSlots() && hook) hook("shrink");
  // This also drops a partial slot at the end, so that the added slots start on a slot boundary.
  if (::ftruncate(fd_, static_cast<off_t>(keptBytes())) != 0) fail(name);
  addSlots(fd_, std::min(slots_, wholeSlots()), slots_, hook, name);
  if (::fsync(fd_) != 0) fail(name);
  applied_ = true;
}

// ---- CreatedFile

CreatedFile::CreatedFile(const rt::Settings& settings, const std::string& dosName, const struct stat& like) {
  // path_ stays empty for a file that was already there, which keeps the destructor from removing
  // it.
  if (findFile(settings, dosName)) return;
  const std::string path = "./" + dosName;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) fail(dosName);
  path_ = path;
  // Masking with 0666 drops execute and special bits: a data file of mode 0750 gives 0640. Until
  // this call the new file is open to its owner only.
  if (::fchmod(fd, like.st_mode & 0666) != 0) {
    const int e = errno;
    ::close(fd);
    ::unlink(path_.c_str());
    fail(dosName, e);
  }
  // When it cannot have the data files' group, it keeps the one every new
  // file of the directory gets.
  struct stat mine {};
  if (::fstat(fd, &mine) == 0 && mine.st_gid != like.st_gid)
    rt::ignoreResult(::fchown(fd, static_cast<uid_t>(-1), like.st_gid));
  ::close(fd);
}

CreatedFile::~CreatedFile() {
  if (!committed_ && !path_.empty()) ::unlink(path_.c_str());
}

}  // namespace valdor::config
