/*
 * Carries the activities' traffic between the server and the windows. Requests go out mostly
 * through ActivityReq, and the answers arrive in OnActivityBrilliant, which hands them on by type.
 * An act comes up in steps: the list queues configuration requests, a stored configuration asks
 * for the act's data, and the data refreshes its reminder and its page or window. A successful
 * result asks for the data again, so that counts and claim marks follow the server. Records are
 * kept in data_ and what the draws show in its draw state, both updated before a page is flushed.
 * Timers pace the configuration requests, the flying prizes and the wait for the next red packet.
 */
#include "game/activity_brilliant/activity_brilliant_ctrl.h"

#include "game/activity_brilliant/act_draw_state.h"
#include "game/activity_brilliant/activity_remind_rules.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/server_table.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "game/activity_brilliant/act_105_view.h"
#include "game/activity_brilliant/activity_brilliant_views.h"
#include "game/activity_brilliant/activity_table.h"
#include "game/activity_brilliant/cross_server/cross_server_operate_act_view.h"
#include "game/activity_brilliant/first_charge_view.h"
#include "game/activity_brilliant/gm_shop_view.h"
#include "game/common/common_consts.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_tips.h"
#include "game/common/red_packets.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/god_furnace/god_furnace_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {
namespace {

constexpr double kCfgPace = 1;     // seconds between configuration requests, but on Windows
// Shorter than one flight: at 0.12 seconds apart and 0.8 seconds in the air, up to seven prizes
// fly at the same time.
constexpr double kFlyStep = 0.12;  // seconds between two hunt prizes taking off
constexpr double kFlySeconds = 0.8;
constexpr Vec2 kFlyTarget = {1042, 569};

// Window 11 is the view definition named "ActivityBrilliant11"; the number is the one that
// GetOperActViewIndex gives for an act.
ViewNode& WindowDef(int window) { return ViewDef(Format("ActivityBrilliant%d", window)); }

// The acts whose configurations are asked at once at start-up.
bool AskedAtOnce(int act_id) { return act_id == ActNum(ACT_ID::ACT_49) || act_id == 50; }

}  // namespace

ActivityBrilliantCtrl::ActivityBrilliantCtrl() {
  for (const int window : kWindows) {
    // Window 11 has a view class of its own; the other windows share one class and differ by their
    // definition.
    view_[window] = window == 11 ? std::make_unique<ActivityBrilliantView2>(WindowDef(window))
                                 : std::make_unique<ActivityBrilliantView>(WindowDef(window));
    const std::vector<ViewNode*>& tabs = WindowDef(window).child_group;
    if (tabs.empty()) continue;
    // The first tab starts the link and the rest are added to it, hence the loop from 1. A window
    // without tabs has no link.
    links_.push_back(std::make_unique<ActTabLink>(*tabs.front()));
    for (size_t i = 1; i < tabs.size(); ++i) links_.back()->AddViewDef(*tabs[i]);
  }
  // These windows are not in view_, so OpenView does not reach them; OnData refreshes some of them
  // by the name of their view definition.
  own_windows_.push_back(std::make_unique<GmShopView>());
  own_windows_.push_back(std::make_unique<Act_105_View>());
  own_windows_.push_back(std::make_unique<FirstChargeView>());
  own_windows_.push_back(std::make_unique<CrossServerOperateActView>());
  // The main message comes to the controller, which has requests and pages to follow up; the other
  // two go straight into the data.
  RegisterProtocol(*this, &ActivityBrilliantCtrl::OnActivityBrilliant);
  RegisterProtocol(data_, &ActivityBrilliantData::SetOtherPower);
  RegisterProtocol(data_, &ActivityBrilliantData::GetBuyNumData);
  // The list is asked for when the main role's information arrives, which starts the whole chain
  // of configuration and data requests.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { ActivityListReq(); });
  for (const ActTableRow& row : OPER_ACT_CLIENT_CFG()) {
    if (row.remind_name.empty() || !row.remind) continue;
    // The callback captures its own copy of the name, so it does not depend on the loop's row.
    Own(RemindManager::Instance().RegisterCheckRemind(
        row.remind_name, [name = row.remind_name] { return ActRemindRules::GetRemindNumByType(name); }));
  }
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE,
           [this](const AttrChange& change) { RoleDataChange(change); });
  // The gem stone's and the dragon spirit's levels are what two growth competitions rank.
  for (const auto& event : {OtherEventType::GODFURNACE_ACTIVE, OtherEventType::GODFURNACE_UP_SUCCED}) {
    Bind(event, [this](int slot) {
      if (slot == GodFurnaceData::Slot::GemStonePos) DoRemind(ActNum(ACT_ID::BSJJ));
      if (slot == GodFurnaceData::Slot::DragonSpiritPos) DoRemind(ActNum(ACT_ID::HZJJ));
    });
  }
}

