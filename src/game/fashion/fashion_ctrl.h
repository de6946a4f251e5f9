// The controller of fashions, illusions and zhenqi.
#pragma once

#include "protocolcommon/item_record.h"

namespace tavo {

class FashionCtrl {
 public:
  // TODO(game/fashion): send these four requests.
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
