// The interactive configuration routine: one screen per group of entries,
// each showing the value in force, which Enter keeps.
#pragma once
#include <string>

#include "data_files.h"
#include "runtime.h"

namespace valdor::config {

// A run that cannot read or save the files says why, and what it left of
// the files, on its screen and ends with status 1; the same lines are also
// left in `failure`, for a message once the terminal is given back. `hook`
// sees the steps of the save.
void RunConfig(rt::Runtime& rt, std::string& failure, const SaveHook& hook = {});

}  // namespace valdor::config