// Defaulted here, where the included headers make the owned windows' types complete, as destroying
// them through unique_ptr needs.
ActivityBrilliantCtrl::~ActivityBrilliantCtrl() = default;

// --- Requests

void ActivityBrilliantCtrl::ActivityReq(int type, int act_id, int index, int tag, int award) {
  // An act that is not open, or is marked as not in use, sends nothing. Callers can therefore ask
  // without checking first, but must store a new list before asking for its acts.
  if (!ActivityBrilliantData::CheckActOpen(act_id) || ActivityBrilliantData::IsNonuse(act_id)) return;
  CSSendActivityBrillantReq request{.type = type,
                                    .cmd_id = ActivityBrilliantData::GetCmdIdByActId(act_id).value_or(0),
                                    .act_id = act_id,
                                    .activity_index = index,
                                    .act_tag = tag};
  // The award index goes out for these two acts alone; for others the argument is dropped.
  if (act_id == ActNum(ACT_ID::LXCZ2) || act_id == ActNum(ACT_ID::LXCZ)) request.award_index_1 = award;
  Send(request);
}

// Sent directly, because the list request names no act and ActivityReq would test one for being
// open.
void ActivityBrilliantCtrl::ActivityListReq() { Send(CSSendActivityBrillantReq{.type = 1}); }

void ActivityBrilliantCtrl::OpenActDataReq() {
  for (const ActivityEntry& entry : ActivityBrilliantData::GetOpenList()) ActivityReq(3, entry.act_id);
}

namespace {

// Operation 1 turns the card at a position, 2 ends the deal and 3 asks for the record. It builds
// its own request because ActivityReq has no argument for op_type, and so it also goes without
// that method's check for an open act.
void SendFlipCard(int op_type, int position = 0) {
  const int act_id = ActNum(ACT_ID::XYFP);
  Send(CSSendActivityBrillantReq{.type = 4,
                                 .cmd_id = ActivityBrilliantData::GetCmdIdByActId(act_id).value_or(0),
                                 .act_id = act_id,
                                 .activity_index = position,
                                 .op_type = op_type});
}

}  // namespace

void ActivityBrilliantCtrl::SentTurnBrandReq(int position) { SendFlipCard(1, position); }
void ActivityBrilliantCtrl::EndCurBrand() {
  // The cards are cleared before the request leaves, so the table is empty without waiting for the
  // answer. OnData lays cards again when a new record is stored.
  if (ActDrawState* state = ActDrawState::Find()) state->SetBrandInfo(Value::Array());
  SendFlipCard(2);
}
void ActivityBrilliantCtrl::SendTurnRecordReq() { SendFlipCard(3); }

void ActivityBrilliantCtrl::ActivityGmShop(int gm_type, int gm_id) {
  // The id counts for type 2 only; other types send 0, whatever the caller passed.
  Send(CS_139_229{.gm_type = gm_type, .gm_id = gm_type == 2 ? gm_id : 0});
}

void ActivityBrilliantCtrl::SetDragonTreasurePlayBtnEnabled() {
  const int act_id = ActNum(ACT_ID::LZMB);
  // Uses the same parameters as a result that OnResult passes to the page, here with a fixed
  // result of 3 and no message behind it.
  FlushPage(act_id, Value::Object({{"act_id", act_id}, {"result", 3}}));
}

