// Saving the set-up as one step: every data file changes, or none does,
// also when the routine is ended by force (killed, crashed, power lost).
//
// Each change is made ready beside its file first (a new file, synced).
// Then a copy of each old set-up file is kept (a second name for it, or a
// copy of its bytes when it is written in place), and the save record
// CONFIG.SAV, naming them, is written and synced. The set-up files are
// then replaced, and the trainee file last: its rename is the step at which
// the save is done (without a new trainee file, the removal of the record
// is). While the record stands and the save is not done, every program
// reads the old copies of the set-up files (save_record.h). A save that
// fails puts every file back before it is reported; one ended by force is
// undone, or finished when it was done, by the next run, which also removes
// what a run ended by force left beside the files.
#pragma once
#include <vector>

#include "data_files.h"

namespace valdor::config {

// Held by a run that saves or settles a save: one run at a time. Settles
// what a run ended by force left behind.
class SaveLock {
 public:
  explicit SaveLock(const SaveHook& hook = {});
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  int fd_ = -1;
};

// Puts the changes in place together, in their order (the trainee file's
// last). A failure puts every file back first and raises FileError, naming
// in leftNew the data files that could not be put back. The save record
// gets the mode, owner and group of `like`, so that every program may read it.
void saveTogether(const std::vector<FileChange*>& changes, const struct stat& like, const SaveHook& hook);

}  // namespace valdor::config
