// The name search over the trainee file that every look-up of a trainee
// uses: record by record from record 1, the first stored name that equals
// the name (letters a to z and A to Z alike, the stored name's trailing
// blanks dropped) wins.
#pragma once
#include <string>
#include <string_view>

#include "runtime.h"

namespace valdor {

// Scans the open trainee file for `name`, which is compared as it is. Found:
// true, the record in the buffer and its number in recordNumber. Not found:
// false, recordNumber one past the last whole record. With usedSlots, adds
// 1 to it for every record read whose status is the used-slot mark (MAIN's
// sign-in counts them; the other searches pass nullptr). With
// passEmptySlots, records with the empty-slot mark never match (ADMIN's
// searches: an empty name must not select a free slot).
bool ScanTraineeFile(rt::Runtime& rt, rt::RecordFile& file, std::string_view name, long& recordNumber,
                     double* usedSlots = nullptr, bool passEmptySlots = false);

// The stored name of the record in the buffer without its trailing blanks;
// leading blanks stay, a field of blanks gives the empty text.
std::string TrimStoredName(const rt::RecordFile& file);

// Whether two names are equal when a to z and A to Z compare alike.
bool SameName(std::string_view a, std::string_view b);

}  // namespace valdor
