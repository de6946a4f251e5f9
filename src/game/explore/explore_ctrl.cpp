/*
 * Routes the hunt's server messages into ExploreData and sends its requests. Most messages go
 * straight to a data setter; the two kinds of draw result also pass through here, to be noted as
 * the role's own records and queued in fly_list_. A repeating timer then takes the queue item by
 * item and sends an icon across the screen for each. The timer handle, the position and the ticks
 * left belong together: CheckFlyList sets them up and OnFlyTick winds them down.
 */
#include "game/explore/explore_ctrl.h"

#include <algorithm>

#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/res_path.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"
#include "game/common/view.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/explore/explore_views.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/xui.h"
#include "platform/platform.h"

namespace tavo {

// The start requests are tied to two events because the hunt can open on a later server day, while
// the role is already in the game.
ExploreCtrl::ExploreCtrl() : view_(std::make_unique<ExploreView>()), item_show_view_(std::make_unique<ItemShowView>()) {
  TakeInstance();  // a second controller has been reported and takes over
  RegisterAllProtocols();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { RecvMainInfoCallBack(); });
  Bind(OtherEventType::OPEN_DAY_CHANGE, [this](int) { RecvMainInfoCallBack(); });
  // The take-out of a warehouse item's tip.
  Own(TipHub::Actions().Add(TipPlace::Actions::Explore, [](const TipPress& press) {
    if (press.handle != TipHandle::HANDLE_TAKEOUT || press.from != EquipTip::FROM_XUNBAO_BAG) return false;
    SendMovetoBagReq(press.item.series);
    return true;
  }));
}

// Defined here, where the two view classes held by unique_ptr are complete types.
ExploreCtrl::~ExploreCtrl() = default;

void ExploreCtrl::RegisterAllProtocols() {
  // One message feeds two setters: the score with the rare place data, then the role's own counts
  // and claimed rewards.
  RegisterProtocol<SCXunBaoBlessingInfo>([this](const auto& message) {
    data_.SetXunBaoBlessing(message);
    data_.SetOwnRewardData(message);
  });
  RegisterProtocol(*this, &ExploreCtrl::OnXunBaoResult);
  RegisterProtocol(data_, &ExploreData::SetWearHouseData);
  RegisterProtocol(data_, &ExploreData::SetExchangeResult);
  RegisterProtocol(data_, &ExploreData::SetXunBaoRecord);
  RegisterProtocol(data_, &ExploreData::SetXunBaoInfo);
  // An empty list moved nothing, so it is dropped before it can raise a warehouse event and a
  // recount.
  RegisterProtocol<SCMoveToBag>([this](const auto& message) {
    if (!message.item_list.empty()) data_.SetXunBaoBag(message);
  });
  RegisterProtocol(data_, &ExploreData::SetWorldData);
  RegisterProtocol(data_, &ExploreData::SetRareTreasureData);
  RegisterProtocol<SCExploreStorageAddItem>([this](const auto& message) { data_.ExploreStorageAddItem(message.item); });
  RegisterProtocol(*this, &ExploreCtrl::OnNewXunBaoResult);
  RegisterProtocol(data_, &ExploreData::SetExploreStorageItemNum);
}

void ExploreCtrl::RecvMainInfoCallBack() {
  if (IS_ON_CROSSSERVER || !ExploreData::IsOpen()) return;
  SendFirstPageDataReq();
  SendReturnWarehouseDataReq();
}

// Without role data the records carry an empty name. Entries go to the front of the list one by
// one, so the last item of a batch ends up first.
void ExploreCtrl::AddOwnRecords(const std::vector<XunBaoItem>& items) {
  const std::string name = RoleData::Find() ? RoleData::Instance().GetRoleName() : std::string();
  for (const XunBaoItem& entry : items) {
    data_.SetOwnRewardList({.role_name = name, .item_data = {.item_id = entry.item_id, .num = entry.item_num}});
  }
}

// The items must be in fly_list_ before CheckFlyList runs, because a first batch takes its tick
// count from the queue's size.
void ExploreCtrl::OnXunBaoResult(const SCXunBaoResult& message) {
  AddOwnRecords(message.xunbao_item_list);
  data_.SetXunBaoBlessing(message);
  fly_list_.insert(fly_list_.end(), message.xunbao_item_list.begin(), message.xunbao_item_list.end());
  CheckFlyList(static_cast<int>(message.xunbao_item_list.size()));
}

