// The role's wings and their equipment.
#pragma once

#include <span>
#include <utility>
#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/item/item_ref.h"
#include "game/role/role_data.h"

namespace tavo {

struct WingEngraveRow {
  AttrList attrs;
};

struct WingXinfaSlot {
  int item_id = 0;
  int xinfa_lv = 0;
};

struct WingXinfaLevel {
  std::string Desc;
  AttrList attrs;
};

class WingData : public BaseData, public Singleton<WingData> {
 public:
  // Adds what it shows to the item tip.
  WingData();

  // TODO(game/wing): the wing piece worn at that position.
  static ItemRef GetWingEquipData(ItemType, int /*position*/) { return nullptr; }
  // TODO(game/wing): whether a wing piece beats the worn one.
  static bool GetIsBettertWingEquip(const ItemDataWrapper&) { return false; }
  // TODO(game/wing): whether the new wing system, whose pieces have a sub-slot of 11 or more, is open.
  static bool GetNewWingIsOpen() { return false; }
  // The stage and the star of a wing level.
  static std::pair<int, int> GetWingJie(int level) { return WingStageAndStar(level); }

  // TODO(game/wing): a level of a sub-slot's engraving.
  static const WingEngraveRow* GetWingEquipCfg(int /*sub_slot*/, int /*level*/) { return nullptr; }
  // TODO(game/wing): the mental methods that are inlaid, and the levels of one.
  static std::span<const WingXinfaSlot> GetWingXinfaData() { return {}; }
  static std::span<const WingXinfaLevel> GetWingXinfaCfg(int /*stype*/, int /*order*/) { return {}; }
  // TODO(game/wing): the illusion set that consumes the item, and the levels of a set's slots.
  static std::optional<int> GetWingHuanhuaConsumeId(int /*item_id*/) { return std::nullopt; }
  static std::array<int, 6> GetWingHuanhuaList(int /*set*/) { return {}; }

  // TODO(game/wing): the worn piece of a sub-slot.
  static ItemRef GetViceEquip(int /*stype*/) { return nullptr; }
  // TODO(game/wing): a piece's number from 1, and whether its look is the one that is shown (the item tip asks it as
  // TipAsk::LookShown).
  static int IsWingEquip(int /*item_id*/) { return 0; }
  static bool GetWingHhIndex(int /*item_id*/) { return false; }
};

}  // namespace tavo