void ActivityBrilliantCtrl::RoleDataChange(const AttrChange& change) {
  // The matching rows are gathered first and then sorted, because the requests follow
  // refresh_order and not the order of the table. Rows of equal order may go out in either
  // sequence.
  std::vector<const ActTableRow*> refreshed;
  for (const ActTableRow& row : OPER_ACT_CLIENT_CFG()) {
    if (std::ranges::find(row.refresh_on, change.key) != row.refresh_on.end()) refreshed.push_back(&row);
  }
  std::ranges::sort(refreshed, {}, &ActTableRow::refresh_order);
  for (const ActTableRow* row : refreshed) RoleDataChangeReq(row->act_id);
}

// --- Windows

void ActivityBrilliantCtrl::CloseView(std::optional<int> act_id) {
  // With an act, only the window that holds it closes; without one, all numbered windows do. Both
  // check for an open window first.
  if (act_id) {
    ViewNode& window = WindowDef(ActivityBrilliantData::GetOperActViewIndex(*act_id));
    if (window.IsOpen()) window.Close();
    return;
  }
  for (const int window : kWindows) {
    if (WindowDef(window).IsOpen()) WindowDef(window).Close();
  }
}

void ActivityBrilliantCtrl::OpenView(int act_id) {
  // Without a live controller, or for an act whose window is not among the numbered ones, nothing
  // opens.
  ActivityBrilliantCtrl* self = Find();
  if (!self) return;
  const int window = ActivityBrilliantData::GetOperActViewIndex(act_id);
  const auto found = self->view_.find(window);
  if (found == self->view_.end()) return;
  // The act is named before the window opens, so that the window can choose its tab while opening.
  found->second->AskFor(act_id);
  WindowDef(window).Open();
}

void ActivityBrilliantCtrl::FlushTabs(int window) { WindowDef(window).Flush(0, "tabbar", {}); }

// Each act's refresh stays apart from the others of the frame, so that every page gets its own; a closed window
// merges them, since it chooses its tab again when it opens.
void ActivityBrilliantCtrl::FlushPage(int act_id, const Value& params) {
  ViewNode& window = WindowDef(ActivityBrilliantData::GetOperActViewIndex(act_id));
  if (window.IsOpen()) return window.FlushEach(0, "flush_view", params);
  window.Flush(0, "flush_view", Value::Object());
}

void ActivityBrilliantCtrl::CheckOpenConditions() {
  GameCondMgr::Instance().CheckCondType(GameCondType::IsActBrilliantOpen);
  GameCondMgr::Instance().CheckCondType(GameCondType::IsActOpen);
}

// --- The message

void ActivityBrilliantCtrl::OnActivityBrilliant(const SCActivityBrilliant& message) {
  switch (message.type) {
    case 1: return OnList(message);
    case 2:
      // Data is asked for only once the configuration is stored, which keeps the order of
      // configuration first and data second for an act.
      if (data_.SetActivityCfg(message)) ActivityReq(3, message.act_id);
      return;
    case 3: return OnData(message);
    case 4: return OnResult(message);
    case 5: return OnOpened(message);
    case 6: return OnClosed(message);
    default: Log("[ActivityBrilliantCtrl] no activity message of type {}", message.type);
  }
}

void ActivityBrilliantCtrl::OnList(const SCActivityBrilliant& message) {
  // Closed before the new list is stored, so that no window stays open on an act that the list no
  // longer has.
  CloseView();
  if (ViewNode* pavilion = FindViewDef("ActCanbaoge"); pavilion && pavilion->IsOpen()) pavilion->Close();
  data_.SetTabbarList(message);
  std::vector<ActivityEntry> queue;
  for (const ActivityEntry& entry : message.can_list) {
    // These acts skip the queue. The request works here because SetTabbarList has already run;
    // before it, ActivityReq could drop an act as not open.
    if (AskedAtOnce(entry.act_id)) {
      ActivityReq(2, entry.act_id);
    } else {
      queue.push_back(entry);
    }
  }
  // Replaces the queue instead of adding to it, so acts left over from an earlier list are not
  // asked for.
  cache_can_list_ = std::move(queue);
  // Started only when no step is pending; otherwise two chains would empty the same queue at twice
  // the pace.
  if (!cfg_timer_) DoReqCfg();
  CheckOpenConditions();
}

