// The controller of the luxury suits: it makes what the item tip says of them and the suit window.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/luxury_equip/luxury_equip_tip_data.h"

namespace tavo {

class LuxuryEquipTipView;

class LuxuryEquipTipCtrl : public BaseController, public Singleton<LuxuryEquipTipCtrl> {
 public:
  LuxuryEquipTipCtrl();
  ~LuxuryEquipTipCtrl();

 private:
  LuxuryEquipTipData data_;
  std::unique_ptr<LuxuryEquipTipView> view_;
};

}  // namespace tavo
