// The war pet and its equipment.
#pragma once

#include "game/item/item_ref.h"

namespace tavo {

class ZhanjiangData {
 public:
  // TODO(game/zhanjiang): the piece of that type that the war pet wears.
  static ItemRef GetOwnedEquipByType(ItemType) { return nullptr; }
};

}  // namespace tavo
