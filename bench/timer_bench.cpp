#include "base/random.h"
#include "bench/figure.h"
#include "tests/support/core_services.h"

namespace tavo::bench {
namespace {

// A frame in which ten timers fire while `waiting` others are far from due.
double TimerFrameSeconds(int waiting) {
  CoreServices core;
  HandleSet timers;
  for (int i = 0; i < waiting; ++i) timers.Add(core.timers.AddDelayTimer([] {}, Random::Real(1e7, 2e7)));
  for (int i = 0; i < 10; ++i) timers.Add(core.timers.AddRunQuest([] {}, 0));
  core.Frame();
  return SecondsPerCall([&] { core.Frame(); });
}

FIGURE(timer_growth, "x") { return TimerFrameSeconds(100'000) / TimerFrameSeconds(1'000); }

}  // namespace
}  // namespace tavo::bench
