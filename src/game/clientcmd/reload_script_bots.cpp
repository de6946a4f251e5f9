// The feature bots of the desktop tool: step operations that play one feature for a test, and the task bot that
// answers every NPC dialog.
#include <map>

#include "base/direction.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "config/guide_cfg.h"
#include "config/task_cfg.h"
#include "engine/widgets/widget.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/clientcmd/reload_script_manager.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/game_math.h"
#include "game/common/scene_requests.h"
#include "game/common/view_manager.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_data.h"
#include "game/map/map_data.h"
#include "game/role/role_data.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/scene/scene_search.h"
#include "game/shop/shop_ctrl.h"
#include "game/story/story_ctrl.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_data.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "protocolcommon/task_enums.h"

namespace tavo {
namespace {

constexpr int kMainCity = 2;
constexpr int kHomeTeleport = 6;

// The boss-home floors by scene id, each with the errand that leads into it.
const std::map<int, ErrandTarget>& BossHomeFloors() {
  // Each errand names the scene where its NPC stands, not the floor it opens: floor 56 is entered
  // from the main city, floor 57 from floor 56. AutoBossHome looks for the next floor at scene id
  // + 1, so the keys must stay consecutive.
  static const std::map<int, ErrandTarget> kFloors = {
      {56, {kMainCity, 63, 52, {"", "VipYuanBaoScene"}}},
      {57, {56, 106, 111, {"", "VipYuanBaoScene"}}},
  };
  return kFloors;
}

const ErrandTarget kAndianErrand = {kMainCity, 58, 52, {"", "BinYuanBaoScene"}};
const ErrandTarget kCaiLiaoErrand = {kMainCity, 47, 65, {""}};
const ErrandTarget kChuMoTurnIn = {kMainCity, 43, 86, {"", "WanChengRw100,3,0"}};

// The same spot as kChuMoTurnIn. ActToNPC sends the entries in order during one visit: ten times
// "ShuaXinRW", then "JieShouRW" once.
ErrandTarget ChuMoTake() {
  ErrandTarget take = {kMainCity, 43, 86, {""}};
  for (int i = 0; i < 10; ++i) take.talk_params.push_back("ShuaXinRW");
  take.talk_params.push_back("JieShouRW");
  return take;
}

// The item that the bots buy before entering a dungeon, and where they buy it.
constexpr int kTicketItem = 678;
constexpr int kTicketStoreEntry = 40001;
// The scene that the task bot leaves, and the scenes where the main-task bot does no more.
constexpr int kTaskLeaveScene = 61;
constexpr int kMainTaskStillScenes[] = {68, 6};
// The daily task that the demon-slaying bot plays: the only daily kind the task data knows.
constexpr int kChuMoTaskType = TaskType::Daily;

// Without a scene the role counts as outside a dungeon.
bool InFuben() { return Scene::Find() && Scene::Instance().GetSceneLogic().GetFubenType() > 0; }

int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Find() ? RoleData::Instance().GetAttr(key) : 0; }

// The boss's row of the field-boss tables, its refresh configuration.
const FieldBossConfig* BossRefreshCfg(int boss_id) {
  // Scans the rows of all boss types. The result points into the table itself, so use it at once
  // and do not store it. It is null when the table or the row is missing, which callers must
  // check.
  const auto table = FindConfig(ModBossConfig);
  if (!table) return nullptr;
  for (const auto& [type, rows] : *table) {
    for (const FieldBossConfig& row : rows) {
      if (row.BossId == boss_id) return &row;
    }
  }
  return nullptr;
}

// The first list that holds the boss decides; a boss in no list counts as dead.
bool IsBossAlive(int boss_id) {
  for (const auto& [type, bosses] : BossData::GetSceneBossList()) {
    const auto found = bosses.find(boss_id);
    if (found != bosses.end()) return found->second.IsAlive();
  }
  return false;
}

// The boss kind of the dark hall: the unknown hall of the boss hall's temple tab.
constexpr int kDarkHallBossType = 5;

}  // namespace

