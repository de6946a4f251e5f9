// Short-lived words over the scene: notices that slide away, and counters that run up to a gain.
#pragma once

#include <cstdint>

#include "base/singleton.h"
#include "engine/node.h"

namespace tavo {

class SceneText : public Singleton<SceneText> {
 public:
  static void EnterFight() { CreateRemind("enter_fight"); }
  static void LeaveFight() { CreateRemind("leave_fight"); }
  static void EnterSafe() { CreateRemind("enter_safe"); }
  static void LeaveSafe() { CreateRemind("leave_safe"); }
  // A picture of the fight folder.
  static void CreateRemind(std::string_view picture);

  // Moves the baseline, and counts up to it when it has risen and no such counter is showing.
  void PlayCapabilityChangeEffect(int64_t capability);
  // Counts from 0, unless such a counter is showing.
  void PlayExpChangeEffect(int64_t gain);

  // The fight power that the next rise counts from, and the last gain of experience. Negative before the first.
  int64_t old_role_capability = -1;
  int64_t old_role_exp = -1;

 private:
  WeakNode<> capability_node_;
  WeakNode<> exp_node_;
};

}  // namespace tavo
