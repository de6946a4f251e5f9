// Runs slow work on background threads and reports on the frame thread.
#pragma once

#include <functional>
#include <memory>

#include "base/handle.h"

namespace tavo {

class WorkQueue {
 public:
  WorkQueue();
  ~WorkQueue();

  // `work` may still be running after the handle is dropped, so it must own all that it touches.
  Handle run(std::function<void()> work, std::function<void()> done);

  // Calls `done` for the finished work, oldest first.
  void poll();
  bool isBusy() const;
  void clear();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tavo
