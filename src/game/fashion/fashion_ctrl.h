// The controller of fashions, illusions and zhenqi.
#pragma once

#include "protocolcommon/item_record.h"

namespace tavo {

class FashionCtrl {
 public:
  // TODO(game/fashion): send these four requests.
  // TODO(game/fashion): take the item tip's presses of them in TipHub::Actions (illusion on and off of a fashion or
  // illusion, a zodiac piece's equip, the wardrobe's take-off and put-in).
  static void SendEquipFashionReq(ItemSeries) {}
  static void SendTakeOffFashionClothReq(ItemSeries, int /*fashion_index*/) {}
  static void SendHuanhuaEquipReq(ItemSeries) {}
  // TODO(game/fashion): put an appearance item from the bag into the wardrobe.
  static void SendXingXiangGuan(ItemSeries) {}
  static void SendCancelHuanHuaEquipReq(ItemSeries) {}
  // TODO(game/fashion): choose the piece to compose.
  static void SetComposeItem(const ItemDataWrapper&) {}
};

}  // namespace tavo
