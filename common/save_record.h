// The record that the configuration routine keeps beside the data files
// while it saves the set-up: CONFIG.SAV, which names every file the save
// changes and where that file's old contents stand meanwhile. A record that
// is still there when the routine has gone tells of a save ended by force;
// until the routine runs again and settles it, every program reads the
// set-up files as they were before that save, so that it finds the three
// data files all as they were or all as saved.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime.h"

namespace valdor {

inline constexpr std::string_view kSaveRecordName = "CONFIG.SAV";

// One file of a save. Names are those of the installation directory.
struct SaveEntry {
  enum class Kind {
    Kept,      // CONFIG1.DAT or CONFIG2.DAT: its old contents stand in `copy`
    Replaced,  // CONFIG3.DAT: renamed over by a new file; the save is done once the name holds `inode`
    Cut,       // CONFIG3.DAT changed in place: its old bytes from `from` on stand in `copy`
  };
  Kind kind = Kind::Kept;
  std::string dosName;  // CONFIG1.DAT, CONFIG2.DAT or CONFIG3.DAT
  std::string name;     // the file under the name it has (in any case)
  std::string copy;
  bool inPlace = false;  // Kept: the new contents are written into the file itself, not renamed over it
  bool created = false;  // Kept: the file was absent before the save (`copy` then is empty)
  std::uint64_t inode = 0;
  long long from = 0;

  bool operator==(const SaveEntry&) const = default;
};

std::string formatSaveRecord(const std::vector<SaveEntry>& entries);
// Nothing when the text is not a whole record.
std::optional<std::vector<SaveEntry>> parseSaveRecord(std::string_view text);
// The text of the record open at `fd`, from its first byte; nothing, with
// errno set, when a read fails.
std::optional<std::string> readSaveRecord(int fd);
// Whether a recorded save is done: its new trainee file stands under its
// name (a save without one is done when its record is gone).
bool saveIsDone(const std::vector<SaveEntry>& entries);

// CONFIG1.DAT or CONFIG2.DAT opened as OpenCompanyFile and OpenSetupFile
// open it: the file itself, or, while a save is unfinished, the copy of
// its contents before that save. A save going on is waited for.
rt::RecordFile openSavedSetupFile(rt::Runtime& rt, std::string_view dosName, int recordLength);

}  // namespace valdor
