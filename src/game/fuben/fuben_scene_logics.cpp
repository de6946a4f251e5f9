/*
 * Runs the client's side of a dungeon from entry to exit. Make picks a logic from the scene's
 * dungeon id and type, and that logic's Enter and Out run the base class first and their own steps
 * after it. Most of the logics here only open and close windows and refresh reminders. The team
 * dungeon also keeps two clocks, which a one-second tick counts down and a failed turn sets again;
 * its kill count lives in the shared FubenMutilData.
 */
#include "game/fuben/fuben_scene_logics.h"

#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "core/render_unit.h"
#include "game/activity/activity_data.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/hhjd_fb_logic.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"

namespace tavo {
namespace {

// Null when the current scene is none of the team dungeon's.
const TeamFloor* FindFloor() {
  return FindBy(Config(ZuDuiFuBenCfg).team.sceneInfo, &TeamFloor::sceneId, Scene::Instance().GetSceneId());
}

const TeamFloor* FirstFloor() { return FindAt(Config(ZuDuiFuBenCfg).team.sceneInfo, 0); }

void ShowTurnFailed() {
  const Vec2 at = HandleRenderUnit().GetSize().Center() + Vec2(0, 200);
  const auto notice = HandleRenderUnit().AddUi(XUI::CreateImageView(at, ResPath::GetScene("fb_bg_101")), 100);
  notice->setName("turn_failed");
  notice->addChild(XUI::CreateImageView(notice->getContentCenter(), ResPath::GetScene("fb_fail_word_4")))
      ->setGrey(true);
  // The notice fades for five seconds and then removes itself, so no caller has to keep or clear
  // it.
  notice->runAction(Sequence(FadeOut(5), RemoveSelf()));
}

}  // namespace

void FbSceneLogic::Enter(int old_scene_type, int new_scene_type) {
  BaseFbLogic::Enter(old_scene_type, new_scene_type);
  if (GetFubenType() == FubenType::Hhjd2) FubenData::Instance().SetHhjd2FbInfo();
  ViewManager::Instance().CloseAllView();
  Send(CSFubenEnterInfoReq{});
  RemindManager::Instance().DoRemind(RemindName::DailyActivity);
}

void FbSceneLogic::Out(int old_scene_type, int new_scene_type) {
  BaseFbLogic::Out(old_scene_type, new_scene_type);
  SetFubenType(0);
  RemindManager::Instance().DoRemind(RemindName::DailyActivity);
}

void FbSceneLogic::AutoMoveFight() const {
  if (GetFubenType() != FubenType::Hhjd && GetFubenType() != FubenType::Hhjd2) return;
  Scene& scene = Scene::Instance();
  scene.GetMainRole().StopMove();

  const HhjdSecondTable& second = Config(GuildForbiddenAreaNpcCfg);
  const int stage = static_cast<int>(FubenData::Instance().hhjd_area_state);
  // The second scene has a single target, its boss. In the first, the stage's number is the key,
  // so MONSTER2 looks up 2; a stage without a target leaves this null, and the role walks to the
  // NPC instead.
  const HhjdTarget* monster =
      GetFubenType() == FubenType::Hhjd2 ? &second.BossInfo : FindIn(Config(ZuDuiFuBenCfg).hhjd.MonsterId, stage);
  MoveCache.param1 = monster ? 0 : second.NpcId;
  MoveCache.end_type = monster ? MoveEndType::FightByMonsterId : MoveEndType::NpcTask;
  const HhjdTarget& goal = monster ? *monster : second.npcPos;
  GuajiCtrl::MoveToPos(scene.GetSceneId(), goal.x, goal.y, 1);
}

struct PanelFubenLogic::Windows {
  int fuben_type;
  const char* entrance;
  const char* panel;
  const char* reward;
  int FubenData::*earned;  // the reward shows when this is above 0
};

std::unique_ptr<PanelFubenLogic> PanelFubenLogic::Create(int fuben_type) {
  // Static, because each logic keeps a pointer to its row for as long as it lives.
  static constexpr Windows kWindows[] = {
      {FubenType::JIYanFuben, "Dungeon", "ShowExpTip", "ShowRewardExp", &FubenData::last_level},
      {FubenType::LianYuFuben, "Dungeon", "LianyuGuide", "LianyuReward", &FubenData::had_bo_num},
      {FubenType::Babel, "Experiment", "BabelFubenInfo", nullptr, nullptr},
  };
  const Windows* windows = FindBy(kWindows, &Windows::fuben_type, fuben_type);
  if (!windows) return nullptr;
  auto logic = std::make_unique<PanelFubenLogic>();
  logic->windows_ = windows;
  return logic;
}

// Needs windows_, which only Create sets; a logic built directly would dereference null here.
void PanelFubenLogic::Enter(int old_scene_type, int new_scene_type) {
  BaseFbLogic::Enter(old_scene_type, new_scene_type);
  // Every window closes, as at the entry of any other dungeon: the entrance, and the window that opened it (the help's
  // list, say), which would otherwise stand over the fight.
  ViewDef(windows_->entrance).Close();
  ViewManager::Instance().CloseAllView();
  ViewDef(windows_->panel).Open();
}

void PanelFubenLogic::Out(int old_scene_type, int new_scene_type) {
  BaseFbLogic::Out(old_scene_type, new_scene_type);
  ViewDef(windows_->panel).Close();
  // The reward name is tested first because the tower's row has neither a reward nor a counter,
  // and its null member pointer must not be followed.
  if (windows_->reward && FubenData::Instance().*windows_->earned > 0) ViewDef(windows_->reward).Open();
}

void FubenMutilLogic::Enter(int old_scene_type, int new_scene_type) {
  BaseFbLogic::Enter(old_scene_type, new_scene_type);
  ViewDef("FubenMulti").Close();
  FubenMutilCtrl::CloseMenListAlert();
  FubenMutilCtrl::CloseActivedAlert();
  // The count outlives this logic, so it is zeroed on entry, on each new turn and on leaving;
  // otherwise old kills would count towards the next floor.
  FubenMutilData::Instance().SetCurKilledNum(0);
  FubenMutilCtrl::SendGetFubenEnterTimes(FubenMutilType::Team);

  const TeamFloor* floor = FindFloor();
  // Set before the fallback below, so a scene that is no floor borrows the first floor's total
  // time but gets no turns.
  if (floor && floor == FirstFloor()) turns_secs_ = floor->refreshTime;
  if (!floor) floor = FirstFloor();
  total_secs_ = floor ? floor->totalTime : 0;
  cur_turn_ = 1;

  // Drops the handles of an earlier entry first, so that two ticks never run the clocks down
  // together.
  while_inside_.Clear();
  while_inside_.Add(GlobalTimerQuest().AddRunQuest([this] { Tick(); }, 1));
  while_inside_.Add(GlobalEventSystem().Bind(OtherEventType::FIRST_FLOOR_RESULT, [this](int result) {
    if (result == 0) OnTurnFailed();
  }));
}

// The floor's time drops before the turn's, so the tick that ends a turn still costs the floor a
// second, and the floor stands still from the next one. With 300 seconds in all and turns of 60,
// it stops at 240. At 0 the request to leave goes out again on each tick.
void FubenMutilLogic::Tick() {
  if (!stop_sub_) {
    total_secs_ = std::max(total_secs_ - 1, 0);
    if (total_secs_ == 0) Send(CSExitFubenReq{.fuben_id = GetFubenId()});
  }
  if (turns_secs_) {
    turns_secs_ = std::max(*turns_secs_ - 1, 0);
    if (turns_secs_ == 0) stop_sub_ = true;
  }
  const int killed = FubenMutilData::Instance().GetCurKilledNum();
  if (const TeamFloor* floor = FindFloor(); floor && killed >= floor->MonNum) {
    FubenMutilCtrl::OpenFubenActiveAlert(killed, floor->MonNum, 10);
  }
}

void FubenMutilLogic::OnTurnFailed() {
  if (total_secs_ <= 0) return Send(CSExitFubenReq{.fuben_id = GetFubenId()});
  const TeamFloor* floor = FindFloor();
  if (!floor) return;
  turns_secs_ = floor->refreshTime;
  // Worked out afresh from the table, so the wait for the result costs nothing. The increment
  // comes after the use: with 300 and 60, the first failure leaves 240 and the second 180.
  total_secs_ = std::max(floor->totalTime - cur_turn_++ * floor->refreshTime, 0);
  stop_sub_ = false;
  FubenMutilData::Instance().SetCurKilledNum(0);
  ShowTurnFailed();
  FubenMutilCtrl::CloseActivedAlert();
}

void FubenMutilLogic::Out(int old_scene_type, int new_scene_type) {
  BaseFbLogic::Out(old_scene_type, new_scene_type);
  FubenMutilData::Instance().SetCurKilledNum(0);
  Fire(MainUIEventType::TASK_OTHER_DATA_CHANGE);
  while_inside_.Clear();
}

void TafangFbLogic::Enter(int old_scene_type, int new_scene_type) {
  FbSceneLogic::Enter(old_scene_type, new_scene_type);
  const TafangTable& table = Config(TafangFubenCfg);
  // Copies, because the panel uses the lists up through the getters' references while the table
  // must stay whole for the next run. They are filled before the panel opens.
  guide_ = table.guide;
  places_ = table.placePos;
  FubenCtrl::OpenTafangPanel(true);
}

void TafangFbLogic::Out(int old_scene_type, int new_scene_type) {
  FbSceneLogic::Out(old_scene_type, new_scene_type);
  FubenCtrl::OpenTafangPanel(false);
  guide_.clear();
  places_.clear();
}

std::unique_ptr<BaseSceneLogic> FubenSceneLogics::Make(const SceneLogic::SceneKind& kind) {
  if (kind.fuben_id <= 0) return nullptr;
  // The team dungeon is known by its id and tested first, so its type doesn't matter. Kinds that
  // no test claims, the second forbidden scene among them, end up with the plain FbSceneLogic.
  if (kind.fuben_id == Config(ZuDuiFuBenCfg).team.fubenId) return std::make_unique<FubenMutilLogic>();
  if (kind.fuben_type == FubenType::Hhjd) return std::make_unique<HhjdFbLogic>();
  if (kind.fuben_type == FubenType::Tafang) return std::make_unique<TafangFbLogic>();
  if (auto logic = PanelFubenLogic::Create(kind.fuben_type)) return logic;
  return std::make_unique<FbSceneLogic>();
}

}  // namespace tavo
