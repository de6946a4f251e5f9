// The gems that are set into equipment.
#pragma once

#include <array>
#include <optional>

#include "protocolcommon/item_type.h"

namespace tavo {

// TODO(game/stone): the model itself.
class StoneData {
 public:
  // The eight basic kinds of equipment, from the weapon to the shoes.
  static bool IsStoneEquip(ItemType type) { return type >= ItemType::itWeapon && type <= ItemType::itShoes; }
  // TODO(game/stone): the gem in each socket of an equipment slot; 0 is empty.
  static std::array<int, 5> GetSlotStones(int /*slot*/) { return {}; }

  // TODO(game/stone): the gem item of a socket's value; nothing for 0 or a value outside the inlay table.
  static std::optional<int> GetStoneItemID(int /*stone_index*/) { return std::nullopt; }
};

}  // namespace tavo
