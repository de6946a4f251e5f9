// The controller of the war pet.
#pragma once

#include "game/item/item_ref.h"

namespace tavo {

class ZhanjiangCtrl {
 public:
  // TODO(game/zhanjiang): whether a piece beats the one that the war pet wears.
  static bool GetIsBettertZhanjiangEquip(const ItemDataWrapper&) { return false; }
};

}  // namespace tavo
