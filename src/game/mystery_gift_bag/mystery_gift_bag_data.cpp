/*
 * Keeps the last gift bag message, turns the HUD invitation on or off by the purchases left, then
 * tells listeners; the config lookups follow that message.
 */
#include "game/mystery_gift_bag/mystery_gift_bag_data.h"

#include "base/lookup.h"
#include "config/welfare_cfg.h"
#include "game/common/hud_tips.h"
#include "game/common/view_def.h"
#include "manager/config_manager.h"

namespace tavo {

void MysteryGiftBagData::SetData(const SCMysteryGiftBagInfo& message) {
  data_ = message;
  if (HasPurchaseLeft()) {
    // While the window cannot open, the invitation stays as it was.
    if (ViewDef("MysteryGiftBag").CanOpen()) {
      HudTips::Invite(MAINUI_TIP_TYPE::MYSTERY_GIFT_BAG, 1, [] { ViewDef("MysteryGiftBag").Open(); });
    }
  } else {
    HudTips::Invite(MAINUI_TIP_TYPE::MYSTERY_GIFT_BAG, 0);
  }
  DispatchEvent(DATA_CHANGE);
}

// Null when the type or its grade is not configured; Row passes that on.
const MysteryBagGrade* MysteryGiftBagData::Grade() const {
  const auto* type = FindIn(Config(mysteriousGiftCfg).openCondition, data_.type_id);
  return type ? FindIn(*type, data_.grade) : nullptr;
}

const MysteryBagRow* MysteryGiftBagData::Row() const {
  const MysteryBagGrade* grade = Grade();
  return grade ? FindIn(grade->awardPool, data_.award_index) : nullptr;
}

}  // namespace tavo