// The queue is asked from its end, one a second (one a frame on Windows); a step already scheduled carries on with a
// queue that a new list replaced.
void ActivityBrilliantCtrl::DoReqCfg() {
  // Cancelled first, so that the handle is free when the queue runs out and OnList can start a new
  // chain. A queue of acts 7, 8, 9 asks 9 now, 8 after one second and 7 after two, and then leaves
  // no timer behind.
  cfg_timer_.Cancel();
  if (cache_can_list_.empty()) return;
  const ActivityEntry entry = cache_can_list_.back();
  cache_can_list_.pop_back();
  ActivityReq(2, entry.act_id);
  if (cache_can_list_.empty()) return;
  cfg_timer_ = GlobalTimerQuest().AddDelayTimer([this] { DoReqCfg(); }, PLATFORM == Platform::Windows ? 0 : kCfgPace);
}

void ActivityBrilliantCtrl::OnData(const SCActivityBrilliant& message) {
  const int act_id = message.act_id;
  // With is_go other than 0 the record is not stored, yet the reminder and the pages are still
  // refreshed from the data already held.
  const bool stored = message.is_go == 0 && data_.SetActivityData(message);
  DoRemind(act_id);
  const Value& data = ActivityBrilliantData::GetActData(act_id);
  // Only cards that were stored lay the table: a deal ended here stays ended until the server deals again.
  if (stored && act_id == ActNum(ACT_ID::XYFP)) data_.DrawState().SetBrandInfo(data["cards"]);
  // A record without results leaves the last ones, which the reels may still be rolling to.
  if (stored && act_id == ActNum(ACT_ID::LZMB) && data.Has("dragon_treasure_results")) {
    data_.DrawState().SetDragonTreasureResults(data["dragon_treasure_results"]);
  }
  if (act_id == ActNum(ACT_ID::YSJD)) data_.DrawState().SetAppraisalOnline(data["online_time"].AsDouble());
  if (act_id == ActNum(ACT_ID::FHB)) {
    const int left = data["surplus_times"].AsInt();
    const double cooling = data["cooling_time"].AsDouble();
    // Kept as a point in server time, so the rest can be worked out at any moment: a cool-down of
    // 30 received at 1000 ends at 1030 and has 20 left at 1010.
    cooling_end_ = TimeCtrl::GetServerTime() + cooling;
    // An invitation needs both a packet left and no cool-down. With two left and 30 seconds to
    // wait the count is 0 here, and the timer started below raises it to 1 later.
    CheckRobRedBagReqTip(left >= 1 && cooling <= 0 ? 1 : 0);
    // Set before FlushCutDownTimer, whose poll reads it to decide whether to offer a packet.
    can_rob_ = left;
    if (can_rob_ > 0) FlushCutDownTimer();
    if (cooling > 0 && TipCtrl::Find()) TipCtrl::FlushRedPacketTip();
  }
  // The acts of this chain have windows of their own, found by name and refreshed if defined; the
  // remaining acts refresh the tabs and their page in a numbered window.
  if (act_id == ActNum(ACT_ID::CBG)) {
    for (const char* link : {"ActCanbaoge", "ActCanbaogeDuiHuan"}) {
      if (ViewNode* node = FindViewDef(link)) node->Flush();
    }
    GameCondMgr::Instance().CheckCondType(GameCondType::IsActCanbaogeOpen);
  } else if (act_id == ActNum(ACT_ID::XSCZ)) {
    if (ViewNode* node = FindViewDef("LimitCharge")) node->Flush();
    GameCondMgr::Instance().CheckCondType(GameCondType::IsLimitChargeOpen);
  } else if (act_id == ActNum(ACT_ID::CZFL)) {
    if (ViewNode* node = FindViewDef("ActChargeFanli")) node->Flush();
    GameCondMgr::Instance().CheckCondType(GameCondType::IsChargeFLOpen);
  } else if (act_id == ActNum(ACT_ID::ACT_105)) {
    if (ViewNode* node = FindViewDef("Act_105")) node->Flush();
  } else if (IsCrossServerAct(act_id)) {
    // The act's model tells its page; the window lists the models again.
    if (ViewNode* node = FindViewDef("CrossServerOperateAct")) node->Flush();
  } else {
    FlushTabs(ActivityBrilliantData::GetOperActViewIndex(act_id));
    FlushPage(act_id, Value::Object({{"act_id", act_id}}));
  }
  if (!IsReqActCfg()) CheckOpenConditions();
}

