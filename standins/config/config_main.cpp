// CONFIG: the configuration routine. "CONFIG --demo" writes the sample
// business into the current directory without asking anything.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "config_screens.h"
#include "configuration.h"
#include "null_display.h"
#include "program.h"

namespace {
// The text goes to stderr, and the 1 returned becomes the exit status in both modes.
int failed(const std::string& lines) {
  std::fprintf(stderr, "CONFIG: %s\n", lines.c_str());
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--demo") == 0) {
    // The demo runs on a virtual clock and a null display, and it writes through the same
    // writeConfiguration as the interactive routine.
    rt::VirtualClock clock;
    rt::NullDisplay display(clock);
    rt::Runtime rt(display, clock, rt::Settings::fromEnvironment());
    try {
      const auto r = valdor::config::writeConfiguration(rt, valdor::config::demoConfiguration());
      std::printf("Demo installation written: %ld trainee slots.\n", r.after);
      return 0;
    } catch (const std::exception& e) {
      return failed(valdor::config::failureMessage(e));
    }
  }
  if (argc > 1) {
    std::fprintf(stderr, "usage: CONFIG [--demo]\n");
    return 2;
  }
  std::string failure;
  // RunConfig leaves its error text in `failure`. It is printed only after runProgram has
  // returned, and a non-empty text makes the exit status 1 whatever `status` says.
  const int status = rt::runProgram(rt::Block{}, [&](rt::Runtime& rt) { valdor::config::RunConfig(rt, failure); });
  return failure.empty() ? status : failed(failure);
}
