// CONFIG: the configuration routine. "CONFIG --demo" writes the sample
// business into the current directory without asking anything.
#include <cstdio>
#include <cstring>

#include "config_screens.h"
#include "configuration.h"
#include "headless_display.h"
#include "program.h"

// The exit status is 0 once the demo is written, 1 after a run-time error in it and 2 for any
// other first argument.
int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--demo") == 0) {
    // The display is built on the clock and the run time on both, so they stand in this order and
    // are destroyed in reverse.
    rt::VirtualClock clock;
    rt::HeadlessDisplay display(clock);
    rt::Runtime rt(display, clock, rt::Settings::fromEnvironment());
    try {
      const auto r = valdor::config::writeConfiguration(rt, valdor::config::demoConfiguration());
      std::printf("Demo installation written: %ld trainee slots.\n", r.after);
      return 0;
    } catch (const rt::FatalRuntimeError& e) {
      std::fprintf(stderr, "CONFIG: run-time error %d (%s)\n", e.code, e.what.c_str());
      return 1;
    }
  }
  if (argc > 1) {
    std::fprintf(stderr, "usage: CONFIG [--demo]\n");
    return 2;
  }
  return rt::runProgram(rt::Block{}, valdor::config::RunConfig);
}
