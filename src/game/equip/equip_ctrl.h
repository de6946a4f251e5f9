// The controller of the worn equipment.
#pragma once

#include "game/common/base_controller.h"
#include "game/equip/equip_data.h"

namespace tavo {

// TODO(game/equip): the messages that put pieces on and take them off.
class EquipCtrl : public BaseController, public Singleton<EquipCtrl> {
 private:
  EquipData data_;
};

}  // namespace tavo
