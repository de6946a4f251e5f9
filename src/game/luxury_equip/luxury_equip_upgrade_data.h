// The growth of luxury equipment.
#pragma once

#include "game/common/common_data_manager.h"

namespace tavo {

struct LuxuryEquipPos {
  int equip_slot = 0;
};

class LuxuryEquipUpgradeData {
 public:
  // The eleven luxury slots in the order the role window shows them.
  static constexpr LuxuryEquipPos EquipPos[] = {{29}, {28}, {24}, {25}, {30}, {33}, {26}, {34}, {32}, {27}, {31}};

  // TODO(game/luxury_equip): the effect that the compose table gives the piece of that slot; 0 for none.
  static int GetEffectId(int /*slot*/, int /*item_id*/) { return 0; }

  // TODO(game/luxury_equip): the xinfa position of an equipment slot, and a position's level.
  static int GetXinfaByEquipSlot(int /*slot*/) { return -1; }
  static int GetHaoEquipList(int /*position*/) { return 0; }
  // TODO(game/luxury_equip): what a level of a xinfa position, counted from 0, gives.
  static AttrList GetXinfaAttr(int /*position*/, int /*level*/) { return {}; }
};

}  // namespace tavo