void ActivityBrilliantCtrl::OnResult(const SCActivityBrilliant& message) {
  const int act_id = message.act_id;
  // Any result but 0 is a refusal. Listeners get its code without fields, and neither the data
  // request nor the draw state below is reached.
  if (message.result != 0) {
    data_.DispatchEvent(
        ActivityBrilliantData::ACT_RESULT,
        ActResult{.act_id = act_id, .result = message.result, .activity_index = message.activity_index});
    // A draw page ends its draw at once, rather than waiting for an answer that will not come.
    const ActTableRow* row = FindActRow(act_id);
    if (row && row->result_flush && WindowDef(ActivityBrilliantData::GetOperActViewIndex(act_id)).IsOpen()) {
      FlushPage(act_id, Value::Object({{"act_id", act_id}, {"refused", 1}}));
    }
    return;
  }
  // A success carries only its own fields, so the act's record is asked for again and stored by
  // OnData when it arrives.
  ActivityReq(3, act_id);
  // A text that does not read leaves no value, so the uses below test for it; listeners then
  // receive an empty record.
  const std::optional<Value> fields = ParseServerTable(message.act_result, Format("activity %d result", act_id));
  if (act_id == ActNum(ACT_ID::FHB) && fields) {
    const int kind = (*fields)["red_packet_type"].AsInt();
    // Kind 1 announces a packet with count 1. Other kinds pass 0, and the data requested above
    // then settles whether another packet can be offered.
    CheckRobRedBagReqTip(kind == 1 ? 1 : 0);
    // A rob that succeeded shows what it brought; the sender's name is plain text in the tip.
    if (kind == 2 && TipCtrl::Find()) {
      const Value& info = (*fields)["rob_red_packet_info"];
      TipCtrl::ShowRedPacketTip({.rob_gold = info["rob_gold"].AsString(),
                                 .role_prof = info["role_prof"].AsInt(),
                                 .role_sex = info["role_sex"].AsInt(),
                                 .role_name = info["role_name"].AsString(),
                                 .packet_record = info["packet_record"].AsString()});
    }
  }
  // Kept before the event and the page flush, so that listeners and the page already find the new
  // draw state.
  if (fields) KeepDrawState(act_id, *fields);
  data_.DispatchEvent(ActivityBrilliantData::ACT_RESULT, ActResult{.act_id = act_id,
                                                                   .activity_index = message.activity_index,
                                                                   .fields = fields.value_or(Value::Object())});
  const ActTableRow* row = FindActRow(act_id);
  // Only acts whose table row asks for it pass the result to their page; for the others the event
  // and the new data are enough.
  if (!row || !row->result_flush) return;
  const ViewNode& window = WindowDef(ActivityBrilliantData::GetOperActViewIndex(act_id));
  // Only the page's refresh is dropped here: the draw state and the event were dealt with above.
  if (!window.IsOpen()) return Log("[ActivityBrilliantCtrl] a result of activity {}, whose page is not open", act_id);
  Value params = Value::Object({{"act_id", act_id}, {"result", message.activity_index}});
  // The table row names the fields its page needs. One that the result lacks is left out and not
  // set to null, so the page can tell the two apart with Has.
  for (const std::string& name : row->result_fields) {
    if (fields && (*fields).Has(name)) params.Set(name, (*fields)[name]);
  }
  FlushPage(act_id, params);
}

