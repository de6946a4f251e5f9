#include "bench/figure.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "base/log.h"

namespace tavo::bench {
namespace {

constexpr int kBatches = 25;
constexpr double kBatchSeconds = 0.02;

// Runs the same work in batches long enough to time, and remembers the fastest.
class Stopwatch {
 public:
  explicit Stopwatch(const std::function<void()>& work) : work_(work) {
    while (TimeBatch() < kBatchSeconds) calls_ *= 2;
  }

  void Sample() { best_ = std::min(best_, TimeBatch() / calls_); }
  double best() const { return best_; }

 private:
  double TimeBatch() const {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls_; ++i) work_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  const std::function<void()>& work_;
  int calls_ = 1;
  double best_ = std::numeric_limits<double>::infinity();
};

class LineReporter : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const double value = run.counters.at("value");
      fmt::print("{} {:.{}f} {}\n", run.run_name.function_name, value, value < 1000 ? 3 : 0, run.report_label);
    }
  }
};

}  // namespace

double SecondsPerCall(const std::function<void()>& work) {
  Stopwatch watch(work);
  for (int i = 0; i < kBatches; ++i) watch.Sample();
  return watch.best();
}

double TimeRatio(const std::function<void()>& work, const std::function<void()>& baseline) {
  Stopwatch measured(work);
  Stopwatch reference(baseline);
  for (int i = 0; i < kBatches; ++i) {
    measured.Sample();
    reference.Sample();
  }
  return measured.best() / reference.best();
}

bool RegisterFigure(const char* name, const char* unit, double (*measure)()) {
  benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
    for (auto _ : state) state.counters["value"] = measure();
    state.SetLabel(unit);
  })->Iterations(1);
  return true;
}

}  // namespace tavo::bench

// The one argument, if any, is a regular expression that picks figures by name.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  tavo::SetPrintedLogLevel(tavo::LogLevel::Error);
  benchmark::Initialize(&argc, argv);
  tavo::bench::LineReporter reporter;
  return benchmark::RunSpecifiedBenchmarks(&reporter, argc > 1 ? argv[1] : ".") > 0 ? 0 : 1;
}
