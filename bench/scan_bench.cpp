// The sign-in scan for the trainee in the last slot of a trainee file of
// 1,000,000 slots, against a plain sequential read of the same file; the
// ratio of the best runs of the two comes last.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "best_times.h"
#include "null_display.h"
#include "scratch_directory.h"
#include "records.h"
#include "runtime.h"
#include "text.h"
#include "trainee_scan.h"

namespace {

constexpr long kSlots = 1000000;
const std::string kLastName = "LAST TRAINEE OF THE FILE";

// The file, made once in a scratch directory that becomes the current one.
class TraineeFile {
 public:
  TraineeFile() {
    std::ofstream out("CONFIG3.DAT", std::ios::binary);
    std::string record;
    for (long n = 1; n <= kSlots; ++n) {
      const std::string name = n == kSlots ? kLastName : "TRAINEE NUMBER " + std::to_string(n);
      record = "!" + rt::fit(name, 35) + rt::fit(std::to_string(n), 9) + " 85" + std::string(30, ' ') + " ";
      for (int lesson = 1; lesson <= 10; ++lesson) record.replace(48 + 3 * (lesson - 1), 3, " 90");
      out << record;
    }
  }
 private:
  bench::ScratchDirectory dir_{"valdor-scan"};
};

TraineeFile& traineeFile() {
  static TraineeFile file;
  return file;
}

void SignInScan(benchmark::State& state) {
  traineeFile();
  rt::VirtualClock clock;
  rt::NullDisplay display(clock);
  rt::Runtime rt(display, clock, rt::Settings{});
  for (auto _ : state) {
    rt::RecordFile file = valdor::OpenTraineeFile(rt);
    long record = 0;
    double used = 0;
    const bool found = valdor::ScanTraineeFile(file, "last trainee of the file", record, &used);
    if (!found || record != kSlots || used != kSlots) state.SkipWithError("the last trainee was not found");
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(state.iterations() * kSlots * valdor::TraineeRecord::kLength);
}
BENCHMARK(SignInScan)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same bytes read in 64 KiB blocks, looking only at each slot's status.
void SequentialRead(benchmark::State& state) {
  traineeFile();
  std::string block(64 * 1024, ' ');
  for (auto _ : state) {
    const int fd = ::open("CONFIG3.DAT", O_RDONLY);
    long used = 0;
    long long offset = 0;
    for (;;) {
      const ssize_t got = ::read(fd, block.data(), block.size());
      if (got <= 0) break;
      for (long long i = (79 - offset % 79) % 79; i < got; i += 79) used += block[static_cast<std::size_t>(i)] == '!';
      offset += got;
    }
    ::close(fd);
    if (used != kSlots) state.SkipWithError("short read");
    benchmark::DoNotOptimize(used);
  }
  state.SetBytesProcessed(state.iterations() * kSlots * valdor::TraineeRecord::kLength);
}
BENCHMARK(SequentialRead)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  const bench::BestTimes best = bench::runBenchmarks(argc, argv);
  const double r = best.ratio("SignInScan", "SequentialRead");
  if (r >= 0) std::printf("sign-in scan / sequential read (best runs): %.2f x\n", r);
  return 0;
}
