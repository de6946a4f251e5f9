// The figures of ./run bench. Each measures once and answers its value; the bench measures every figure in each of
// several rounds and prints the median of its rounds as `name value unit`:
//
//   FIGURE(path_ms, "ms") { return 1000 * SecondsPerCall([&] { FindPath(); }); }
#pragma once

#include <functional>

namespace tavo::bench {

// The time of one call, from the fastest of several batches: other load on the machine only ever adds time.
double SecondsPerCall(const std::function<void()>& work);
// The time of `work` over that of `baseline`, measured in turns so that both meet the same load.
double TimeRatio(const std::function<void()>& work, const std::function<void()>& baseline);

bool RegisterFigure(const char* name, const char* unit, double (*measure)());

// Keeps the compiler from leaving out work whose result is not used.
template <class T>
void KeepResult(const T& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

}  // namespace tavo::bench

#define FIGURE(name, unit)                                                                                         \
  static double Measure_##name();                                                                                  \
  [[maybe_unused]] static const bool name##_registered = tavo::bench::RegisterFigure(#name, unit, Measure_##name); \
  static double Measure_##name()
