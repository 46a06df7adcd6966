// The interactive configuration routine: one screen per group of entries,
// each showing the value in force, which Enter keeps.
#pragma once
#include "runtime.h"

namespace valdor::config {

void RunConfig(rt::Runtime& rt);

}  // namespace valdor::config
