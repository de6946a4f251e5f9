// The controller of the field boss states and the boss kill records.
#pragma once

#include "game/boss/new_boss/new_boss_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class NewBossCtrl : public BaseController, public Singleton<NewBossCtrl> {
 public:
  NewBossCtrl();

  static void SendBossKillInfoReq() { Send(CSBossDropReq{}); }

 private:
  NewBossData data_;
};

}  // namespace tavo