// Leaves the talk to be done on arrival in MoveCache, arms a delayed teleport home for errands in
// the main city, and then starts the walk. The callbacks run after this call has returned, so they
// hold their own copy of the errand.
void ReloadScriptManager::ActToNPC(const ErrandTarget& target) {
  MoveCache.end_type = MoveEndType::OtherOpt;
  MoveCache.other_opt = [target] {
    Scene* scene = Scene::Find();
    if (!scene) return;
    const Npc* chosen = nullptr;
    const Npc* in_block = nullptr;
    for (const Npc* npc : scene->GetNpcList()) {
      // Squared, so the NPC must stand less than two tiles from the errand's point: an offset of
      // (1, 1) gives 2 and counts, (2, 0) gives 4 and does not.
      if (GameMath::GetSquaredDistance(npc->GetLogicPos(), {target.x, target.y}) >= 4) continue;
      if (!npc->IsInBlock()) {
        // An NPC outside a block is preferred, and of several the last one listed wins. The first
        // one inside a block is only the fallback.
        chosen = npc;
      } else if (!in_block) {
        in_block = npc;
      }
    }
    if (!chosen) chosen = in_block;
    if (!chosen) return;
    for (const std::string& func : target.talk_params) TaskCtrl::SendNpcTalkReq(chosen->GetObjId(), func);
  };
  // Repeated calls while a timer is pending do not add another. The callback cancels the handle
  // first, which lets a later call arm it again. The running sweep keeps its timer in the same
  // handle, so no teleport is armed meanwhile.
  if (!chuansong_to_scene_timer_) {
    chuansong_to_scene_timer_ = TimerQuest::Instance().AddDelayTimer(
        [this, target] {
          chuansong_to_scene_timer_.Cancel();
          Scene* scene = Scene::Find();
          // Judged when the timer fires, not when it is armed: by then the role may have reached
          // the city or drops may have appeared, and in both cases it is not teleported.
          if (target.scene_id == kMainCity && scene && scene->GetSceneId() != kMainCity &&
              !SceneSearch::CanPickFallItem()) {
            SceneRequests::SendQuicklyTransportReq(kHomeTeleport);
          }
        },
        2);
  }
  GuajiCtrl::MoveToPos(target.scene_id, target.x, target.y, 0);
}

bool ReloadScriptManager::IsBossHomeHaveBoss() const {
  for (const auto& [scene_id, errand] : BossHomeFloors()) {
    for (const int boss_id : BossData::GetOneSceneBossList(scene_id)) {
      if (BossRefreshCfg(boss_id)) return true;
    }
  }
  return false;
}

// One step of a round through the floors. From outside it heads for floor 56; on a floor it fights
// until no boss and no drops are left, then goes on to 57. After 57 there is no next floor, so it
// returns to 56 if the boss home has bosses, and otherwise goes home and hands over to the sweep.
void ReloadScriptManager::AutoBossHome() {
  Scene* scene = Scene::Find();
  if (!scene) return;
  const int scene_id = scene->GetSceneId();
  const auto& floors = BossHomeFloors();
  if (!floors.contains(scene_id)) {
    if (IsBossHomeHaveBoss()) return ActToNPC(floors.at(56));
  }
  if (GetMinDisBoss().boss_id == 0 && !SceneSearch::CanPickFallItem()) {
    if (const auto next = floors.find(scene_id + 1); next != floors.end()) return ActToNPC(next->second);
    if (IsBossHomeHaveBoss()) return ActToNPC(floors.at(56));
    if (!chuansong_to_scene_timer_) {
      chuansong_to_scene_timer_ = TimerQuest::Instance().AddDelayTimer(
          [this] {
            // The handle is released first because AutoKillBoss puts the sweep's repeating timer
            // into it.
            chuansong_to_scene_timer_.Cancel();
            if (SceneSearch::CanPickFallItem()) return;
            SceneRequests::SendQuicklyTransportReq(kHomeTeleport);
            AutoKillBoss(true, 2);
          },
          0);
    }
    return;
  }
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
}

