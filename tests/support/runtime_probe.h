// What a test reads of the run time, or does to it, that no program needs:
// the keys held in the type-ahead, the printer port itself, and a run-time
// error raised without a failing service.
#pragma once
#include <cstddef>
#include <string>

#include "runtime.h"

namespace test {

class RuntimeProbe {
 public:
  static std::size_t typeAhead(const rt::Runtime& rt) { return rt.queue_.size(); }
  static rt::Printer& printer(rt::Runtime& rt) { return rt.printer_; }
  // Through the error routine, as a failed service raises it; after a
  // retry the program goes on.
  static void raise(rt::Runtime& rt, int code) { rt.handleError(code, "run-time error " + std::to_string(code)); }
};

}  // namespace test
