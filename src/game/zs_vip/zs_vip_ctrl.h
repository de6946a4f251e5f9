// The controller of the noble VIP: its requests, the noble VIP window and the king road windows.
#pragma once

#include <memory>

#include "game/common/base_controller.h"
#include "game/zs_vip/zs_vip_data.h"

namespace tavo {

class ZsVipView;
class KingRoadView;
class KingRoadGiftView;
class KingRoadExchangeView;
class KingRoadShopView;
class KingRoadExpView;

class ZsVipCtrl : public BaseController, public Singleton<ZsVipCtrl> {
 public:
  static constexpr const char* kSecondSingletonLog = "[ZsVipCtrl]:Attempt to create singleton twice!";
  ZsVipCtrl();
  ~ZsVipCtrl();

  // 1 claims grade `gift_level`'s free reward, 2 buys its gift.
  static void SendZsVipGetAwardReq(int gift_type, int gift_level);
  static void SendZsVipIntoMapReq(int map_idx = 0);
  static void SendZsVipGetInvestReq(int idx);
  // The king road's operations: 1 open, 2 and 3 the daily gifts, 4 a level's reward, 5 an exchange, 6 exchanges
  // for experience.
  static void SendKingRoadReq(int index, int64_t value = 0);

 private:
  ZsVipData data_;
  std::unique_ptr<ZsVipView> view_;
  std::unique_ptr<KingRoadView> king_road_view_;
  std::unique_ptr<KingRoadGiftView> king_road_gift_view_;
  std::unique_ptr<KingRoadExchangeView> king_road_exchange_view_;
  std::unique_ptr<KingRoadShopView> king_road_shop_view_;
  std::unique_ptr<KingRoadExpView> king_road_exp_view_;
};

}  // namespace tavo