void ReloadScriptManager::AutoAndianBoss() {
  // The scene ids are collected on the first call and kept, so later steps do not scan the table
  // again.
  if (!andian_scene_list_) {
    andian_scene_list_.emplace();
    if (const auto table = FindConfig(ModBossConfig)) {
      for (const auto& [type, rows] : *table) {
        for (const FieldBossConfig& row : rows) {
          if (row.type == kDarkHallBossType) andian_scene_list_->insert(row.SceneId);
        }
      }
    }
  }
  Scene* scene = Scene::Find();
  if (!scene) return;
  if (!andian_scene_list_->contains(scene->GetSceneId())) return ActToNPC(kAndianErrand);
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
}

void ReloadScriptManager::AutoSkyBoss() {
  // No sky boss is ever chosen, so the kill count is never asked for.
  have_sky_boss_id_ = 0;
}

void ReloadScriptManager::AutoWildBoss() {
  // The chosen boss is kept from step to step while it lives, so the role does not swing between
  // targets.
  if (wild_boss_id_ == 0 || !IsBossAlive(wild_boss_id_)) {
    wild_boss_id_ = 0;
    const int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL), circle = RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
    for (const auto& [type, bosses] : BossData::GetSceneBossList()) {
      for (const auto& [boss_id, info] : bosses) {
        const FieldBossConfig* cfg = BossRefreshCfg(boss_id);
        // The boss needs a row whose level and circle the role meets and whose NpcId is 0, and it
        // must be alive now.
        if (!cfg || cfg->circle > circle || cfg->level > level || cfg->NpcId != 0 || !info.IsAlive()) continue;
        if (info.boss_type != BossData::BossTypeEnum::WILD_BOSS) continue;
        // The loops run on, so the last boss that fits is the one taken.
        wild_boss_id_ = boss_id;
      }
    }
  }
  // With no wild boss to hunt, the general sweep takes over.
  if (wild_boss_id_ == 0) return AutoKillBoss(true, 1);
  const FieldBossConfig* cfg = BossRefreshCfg(wild_boss_id_);
  if (!cfg) return;
  if (wild_boss_id_ != cur_wild_boss_t_.boss_id) cur_wild_boss_t_ = {wild_boss_id_, 0};
  Scene& scene = Scene::Instance();
  const int scene_id = scene.GetSceneId();
  // No teleport is needed in the boss's own scene or in its TeleportSceneId, and none is armed
  // while drops remain or another timer is pending.
  if (scene_id != cfg->SceneId && scene_id != cfg->TeleportSceneId && !SceneSearch::CanPickFallItem() &&
      !chuansong_to_scene_timer_) {
    // Copied for the callback, because a later step may choose another boss before the timer
    // fires.
    const int boss_id = wild_boss_id_, type = cfg->type;
    chuansong_to_scene_timer_ = TimerQuest::Instance().AddDelayTimer(
        [this, boss_id, type] {
          chuansong_to_scene_timer_.Cancel();
          if (SceneSearch::CanPickFallItem()) return;
          BossCtrl::CSChuanSongBossScene(type, boss_id, 0);
          cur_wild_boss_t_.has_chuansong = 1;
        },
        2);
  }
  // The walk starts even while the teleport is pending. The end type and the monster id are set
  // before MoveToPos, so that the move ends in a fight with this boss.
  if (!SceneSearch::CanPickFallItem() && scene_id != cfg->SceneId) {
    const Tile at = MapData::GetMapBossPos(cfg->SceneId, wild_boss_id_);
    MoveCache.end_type = MoveEndType::FightByMonsterId;
    MoveCache.param1 = wild_boss_id_;
    GuajiCache.monster_id = wild_boss_id_;
    GuajiCtrl::MoveToPos(cfg->SceneId, at.x, at.y, 1);
    GuajiCtrl::SetGuajiType(GuajiType::None);
    return;
  }
  // Reached in the boss's scene, or elsewhere while there are still drops to pick up.
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
}

// Shared by the personal-boss and material dungeons; each caller passes its own timer handle, so
// the two do not block each other. Until the dungeon is finished and its drops are gone, the role
// stays on automatic fighting.
void ReloadScriptManager::FinishDungeon(Handle& timer, bool material) {
  if (FubenCtrl::Data().is_finish && !SceneSearch::CanPickFallItem()) {
    if (!timer) {
      timer = TimerQuest::Instance().AddDelayTimer(
          [material] {
            // Checked again, since within the 1.5 seconds drops may have appeared or the finished
            // state may have gone. Claiming is then left out.
            if (!FubenCtrl::Data().is_finish || SceneSearch::CanPickFallItem()) return;
            material ? FubenCtrl::RecMaterialFubenReward(2) : FubenCtrl::RecFubenReward(1);
          },
          1.5);
    }
    return;
  }
  GuajiCtrl::SetGuajiType(GuajiType::Auto);
}

