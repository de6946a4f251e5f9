/*
 * Keeps the role's mining state as the server sends it and turns changes into HUD events, ore cave
 * updates and dialogs. Messages enter through the handlers registered in the controller's
 * constructor: slot messages go straight to the data, while the base record passes through the
 * controller, which may also open the award dialog and start a timer. The static queries compare
 * the stored times with the server clock, so a dig ends by the clock without a further message.
 * The one-second award timer notices that moment and announces it. Data must be stored before an
 * event fires or a dialog opens, because listeners read it back.
 */
#include "game/experiment/experiment_ctrl.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "game/common/dungeon_bar.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_icons.h"
#include "game/common/hud_tracker.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/experiment/dig_ore_dialogs.h"
#include "game/experiment/dig_ore_view.h"
#include "game/experiment/experiment_view.h"
#include "game/experiment/scene_modal.h"
#include "game/experiment/trial_dialogs.h"
#include "game/experiment/trial_views.h"
#include "game/experiment/yongzhe_vip_view.h"
#include "game/scene/logic/dig_ore_logic.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_224_mining.h"
#include "protocolcommon/protocol/protocol_224_trial.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

// A start time equal to the offset or below it means that no dig was started. Both IsDiging and
// CheckCanLingquDigAward are then false, whatever end time was derived from it.
bool DigStarted(const DigBaseInfo& info) { return info.start_dig_time > COMMON_CONSTS::SERVER_TIME_OFFSET; }

}  // namespace

// --- The data

ExperimentData::ExperimentData() {
  // A second model has been reported and stops there: the first keeps the reminder.
  if (Find() != this) return;
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::TrialAward, &ExperimentData::GetRemindNum));
}

ExperimentData::~ExperimentData() {
  dig_slots_.clear();
  base_info_.reset();
}

void ExperimentData::SetViewData(const SCDigOreBaseInfo& message) {
  // The end is computed here, not received: with a start of 1000 and a finTimes of 1800 it is
  // 2800. It is filled in even when no dig was started, so check DigStarted before relying on it.
  base_info_ = DigBaseInfo{.dig_num = message.dig_num,
                           .plunder_num = message.plunder_num,
                           .quality = message.quality,
                           .start_dig_time = message.start_dig_time,
                           .end_dig_time = message.start_dig_time + Config(MiningActConfig).finTimes,
                           .resum_dig_num_time = message.resum_dig_num_time};
}

// Callers must handle null, which stands for a free slot. Don't keep the pointer across later slot
// messages, which can erase the entry or replace the whole map.
const DigOreShowVo* ExperimentData::GetDigSlotInfoByIndex(int slot) const { return FindIn(dig_slots_, slot); }

DigOreShowVo ExperimentData::ToVo(const DigSlotRecord& record) {
  DigOreShowVo vo;
  vo.slot = record.slot;
  vo.quality = record.quality;
  vo.start_dig_time = record.start_dig_time;
  vo.role_name = record.role_name;
  vo.gilde_name = record.gilde_name;
  vo.role_sex = record.role_sex;
  return vo;
}

// The map is the source and the show only a copy. Outside the ore cave the cast yields null and
// nothing is mirrored, yet the map stays current. The slot number is not copied, since the show
// was looked up by it.
void ExperimentData::MirrorSlot(int slot, const DigOreShowVo* record) {
  const auto* logic = dynamic_cast<const BaseDigOreLogic*>(&Scene::Instance().GetSceneLogic());
  DigOreShow* show = logic ? logic->GetDigShowByIdx(slot) : nullptr;
  if (!show) return;
  if (!record) return show->InitVo();
  DigOreShowVo& vo = show->GetVo();
  vo.quality = record->quality;
  vo.start_dig_time = record->start_dig_time;
  vo.role_name = record->role_name;
  vo.gilde_name = record->gilde_name;
  vo.role_sex = record->role_sex;
  show->UpdateShow();
}