// The card flip, the score hunt and the dragon treasure keep what their results carry.
void ActivityBrilliantCtrl::KeepDrawState(int act_id, const Value& fields) {
  ActDrawState& state = data_.DrawState();
  if (act_id == ActNum(ACT_ID::XYFP)) {
    const int kind = fields["opt_type"].AsInt();
    if (kind == 1) state.SetBrandInfo(fields["cards"]);
    if (kind == 3) {
      const Value& text = fields["record_str"];
      // A missing text is passed as no value, which keeps it distinct from a record that is
      // present but empty.
      state.SetTurnRecordList(fields["record_type"].AsInt(),
                              text.IsNull() ? std::nullopt : std::optional<std::string>(text.AsString()));
    }
  } else if (act_id == ActNum(ACT_ID::SLLB) && fields["treasure_index"].AsInt() == 2) {
    std::vector<int> won;
    for (const Value& index : fields["treasure_item_list"].Items()) won.push_back(index.AsInt());
    // Flown from a copy before the list is moved into the state; after the move the list could no
    // longer be relied on.
    FlyHuntPrizes(won);
    state.SetHuntTreasure(fields["treasure_item_num"].AsInt(), std::move(won));
  } else if (act_id == ActNum(ACT_ID::LZMB)) {
    const Value& results = fields["dragon_treasure_results"];
    state.SetDragonTreasureResults(results);
    // A treasure opened: its window shows the item jump out of the box.
    if (results["type"].AsInt() == 3) {
      if (ViewNode* jackpot = FindViewDef("TreasureJackpot")) {
        jackpot->Flush(0, "cell_run_action", Value::Object({{"index", results["box_index"].AsInt()}}));
      }
    }
  }
}

void ActivityBrilliantCtrl::OnOpened(const SCActivityBrilliant& message) {
  data_.SetTabbarList(message);
  // Asked after the list is stored, since ActivityReq turns away an act that is not open yet. The
  // stored configuration then brings the data.
  ActivityReq(2, message.act_id);
  // This act has its own opening condition and leaves the shared activity icon alone.
  if (message.act_id == ActNum(ACT_ID::XSCZ)) {
    GameCondMgr::Instance().CheckCondType(GameCondType::IsLimitChargeOpen);
  } else {
    GlobalEventSystem().Fire(MainUIEventType::UPDATE_BRILLIANT_ICON);
    GameCondMgr::Instance().CheckCondType(GameCondType::IsActBrilliantOpen);
  }
}

// Every activity that closes is cleaned up for itself, also when the message closes a whole module at once.
void ActivityBrilliantCtrl::OnClosed(const SCActivityBrilliant& message) {
  // Collected before SetTabbarList takes the closed acts off the open list, after which they could
  // not be found there.
  std::vector<int> closing;
  for (const ActivityEntry& entry : ActivityBrilliantData::GetOpenList()) {
    // An act id of 0 stands for the whole module. If module 5 has acts 51 and 52, a message with
    // act 0 closes both, and one with act 52 closes that act alone.
    if (entry.cmd_id == message.cmd_id && (message.act_id == 0 || entry.act_id == message.act_id)) {
      closing.push_back(entry.act_id);
      if (message.act_id != 0) break;
    }
  }
  // A set, because several closing acts can share a window whose tabs need refreshing just once.
  std::set<int> windows;
  for (const int act_id : closing) windows.insert(ActivityBrilliantData::GetOperActViewIndex(act_id));
  data_.SetTabbarList(message);
  bool icons = false;
  for (const int act_id : closing) {
    if (act_id == ActNum(ACT_ID::FHB)) {
      // The count is cleared and the timer cancelled together, so that no later poll offers a
      // packet of an act that has closed.
      can_rob_ = 0;
      cutdown_timer_.Cancel();
      CheckRobRedBagReqTip(0);
    }
    if (act_id == ActNum(ACT_ID::XSCZ)) {
      GameCondMgr::Instance().CheckCondType(GameCondType::IsLimitChargeOpen);
      if (ViewNode* node = FindViewDef("LimitCharge"); node && node->IsOpen()) node->Close();
    } else {
      icons = true;
    }
  }
  if (icons) {
    GlobalEventSystem().Fire(MainUIEventType::UPDATE_BRILLIANT_ICON);
    CheckOpenConditions();
    // The windows of their own, whose HUD icons go with their activity.
    GameCondMgr::Instance().CheckCondType(GameCondType::IsChargeFLOpen);
    GameCondMgr::Instance().CheckCondType(GameCondType::IsActCanbaogeOpen);
  }
  // The tabs are refreshed after the new list is stored, so they are built without the closed
  // acts.
  for (const int window : windows) FlushTabs(window);
  // With no act left there is no tab to show, so the numbered windows close.
  if (ActivityBrilliantData::GetOpenList().empty()) CloseView();
}

