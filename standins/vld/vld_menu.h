// The menu of VLD, from which the suite's programs are started. It stands
// outside the suite: it starts MAIN, ADMIN and the configuration routine
// by a plain start, with no common block.
#pragma once
#include "runtime.h"

namespace valdor::vld {

void RunMenu(rt::Runtime& rt);

}  // namespace valdor::vld