void ExperimentData::SetDigSlotData(const std::vector<DigSlotRecord>& table) {
  // The old table is moved aside so that the two can be compared. With old slots 1, 2, 3 and new
  // slots 2, 4, slots 1 and 3 are freed, then 2 and 4 are mirrored. The new table is complete
  // before the first SLOT_FREED, so a listener that looks the slot up finds it gone.
  std::map<int, DigOreShowVo> old = std::exchange(dig_slots_, {});
  for (const DigSlotRecord& record : table) dig_slots_[record.slot] = ToVo(record);
  // The slots that the new table no longer holds are free again.
  for (const auto& [slot, record] : old) {
    if (dig_slots_.contains(slot)) continue;
    MirrorSlot(slot, nullptr);
    DispatchEvent(SLOT_FREED, slot);
  }
  for (const auto& [slot, record] : dig_slots_) MirrorSlot(slot, &record);
}

void ExperimentData::AddDigSlotData(const DigSlotRecord& record) {
  // A record for a slot that is already taken overwrites it, without SLOT_FREED in between.
  dig_slots_[record.slot] = ToVo(record);
  MirrorSlot(record.slot, &dig_slots_[record.slot]);
}

// The entry is erased before the event, so listeners see the slot as free. Unlike SetDigSlotData,
// this fires SLOT_FREED even if the slot was not held.
void ExperimentData::DelDigSlotData(int slot) {
  dig_slots_.erase(slot);
  MirrorSlot(slot, nullptr);
  DispatchEvent(SLOT_FREED, slot);
}

int ExperimentData::GetDiggerSex(int slot) const {
  const DigOreShowVo* record = GetDigSlotInfoByIndex(slot);
  return record ? record->role_sex : 0;
}

// Once a dig has started, this and CheckCanLingquDigAward split time at the end: with an end of
// 2800, 2799 is still digging and 2800 already has its award waiting. Keep the two comparisons
// complementary.
bool ExperimentData::IsDiging() {
  const ExperimentData* data = Find();
  if (!data || !data->base_info_ || !DigStarted(*data->base_info_)) return false;
  return TimeCtrl::GetServerTime() < static_cast<double>(data->base_info_->end_dig_time);
}

bool ExperimentData::CheckCanLingquDigAward() {
  const ExperimentData* data = Find();
  if (!data || !data->base_info_ || !DigStarted(*data->base_info_)) return false;
  return TimeCtrl::GetServerTime() >= static_cast<double>(data->base_info_->end_dig_time);
}

bool ExperimentData::CanDig() {
  const ExperimentData* data = Find();
  // dig_num counts digs used, not digs left: with an initTimes of 3, a dig_num of 2 leaves one and
  // 3 leaves none.
  return data && data->base_info_ && Config(MiningActConfig).initTimes - data->base_info_->dig_num > 0;
}

std::optional<double> ExperimentData::IsResuming() {
  const ExperimentData* data = Find();
  if (!data || !data->base_info_) return std::nullopt;
  // The stored resume time lacks the server offset, so it is added here; start_dig_time is
  // compared without that step. A stored 5000 read at offset + 4900 gives 100 seconds.
  return static_cast<double>(data->base_info_->resum_dig_num_time + COMMON_CONSTS::SERVER_TIME_OFFSET) -
         TimeCtrl::GetServerTime();
}

// --- The controller

