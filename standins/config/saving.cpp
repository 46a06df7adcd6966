#include "saving.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "records.h"
#include "text.h"

namespace valdor::config {

namespace {

const std::string kRecordPath = "./" + std::string(kSaveRecordName);
const std::string kRecordName(kSaveRecordName);

[[noreturn]] void fail(const std::string& name, int e = errno) { throw FileError(name + ": " + std::strerror(e)); }

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

void lockExclusive(int fd, const std::string& name) {
  while (::flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) fail(name);
}

// The save record in its place, held exclusively while the object lives.
class SaveRecordFile {
 public:
  // A standing record, or none.
  static std::optional<SaveRecordFile> open() {
    const int fd = ::open(kRecordPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return std::nullopt;
    if (fd < 0) fail(kRecordName);
    SaveRecordFile record(fd);
    lockExclusive(fd, kRecordName);
    return record;
  }
  // A new record, synced before it takes its place.
  static SaveRecordFile write(const std::vector<SaveEntry>& entries, const struct stat& like) {
    for (const SaveEntry& e : entries)
      if (e.name.find_first_of("\t\n") != std::string::npos)
        throw FileError(e.dosName + ": a name the save record cannot hold");
    TempFile temp(kRecordPath, kRecordName, &like);
    temp.write(formatSaveRecord(entries), 0);
    const int fd = ::open(temp.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(kRecordName);
    SaveRecordFile record(fd);
    lockExclusive(fd, kRecordName);
    temp.finish();
    temp.renameTo(kRecordPath);
    syncDirectory();
    return record;
  }
  SaveRecordFile(SaveRecordFile&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  SaveRecordFile& operator=(SaveRecordFile&&) = delete;
  ~SaveRecordFile() {
    if (fd_ >= 0) ::close(fd_);
  }

  std::optional<std::vector<SaveEntry>> entries() const {
    const auto text = readSaveRecord(fd_);
    if (!text) fail(kRecordName);
    return parseSaveRecord(*text);
  }
  void remove() {
    removeFile(kRecordPath, kRecordName);
    syncDirectory();
  }

 private:
  explicit SaveRecordFile(int fd) : fd_(fd) {}
  int fd_;
};

bool sameFile(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The bytes of a file from `from` on.
std::string bytesFrom(const std::string& path, const std::string& dosName, long long from) {
  const std::string all = readWholeFile(path, dosName);
  return from < static_cast<long long>(all.size()) ? all.substr(static_cast<std::size_t>(from)) : std::string();
}

// Whether a trainee holds a slot of the file from byte `from` on.
bool usedSlotFrom(const std::string& path, long long from) {
  const std::string tail = bytesFrom(path, "CONFIG3.DAT", from);
  for (std::size_t at = 0; at + TraineeRecord::kLength <= tail.size(); at += TraineeRecord::kLength)
    if (tail[at] != EmptySlotMark[0]) return true;
  return false;
}

// Puts one file of a save back as it was before it, from what the record
// names; a file that is so already stays as it is.
void putBack(const SaveEntry& e) {
  const std::string file = "./" + e.name, copy = "./" + e.copy;
  switch (e.kind) {
    case SaveEntry::Kind::Kept:
      if (!exists(copy)) return;
      if (e.inPlace) {
        writeInPlace(file, e.dosName, readWholeFile(copy, e.dosName));
      } else if (::rename(copy.c_str(), file.c_str()) != 0) {
        fail(e.dosName);
      }
      removeFile(copy, e.dosName);  // still there when it was a second name of the file itself
      if (e.created) removeFile(file, e.dosName);
      return;
    case SaveEntry::Kind::Replaced:
      return;  // the new file beside it is a left-over like any other
    case SaveEntry::Kind::Cut:
      if (!exists(copy)) return;
      // Slots added in place that a trainee took meanwhile stay.
      if (!usedSlotFrom(file, e.from)) writeInPlace(file, e.dosName, readWholeFile(copy, e.dosName), e.from);
      removeFile(copy, e.dosName);
      return;
  }
}

// Whether a file of a save holds what the save wrote (when unsure: yes).
bool stillNew(const SaveEntry& e) {
  const std::string file = "./" + e.name, copy = "./" + e.copy;
  try {
    switch (e.kind) {
      case SaveEntry::Kind::Kept:
        if (!exists(copy)) return false;  // put back
        if (e.inPlace) return readWholeFile(file, e.dosName) != readWholeFile(copy, e.dosName);
        return !sameFile(file, copy);
      case SaveEntry::Kind::Replaced: {
        struct stat st {};
        return ::stat(file.c_str(), &st) != 0 || st.st_ino == e.inode;
      }
      case SaveEntry::Kind::Cut:
        return exists(copy) && bytesFrom(file, e.dosName, e.from) != readWholeFile(copy, e.dosName);
    }
  } catch (const FileError&) {
  }
  return true;
}

// Puts every file of a save back, the last changed first: the data files
// that could not be put back.
std::vector<std::string> putBackAll(const std::vector<SaveEntry>& entries, const SaveHook& hook) {
  for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
    try {
      if (hook) hook("restore " + e->dosName);
      putBack(*e);
    } catch (const FileError&) {
    }
  }
  try {
    syncDirectory();
  } catch (const FileError&) {
  }
  std::vector<std::string> leftNew;
  for (const SaveEntry& e : entries)
    if (stillNew(e)) leftNew.push_back(e.dosName);
  return leftNew;
}

// After a save that is done: the copies of the old files go.
void dropCopies(const std::vector<SaveEntry>& entries) {
  for (const SaveEntry& e : entries)
    if (!e.copy.empty()) ::unlink(("./" + e.copy).c_str());
}

// What runs ended by force left beside the data files: new files, copies
// and records not yet in place, named after their file and six letters or
// digits.
void removeLeftOvers() {
  DIR* dir = ::opendir(".");
  if (!dir) return;
  std::vector<std::string> found;
  while (const dirent* d = ::readdir(dir)) {
    const std::string name = d->d_name, upper = rt::upper(name);
    for (std::string_view file : {"CONFIG1.DAT", "CONFIG2.DAT", "CONFIG3.DAT", "CONFIG.SAV"}) {
      if (upper.size() != file.size() + 7 || !upper.starts_with(file) || upper[file.size()] != '.') continue;
      const std::string tail = name.substr(file.size() + 1);
      struct stat st {};
      if (tail.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") ==
              std::string::npos &&
          ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        found.push_back(name);
    }
  }
  ::closedir(dir);
  for (const std::string& name : found) ::unlink(name.c_str());
}

// The lock of the suite's programs on a trainee file changed in place,
// held while it is put back.
class TraineeFileLock {
 public:
  explicit TraineeFileLock(const std::vector<SaveEntry>& entries) {
    for (const SaveEntry& e : entries) {
      if (e.kind != SaveEntry::Kind::Cut) continue;
      fd_ = ::open(("./" + e.name).c_str(), O_RDONLY | O_CLOEXEC);
      if (fd_ >= 0) lockExclusive(fd_, e.dosName);  // a file gone fails when it is put back
    }
  }
  ~TraineeFileLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  TraineeFileLock(const TraineeFileLock&) = delete;
  TraineeFileLock& operator=(const TraineeFileLock&) = delete;

 private:
  int fd_ = -1;
};

// Undoes a save ended by force, or finishes it when it was done; then
// removes what runs ended by force left.
void settle(const SaveHook& hook) {
  if (auto record = SaveRecordFile::open()) {
    const auto entries = record->entries();
    if (!entries) throw FileError(kRecordName + ": not a record of a save");
    TraineeFileLock trainees(*entries);
    if (saveIsDone(*entries)) {
      dropCopies(*entries);
    } else if (const auto leftNew = putBackAll(*entries, hook); !leftNew.empty()) {
      FileError e(kRecordName + ": an unfinished save could not be undone");
      e.leftNew = leftNew;
      throw e;
    }
    record->remove();
  }
  removeLeftOvers();
}

}  // namespace

SaveLock::SaveLock(const SaveHook& hook) {
  const std::string name = "installation directory";
  fd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) fail(name);
  try {
    lockExclusive(fd_, name);
    settle(hook);
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

SaveLock::~SaveLock() { ::close(fd_); }

void saveTogether(const std::vector<FileChange*>& changes, const struct stat& like, const SaveHook& hook) {
  std::vector<FileChange*> changing;
  for (FileChange* c : changes)
    if (c->changes()) changing.push_back(c);
  if (changing.empty()) return;
  std::vector<SaveEntry> entries;
  for (FileChange* c : changing) entries.push_back(c->keepOld());
  SaveRecordFile record = SaveRecordFile::write(entries, like);
  for (FileChange* c : changing) c->recorded();
  bool replaced = false;  // the new trainee file in place: the save is done
  try {
    for (std::size_t i = 0; i < changing.size(); ++i) {
      const bool last = entries[i].kind == SaveEntry::Kind::Replaced;
      if (last) syncDirectory();  // the set-up files in place before the step that ends the save
      changing[i]->apply(hook);
      replaced = replaced || last;
    }
    if (hook) hook("saved");
    syncDirectory();
    record.remove();  // ends a save without a new trainee file
  } catch (const std::exception& failure) {
    if (!replaced) {
      FileError e(failure.what());
      e.leftNew = putBackAll(entries, hook);
      if (e.leftNew.empty()) {
        try {
          record.remove();
        } catch (const FileError&) {
        }
      }
      throw e;
    }
    try {
      record.remove();
    } catch (const FileError&) {
      // The next run finds the save done and removes the record.
    }
  }
  dropCopies(entries);
}

}  // namespace valdor::config
