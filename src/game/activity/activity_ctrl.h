// The controller of the daily activities, as far as the HUD's bars leave and escort through it. It owns the daily
// activity window and the escort's bar.
#pragma once

#include <memory>

#include "game/activity/activity_data.h"
#include "game/activity/activity_escort_bar.h"
#include "game/common/base_controller.h"

namespace tavo {

// TODO(game/activity): the schedule, the other activity windows and panels, and the rest of the escort.
class ActivityView;

class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl> {
 public:
  ActivityCtrl();
  ~ActivityCtrl();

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
  // TODO(game/activity): also stop following the cart.
  static void StopAutoEscort() {
    if (Find()) Find()->data_.SetAutoYabiao(false);
  }

  // Null while the escort's bar is not on the HUD.
  static NodePtr GetEscortBar() { return Find() ? Find()->escort_bar_.GetNode() : nullptr; }

 private:
  ActivityData data_;
  std::unique_ptr<ActivityView> view_;
  ActivityEscortBar escort_bar_;
  Handle world_boss_kick_;
};

}  // namespace tavo
