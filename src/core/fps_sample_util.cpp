/*
 * Counts the frames the Runner reports and, once about a second has gathered, publishes their
 * rounded rate through GetFps and the callback.
 */
#include "core/fps_sample_util.h"

#include "base/clock.h"
#include "base/runner.h"

namespace tavo {

FpsSampleUtil::FpsSampleUtil()
    : run_(Runner::Instance().AddRunObj([this](double, double elapsed) { Update(elapsed); })) {}

Handle FpsSampleUtil::SetFpsCallback(std::function<void(int)> callback) {
  callback_ = std::make_shared<Callback<int>>(std::move(callback));
  return Handle(callback_);
}

void FpsSampleUtil::SetFpsSampleInvalid(bool invalid) {
  // The partial sample is dropped, so no average spans a pause.
  invalid_ = invalid;
  frames_ = 0;
  seconds_ = 0;
}

void FpsSampleUtil::Update(double elapsed) {
  if (invalid_) return;
  ++frames_;
  seconds_ += elapsed;
  if (seconds_ + kTimeEpsilon < 1) return;

  fps_ = static_cast<int>(std::lround(frames_ / seconds_));
  frames_ = 0;
  seconds_ = 0;
  // The local copy keeps the callback alive if it is replaced during the call.
  if (const auto callback = callback_) callback->Call(fps_);
}

}  // namespace tavo
