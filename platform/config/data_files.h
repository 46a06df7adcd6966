// The configuration routine's work on the files of the installation
// directory (the current directory). Names are found without regard to
// case, as every program of the suite finds them. Nothing here changes a
// file until the caller commits, and what is left uncommitted is undone:
// a routine that fails or is abandoned leaves the files as they were.
#pragma once
#include <sys/stat.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "settings.h"

namespace valdor::config {

// A file that could not be read or written: the name and the reason.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The path of a file of the installation directory, or nothing when absent.
std::optional<std::string> findFile(const rt::Settings& settings, const std::string& dosName);
// The whole contents of a file, or nothing when absent.
std::optional<std::string> readWholeFile(const rt::Settings& settings, const std::string& dosName);

// The mode new data files get: read and write for all, less the umask.
mode_t newFileMode();

// New contents for a file, written and synced beside it under a temporary
// name with the file's mode, owner and group; commit() puts them in the
// file's place in one step (rename). When the temporary file cannot be
// given the file's owner or group, commit() writes the contents into the
// file itself instead. Unchanged contents are not written at all.
class FileReplacement {
 public:
  FileReplacement(const rt::Settings& settings, const std::string& dosName, const std::string& contents);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  void commit();

 private:
  std::string dosName_, path_, temp_, contents_;
  bool inPlace_ = false, done_ = false;
};

// The trainee file, opened (an absent one created) and locked against the
// suite's programs until the object goes. resize() adds empty slots in one
// write or cuts the end of the file; uncommitted, the destructor puts the
// file back to its old length (and removes a file it created).
class TraineeFileChange {
 public:
  explicit TraineeFileChange(const rt::Settings& settings);
  ~TraineeFileChange();
  TraineeFileChange(const TraineeFileChange&) = delete;
  TraineeFileChange& operator=(const TraineeFileChange&) = delete;

  long wholeSlots() const;
  // The last slot whose status is not the empty mark (0: none).
  long lastUsedSlot() const { return lastUsed_; }
  const struct stat& status() const { return status_; }
  // Brings the file to exactly `slots` whole slots; new ones are empty.
  void resize(long slots);
  void commit() { committed_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool created_ = false, changed_ = false, committed_ = false;
  long long oldSize_ = 0;
  std::string tail_;  // the bytes of a partial record at the end
  long lastUsed_ = 0;
  struct stat status_ {};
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

// Makes the renames done so far durable.
void syncDirectory();

}  // namespace valdor::config
