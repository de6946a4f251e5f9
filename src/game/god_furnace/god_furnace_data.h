// The slots of the god furnace.
#pragma once

#include "base/singleton.h"
#include "config/equip_slots.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/tip_def.h"
#include "game/item/item_ref.h"

namespace tavo {

class GodFurnaceData : public BaseData, public Singleton<GodFurnaceData> {
 public:
  // Adds what it shows to the item tip.
  GodFurnaceData();

  using Slot = GodFurnaceSlot;

  // The slot whose level changed.
  static constexpr Event<int> SLOT_DATA_CHANGE{"slot_data_change"};

  // TODO(game/god_furnace): the slot's level as a piece of equipment.
  static ItemRef GetVirtualEquipData(int /*slot*/) { return nullptr; }
  // TODO(game/god_furnace): another player's slot as a piece, from its profession, level and advance type.
  static void SetOtherVirtualEquipData(int /*prof*/, int /*slot*/, int /*level*/, int /*type*/) {}
  static ItemRef GetOtherVirtualEquipData(int /*slot*/) { return nullptr; }
  static void SetOtherHolyEquipData(const std::vector<int>& /*levels*/) {}

  static bool IsVirtualEquipType(ItemType type) {
    return type >= ItemType::itTheDragon && type <= ItemType::itShenDing;
  }
  static int ItemType2Slot(ItemType type) { return static_cast<int>(type) - static_cast<int>(ItemType::itTheDragon); }
  // TODO(game/god_furnace): the level that such a piece stands for, and what its tip adds to each attribute row.
  static int GetOrder(const ItemDataWrapper&) { return 0; }
  static std::vector<AttrRow> GetAddRows(int /*item_id*/) { return {}; }
  // TODO(game/god_furnace): the markup of the slot's holy patterns; empty while all are at level 0.
  static std::string GetHolyAttrShow(int /*slot*/, EquipTip /*from*/) { return {}; }
};

}  // namespace tavo
