// The controller of the crest slots. It is in no module table: the guild window raises the same slots with its own
// data. It registers no message: the guild's controller owns the crest messages and hands them to this data while it
// exists, so that both see every answer.
#pragma once

#include "game/boss/boss_integral/boss_integral_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class BossIntegralCtrl : public BaseController, public Singleton<BossIntegralCtrl> {
 public:
  static void SendUpCrestSlotReq(int slot) { Send(CSUpCrestSlotReq{.crest_slot = slot}); }
  static void SendCrestInfoReq() { Send(CSCrestInfoReq{}); }

 private:
  BossIntegralData data_;
};

}  // namespace tavo
