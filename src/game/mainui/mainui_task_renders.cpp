/*
 * Fills the tracker's rows and blocks for scene bosses, the dig, the arena and the ice-and-fire
 * battlefield. Change events from the HudBosses, HudDig and HudBattles sources lead to a flush,
 * which reads the current state afresh and rewrites the labels and lists. Where time is shown, a
 * flush also starts or stops a one-second timer. These timers compute what is left from a fixed
 * end time on each run, so a late run does not make the countdown drift.
 */
#include "game/mainui/mainui_task_renders.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/auto_play.h"
#include "game/common/color.h"
#include "game/common/game_vo_manager.h"
#include "game/common/hud_battles.h"
#include "game/common/hud_bosses.h"
#include "game/common/hud_dig.h"
#include "game/common/hud_tracker.h"
#include "game/common/scene_requests.h"
#include "game/item/base_cell.h"
#include "game/mainui/mainui_strings.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/desc_tip.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Where the mining scene's exit leads: the town.
constexpr int kTownScene = 2;
constexpr Tile kTownSpot = {108, 87};

}  // namespace

// --- The bosses of the scene

void BossListRender::CreateChildCallBack() {
  const Placeholder& spot = Ph("ph_boss_name");
  // At the left, in line with the panel's other texts.
  name_ = GetView()->addChild(XUI::CreateRichText({8, spot.y + 12}, {spot.w - 8, 24}));
  name_->setAnchorPoint(XUI::LEFT_TOP);
  AddClickEventListener([this] { OnClick(); });
}

// The old timer goes first, since this row may now show another boss or one that is back. A boss
// counts as alive once its refresh time is reached; otherwise the first Tick fills the label at
// once and the timer repeats it.
void BossListRender::OnFlush(const BossRow& row) {
  CancelTimer();
  const double left = row.refresh_time - NOW_TIME;
  const bool alive = left <= 0;
  RichTextUtil::ParseRichText(name_, row.label.name, 18, alive ? COLOR3B::ORANGE : COLOR3B::G_W);
  if (alive) {
    SetText("lbl_boss_open", Language::Mainui::BossUp, COLOR3B::GREEN);
    return;
  }
  Tick();
  timer_ = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
}

void BossListRender::Tick() {
  const double left = GetData() ? GetData()->refresh_time - NOW_TIME : 0;
  if (left <= 0) {
    // Back: the row shows it alive.
    CancelTimer();
    // The refresh time has passed, so OnFlush now takes its alive branch, which recolours the name
    // and starts no timer.
    return Flush();
  }
  // Rounded up, so 0.4 seconds left still reads as one second and a dead boss never shows zero.
  SetText("lbl_boss_open", TimeUtil::FormatSecond(std::ceil(left), 3), COLOR3B::RED);
}

void BossListRender::OnClick() {
  if (!GetData()) return;
  // A copy, because the second walk runs a second later, when the row may hold other data or none.
  const BossLabel label = GetData()->label;
  const auto walk = [label] { AutoPlay::Hunt(label.BossId, Scene::Instance().GetSceneId(), label.x, label.y); };
  Scene::Instance().GetMainRole().StopMove();
  walk();
  // The same order is given again after a second. The handle is kept apart from timer_, so a flush
  // that cancels the countdown leaves this walk pending.
  second_walk_ = GlobalTimerQuest().AddDelayTimer(walk, 1);
}

BossSceneRender::BossSceneRender() {
  Bind(HudBosses::BOSSES_CHANGE, [this] { Flush(); });
}

BossSceneRender::~BossSceneRender() = default;

void BossSceneRender::CreateChildCallBack() {
  list_.Create(Ph("ph_boss_list"),
               {.row = Ph("ph_boss_item").record, .interval = 10, .jump = JumpDirection::Top, .zorder = 10});
}

