// Calls everything that has per-frame work, in priority order.
#pragma once

#include <map>

#include "base/callback_list.h"
#include "base/singleton.h"

namespace tavo {

class Runner : public Singleton<Runner> {
 public:
  static constexpr int kDefaultPriority = 8;

  // Lower priorities run first. Assign the handle to a member: registering again then replaces the earlier
  // registration, and cancelling it leaves the runner, also from inside the update.
  Handle AddRunObj(std::function<void(double now, double elapsed)> update, int priority = kDefaultPriority);

  void Update(double now, double elapsed);

 private:
  std::map<int, CallbackList<double, double>> by_priority_;
};

}  // namespace tavo
