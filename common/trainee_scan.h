// The name search over the trainee file that every look-up of a trainee
// uses: record by record from record 1, the first slot in use whose stored
// name equals the name (letters a to z and A to Z alike, the stored name's trailing
// blanks dropped) wins.
#pragma once
#include <string>
#include <string_view>

#include "record_file.h"

namespace valdor {

// Scans the open trainee file for `name`, which is compared as it is. A
// free slot (the empty-slot mark) never matches, whatever name it holds:
// no search ever takes a free slot for a trainee. Found: true, the record
// in the buffer and its number in recordNumber. Not found: false,
// recordNumber one past the last whole record. With usedSlots, counts into
// it the records read whose status is the used-slot mark (MAIN's sign-in
// counts them; the other searches pass nullptr). Reads with the file's own
// read: the caller runs the scan under the run time's guard, or inside a
// locked read-modify-write.
bool ScanTraineeFile(rt::RecordFile& file, std::string_view name, long& recordNumber, double* usedSlots = nullptr);

// Whether two names are equal when a to z and A to Z compare alike.
bool sameName(std::string_view a, std::string_view b);

}  // namespace valdor
