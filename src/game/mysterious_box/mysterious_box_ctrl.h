// The controller of the mysterious boxes.
#pragma once

#include "game/common/tip_def.h"
#include "protocolcommon/item_record.h"

namespace tavo {

class MysteriousBoxCtrl {
 public:
  // TODO(game/mysterious_box): open the box's window; the tip asks it through TipHub::BoxOpeners.
  static void OpenBox(const ItemDataWrapper&, EquipTip /*from*/) {}
};

}  // namespace tavo