ExperimentCtrl::ExperimentCtrl()
    : view_(std::make_unique<ExperimentView>()),
      dig_ore_page_(std::make_unique<DigOreView>()),
      account_view_(std::make_unique<DigOreAccountView>()),
      rob_view_(std::make_unique<DigOreRobView>()),
      award_view_(std::make_unique<DigOreAwardView>()),
      rob_award_view_(std::make_unique<DigOreRobAwardView>()),
      trial_page_(std::make_unique<TrialView>()),
      trial_child_(std::make_unique<TrialChildView>()),
      trial_world_(std::make_unique<TrialWorldView>()),
      yongzhe_(std::make_unique<YongZheVipView>()),
      trial_info_view_(std::make_unique<TrialInfoView>()),
      trial_add_awards_view_(std::make_unique<TrialAddAwardsView>()),
      trial_win_view_(std::make_unique<TrialWinView>()),
      trial_lose_view_(std::make_unique<TrialLoseView>()),
      trial_tip_view_(std::make_unique<TrialTipView>()) {
  // The HUD's dig panels and the ore cave's shows read the role's dig through the framework.
  Own(HudDig::Supply({.info = [this] { return data_.GetBaseInfo(); },
                      .digging = ExperimentData::IsDiging,
                      .reward_waits = ExperimentData::CheckCanLingquDigAward,
                      .digs_left = ExperimentData::CanDig,
                      .open_reward = IsNeedOpenAwardView,
                      .finish_now = [] { SendExperimentOptReq(4, 0); },
                      .taken = [this](int slot) { return data_.GetDigSlotInfoByIndex(slot); },
                      .digger_sex = [this](int slot) { return data_.GetDiggerSex(slot); },
                      .choose = [this](const DigOreShowVo& slot) { SetCurrDigInfo(slot); },
                      .open_account = [this](const DigOreShowVo& slot) { OpenAccount(slot); },
                      .open_rob = [this](const DigOreShowVo& slot) { OpenRob(slot); },
                      .duel_on = IsInPk}));
  // HUD panels listen to DIG_CHANGE only, so the data's own event is passed on to them.
  AddEvent(data_, ExperimentData::INFO_CHANGE, [] { Fire(HudDig::DIG_CHANGE); });
  // The dungeon bar stands halfway down in the trial's first scene.
  Own(DungeonBar::Stands().Add(10, [](int scene_id, int, const DungeonBar::Room& room) -> std::optional<Vec2> {
    // Without a trial table the first scene is an empty optional, which differs from every scene
    // id, so the bar is left alone.
    if (scene_id != ExperimentData::GetFirstTrialSceneId()) return std::nullopt;
    return room.middle;
  }));
  // The panel of an attempt takes the task tracker's room.
  constexpr int kTrialCoverPlace = 40;
  Own(HudTracker::Covers().Add(kTrialCoverPlace, [this] { return TrialPanelShown(); }));
  constexpr int kTrialDotPlace = 20;
  Own(HudIcons::Dots().Add(kTrialDotPlace, [](const std::string& button) {
    return button == "img_shilian_red" && ExperimentData::GetRemindNum() > 0;
  }));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::Experiment, &ExperimentData::GetRewardRemind));

  RegisterProtocol(*this, &ExperimentCtrl::OnDigOreBaseInfo);
  RegisterProtocol<SCDigOreSlotInfo>([this](const auto& message) { data_.SetDigSlotData(message.digslot_list); });
  RegisterProtocol<SCDigOreAddSlotInfo>([this](const auto& message) { data_.AddDigSlotData(message.slot_info); });
  RegisterProtocol<SCDigOreDelSlotInfo>([this](const auto& message) { data_.DelDigSlotData(message.slot); });
  RegisterProtocol<SCDigOreFireInfo>([this](const auto& message) {
    OnDigOreFireInfo({.power = message.power,
                      .cloth = message.cloth,
                      .weapon = message.weapon,
                      .sex = message.sex,
                      .HP = message.HP});
  });
  RegisterProtocol<SCDigOreFireSuccesInfo>(
      [this](const auto& message) { OnDigOreFireSuccesInfo(message.quality_idx, message.rate); });
  RegisterProtocol(*this, &ExperimentCtrl::OnTrialData);

  // The trial is watched from the moment its tab opens, once a run.
  game_cond_change_ = Bind(OtherEventType::GAME_COND_CHANGE,
                           [this](const std::string& name, bool value) { OnGameCondChange(name, value); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnSceneChangeComplete(); });
}

ExperimentCtrl::~ExperimentCtrl() {
  curr_dig_info_.reset();
  // The timer's callback uses the controller, so it is stopped before the members are destroyed.
  award_timer_ = {};
  CancelTimer();
}

void ExperimentCtrl::OnDigOreBaseInfo(const SCDigOreBaseInfo& message) {
  // Stored first, because the INFO_CHANGE listeners and the checks below read the new record. A
  // dig that is already over opens its award here and starts no timer; a running one leaves that
  // to CheckDigEnd.
  data_.SetViewData(message);
  RemindManager::Instance().DoRemindDelayTime(RemindName::Experiment);
  data_.DispatchEvent(ExperimentData::INFO_CHANGE);
  if (ExperimentData::CheckCanLingquDigAward()) OpenAwardWhereShown(message.quality);
  FlushDigAwardTimer();
}

