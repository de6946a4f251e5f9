// The controller of the mysterious boxes.
#pragma once

#include "game/common/tip_def.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class MysteriousBoxCtrl {
 public:
  // TODO(game/mysterious_box): open the box's window, on the item tip's use (TipHub::Actions).
  static void OpenBox(const ItemDataWrapper&, EquipTip /*from*/) {}
};

}  // namespace tavo
