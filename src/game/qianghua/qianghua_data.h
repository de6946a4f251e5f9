// The strengthening levels of the ten base slots.
#pragma once

#include "config/equip_slots.h"
#include "game/common/common_data_manager.h"

namespace tavo {

class QianghuaData {
 public:
  static bool IsStrengthEquip(int equip_index) {
    return equip_index >= EquipIndex::Weapon && equip_index <= EquipIndex::Shoes;
  }
  // TODO(game/qianghua): the hand whose slot is strengthened further.
  static int GetBetterStrengthHandPos(ItemType) { return EQUIP_HAND_POS::LEFT; }
  // TODO(game/qianghua): the slot's level.
  static int GetStrengthLevel(int /*slot*/) { return 0; }

  // TODO(game/qianghua): what a level of the slot gives; empty without a row. The profession defaults to the role's.
  static AttrList GetStrengthenAttrCfg(int /*slot*/, int /*level*/, std::optional<int> /*prof*/ = {}) { return {}; }
};

}  // namespace tavo
