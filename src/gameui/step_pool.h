// Spreads small pieces of work, such as the redraws of a list's rows, over frames.
#pragma once

#include <deque>

#include "base/handle.h"
#include "base/singleton.h"

namespace tavo {

class StepPool : public Singleton<StepPool> {
 public:
  static constexpr const char* kSecondSingletonLog = "[StepPool] Attempt to create singleton twice!";

  // A second pool is reported and runs nothing: the first stays the one.
  StepPool();

  // Steps run in order: at least one a frame, at most 20, and no further one once the frame is 10 ms old.
  Handle AddStep(std::function<void()> step);

 private:
  void Update();

  std::deque<std::shared_ptr<Callback<>>> step_list_;
  Handle run_;
};

}  // namespace tavo
