/*
 * Runs the start-up steps that `prepare_` yields, as many per frame as fit in kSliceSeconds, and
 * queues the player task on the Update after the last step.
 */
#include "preload/load_script.h"

#include "base/clock.h"
#include "platform/main_loader.h"
#include "platform/main_prober.h"

namespace tavo {
namespace {

constexpr double kSliceSeconds = 0.012;

}  // namespace

void LoadScript::Start() {
  if (steps_) return;
  task_status_ = TASK_STATUS_EXIT;  // Also what stays when `prepare_` throws.
  steps_ = prepare_();
  if (!steps_) return;
  task_status_ = TASK_STATUS_FINE;
  MainProber::Instance().Step(MainProber::STEP_TASK_LOAD_SCRIPT_BEG, load_total());
}

void LoadScript::Update(double) {
  if (load_done_ == load_total()) {
    task_status_ = TASK_STATUS_DONE;
    MainLoader::Instance().PushTask(TaskName::Player);
    return;
  }
  // At least one step runs per call, and the time is checked only between steps: with steps of 5
  // ms, three run, ending at 15 ms.
  const double began = Clock::HighPrecision();
  do {
    (*steps_)[load_done_++]();
  } while (load_done_ < load_total() && Clock::HighPrecision() - began + kTimeEpsilon < kSliceSeconds);
}

void LoadScript::Stop() {
  if (!steps_) return;
  MainProber::Instance().Step(MainProber::STEP_TASK_LOAD_SCRIPT_END, load_total(), load_done_);
  steps_.reset();
  load_done_ = 0;
  task_status_ = TASK_STATUS_NONE;
}

}  // namespace tavo
