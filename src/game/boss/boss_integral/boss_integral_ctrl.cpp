/*
 * Feeds the two crest messages, the full list and one slot's new level, into the data.
 */
#include "game/boss/boss_integral/boss_integral_ctrl.h"

namespace tavo {

BossIntegralCtrl::BossIntegralCtrl() {
  RegisterProtocol(data_, &BossIntegralData::SetCrestInfo);
  RegisterProtocol(data_, &BossIntegralData::SetCrestSlotLevel);
}

}  // namespace tavo
