// The trial's half of ExperimentData and ExperimentCtrl: the record, the numbering of floors, the requests and the run
// of one attempt inside the trial's dungeon.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/format.h"
#include "base/timer_quest.h"
#include "game/babel/babel_data.h"
#include "game/boss/boss_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/hud_panels.h"
#include "game/common/hud_tracker.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/experiment/experiment_ctrl.h"
#include "game/experiment/experiment_strings.h"
#include "game/experiment/trial_dialogs.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/role/role_data.h"
#include "game/widgets/cell_list.h"
#include "gameui/layout_generator.h"
#include "gameui/layout_record.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_224_trial.h"

namespace tavo {
namespace {

// Which record of trial_ui_cfg the side panel is built from; the trial dialogs take records 2, 3,
// 5, 6 and 8 of the same config.
constexpr int kPanelRecord = 7;

// Division that rounds towards minus infinity, so that floor 0 falls into section 0 before it is raised to 1.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

// --- The data

std::optional<int> ExperimentData::GetFirstTrialSceneId() {
  // Floors are numbered from 1, so row 1 is the first; without that row the result is empty, not a
  // scene id of 0.
  const TrialTable::Floor* first = Config(TrialConfig).Row(1);
  return first ? std::optional<int>(first->sceneid) : std::nullopt;
}

// Progress is not stored here: each call reads it from the role attribute ACTOR_SOUL2, and it is 0
// while there is no role data. Callers treat it as the last floor passed and add 1 for the floor
// to attempt.
int ExperimentData::GetProgress() {
  const RoleData* role = RoleData::Find();
  // Read below the top of int, so that the next floor's number can always be counted.
  return role ? static_cast<int>(
                    std::clamp<int64_t>(role->GetAttr(OBJ_ATTR::ACTOR_SOUL2), 0, std::numeric_limits<int>::max() - 1))
              : 0;
}

// Replaces the whole record with the server's message and only then tells the listeners, so that
// whoever reacts to the event, the reminder or the tower's data change already reads the new
// values.
void ExperimentData::SetTrialData(const SCTrialData& message) {
  trial_data_.guan_num = message.guan_num;
  trial_data_.add_awards_tag = message.add_awards_tag;
  trial_data_.initial_hang_up_time = message.initial_hang_up_time;
  trial_data_.all_hang_up_times = message.all_hang_up_times;
  // The list is rebuilt from scratch; without the clear, a second message would append its
  // earnings behind the old ones.
  trial_data_.awards.clear();
  for (const TrialEarning& earning : message.awards) trial_data_.awards.push_back(earning.num);
  DispatchEvent(TRIAL_DATA_CHANGE, trial_data_);
  RemindManager::Instance().DoRemind(RemindName::TrialAward);
  Fire(BABEL_EVENET::DATA_CHANGE);
}

// Finds the lowest floor that is passed, lies above the last claimed one and has an extra award.
// With 5 claimed, 12 passed and extra awards on floors 10 and 20, the walk runs from 6 to 12 and
// returns 10; with only 9 passed it returns nothing. A negative tag still starts at floor 1.
std::optional<int> ExperimentData::FindAddAwardIndex(const TrialRecord& record) {
  const TrialTable& table = Config(TrialConfig);
  // The walk stops at the rows, so that a server's count past the table costs nothing.
  const int last = std::min(record.GuanNum(), table.Rows());
  for (int floor = std::max(record.AddAwardsTag() + 1, 1); floor <= last; ++floor) {
    if (!table.Row(floor)->addwards.empty()) return floor;
  }
  return std::nullopt;
}

// A flag rather than a count: 1 when some extra award waits, however many there are, and 0 when
// none does or the data does not exist yet.
int ExperimentData::GetRemindNum() {
  const ExperimentData* data = Find();
  return data && FindAddAwardIndex(data->trial_data_) ? 1 : 0;
}

// Splits a running floor number into its section and its place there, both counted from 1; without
// an argument it takes the current progress. With 10 floors to a section, floor 20 gives section
// 19 / 10 + 1 = 2 and a remainder of 0, which is read as place 10; floor 21 gives section 3, place
// 1.
std::pair<int, int> ExperimentData::GetSectionAndFloor(std::optional<int> floor) {
  const int n = floor ? *floor : GetProgress();
  const int per_section = Config(TrialConfig).FloorsPerSection();
  const int section = std::max(FloorDiv(n - 1, per_section) + 1, 1);
  const int within = ((n % per_section) + per_section) % per_section;
  return {section, within == 0 ? per_section : within};
}

// Returns the section's place within its difficulty first and the difficulty second, both from 1.
// With 4 sections to a difficulty, section 4 gives {4, 1} and section 6 gives {2, 2}.
std::pair<int, int> ExperimentData::GetSectionAndDifficult(std::optional<int> section) {
  const int s = section ? *section : GetSectionAndFloor().first;
  const int per_difficulty = Config(TrialConfig).SectionsPerDifficulty();
  const int within = (((s - 1) % per_difficulty) + per_difficulty) % per_difficulty + 1;
  return {within, std::max(FloorDiv(s - 1, per_difficulty) + 1, 1)};
}

// Lists the section that holds the next floor to attempt. With 10 floors to a section, a progress
// of 9 lists floors 1 to 10, while 10 gives page 1 and lists 11 to 20, so a finished section turns
// the page at once. With 25 rows all passed, the page is 24 / 10 = 2 and the list holds 21 to 25.
std::vector<TrialFloorEntry> ExperimentData::FloorListOf(int progress, const TrialTable& table) {
  const int rows = table.Rows();
  const int per_section = table.FloorsPerSection();
  if (rows <= 0) return {};
  // Once the ladder is complete the last section is listed, even when it is not full.
  const int page = progress >= rows ? (rows - 1) / per_section : std::max(progress, 0) / per_section;
  std::vector<TrialFloorEntry> list;
  for (int i = 1; i <= per_section; ++i) {
    const int floor = page * per_section + i;
    const TrialTable::Floor* row = table.Row(floor);
    // A short last section ends at the first missing row.
    if (!row) break;
    list.push_back({.guan_index = floor, .cfg = *row});
  }
  return list;
}

std::vector<TrialFloorEntry> ExperimentData::GetCurTrialFloorList() {
  return FloorListOf(GetProgress(), Config(TrialConfig));
}

// --- The side panel of an attempt

struct TrialFubenPanel : UiNodes {
  // The HUD layer holds this node too, so dropping the struct alone would leave the panel on
  // screen.
  NodePtr root;
  AwardList awards;
};

// Taking the root off its layer first makes a reset of the owning pointer enough to remove the
// panel from view.
void TrialFubenPanelDeleter::operator()(TrialFubenPanel* panel) const {
  if (panel->root) panel->root->removeFromParent();
  delete panel;
}

// Returns an empty pointer when the layer or the layout record is missing, which
// InitTrialFuBenInfo checks before it fills the panel.
TrialFubenPanelPtr ExperimentCtrl::CreateTrialFuBenInfo(const std::shared_ptr<Node>& parent) {
  const LayoutPtr record = LoadLayout("trial_ui_cfg", kPanelRecord);
  if (!parent || !record) return {};
  TrialFubenPanelPtr panel(new TrialFubenPanel);
  panel->root = parent->addChild(XUI::CreateLayout({}, {280, 0}), 20);
  panel->root->setAnchorPoint(XUI::LEFT_BOTTOM);
  panel->root->setName("trial_fuben_panel");
  // The generator creates the child nodes, so the search for the plate and the award list's
  // placeholder below have to come after it.
  XUI::GeneratorUI(record, panel->root, 0, *panel);
  // In the task tracker's room, which makes way for it while it shows, as for the tower's floor panel: beside the
  // tracker it lay under the left menu's icons.
  const NodePtr plate = panel->root->findByName<Node>("layout_trial_fuben");
  panel->root->setPosition(
      HudTracker::RoomPlace(parent->getContentSize().height, plate ? plate->getContentSize().height : 0));
  panel->awards.Create(panel->Ph("ph_award_list"), {.center = true});
  return panel;
}

// A panel whose layer has dropped it does not count as shown, even while the pointer is still
// held.
bool ExperimentCtrl::TrialPanelShown() const {
  return trial_fuben_info_ && trial_fuben_info_->root->getParent() && trial_fuben_info_->root->isVisible();
}

// Creates the panel on first use, keeps it for later attempts and fills it for the floor after the
// current progress.
void ExperimentCtrl::InitTrialFuBenInfo() {
  // The HUD that held the panel may have gone with a restart.
  if (trial_fuben_info_ && !trial_fuben_info_->root->getParent()) trial_fuben_info_.reset();
  if (!trial_fuben_info_) trial_fuben_info_ = CreateTrialFuBenInfo(HudPanels::LayerOf(HudPanels::Place::CenterLeft));
  if (!trial_fuben_info_) return;
  TrialFubenPanel& panel = *trial_fuben_info_;
  panel.root->setVisible(true);
  // The tracker has to learn that its room is now taken; OnSceneLoadingStateEnter fires the same
  // event when the panel goes.
  GlobalEventSystem().FireNextFrame(HudTracker::COVER_CHANGE);
  const int next = ExperimentData::GetProgress() + 1;
  const TrialTable::Floor* row = Config(TrialConfig).Row(next);
  panel.awards.SetAwards(row ? row->awards : std::vector<Award>());
  // With 10 floors to a section and 3 sections to a difficulty, floor 35 is section 4, place 5,
  // and section 4 is the first of difficulty 2. The label then reads "4-5", with the images for
  // section 1 and difficulty 2.
  const auto [section, floor] = ExperimentData::GetSectionAndFloor(next);
  const auto [within, difficulty] = ExperimentData::GetSectionAndDifficult(section);
  panel.SetImage("img_section", ResPath::GetExperiment("trial_section_lv_" + std::to_string(within)));
  panel.SetImage("img_difficult", ResPath::GetExperiment("trial_difficult_" + std::to_string(difficulty)));
  panel.SetText("text_floor", std::to_string(section) + "-" + std::to_string(floor));
  const int boss = row && row->boss ? row->boss->monId : 0;
  panel.SetText("text_boss", Format(Language::Experiment::Trial::BossCount, BossData::GetMosterCfg(boss).name));
}

// Replaces the visible countdown. The old one is stopped before its pointer is dropped, and a time
// of 0 or less only clears it.
void ExperimentCtrl::OnTrialDie(double seconds) {
  if (trial_die_) trial_die_->StopTimeDowner();
  trial_die_.reset();
  if (seconds <= 0) return;
  trial_die_ = UiInstanceMgr::AddTimeLeaveView(
      seconds, [](double, double, TimeLeaveView&) {}, "vip_boss_tip");
}

// Ends the hidden timeout and the visible countdown together, so neither outlives the attempt
// without the other.
void ExperimentCtrl::CancelTimer() {
  trial_timer_ = {};
  if (trial_die_) trial_die_->StopTimeDowner();
  trial_die_.reset();
}

// --- The requests

void ExperimentCtrl::SendTrialDataReq() { Send(CSTrialDataReq{}); }

void ExperimentCtrl::SendChallengeTrialReq() { Send(CSChallengeTrialReq{}); }

void ExperimentCtrl::SendReceiveTrialAwardsReq() { Send(CSReceiveTrialAwardsReq{}); }

void ExperimentCtrl::SendReceiveTrialAddAwardsReq(int floor) { Send(CSReceiveTrialAddAwardsReq{.guan_num = floor}); }

// The entry goes in before the window opens, because the dialog reads it when shown and then
// discards it.
void ExperimentCtrl::OpenTrialInfoView(const TrialFloorEntry& entry) {
  trial_info_view_->SetData(entry);
  ViewDef("TrialInfo").Open();
}

void ExperimentCtrl::OpenTrialAddAwardsView(const TrialFloorEntry& entry) {
  trial_add_awards_view_->SetData(entry);
  ViewDef("TrialAddAwards").Open();
}

// --- The hooks

void ExperimentCtrl::OnTrialData(const SCTrialData& message) {
  // Stored before the tip opens, since the tip draws its totals from this record.
  data_.SetTrialData(message);
  if (can_open_trial_tip_ && message.guan_num > 0) ViewDef("TrialTip").Open();
  // Cleared even when no floor is passed yet, so only the first answer after the flag is set can
  // open the tip.
  can_open_trial_tip_ = false;
}

// Starts the trial's listeners once its page's opening condition turns true. Other conditions and
// false values are ignored, and watching_trial_ keeps the listeners from being bound twice.
void ExperimentCtrl::OnGameCondChange(const std::string& name, bool value) {
  const ViewNode* trial = FindViewDef("Experiment#Trial");
  if (!trial || !value || trial->v_open_cond.empty() || name != trial->v_open_cond || watching_trial_) return;
  watching_trial_ = true;
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_SOUL2),
           [this](const AttrChange& change) { OnRoleAttrChange(change); });
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
       [this](int scene_id, int scene_type, int fb_id) { OnSceneLoadingStateEnter(scene_id, scene_type, fb_id); });
  game_cond_change_.Cancel();
  SendTrialDataReq();
}

