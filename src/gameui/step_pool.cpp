/*
 * Runs queued steps in the order they were added, at most 20 a frame and none further once the
 * frame is 10 ms old.
 */
#include "gameui/step_pool.h"

#include "base/clock.h"
#include "base/runner.h"

namespace tavo {
namespace {

constexpr int kStepsPerFrame = 20;
constexpr double kFrameBudget = 0.010;

}  // namespace

StepPool::StepPool() {
  // A pool that is not the registered instance never runs its steps.
  if (Find() == this) run_ = Runner::Instance().AddRunObj([this](double, double) { Update(); }, 3);
}

Handle StepPool::AddStep(std::function<void()> step) {
  return Handle(step_list_.emplace_back(std::make_shared<Callback<>>(std::move(step))));
}

void StepPool::Update() {
  for (int steps = 0; steps < kStepsPerFrame && !step_list_.empty();) {
    const auto step = std::move(step_list_.front());
    // Removed before it runs, so a step may add others.
    step_list_.pop_front();
    // Cancelled steps don't count towards the 20.
    if (!step->IsActive()) continue;
    step->CallOnce();
    ++steps;
    if (Clock::FrameSpent(kFrameBudget)) break;
  }
}

}  // namespace tavo
