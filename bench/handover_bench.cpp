// How long a hand-over between programs takes (the chain call, the exec,
// the next program's start and its first screen), against a bare exec of a
// trivial program, both in a pseudo-terminal on this machine in one run.
//
//   handover_bench [hops]      (default 200)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vterm_session.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string selfPath() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  return std::string(buf, static_cast<std::size_t>(n));
}

// Seconds from the start of the command in a fresh terminal to its end.
double timeRun(e2e::SessionOptions options) {
  const auto start = Clock::now();
  e2e::VtermSession session(std::move(options));
  const auto status = session.waitExit(std::chrono::minutes(5));
  const auto end = Clock::now();
  if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
    std::fprintf(stderr, "the measured program failed\n%s", session.dump().c_str());
    std::exit(1);
  }
  return std::chrono::duration<double>(end - start).count();
}

double best(int runs, const e2e::SessionOptions& options) {
  double t = 1e9;
  for (int i = 0; i < runs; ++i) t = std::min(t, timeRun(options));
  return t;
}

e2e::SessionOptions probeChaining(int hops) {
  const std::string probe = PROBE_PATH;
  e2e::SessionOptions options;
  options.argv = {probe};
  options.directory = probe.substr(0, probe.rfind('/'));
  options.environment = {{"PROBE_CHAIN_TIMES", std::to_string(hops + 1)}};
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // The trivial program: exec itself n times, then end.
  if (argc == 3 && std::strcmp(argv[1], "--exec-self") == 0) {
    const int left = std::atoi(argv[2]);
    if (left > 0) {
      const std::string path = selfPath();
      const std::string next = std::to_string(left - 1);
      ::execl(path.c_str(), path.c_str(), "--exec-self", next.c_str(), static_cast<char*>(nullptr));
      return 1;
    }
    return 0;
  }
  const int hops = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  constexpr int kRuns = 3;

  e2e::SessionOptions bare;
  bare.argv = {selfPath(), "--exec-self", std::to_string(hops)};
  const double bareTime = best(kRuns, bare);

  const double probeAlone = best(kRuns, probeChaining(0));
  const double probeTime = best(kRuns, probeChaining(hops));
  const double perHop = (probeTime - probeAlone) / hops;
  const double perBareExec = bareTime / hops;

  std::printf("hops per run:              %d (best of %d runs)\n", hops, kRuns);
  std::printf("bare exec of a trivial program: %8.3f ms per exec\n", perBareExec * 1e3);
  std::printf("hand-over chain to screen:      %8.3f ms per hand-over\n", perHop * 1e3);
  std::printf("probe start, one screen, end:   %8.3f ms\n", probeAlone * 1e3);
  std::printf("hand-over / bare exec:          %8.1f x\n", perHop / perBareExec);
  return 0;
}
