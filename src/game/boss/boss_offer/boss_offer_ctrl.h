// The controller of the boss bounty: its progress, its claim and its red dot.
#pragma once

#include "game/boss/boss_offer/boss_offer_data.h"
#include "game/common/base_controller.h"

namespace tavo {

class BossOfferCtrl : public BaseController, public Singleton<BossOfferCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[BossOfferCtrl] Attemp to create a singleton twice !";

  BossOfferCtrl();

  // Claims the reward of the type.
  static void ReBossOfferType(int big_type) { Send(CSBossOfferClaimReq{.big_type = big_type}); }

 private:
  BossOfferData data_;
};

}  // namespace tavo