void ReloadScriptManager::AutoPersonalBoss() {
  // The search also runs inside a dungeon, so the next one can be ready on leaving. The loop does
  // not stop at a match, so the last entry that is due wins. An entry last entered at 1000 with
  // interval 600 is due from 1600 on.
  if (personal_fuben_id_ == 0) {
    for (const PersonalBossEntry& entry : BossData::GetPersonalBossList()) {
      const double last = FubenData::GetFubenEnterTime(entry.index);
      if (last + entry.interval <= NOW_TIME && BossData::CanEnterPersonalBoss(entry)) {
        personal_fuben_id_ = entry.fubenId;
      }
    }
  }
  if (InFuben()) return FinishDungeon(finish_personal_timer_, false);
  if (personal_fuben_id_ != 0) {
    // At least four tickets are needed. With three or fewer the step buys one and keeps the chosen
    // dungeon, so that a later step tries again.
    if (BagData::Instance().GetItemNumInBagById(kTicketItem) > 3) {
      FubenCtrl::EnterFubenReq(personal_fuben_id_);
      personal_fuben_id_ = 0;
    } else {
      ShopCtrl::BuyItemFromStore(kTicketStoreEntry, 1, kTicketItem, false);
    }
    return;
  }
  // No dungeon is due: the sweep is switched off before the trip home, so that its timer cannot
  // send the role out again.
  AutoKillBoss(false);
  SceneRequests::SendQuicklyTransportReq(kHomeTeleport);
  GuajiCtrl::SetGuajiType(GuajiType::None);
}

void ReloadScriptManager::AutoCaiLiao() {
  if (InFuben()) return FinishDungeon(finish_cailiao_timer_, true);
  ActToNPC(kCaiLiaoErrand);
}

// An accepted daily task comes first and settles the step: turn it in, walk to its scene, or fight
// where the role stands. Only with none accepted does the bot look for one to take.
void ReloadScriptManager::AutoChuMo() {
  const TaskData& tasks = TaskData::Instance();
  for (const auto& [id, task] : tasks.GetTaskList()) {
    if (task.task_type != kChuMoTaskType) continue;
    // Completion is read from the first target alone.
    if (!task.targets.empty() && task.targets[0].cur_value == task.targets[0].target_value) {
      return ActToNPC(kChuMoTurnIn);
    }
    const Scene& scene = Scene::Instance();
    for (const TaskTarget& target : task.targets) {
      // Scene id 0 gives no place to go. The first target that lies in another scene sets the
      // destination.
      if (target.scene_id != 0 && target.scene_id != scene.GetSceneId()) {
        return GuajiCtrl::MoveToPos(target.scene_id, target.x, target.y, 1);
      }
    }
    return GuajiCtrl::SetGuajiType(GuajiType::Auto);
  }
  for (const auto& [id, task] : tasks.GetAcceptTaskList()) {
    if (task.task_type == kChuMoTaskType) return ActToNPC(ChuMoTake());
  }
}

// Ends a running guide and story before anything else, even in the scenes where the bot then
// stops. While the main task cannot be accepted yet, it plays the daily task instead.
void ReloadScriptManager::AutoDoMainTask() {
  if (GuideCtrl* guide = GuideCtrl::Find()) {
    if (guide->IsFuncGuideing()) GuideCtrl::EndGuide();
    guide->PressForeshowButton();
  }
  if (StoryCtrl* story = StoryCtrl::Find(); story && story->IsPlaying()) story->EndStory();
  const int scene_id = Scene::Instance().GetSceneId();
  if (std::ranges::find(kMainTaskStillScenes, scene_id) != std::end(kMainTaskStillScenes)) return;
  const TaskInfo* main = TaskData::Instance().GetMainTaskInfo();
  if (main && TaskData::GetTaskState(main) == TaskState::Unacceptable) return AutoChuMo();
  // The task id comes from the last move; without one, nothing is sent.
  if (MoveCache.task_id > 0) TaskCtrl::SendTaskTransmitReq(MoveCache.task_id);
}

