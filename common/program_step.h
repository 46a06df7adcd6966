// A program as a set of screens: each screen is a member function that
// draws, waits and returns the step to run next; the program's loop runs
// the steps until one is empty.
#pragma once

namespace valdor {

template <class Program>
struct ProgramStep {
  using Fn = ProgramStep (Program::*)();
  Fn fn = nullptr;  // empty: the loop ends
};

}  // namespace valdor