// Starts from the scene's configured labels and adds the refresh time and level where an answer
// exists; a boss without one keeps its row with the default values.
std::vector<BossRow> BossSceneRender::SetBossListData(int scene_id) {
  std::vector<BossRow> rows;
  for (const BossLabel& label : HudTracker::BossLabelsOf(scene_id)) {
    BossRow& row = rows.emplace_back(BossRow{.label = label});
    if (const auto boss = HudBosses::Bosses().FirstAnswer(scene_id, label.BossId)) {
      row.refresh_time = boss->refresh_time;
      row.level = boss->level;
    }
  }
  // Past refresh times are smaller than future ones, so living bosses come before dead ones, and
  // the dead follow by how soon they return. Level decides between equal times: level 60 goes
  // before level 80. Full ties keep the label order.
  std::ranges::stable_sort(rows, [](const BossRow& a, const BossRow& b) {
    return a.refresh_time != b.refresh_time ? a.refresh_time < b.refresh_time : a.level < b.level;
  });
  return rows;
}

void BossSceneRender::OnFlush() {
  SetText("lbl_scene_name", Scene::Instance().GetSceneName());
  list_.SetDataList(SetBossListData(Scene::Instance().GetSceneId()));
}

// --- The role's dig

DigShowRender::DigShowRender() {
  Bind(HudDig::DIG_CHANGE, [this] { SetData(HudDig::Info()); });
}

DigShowRender::~DigShowRender() { DeleteDigTimer(); }

void DigShowRender::CreateChildCallBack() {
  OnClick("btn_exit", [] { SceneRequests::SendTransmitSceneReq(kTownScene, kTownSpot); });
}

void DigShowRender::OnFlush(const DigBaseInfo& info) {
  // Quality 0 leaves the awards and the time text as they were.
  if (info.quality == 0) return;
  FlushAwardByIdx(info.quality);
  FlushDigTimer();
}

void DigShowRender::FlushAwardByIdx(int grade) {
  // The grid is made on the first flush with a quality and reused afterwards, so its scale is set
  // once.
  if (!awards_.IsCreated()) {
    awards_.Create(Ph("ph_award_list"), {.line_dis = BaseCell::SIZE + 3, .direction = ScrollDir::Horizontal});
    awards_.GetView()->setScale(0.8f);
  }
  std::vector<ItemDataWrapper> items;
  if (const auto* miner = FindIn(Config(MiningActConfig).Miner, grade)) {
    for (const Award& award : miner->Awards)
      items.push_back({.item_id = award.id, .num = award.count, .is_bind = award.bind});
  }
  awards_.SetDataList(items);
}

void DigShowRender::FlushDigTimer() {
  if (HudDig::RewardWaits()) {
    SetText("lbl_time_tip", "可领取");
  } else if (!HudDig::Digging()) {
    SetText("lbl_time_tip", "未开始");
  }
  // A running timer is kept when further dig changes arrive. It is stored before the first Tick,
  // so that a dig already over can cancel it there; the other way round, the timer would start
  // after the finish.
  if (HudDig::Digging() && !timer_) {
    timer_ = GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1);
    Tick();
  }
}

void DigShowRender::Tick() {
  const DigBaseInfo info = HudDig::Info();
  // A dig begun at 10000 with finTimes of 1800 has 1200 seconds left at server time 10600.
  const double left =
      static_cast<double>(info.start_dig_time + Config(MiningActConfig).finTimes) - TimeCtrl::GetServerTime();
  if (left <= 0) {
    DeleteDigTimer();
    SetText("lbl_time_tip", "可领取");
    return;
  }
  const auto& names = Language::Mainui::MinerGrade;
  // The grade indexes the names directly. Index 0 and values past the table give an empty name
  // instead of a read outside it.
  const std::string name =
      info.quality > 0 && info.quality < static_cast<int>(std::size(names)) ? names[info.quality] : "";
  SetText("lbl_time_tip", name + "(" + TimeUtil::FormatSecond(left) + ")");
}

// --- The arena

JjcShowRender::JjcShowRender() {
  Bind(HudBattles::STANDINGS_CHANGE, [this] { Flush(); });
}

JjcShowRender::~JjcShowRender() = default;

void JjcShowRender::CreateChildCallBack() {
  OnClick("btn_tip", [] { DescTip::Instance().SetContent(Language::Mainui::ArenaRules); });
}