// Only a rise in progress means a floor was passed. The timers stop before the win dialog opens,
// or the timeout could still open the loss dialog over it.
void ExperimentCtrl::OnRoleAttrChange(const AttrChange& change) {
  if (change.value <= change.old_value) return;
  CancelTimer();
  ViewDef("TrialWin").Open();
}

// Every scene load ends the previous timers first. A scene matching the next floor in both scene
// id and dungeon id starts an attempt; anything else is treated as having left the trial.
void ExperimentCtrl::OnSceneLoadingStateEnter(int scene_id, int, int fb_id) {
  CancelTimer();
  const TrialTable::Floor* row = Config(TrialConfig).Row(ExperimentData::GetProgress() + 1);
  if (row && scene_id == row->sceneid && fb_id == row->fbId) {
    InitTrialFuBenInfo();
    const int seconds = row->boss ? std::max(row->boss->liveTime, 0) : 0;
    trial_timer_ = GlobalTimerQuest().AddDelayTimer([this] { OnTrialTimeOut(); }, seconds);
    OnTrialDie(seconds);
    // Remembers that the HUD was folded here, so that a later scene change unfolds it once and
    // other scene changes leave it alone.
    folded_hud_ = true;
    Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::optional<bool>(true));
    return;
  }
  // The old panel is destroyed as soon as the condition has been evaluated, so it is already off
  // its layer when the tracker hears of the change.
  if (std::exchange(trial_fuben_info_, nullptr)) GlobalEventSystem().FireNextFrame(HudTracker::COVER_CHANGE);
  if (folded_hud_) {
    folded_hud_ = false;
    Fire(OtherEventType::TARGET_HEAD_CHANGE, false, std::optional<bool>(false));
  }
  OnViewColose();
}

// Asks to leave the dungeon and shows the loss. The cancel stands last because it drops the timer
// whose callback is running.
void ExperimentCtrl::OnTrialTimeOut() {
  FubenCtrl::OutFubenReq(FubenData::Instance().GetFubenId());
  ViewDef("TrialLose").Open();
  CancelTimer();
}

void ExperimentCtrl::OnSceneChangeComplete() { OnViewColose(); }

// Returns early unless the win dialog is open. That check also protects a new attempt: when its
// scene finishes loading, the timers started at load must keep running.
void ExperimentCtrl::OnViewColose() {
  if (!ViewDef("TrialWin").IsOpen()) return;
  ViewDef("TrialWin").Close();
  CancelTimer();
}

}  // namespace tavo
