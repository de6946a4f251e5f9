// The gems that are set into equipment.
#pragma once

#include <array>
#include <optional>

#include "base/singleton.h"
#include "config/award.h"
#include "game/common/base_data.h"
#include "protocolcommon/item_type.h"

namespace tavo {

// TODO(game/stone): the model itself.
class StoneData : public BaseData, public Singleton<StoneData> {
 public:
  // Adds what it shows to the item tip.
  StoneData();

  // The eight basic kinds of equipment, from the weapon to the shoes.
  static bool IsStoneEquip(ItemType type) { return type >= ItemType::itWeapon && type <= ItemType::itShoes; }
  // TODO(game/stone): the gem in each socket of an equipment slot; 0 is empty.
  static std::array<int, 5> GetSlotStones(int /*slot*/) { return {}; }

  // TODO(game/stone): the gem item of a socket's value; nothing for 0 or a value outside the inlay table.
  static std::optional<int> GetStoneItemID(int /*stone_index*/) { return std::nullopt; }

  // TODO(game/stone): a gem's level and socket, and what raises it; nothing at the last level that is open.
  static std::pair<int, int> GetStoneLevelAndSlot(int /*item_id*/) { return {}; }
  static std::vector<Consume> GetStoneUpgradeConsumes(int /*level*/, int /*stype*/) { return {}; }
  // TODO(game/stone): compose all of the bag's gems of that id.
  static void OneKeyComposeStone(int /*item_id*/) {}
};

}  // namespace tavo
