/*
 * Connects the noble VIP's messages, reminders and windows. The constructor creates the views,
 * routes three incoming messages into data_ and registers the reminder checks that read it. The
 * static senders only build and send a request, leaving data_ untouched.
 */
#include "game/zs_vip/zs_vip_ctrl.h"

#include "game/common/remind_manager.h"
#include "game/zs_vip/king_road_views.h"
#include "game/zs_vip/zs_vip_views.h"
#include "protocolcommon/protocol/protocol_218_vip.h"

namespace tavo {

ZsVipCtrl::ZsVipCtrl()
    : view_(std::make_unique<ZsVipView>()),
      king_road_view_(std::make_unique<KingRoadView>()),
      king_road_gift_view_(std::make_unique<KingRoadGiftView>()),
      king_road_exchange_view_(std::make_unique<KingRoadExchangeView>()),
      king_road_shop_view_(std::make_unique<KingRoadShopView>()),
      king_road_exp_view_(std::make_unique<KingRoadExpView>()) {
  RegisterProtocol(data_, &ZsVipData::SetFlag);
  RegisterProtocol(data_, &ZsVipData::SetInvestInfo);
  RegisterProtocol(data_, &ZsVipData::SetKingRoadData);
  RemindManager& reminders = RemindManager::Instance();
  Own(reminders.RegisterCheckRemind(RemindName::ZsVip, [this] { return data_.GetRewardRemind(); }));
  Own(reminders.RegisterCheckRemind(RemindName::KingRoad, [] { return ZsVipData::GetKingRoadRemind(); }));
  Own(reminders.RegisterCheckRemind(RemindName::KingRoadShop, [] { return ZsVipData::GetKingRoadShopRemind(); }));
}

// Defined here because the header only forward-declares the views, and unique_ptr needs their full
// types to delete them.
ZsVipCtrl::~ZsVipCtrl() = default;

void ZsVipCtrl::SendZsVipGetAwardReq(int gift_type, int gift_level) {
  Send(CSGetZsVipAwardReq{.gift_type = gift_type, .gift_level = gift_level});
}

void ZsVipCtrl::SendZsVipIntoMapReq(int map_idx) { Send(CSIntoZsVipMapReq{.map_idx = map_idx}); }

void ZsVipCtrl::SendZsVipGetInvestReq(int idx) { Send(CSGetZsVipInvestReq{.idx = idx}); }

void ZsVipCtrl::SendKingRoadReq(int index, int64_t value) {
  // Only operations 4 and 6 carry a value; for any other index the caller's value is replaced by
  // 0.
  Send(CSKingRoadReq{.index = index, .value = index == 4 || index == 6 ? value : 0});
}

}  // namespace tavo
