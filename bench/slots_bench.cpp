// The configuration routine growing a trainee file by 100,000 empty slots
// (and to 999,999, and from 899,999 to 999,999, which copies the slots
// there into the new file), against a plain write of the same bytes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "best_times.h"
#include "configuration.h"
#include "null_display.h"
#include "scratch_directory.h"
#include "runtime.h"

namespace {

// The first argument is the number of slots at the start, the second the number added. The scratch
// directory is made first because the file is written to the current directory.
void GrowTraineeFile(benchmark::State& state) {
  bench::ScratchDirectory dir("valdor-slots");
  rt::VirtualClock clock;
  rt::NullDisplay display(clock);
  rt::Runtime rt(display, clock, rt::Settings{});
  valdor::config::Configuration c = valdor::config::demoConfiguration();
  for (auto _ : state) {
    state.PauseTiming();
    // Without the removal, the second iteration would start from the file already grown by the
    // first. Removal and the small starting file are both kept out of the measured time.
    std::filesystem::remove("CONFIG3.DAT");
    c.slots = state.range(0);
    valdor::config::writeConfiguration(rt, c);
    c.slots = state.range(0) + state.range(1);
    state.ResumeTiming();
    valdor::config::writeConfiguration(rt, c);
  }
}
BENCHMARK(GrowTraineeFile)
    ->Args({1, 100000})
    ->Args({1, 999998})
    ->Args({899999, 100000})
    ->Unit(benchmark::kMillisecond);

// Writes the bytes of the given number of 79-byte slots: 100,000 slots make 7,900,000 bytes. The
// fdatasync is inside the timed loop, so flushing the data counts too.
void PlainWrite(benchmark::State& state) {
  bench::ScratchDirectory dir("valdor-slots");
  const std::string bytes(static_cast<std::size_t>(state.range(0)) * 79, ' ');
  for (auto _ : state) {
    // Truncation makes each iteration write the file from empty, and a short write aborts rather
    // than giving a time for fewer bytes.
    const int fd = ::open("PLAIN.DAT", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::fdatasync(fd);
    ::close(fd);
  }
}
BENCHMARK(PlainWrite)->Arg(100000)->Arg(999998)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const bench::BestTimes best = bench::runBenchmarks(argc, argv);
  // These names must match the keys of BestTimes, the function name and its arguments joined by
  // slashes, so they change together with the registered arguments.
  const struct {
    const char* run;
    const char* against;
    const char* what;
  } pairs[] = {
      {"GrowTraineeFile/1/100000", "PlainWrite/100000", "adding 100,000 slots"},
      {"GrowTraineeFile/1/999998", "PlainWrite/999998", "growing to 999,999 slots"},
      {"GrowTraineeFile/899999/100000", "PlainWrite/999998", "growing 899,999 kept slots to 999,999"},
  };
  for (const auto& p : pairs) {
    const double r = best.ratio(p.run, p.against);
    // A negative ratio means that one of the pair did not run, and its line is left out.
    if (r >= 0) std::printf("%s / plain write of the whole file (best runs): %.2f x\n", p.what, r);
  }
  return 0;
}