bool ExperimentCtrl::OpenAwardWhereShown(int grade) {
  // Elsewhere the dialog stays closed and the award keeps waiting; IsNeedOpenAwardView can try
  // again later.
  if (!ViewDef("Experiment#DigOre").IsOpen() && Scene::Instance().GetSceneId() != DigOreSceneId) return false;
  award_view_->SetData(grade);
  ViewDef("DigOreAward").Open();
  return true;
}

bool ExperimentCtrl::IsNeedOpenAwardView() {
  ExperimentCtrl* ctrl = Find();
  if (!ctrl || !ExperimentData::CheckCanLingquDigAward()) return false;
  return ctrl->OpenAwardWhereShown(ctrl->data_.GetBaseInfo().quality);
}

void ExperimentCtrl::FlushDigAwardTimer() {
  // A timer that already runs is kept even if a new record moved the end, since CheckDigEnd reads
  // the current record on each tick.
  if (award_timer_ || !ExperimentData::IsDiging()) return;
  award_timer_ = GlobalTimerQuest().AddRunQuest([this] { CheckDigEnd(); }, 1);
  // The handle must be assigned before this immediate check. If the dig ends just now, CheckDigEnd
  // clears the handle; in the reverse order the timer would start after its work was done.
  CheckDigEnd();
}

void ExperimentCtrl::CheckDigEnd() {
  const DigBaseInfo info = data_.GetBaseInfo();
  const double left =
      static_cast<double>(info.start_dig_time + Config(MiningActConfig).finTimes) - TimeCtrl::GetServerTime();
  // At exactly 0 the dig counts as over, matching CheckCanLingquDigAward. A record without a dig
  // also gets past this line once its computed end is behind the clock, which stops the timer; the
  // check before the dialog then keeps it closed.
  if (left > 0) return;
  award_timer_ = {};
  data_.DispatchEvent(ExperimentData::INFO_CHANGE);
  if (ExperimentData::CheckCanLingquDigAward()) OpenAwardWhereShown(info.quality);
}

void ExperimentCtrl::CheckNeedOpenDigAcountView() {
  ExperimentCtrl* ctrl = Find();
  if (!ctrl || !ctrl->curr_dig_info_) return;
  // The remembered slot is taken out before the dialog opens, so one claim leads to one hiring
  // dialog and a second call does nothing.
  const DigOreShowVo slot = *std::exchange(ctrl->curr_dig_info_, std::nullopt);
  ctrl->OpenAccount(slot);
}

void ExperimentCtrl::OpenAccount(const DigOreShowVo& slot) {
  account_view_->SetData(slot);
  ViewDef("DigOreAccount").Open();
}

void ExperimentCtrl::OpenRob(const DigOreShowVo& slot) {
  rob_view_->SetData(slot);
  ViewDef("DigOreRob").Open();
}

void ExperimentCtrl::OnDigOreFireInfo(const DigDuelRecord& record) {
  // Only announces the opponent's record; the reward of a won robbery arrives in its own message,
  // handled by OnDigOreFireSuccesInfo.
  data_.DispatchEvent(ExperimentData::INTO_PK, DigDuelEvent{.info = record});
}

void ExperimentCtrl::OnDigOreFireSuccesInfo(int quality_idx, int rate) {
  rob_award_view_->SetData({.idx = quality_idx, .rate = rate});
  ViewDef("DigOreRobAward").Open();
}

SceneModal& ExperimentCtrl::GetSceneModal() {
  if (!scene_modal_) scene_modal_ = std::make_unique<SceneModal>();
  return *scene_modal_;
}

// Asks the class rather than GetSceneModal, which would create the duel merely to answer.
bool ExperimentCtrl::IsInPk() { return SceneModal::IsInPkNow(); }

void ExperimentCtrl::SendExperimentOptReq(int opt_type, int opt_idx) {
  // Changes nothing locally: counters and slots move only when the server's messages reach the
  // registered handlers.
  Send(CSDigOreReq{.opt_type = opt_type, .opt_idx = opt_idx});
}

}  // namespace tavo
