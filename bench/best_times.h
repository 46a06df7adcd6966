// The console report of a benchmark program that keeps the best time of
// each benchmark run (its name with its arguments, "PlainWrite/100000"), so
// that the program can print its ratios last.
#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

class BestTimes : public benchmark::ConsoleReporter {
 public:
  BestTimes() : ConsoleReporter(OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      const double t = run.GetAdjustedRealTime();
      best_[name] = best_.count(name) ? std::min(best_[name], t) : t;
    }
  }
  // The ratio of the best times of two runs, or a negative number when
  // either did not run (a filter left it out).
  double ratio(const std::string& run, const std::string& against) const {
    if (!best_.count(run) || !best_.count(against)) return -1;
    return best_.at(run) / best_.at(against);
  }

 private:
  std::map<std::string, double> best_;
};

// Runs the benchmarks of the program with the best times kept.
inline BestTimes runBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BestTimes reporter;
  if (!benchmark::ReportUnrecognizedArguments(argc, argv)) benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter;
}

}  // namespace bench
