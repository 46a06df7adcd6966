// The lesson marks of a new job classification, rewritten over the
// trainee record in the buffer.
#pragma once
#include "runtime.h"

namespace valdor {

// choice "1" Management, "2" Chemical Worker, "3" Clerical. The prior
// classification is told by the marks on lessons 2 and 4; lessons due under
// the new one are blanked, lessons it does not require get the mark, and
// the final grade is blanked in every case.
void ApplyJobClass(rt::RecordFile& trainee, char choice);

}  // namespace valdor
