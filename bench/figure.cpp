#include "bench/figure.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "base/log.h"

namespace tavo::bench {
namespace {

constexpr int kBatches = 25;
constexpr double kBatchSeconds = 0.02;
constexpr int kRounds = 5;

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

struct Figure {
  const char* name;
  const char* unit;
  double (*measure)();
  std::vector<double> values;
};

std::vector<Figure>& Figures() {
  static std::vector<Figure> figures;
  return figures;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Measures in a child of this process, which has built nothing yet: what one figure leaves behind, such as caches or a
// heap that has grown, then counts in no other.
double MeasureApart(const Figure& figure) {
  int channel[2];
  if (pipe(channel) != 0) return figure.measure();
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const double value = figure.measure();
    const bool written = write(channel[1], &value, sizeof value) == sizeof value;
    _exit(written ? 0 : 1);
  }
  close(channel[1]);
  double value = 0;
  const bool read_back = child > 0 && read(channel[0], &value, sizeof value) == sizeof value;
  close(channel[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  if (!read_back) {
    fmt::print(stderr, "{} could not be measured\n", figure.name);
    std::exit(1);
  }
  return value;
}

int Rounds() {
  const char* rounds = std::getenv("TAVO_BENCH_ROUNDS");
  return rounds ? std::max(1, std::atoi(rounds)) : kRounds;
}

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
  Figures().push_back({name, unit, measure, {}});
  return true;
}

}  // namespace tavo::bench

// The one argument, if any, is a regular expression that picks figures by name. Each figure is measured in every
// round, the rounds one after the other, so that a spell of load on the machine falls on several figures once
// rather than on one figure every time; the median of its rounds is printed. Each measurement has a process of its own.
int main(int argc, char** argv) {
  using namespace tavo::bench;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  tavo::SetPrintedLogLevel(tavo::LogLevel::Error);
  const std::regex filter(argc > 1 ? argv[1] : ".");
  std::vector<Figure*> chosen;
  for (Figure& figure : Figures()) {
    if (std::regex_search(figure.name, filter)) chosen.push_back(&figure);
  }
  if (chosen.empty()) {
    fmt::print(stderr, "No figure matches \"{}\".\n", argc > 1 ? argv[1] : ".");
    return 1;
  }
  const bool verbose = std::getenv("TAVO_BENCH_VERBOSE") != nullptr;
  for (int round = 1, rounds = Rounds(); round <= rounds; ++round) {
    for (Figure* figure : chosen) {
      figure->values.push_back(MeasureApart(*figure));
      if (verbose) fmt::print(stderr, "round {} {} {:.3f}\n", round, figure->name, figure->values.back());
    }
  }
  for (const Figure* figure : chosen) {
    const double value = Median(figure->values);
    fmt::print("{} {:.{}f} {}\n", figure->name, value, value < 1000 ? 3 : 0, figure->unit);
  }
  return 0;
}
