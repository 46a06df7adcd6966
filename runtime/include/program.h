// The entry of every executable of the suite: sets up the terminal and the
// run time, runs the program and carries out its exit (exec of the next
// program, a plain program start, or the end), restoring the terminal on
// every way out.
#pragma once
#include <functional>

#include "block.h"
#include "runtime.h"

namespace rt {

using ProgramEntry = std::function<void(Runtime&)>;

// `layout` gives the kinds of the common block's items; a program that
// declares no block passes an empty layout.
int runProgram(const Block& layout, const ProgramEntry& entry);

}  // namespace rt