void ExploreCtrl::OnNewXunBaoResult(const SCNewXunBaoResult& message) {
  AddOwnRecords(message.item_list);
  data_.SetNewXunBaoResult(message);
  fly_list_.insert(fly_list_.end(), message.item_list.begin(), message.item_list.end());
  CheckFlyList(static_cast<int>(message.item_list.size()));
}

// The first batch flies whole; results that come during its flights add ticks up to 50 left, and what no tick reaches
// is dropped with the queue at the last tick.
void ExploreCtrl::CheckFlyList(int count) {
  // While flights run, a batch extends them but never shortens them. With 10 ticks left, 30 new
  // items give 40 and 60 new items give 50; with 80 left from a large first batch, the count stays
  // at 80.
  if (delay_result_timer_) {
    fly_ticks_left_ = std::max(fly_ticks_left_, std::min(fly_ticks_left_ + count, kMostFlights));
    return;
  }
  if (fly_list_.empty()) return;
  fly_position_ = 0;
  fly_ticks_left_ = static_cast<int>(fly_list_.size());
  delay_result_timer_ = GlobalTimerQuest().AddRunQuest([this] { OnFlyTick(); }, kFlyStep);
}

// Starts one flight, then counts the tick. Dropping the timer handle at the end lets the next
// CheckFlyList start a new run, which also resets the position.
void ExploreCtrl::OnFlyTick() {
  if (fly_position_ < fly_list_.size()) StartFlyItem(fly_list_[fly_position_].item_id);
  if (--fly_ticks_left_ <= 0) {
    fly_ticks_left_ = 0;
    fly_list_.clear();
    delay_result_timer_ = {};
    return;
  }
  ++fly_position_;
}

// Without an icon or a storage tab to aim at, the item is skipped, but its tick is still used up.
void ExploreCtrl::StartFlyItem(int item_id) {
  const int icon = ItemData::GetItemConfig(item_id).icon;
  const NodePtr target = ViewManager::Instance().GetUiNode("Explore", "Explore#Storage").node;
  if (icon <= 0 || !target) return;
  RenderUnit& stage = HandleRenderUnit();
  const auto image = XUI::CreateImageView({stage.GetWidth() / 2, stage.GetHeight() / 2}, ResPath::GetItem(icon));
  image->setAnchorPoint(XUI::LEFT_BOTTOM);
  image->setName("fly_item");
  stage.AddUi(image, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  // The tab's origin is converted to world space because the icon is placed on the render unit,
  // not inside the tab's parent. The icon removes itself after its 0.8 seconds of flight.
  image->runAction(Sequence(MoveTo(kFlySeconds, target->convertToWorldSpace({0, 0})), RemoveSelf()));
}

// The item is handed over before the window opens, so that the window has its data when it is
// first drawn.
void ExploreCtrl::OpenItemShow(const ItemDataWrapper& item, int reward_type, bool need_check) {
  if (ExploreCtrl* ctrl = Find()) ctrl->item_show_view_->SetData(item, reward_type, need_check);
  ViewDef("ItemShow").Open();
}

void ExploreCtrl::OpenStorage() { ViewDef("Explore#Storage").Open(); }

void ExploreCtrl::SendXunbaoReq(int type_index, bool is_replace) {
  Send(CSXunbaoReq{.type_index = type_index, .is_replace = is_replace ? 1 : 0});
}
void ExploreCtrl::SendFirstPageDataReq() { Send(CSFirstPageDataReq{}); }
void ExploreCtrl::SendReturnWarehouseDataReq() { Send(CSReturnWarehouseDataReq{}); }
void ExploreCtrl::ExchageItemReq(int exc_type, int exc_index) {
  Send(CSExchangeItemReq{.exc_type = exc_type, .exc_index = exc_index});
}
void ExploreCtrl::SendMovetoBagReq(ItemSeries series) { Send(CSMovetoBagReq{.series = series}); }
void ExploreCtrl::WorldInfoReq() { Send(CSWorldInfoReq{}); }
void ExploreCtrl::SendOwnNumRewardReq(int rew_index) { Send(CSOwnNumRewardReq{.rew_index = rew_index}); }
void ExploreCtrl::RareTreasureReq() { Send(CSRareTreasureReq{}); }
void ExploreCtrl::EnterRareplaceReq(int index) { Send(CSEnterRareplaceReq{.index = index}); }
void ExploreCtrl::BuyRareplaceTimesReq() { Send(CSBuyRareplaceTimesReq{}); }
// Here index is a yes or no value, sent as 1 or 0, not a position.
void ExploreCtrl::SendNewXunbaoReq(int type, bool index) { Send(CSNewXunbaoReq{.type = type, .index = index ? 1 : 0}); }

}  // namespace tavo