void ReloadScriptManager::UpdateDoTask() {
  if (!is_auto_da_task_) return;
  // Inside a dungeon the role just fights; the main task's command waits until it is out.
  if (FubenCtrl::Data().fuben_id != 0 || InFuben()) return GuajiCtrl::SetGuajiType(GuajiType::Auto);
  if (Scene::Instance().GetSceneId() == kTaskLeaveScene) FubenCtrl::OutFubenReq(1);
  // The replayed clicks take several seconds, and a task command sent in between could change the
  // views they aim at.
  if (guide_replaying_) return;
  const TaskInfo* main = TaskData::Instance().GetMainTaskInfo();
  if (!main) return;
  const TaskConfigRow* row = FindIn(Config(TaskConfig), main->task_id);
  const TaskCommand* command = row ? row->touch_command.For(TaskData::GetTaskState(main)) : nullptr;
  if (!command) return Log("[MainuiSmallParts]:无配置点击命令 任务id:{}", main->task_id);
  if (const GuideData* guides = GuideData::Find()) {
    for (const auto& [id, guide] : guides->GetGuideCfg()) {
      // Only a guide triggered by this very task and opening with a click step is replayed, and at
      // most one. The task's own command below still goes out in the same call.
      if (guide.trigger_param != main->task_id || guide.step_list.empty()) continue;
      if (guide.step_list.front().guide_type != FuncGuideType::OnClick) continue;
      std::vector<std::pair<std::string, std::string>> steps;
      for (const GuideStep& step : guide.step_list) steps.emplace_back(step.view_name, step.node_name);
      AutoDoGuide(steps);
      break;
    }
  }
  // The kinds are tried in this order and the first one set wins, so a command with both a monster
  // and an NPC starts the fight.
  if (command->monster) return Fire(MainUIEventType::FIGHT_TASK_MONSTER, *main);
  if (command->npc) return Fire(MainUIEventType::TALK_TO_TASK_NPC, main->task_id, main->npc, command->other_npc);
  if (command->submit_task) return TaskCtrl::SendCompleteTaskReq(main->task_id);
  if (command->transfer) SceneRequests::SendQuicklyTransportReqByNpcId(*command->transfer);
}

void ReloadScriptManager::AutoDoGuide(const std::vector<std::pair<std::string, std::string>>& steps) {
  guide_replaying_ = true;
  guide_steps_.clear();
  // The first step runs after 3 seconds and the others follow a second apart. With three steps
  // that means 3, 4 and 5, and the flag that holds back UpdateDoTask falls at 6.
  double at = 3;
  for (const auto& [view_name, node_name] : steps) {
    guide_steps_.push_back(TimerQuest::Instance().AddDelayTimer(
        [this, view_name, node_name] {
          // Two node names stand for actions and are handled before any widget is looked up.
          if (node_name == "MainuiTaskBar")
            return Fire(MainUIEventType::RUN_TASK, TaskData::Instance().GetMainTaskInfo(), false, false);
          if (node_name == "btn_close_window") return ViewManager::Instance().CloseAllView();
          const NodePtr node = ViewManager::Instance().GetUiNode(view_name, node_name).node;
          auto widget = std::dynamic_pointer_cast<Widget>(node);
          // A step whose node is missing or takes no clicks is dropped; the other steps keep their
          // times.
          if (!widget || !widget->hasClickEventListener()) return;
          guide_steps_.push_back(TimerQuest::Instance().AddDelayTimer(
              [weak = std::weak_ptr<Widget>(widget)] {
                if (const auto alive = weak.lock()) alive->performClick();
              },
              1));
        },
        at));
    at += 1;
  }
  guide_steps_.push_back(TimerQuest::Instance().AddDelayTimer([this] { guide_replaying_ = false; }, at));
}

void ReloadScriptManager::AutoDoTask() {
  // UpdateDoTask does nothing until this flag is set.
  is_auto_da_task_ = true;
  TaskCtrl::AnswerNpcDialogsByThemselves();
}

}  // namespace tavo
