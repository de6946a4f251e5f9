/*
 * Stores each bounty message first, then recounts the red dot from the new state.
 */
#include "game/boss/boss_offer/boss_offer_ctrl.h"

#include "game/common/remind_manager.h"

namespace tavo {

BossOfferCtrl::BossOfferCtrl() {
  RegisterProtocol<SCBossOfferInfo>([this](const SCBossOfferInfo& message) {
    data_.SetInfo(message);
    RecountRemind(RemindName::BossOffer);
  });
}

}  // namespace tavo
