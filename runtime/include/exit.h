// The ways a program ends: chaining to the next program of the suite with
// the common block, starting another program without it, or ending to the
// operating system. Thrown so that open files close on the way out; the
// program's entry (runProgram) or a test harness carries it out.
#pragma once
#include <optional>
#include <string>

#include "block.h"

namespace rt {

struct ProgramExit {
  enum class Kind { Chain, Start, End };
  Kind kind = Kind::End;
  std::string path;            // the program file (Chain, Start)
  std::string dosName;         // the name the program used ("B:SCORE.COM")
  std::optional<Block> block;  // Chain only
  int status = 0;              // End only
};

}  // namespace rt
