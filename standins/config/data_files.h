// The configuration routine's work on the files of the installation
// directory (the current directory). Names are found without regard to
// case, as every program of the suite finds them. Each change is made
// ready beside its file first; saving.h puts the changes in place together.
#pragma once
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "save_record.h"
#include "settings.h"

namespace valdor::config {

// A file that could not be read or written: the name and the reason. A
// save that failed and could not be wholly undone names the data files
// that hold the new set-up; with none named, every file is as it was.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
  std::vector<std::string> leftNew;
};

// Called with the name of each step of a save as it is reached ("grow",
// "shrink", "replace CONFIG1.DAT", "saved", "restore CONFIG2.DAT"...), so
// that a test can fail or end the routine there.
using SaveHook = std::function<void(const std::string& step)>;

// The path of a file of the installation directory, or nothing when absent.
std::optional<std::string> findFile(const rt::Settings& settings, const std::string& dosName);
// The whole contents of a file, or nothing when absent.
std::optional<std::string> readWholeFile(const rt::Settings& settings, const std::string& dosName);
std::string readWholeFile(const std::string& path, const std::string& dosName);

// The mode new data files get: read and write for all, less the umask.
mode_t newFileMode();

// A new file beside `path`, named `path` and six letters or digits, with
// the mode, owner and group of `like` (or, without it, of a new data
// file). Removed again unless kept.
class TempFile {
 public:
  TempFile(const std::string& path, const std::string& dosName, const struct stat* like);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  // Whether it has the owner and group of `like`: only then may it take
  // the place of that file.
  bool ownerKept() const { return ownerKept_; }
  const std::string& path() const { return path_; }
  std::string name() const;  // without the directory
  int fd() const { return fd_; }
  void write(std::string_view bytes, long long at);
  // On disk; closed.
  void finish();
  // Renamed to `to`; kept for good.
  void renameTo(const std::string& to);
  void keep() { kept_ = true; }

 private:
  std::string path_, dosName_;
  int fd_ = -1;
  bool ownerKept_ = true, kept_ = false;
};

// A data file's part in a save: what changes, made ready when the object
// is made; then a copy of what the file held (or what else puts it back),
// named in the save record; then the change put in place.
class FileChange {
 public:
  virtual ~FileChange() = default;
  virtual bool changes() const = 0;
  // Before the save record is written: what puts the file back, and its
  // entry in the record.
  virtual SaveEntry keepOld() = 0;
  // The record names what keepOld() made: from now on the record's
  // settling removes it, not this object.
  virtual void recorded() = 0;
  virtual void apply(const SaveHook& hook) = 0;
};

// New contents for CONFIG1.DAT or CONFIG2.DAT, written and synced beside
// the file with its mode, owner and group; apply() renames them over it.
// When they cannot have its owner or group, apply() writes the contents
// into the file itself instead. Unchanged contents are not written at all.
class FileReplacement final : public FileChange {
 public:
  FileReplacement(const rt::Settings& settings, const std::string& dosName, const std::string& contents);
  ~FileReplacement() override;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  bool changes() const override { return !unchanged_; }
  SaveEntry keepOld() override;
  void recorded() override;
  void apply(const SaveHook& hook) override;

 private:
  std::string dosName_, path_, contents_, old_;
  struct stat status_ {};
  // An absent file is made empty first, so that it has a copy like any other.
  bool unchanged_ = false, created_ = false, recorded_ = false;
  std::optional<TempFile> new_;   // nothing: written in place
  std::optional<TempFile> copy_;  // in place: the old contents
  std::string link_;              // renamed over: a second name of the old file
};

// The trainee file, opened (an absent one created empty) and locked against
// the suite's programs until the object goes. resize() makes ready a copy
// with exactly `slots` whole slots (new ones empty); apply() renames it
// over the file. When the copy cannot have the file's owner or group, the
// file itself is cut or added to instead (and a run ended by force while
// it adds to it leaves the slots added so far to be read until the next
// run takes them away).
class TraineeFileChange final : public FileChange {
 public:
  explicit TraineeFileChange(const rt::Settings& settings);
  ~TraineeFileChange() override;
  TraineeFileChange(const TraineeFileChange&) = delete;
  TraineeFileChange& operator=(const TraineeFileChange&) = delete;

  long wholeSlots() const;
  // The last slot whose status is not the empty mark (0: none).
  long lastUsedSlot() const { return lastUsed_; }
  const struct stat& status() const { return status_; }
  void resize(long slots, const SaveHook& hook);

  bool changes() const override { return slots_ >= 0; }
  SaveEntry keepOld() override;
  void recorded() override;
  void apply(const SaveHook& hook) override;

 private:
  // The old bytes that stay: the slots kept, whole.
  long long keptBytes() const;

  std::string path_;
  int fd_ = -1;
  bool created_ = false, applied_ = false;
  long long oldSize_ = 0;
  long lastUsed_ = 0, slots_ = -1;
  struct stat status_ {};
  std::optional<TempFile> new_;
  std::optional<TempFile> copy_;
};

// A file created empty when absent, with the mode and group of a data
// file; removed again by the destructor unless committed.
class CreatedFile {
 public:
  CreatedFile(const rt::Settings& settings, const std::string& dosName, const struct stat& like);
  ~CreatedFile();
  CreatedFile(const CreatedFile&) = delete;
  CreatedFile& operator=(const CreatedFile&) = delete;
  void commit() { committed_ = true; }

 private:
  std::string path_;  // empty: the file was there already
  bool committed_ = false;
};

// Makes the renames and removals done so far durable.
void syncDirectory();
// Writes `bytes` into the file itself from `at` on, which then ends after
// them, and syncs it.
void writeInPlace(const std::string& path, const std::string& dosName, std::string_view bytes, long long at = 0);
// Removes a file; one already gone is no failure.
void removeFile(const std::string& path, const std::string& dosName);

}  // namespace valdor::config
