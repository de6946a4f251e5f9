// The guard equipment's controller: its messages into the data object, its requests, the role window's guard page and
// the guard shop.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/guard_equip/guard_equip_data.h"

namespace tavo {

class GuardShopView;

class GuardEquipCtrl : public BaseController, public Singleton<GuardEquipCtrl> {
 public:
  GuardEquipCtrl();
  ~GuardEquipCtrl();

  static void SendWearGuardEquipReq(ItemSeries series);
  // Empties a place into the bag.
  static void SendRemoveGuardEquipReq(int server_slot);
  static void SendGuardShopInfoReq();
  static void SendBuyGuardEquipReq(int shop_type, int item_index);
  static void SendFlushGuardEquipReq(int shop_type);

 private:
  GuardEquipData data_;
  std::unique_ptr<GuardShopView> shop_view_;
};

}  // namespace tavo