// The last entry with this id wins. A role not in the ranking gets a default entry, so the labels
// still have something to show.
CrossRankEntry JjcShowRender::GetProScore(uint32_t role_id, const std::vector<CrossRankEntry>& ranking) {
  CrossRankEntry own;
  for (const CrossRankEntry& entry : ranking) {
    if (entry.role_id == role_id) own = entry;
  }
  return own;
}

void JjcShowRender::OnFlush() {
  const std::optional<HudBattles::Standings> battle = HudBattles::Of(HudBattles::Battle::Arena);
  if (!battle) return;
  const CrossRankEntry own = GetProScore(GameVoManager::Instance().GetMainRoleVo().role_id, battle->roles);
  SetText("lbl_kda", Format("%s击杀/%s死亡", own.js_time, own.bs_time));
  // A zy_id of 0 falls back to camp 1. A camp missing from the standings shows a score of 0.
  const auto* camp = FindIn(battle->camps, own.zy_id == 0 ? 1 : own.zy_id);
  SetText("lbl_yd_score", Format("个人团队贡献：%s", camp ? camp->td_score : 0));
  SetText("lbl_pro_score", Format("个人积分：%s", own.per_score));
  // Turns the remaining seconds into a fixed end: 90 seconds left at time 1000 gives 1090, so a
  // run at 1030 shows 60.
  end_time_ = battle->seconds_left + NOW_TIME;
  CheckTimer();
}

void JjcShowRender::ShowTime(double left) const {
  SetText("lbl_time_tip", Format("剩余时间：%s", TimeUtil::FormatSecond(left, 2)));
}

// Called on each flush and again by SecTime when time is up. It starts a timer only if none runs,
// and at the end cancels it without touching the label, which keeps its last text.
void JjcShowRender::CheckTimer() {
  const double left = end_time_ - NOW_TIME;
  if (left <= 0) {
    timer_.Cancel();
    return;
  }
  ShowTime(left);
  if (!timer_) timer_ = GlobalTimerQuest().AddRunQuest([this] { SecTime(); }, 1);
}

void JjcShowRender::SecTime() {
  const double left = end_time_ - NOW_TIME;
  left > 0 ? ShowTime(left) : CheckTimer();
}

// --- The ice-and-fire battlefield

void PlayListRender::OnFlush(const CrossRankEntry& entry) {
  static constexpr const char* kColors[] = {"df953e", "ed10e0", "34b7dd"};
  // The place is the row's position in the list. BhzcShowRender passes the roles on unsorted, so
  // they must arrive in ranking order.
  const int place = GetIndex() + 1;
  const char* color = place <= 3 ? kColors[place - 1] : "9c9181";
  SetText("lbl_paly_info", Format("第%s名：%s   %s", place, entry.role_name, entry.per_score), Str2C3b(color));
}

BhzcShowRender::BhzcShowRender() {
  Bind(HudBattles::STANDINGS_CHANGE, [this] { Flush(); });
}

BhzcShowRender::~BhzcShowRender() = default;

void BhzcShowRender::CreateChildCallBack() {
  // Raised so that the list created below does not cover the button.
  if (const auto tip = FindNode("btn_tip")) tip->setLocalZOrder(100);
  OnClick("btn_tip", [] { DescTip::Instance().SetContent(Language::Mainui::IceFireRules); });
  CreatInfoList();
}

void BhzcShowRender::CreatInfoList() {
  const Placeholder* spot = FindPh("ph_bhzc_list");
  // A layout without ph_bhzc_list still gets a list, one unit in size, so OnFlush can hand over
  // its data without a check. The row layout ph_bhzc_item is needed in both cases.
  const Placeholder fallback{.x = 0.5f, .y = 0.5f, .w = 1, .h = 1, .parent = GetView()};
  list_.Create(spot ? *spot : fallback, {.row = Ph("ph_bhzc_item").record, .interval = 10});
}

void BhzcShowRender::OnFlush() {
  if (const std::optional<HudBattles::Standings> battle = HudBattles::Of(HudBattles::Battle::IceAndFire))
    list_.SetDataList(battle->roles);
}

}  // namespace tavo
