// The controller of the tip windows.
#pragma once

#include "protocolcommon/item_record.h"

namespace tavo {

// Where an item's tip is opened from, which decides its buttons.
// TODO(game/tip): the other sources.
enum class EquipTip { FROM_NORMAL, FROME_BROWSE_ROLE };

class TipCtrl {
 public:
  // TODO(game/tip): the tip of an item.
  static void OpenItem(const ItemDataWrapper&, EquipTip /*from*/ = EquipTip::FROM_NORMAL) {}
  // TODO(game/tip): the tip that lists the ways to get an item.
  static void OpenGetStuffTip(int /*item_id*/) {}
  // TODO(game/tip): the tip that offers to buy it.
  static void OpenGetNewStuffTip(int /*item_id*/, int64_t /*num*/) {}
};

}  // namespace tavo
