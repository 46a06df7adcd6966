#include "trainee_scan.h"

#include "records.h"
#include "text.h"

namespace valdor {

namespace {
char upperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upperLetter(a[i]) != upperLetter(b[i])) return false;
  return true;
}

bool ScanTraineeFile(rt::RecordFile& file, std::string_view name, long& recordNumber, double* usedSlots) {
  // A stored name without its trailing blanks equals the name exactly when
  // the whole field equals the name padded to the field's width, and the
  // name neither ends in a blank nor is wider than the field. Comparing
  // whole fields spares trimming every record.
  const rt::Field field = TraineeRecord::traineeName;
  const bool mayMatch = name.size() <= static_cast<std::size_t>(field.width) && !name.ends_with(' ');
  const std::string padded = rt::fit(name, static_cast<std::size_t>(field.width));
  // The whole records only: a partial record at the end is never read.
  const long slots = file.wholeRecords();
  long used = 0;
  bool found = false;
  for (recordNumber = 1; recordNumber <= slots; ++recordNumber) {
    const std::string_view record = file.peek(recordNumber);
    const std::string_view status = record.substr(TraineeRecord::slotStatus.offset, 1);
    if (status == UsedSlotMark) ++used;
    if (status == EmptySlotMark) continue;
    if (mayMatch && sameName(record.substr(field.offset, field.width), padded)) {
      found = true;
      break;
    }
  }
  // The buffer holds the record found, or else the last one looked at.
  if (found || slots > 0) file.read(found ? recordNumber : slots);
  if (usedSlots) *usedSlots = static_cast<double>(used);
  return found;
}

}  // namespace valdor
