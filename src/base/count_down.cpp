/*
 * Runs each countdown as a Span with two timers, a repeating one for progress and a single one for
 * the end.
 */
#include "base/count_down.h"

#include <algorithm>

#include "base/clock.h"
#include "base/timer_quest.h"

namespace tavo {
namespace {

// Its timers keep it alive until it ends or is cancelled.
struct Span : Callback<double, double> {
  using Callback::Callback;

  double Elapsed() const { return NOW_TIME - start + kTimeEpsilon; }

  void OnCancel() override {
    // Both timers hold the span through their lambdas, so cancelling them is what releases it.
    Callback::OnCancel();
    steps.Cancel();
    end.Cancel();
  }

  double start = NOW_TIME;
  double total = 0;
  Handle steps;
  Handle end;
};

}  // namespace

Handle CountDown::AddCountDown(double total, double interval, std::function<void(double, double)> callback) {
  auto span = std::make_shared<Span>(std::move(callback));
  span->total = total;
  span->steps = GlobalTimerQuest().AddRunQuest(
      [span] {
        // With total 3 and interval 1, steps report at 1 and 2; at 3 the epsilon makes this test
        // fail, leaving that moment to the end timer.
        if (span->Elapsed() < span->total) span->Call(span->Elapsed(), span->total);
      },
      interval);
  span->end = GlobalTimerQuest().AddDelayTimer(
      [span] { span->CallOnce(std::max(span->Elapsed(), span->total), span->total); }, total);
  return Handle(span);
}

double CountDown::GetRemainTime(const HandleRef& count_down) {
  // A handle of another kind fails the cast and gives 0.
  const auto span = std::dynamic_pointer_cast<Span>(count_down.ticket());
  return span && span->IsActive() ? std::max(0.0, span->total - (NOW_TIME - span->start)) : 0;
}

}  // namespace tavo
