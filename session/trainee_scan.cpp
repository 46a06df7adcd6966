/*
 * Finds a trainee by reading the file record by record and comparing names in the record buffer,
 * without regard to the case of a to z. Slots marked empty are passed over before their name is
 * looked at.
 */
#include "trainee_scan.h"

#include "records.h"

namespace valdor {

namespace {
// The view points into the file's buffer, so it must be used before the next read; TrimStoredName
// gives a copy to keep.
std::string_view storedName(const rt::RecordFile& file) {
  std::string_view name(file.buffer());
  name = name.substr(TraineeRecord::traineeName.offset, TraineeRecord::traineeName.width);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

char upperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upperLetter(a[i]) != upperLetter(b[i])) return false;
  return true;
}

std::string TrimStoredName(const rt::RecordFile& file) { return std::string(storedName(file)); }

bool ScanTraineeFile(rt::RecordFile& file, std::string_view name, long& recordNumber, double* usedSlots) {
  if (usedSlots) *usedSlots = 0;
  // The whole records only: a partial record at the end is never read.
  const long slots = WholeSlots(file);
  for (recordNumber = 1; recordNumber <= slots; ++recordNumber) {
    file.read(recordNumber);
    const std::string_view status = std::string_view(file.buffer()).substr(TraineeRecord::slotStatus.offset, 1);
    // A match ends the scan early, so the count is complete only when nothing is found, the case
    // in which FindTrainee uses it.
    if (status == UsedSlotMark && usedSlots) *usedSlots += 1;
    if (status == EmptySlotMark) continue;
    if (SameName(storedName(file), name)) return true;
  }
  return false;
}

}  // namespace valdor
