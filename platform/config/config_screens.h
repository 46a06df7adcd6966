// The interactive configuration routine: one screen per group of entries,
// each showing the value in force, which Enter keeps.
#pragma once
#include <string>

#include "runtime.h"

namespace valdor::config {

// A run that cannot read or save the files says why on its screen and ends
// with status 1; the reason is also left in `failure`, for a message once
// the terminal is given back.
void RunConfig(rt::Runtime& rt, std::string& failure);

}  // namespace valdor::config
