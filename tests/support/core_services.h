// The runner, the bus, timers and countdowns on a stepped clock, for tests that need no more of the client.
#pragma once

#include "base/clock.h"
#include "base/count_down.h"
#include "base/event_system.h"
#include "base/runner.h"
#include "base/timer_quest.h"

namespace tavo {

struct CoreServices {
  CoreServices() { Clock::Reset(); }

  void Frame(double dt = 1.0 / 60) {
    Clock::BeginFrame(dt);
    runner.Update(NOW_TIME, dt);
  }

  void Wait(double seconds) {
    for (const double end = NOW_TIME + seconds; NOW_TIME + kTimeEpsilon < end;) Frame();
  }

  Runner runner;
  EventSystem events;
  TimerQuest timers;
  CountDown count_down;
};

}  // namespace tavo
