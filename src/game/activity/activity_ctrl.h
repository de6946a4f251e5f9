// The controller of the daily activities, as far as the HUD's bars leave and escort through it.
#pragma once

#include "game/activity/activity_data.h"
#include "game/common/base_controller.h"

namespace tavo {

// TODO(game/activity): the schedule, the activity windows and panels, and the rest of the escort.
class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl> {
 public:
  ActivityCtrl();

  // Sends CSExitActivity for the current activity, or for the escort in an escort scene; nothing without one.
  static void ExitActivityScene();
  static void SentQuitEscortReq();
  static void SentTransmitToCarReq();
  // TODO(game/activity): head for the player's own cart, at most once in 0.8 s.
  static void MoveToBiaoche() {}
  // TODO(game/activity): follow the cart every second, with the move end type Yabiao.
  static void StartAutoEscort() {
    if (Find()) Find()->data_.SetAutoYabiao(true);
  }
  static void StopAutoEscort() {
    if (Find()) Find()->data_.SetAutoYabiao(false);
  }

 private:
  ActivityData data_;
  Handle world_boss_kick_;
};

}  // namespace tavo
