/*
 * Runs one program from start to finish and turns the way it leaves into an exit status or into
 * the next program. The settings and the incoming block are read first, then the display opens and
 * the entry runs against a Runtime. A ProgramExit thrown from within the entry carries the choice
 * out to runProgram, which ends, or replaces the process with the named program.
 */
#include "program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "clock.h"
#include "terminal_display.h"

namespace rt {

namespace {
// The layout with every text empty and every number 0.
Block emptyBlock(const Block& layout) {
  Block b = layout;
  for (auto& item : b.items) {
    if (std::holds_alternative<std::string>(item))
      item = std::string();
    else
      item = 0.0f;
  }
  return b;
}

Block incomingBlock(const Block& layout) {
  Block block = emptyBlock(layout);
  if (const char* text = std::getenv(kBlockVariable)) {
    if (auto decoded = decodeBlock(text, static_cast<long>(::getpid()), layout)) block = std::move(*decoded);
  }
  // The block is for this program only: nothing it starts sees it unless
  // it chains.
  ::unsetenv(kBlockVariable);
  return block;
}

// Returns only when execv fails. The process id survives execv, so the number the block is encoded
// with here is the one the started program passes to decodeBlock.
int execProgram(const ProgramExit& exit) {
  if (exit.kind == ProgramExit::Kind::Chain && exit.block)
    ::setenv(kBlockVariable, encodeBlock(*exit.block, static_cast<long>(::getpid())).c_str(), 1);
  char* argv[] = {const_cast<char*>(exit.path.c_str()), nullptr};
  ::execv(exit.path.c_str(), argv);
  return -1;
}
}  // namespace

int runProgram(const Block& layout, const ProgramEntry& entry) {
  const Settings settings = Settings::fromEnvironment();
  Block block = incomingBlock(layout);
  std::unique_ptr<Display> display;
  try {
    display = openTerminalDisplay();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "VALDOR: %s\n", e.what());
    return 1;
  }
  RealClock clock;
  ProgramExit exit;
  try {
    // Lives inside the try, so it is destroyed before a handler below calls finish() on the
    // display it refers to.
    Runtime rt(*display, clock, settings, std::move(block));
    entry(rt);
    rt.refresh();
  } catch (const ProgramExit& e) {
    exit = e;
  } catch (const FatalRuntimeError& e) {
    display->finish();
    std::fprintf(stderr, "VALDOR: run-time error %d (%s)\n", e.code, e.what.c_str());
    return 1;
  } catch (const std::exception& e) {
    display->finish();
    std::fprintf(stderr, "VALDOR: %s\n", e.what());
    return 1;
  }
  if (exit.kind == ProgramExit::Kind::End) {
    display->finish();
    return exit.status;
  }
  display->suspend();
  execProgram(exit);
  display->finish();
  std::perror(("VALDOR: cannot start " + exit.path).c_str());
  return 1;
}

}  // namespace rt