void ActivityBrilliantCtrl::FlyHuntPrizes(std::vector<int> prizes) {
  if (prizes.empty()) return;
  // The position is shared through a pointer: the callback is const and could not advance a plain
  // captured number, and its copies must count on together.
  auto next = std::make_shared<size_t>(0);
  const int times = static_cast<int>(prizes.size());
  fly_timer_ = GlobalTimerQuest().AddTimesTimer(
      [prizes = std::move(prizes), next] {
        // Guards the index should the timer call once more than there are prizes.
        if (*next >= prizes.size()) return;
        StartFlyItem(ActDrawState::GetItemIdByIndex(prizes[(*next)++]));
      },
      kFlyStep, times);
}

void ActivityBrilliantCtrl::StartFlyItem(int item_id) {
  // An item without a valid id or icon is passed over; the prizes after it still take off at their
  // own step.
  if (item_id <= 0 || !ConfigManager::Find()) return;
  const int icon = ItemData::GetItemConfig(item_id).icon;
  if (icon <= 0) return;
  RenderUnit& stage = HandleRenderUnit();
  const auto image = XUI::CreateImageView({stage.GetWidth() / 2, stage.GetHeight() / 2}, ResPath::GetItem(icon));
  // The flight therefore runs from the screen's centre to the target by the image's lower left
  // corner, not by its middle.
  image->setAnchorPoint(XUI::LEFT_BOTTOM);
  image->setName("act_fly_item");
  stage.AddUi(image, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  // The image removes itself at the end of its flight, so nothing else has to keep track of it.
  image->runAction(Sequence(MoveTo(kFlySeconds, kFlyTarget), RemoveSelf()));
}

// --- Reminders

void ActivityBrilliantCtrl::DoRemind(int act_id) {
  const std::optional<std::string> name = ActivityBrilliantData::GetActRemindName(act_id);
  if (!name) return;
  // Data arrives again and again, but a reminder joins its window's group only the first time its
  // name is seen; the recount below runs on each call.
  if (grouped_reminders_.insert(*name).second) {
    RemindManager::Instance().AddToGroup(
        *name, Format("ActivityBrilliant%d", ActivityBrilliantData::GetOperActViewIndex(act_id)));
  }
  RecountRemind(*name);
}

// --- Red packets

double ActivityBrilliantCtrl::GetCutDownTime() {
  // Without a controller or a stored red packet record there is no cool-down to report.
  if (!Find() || ActivityBrilliantData::GetActData(ACT_ID::FHB).Members().empty()) return 0;
  // Goes below 0 once the cool-down is over, so callers compare with 0 and do not test for
  // equality.
  return Find()->cooling_end_ - TimeCtrl::GetServerTime();
}

void ActivityBrilliantCtrl::CheckRobRedBagReqTip(int count) {
  // The stored count and the invitation on the HUD are set from the same number, so changes should
  // go through here to keep them in step.
  data_.SetCanRobNum(count);
  HudTips::Invite(MAINUI_TIP_TYPE::ROB_RED_PACKAGE, count, [] { GetRedReward(); });
}

// Polls the cool-down once a second, and offers the packet again when it is over.
void ActivityBrilliantCtrl::FlushCutDownTimer() {
  // Does nothing while time is left. Once it is over, the timer stops before the offer, so the
  // packet is not offered again each second.
  const auto poll = [this] {
    if (GetCutDownTime() > 0) return;
    cutdown_timer_.Cancel();
    if (can_rob_ > 0) CheckRobRedBagReqTip(1);
  };
  // A running timer is kept: its poll reads cooling_end_ afresh, so a later record that moves the
  // end needs no new timer.
  if (!cutdown_timer_ && GetCutDownTime() > 0) cutdown_timer_ = GlobalTimerQuest().AddRunQuest(poll, 1);
  // Run once directly as well, so that a packet without a cool-down is offered now and not a
  // second later.
  poll();
}

}  // namespace tavo
