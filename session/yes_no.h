// The single-key Y/N answer of MAIN's questions.
#pragma once
#include "conventions.h"
#include "runtime.h"

namespace valdor {

// Reads keys until "Y" or "y" (true) or "N" or "n" (false); any other key
// gives the notice and the key is read again, without discarding the
// type-ahead.
inline bool askYesNo(rt::Runtime& rt, const Notice& wrongKey) {
  for (;;) {
    const rt::Key k = rt.waitKey();
    if (k.is('Y') || k.is('y')) return true;
    if (k.is('N') || k.is('n')) return false;
    showNotice(rt, wrongKey);
  }
}

}  // namespace valdor
