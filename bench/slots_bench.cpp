// The configuration routine growing a trainee file by 100,000 empty slots
// (and to 999,999), against a plain write of the same bytes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "configuration.h"
#include "null_display.h"
#include "runtime.h"

namespace {

// A scratch directory made the current one for the benchmark's life.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string templ = (std::filesystem::temp_directory_path() / "valdor-slots-XXXXXX").string();
    if (!::mkdtemp(templ.data())) std::abort();
    dir_ = templ;
    std::filesystem::current_path(dir_);
  }
  ~ScratchDirectory() {
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string dir_;
};

void GrowTraineeFile(benchmark::State& state) {
  ScratchDirectory dir;
  rt::VirtualClock clock;
  rt::NullDisplay display(clock);
  rt::Runtime rt(display, clock, rt::Settings{});
  valdor::config::Configuration c = valdor::config::demoConfiguration();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove("CONFIG3.DAT");
    c.slots = 1;
    valdor::config::writeConfiguration(rt, c);
    c.slots = state.range(0) + 1;
    state.ResumeTiming();
    valdor::config::writeConfiguration(rt, c);
  }
}
BENCHMARK(GrowTraineeFile)->Arg(100000)->Arg(999998)->Unit(benchmark::kMillisecond);

void PlainWrite(benchmark::State& state) {
  ScratchDirectory dir;
  const std::string bytes(static_cast<std::size_t>(state.range(0)) * 79, ' ');
  for (auto _ : state) {
    const int fd = ::open("PLAIN.DAT", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::fdatasync(fd);
    ::close(fd);
  }
}
BENCHMARK(PlainWrite)->Arg(100000)->Arg(999998)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
