// Progress callbacks over a span of time: cool-downs, bar tweens, countdown texts.
#pragma once

#include "base/handle.h"
#include "base/singleton.h"

namespace tavo {

class CountDown : public Singleton<CountDown> {
 public:
  // Calls back every `interval` seconds, and a last time, with elapsed >= total, when the span is over.
  Handle AddCountDown(double total, double interval, std::function<void(double elapsed, double total)> callback);

  // 0 for one that has finished or was cancelled.
  static double GetRemainTime(const HandleRef& count_down);
};

}  // namespace tavo
