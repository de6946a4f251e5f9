// Moves, what happens at their end, and the selection. The attacks are in guaji_battle.cpp.
#include "game/guaji/guaji_ctrl.h"

#include <utility>

#include "base/clock.h"
#include "base/random.h"
#include "base/timer_quest.h"
#include "config/item_display_cfg.h"
#include "config/scene_config.h"
#include "core/game_map_helper.h"
#include "game/common/auto_play.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/scene_requests.h"
#include "game/common/tip_hub.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/map/map_data.h"
#include "game/practice/practice_ctrl.h"
#include "game/scene/fall_item.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/logic/dig_ore_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/npc.h"
#include "game/scene/scene.h"
#include "game/scene/scene_effects.h"
#include "game/skill/skill_data.h"
#include "gameui/view/gather_bar.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_213_task.h"

namespace tavo {
namespace {

constexpr int kRunPriority = 4;
constexpr int kFindPathPlace = 100;
// After a scene has loaded, so that its objects have come.
constexpr double kSettleSeconds = 0.5;
constexpr double kGatherSeconds = 5;
constexpr int kRoamRadius = 20;
// No scene has an id this high.
constexpr int kFlyMarkerBase = 1000000;

MainRole& Me() { return Scene::Instance().GetMainRole(); }
bool IsInTargetScene() { return Scene::Instance().GetSceneId() == MoveCache.scene_id; }
bool HasReached(Tile tile) { return GuajiCtrl::CheckRange(tile, MoveCache.range + MoveCache.offset_range); }

void ResetRecords() {
  MoveCache = {};
  GuajiCache = {};
  AtkInfo = {};
}

void BeginFly() {
  MoveCache.is_valid = true;
  MoveCache.move_type = MoveType::Fly;
  MoveCache.scene_id = kFlyMarkerBase + Random::Int(1, kFlyMarkerBase - 1);
}

void StoreSteering(bool& flag, bool is_opting) {
  if (std::exchange(flag, is_opting) && !is_opting) GuajiCtrl::ClearAtkOperate(ATK_SOURCE::PLAYER);
}

Npc* SelectTaskNpc() {
  Npc* npc = Scene::Instance().GetNpcByNpcId(MoveCache.param1);
  if (npc) GuajiCtrl::OnSelectObj(npc, SelectSource::Select);
  return npc;
}

bool IsFree(Tile tile) {
  const GameMap* map = HandleGameMapHandler().GetGameMap();
  return map && map->getZones().contains(tile) && !GameMapHelper::IsBlock(tile);
}

}  // namespace

namespace {

// Hunts the monsters of that kind from the tile where they are.
void Hunt(int monster_id, int scene_id, int x, int y) {
  GuajiCache.monster_id = monster_id;
  MoveCache.end_type = MoveEndType::FightByMonsterId;
  GuajiCtrl::MoveToPos(scene_id, x, y, 1);
}

// It cannot walk before it has left a wait, so the walk to a drop or a corpse is taken up as it comes to stand.
void ResumeErrand() {
  if (MoveCache.end_type != MoveEndType::PickItem && MoveCache.end_type != MoveEndType::ExcavateBoss) return;
  if (SceneObj* target = Scene::Instance().GetObjectByObjId(MoveCache.target_obj_id)) {
    GuajiCtrl::MoveToObj(*target, 0, 0);
  } else {
    MoveCache.end_type = MoveEndType::Normal;
  }
}

// The flying shoe of the task's move: to the NPC of a talk, or to where the task leads.
void FlyOn() {
  if (MoveCache.task_id == PendingMove::kToNpcTask && MoveCache.param1 > 0) {
    SceneRequests::SendQuicklyTransportReqByNpcId(MoveCache.param1);
  } else {
    Send(CSTaskTransmitReq{.task_id = MoveCache.task_id});
  }
}

}  // namespace

GuajiCtrl::GuajiCtrl() {
  ResetRecords();
  Own(AutoPlay::MoveEndDrops().Add(0, [] { MoveCache.end_type = MoveEndType::Normal; }));
  Own(AutoPlay::Supply({
      .mode = [] { return GuajiCache.guaji_type; },
      .set_mode = SetGuajiType,
      .hunted_monster = [] { return GuajiCache.monster_id; },
      .selected = [] { return GuajiCache.target_obj.get(); },
      .select = OnSelectObj,
      .move_to_pos = [](int scene_id, int x, int y, int range) { MoveToPos(scene_id, x, y, range); },
      .move_to_obj = [](SceneObj& obj, int range, int offset_range) { MoveToObj(obj, range, offset_range); },
      .set_player_opting = SetPlayerOptState,
      .set_opting = NewSetOptState,
      .attack_target = SelectAtkTarget,
      .cast = [](int skill_id, SceneObj* target) { return DoAtkOperate(ATK_SOURCE::PLAYER, skill_id, {}, {}, target); },
      .cast_at = [](int skill_id, Tile tile) { return DoAtkOperate(ATK_SOURCE::PLAYER, skill_id, tile); },
      .can_cast = [](int skill_id) { return static_cast<bool>(CanAutoUseSkill(skill_id)); },
      .hunt = Hunt,
      .hunt_for_task =
          [](int task_id, int monster_id, int scene_id, int x, int y, std::function<void()> again) {
            MoveCache.task_id = task_id;
            MoveCache.end_type = MoveEndType::FightByMonsterId;
            MoveCache.be_clear_callback = [again](ClearGuajiCacheReason reason, MoveEndType pending) {
              MoveCache.be_clear_callback = nullptr;
              if (reason == ClearGuajiCacheReason::SceneChange && pending == MoveEndType::FightByMonsterId && again)
                again();
            };
            Hunt(monster_id, scene_id, x, y);
          },
      .talk_for_task =
          [](int task_id, int npc_id, int scene_id, int x, int y) {
            MoveCache.param1 = npc_id;
            MoveCache.task_id = task_id;
            MoveCache.end_type = MoveEndType::NpcTask;
            MoveToPos(scene_id, x, y, 1);
          },
      .excavate =
          [](SceneObj& corpse) {
            MoveCache.end_type = MoveEndType::ExcavateBoss;
            MoveToObj(corpse, 0, 0);
          },
      .clear =
          [](bool scene_change) {
            ClearAllOperate(scene_change ? ClearGuajiCacheReason::SceneChange : ClearGuajiCacheReason::None);
          },
      .drop_all =
          [] {
            MoveCache.task_id = 0;
            ClearAllOperate();
          },
      .moving_task = [] { return MoveCache.task_id; },
      .walk_on_map =
          [](int scene_id, int x, int y) {
            MoveCache.end_type = MoveEndType::MapMove;
            MoveToPos(scene_id, x, y, 1);
          },
      .step_by_hand =
          [] {
            MoveCache.task_id = 0;
            MoveCache.end_type = MoveEndType::Normal;
            ClearAllOperate(ClearGuajiCacheReason::PlayerOptMove);
          },
      .after_step = CheckAnyThingToDo,
      .resume_errand = ResumeErrand,
      .finding_way =
          [] {
            const auto& ends = ShowFindPathEffMoveEndType;
            return MoveCache.is_valid && std::ranges::find(ends, MoveCache.end_type) != ends.end();
          },
      .fly_on = FlyOn,
  }));
  // A tip's way to a numbered point flies there.
  Own(TipHub::Flights().Add(0, [](int point) {
    MoveCache.end_type = MoveEndType::Normal;
    FlyByIndex(point);
  }));
  // A tip's "find the way" walks to the place in its parameters.
  Own(TipHub::Actions().Add(kFindPathPlace, [](const TipPress& press) {
    if (press.handle != TipHandle::HANDLE_FIND_PATH) return false;
    MoveToPos(press.params.scene_id, press.params.scene_x, press.params.scene_y, 0, 0);
    return true;
  }));
  // What the role fought when it died is not what 挂机 leads it back to after the revive.
  Bind(ObjectEventType::MAIN_ROLE_DEAD, [] {
    SetGuajiType(GuajiType::None);
    ClearAtkOperate();
    CancelSelect();
    GuajiCache.old_target_obj_id = COMMON_CONSTS::INVALID_OBJID;
  });
  Bind(ObjectEventType::BE_SELECT, [](SceneObj& obj, SelectSource how) { OnSelectObj(&obj, how); });
  Bind(ObjectEventType::OBJ_CREATE, [this](SceneObj& obj) { OnObjCreate(obj); });
  Bind(ObjectEventType::OBJ_DELETE, [](SceneObj& obj) {
    if (obj.GetObjId() != GuajiCache.target_obj_id) return;
    GuajiCache.target_obj = nullptr;
    GuajiCache.target_obj_id = COMMON_CONSTS::INVALID_OBJID;
  });
  Bind(ObjectEventType::OBJ_DEAD, [](SceneObj& obj) { OnObjDead(obj); });
  Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { OnSceneLoadingQuite(); });
  AddRunObj([this](double now, double) { Update(now); }, kRunPriority);
}

GuajiCtrl::~GuajiCtrl() { ResetRecords(); }

// --- Tiles

bool GuajiCtrl::CheckRectRange(Tile a, Tile b, int range) { return GameMath::GetStepDistance(a, b) <= range; }

bool GuajiCtrl::CheckEightDirLineRange(Tile a, Tile b, int range) {
  const auto [dx, dy] = b - a;
  return CheckRectRange(a, b, range) && (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy));
}

bool GuajiCtrl::CheckRange(Tile tile, int range) { return CheckRectRange(Me().GetServerPos(), tile, range); }

std::optional<int> GuajiCtrl::CheckAtkRange(Tile from, Tile to, const SkillRange& conds) {
  std::optional<int> needed;
  if (conds.rect_range && !CheckRectRange(from, to, *conds.rect_range)) needed = conds.rect_range;
  if (const auto line = conds.eight_dir_line_range; line && !CheckEightDirLineRange(from, to, *line))
    needed = std::min(*line, needed.value_or(*line));
  return needed;
}

int GuajiCtrl::GetMainRoleTargetDir(Tile tile) {
  const Tile here = Me().GetServerPos();
  return tile == here ? Me().GetDirNumber() : GameMath::GetDirectionNumber(tile - here);
}

bool GuajiCtrl::IsMultiTarget(Tile tile, int range) {
  const Scene& scene = Scene::Instance();
  const auto counts = [&](const SceneObj* obj) {
    return CheckRectRange(obj->GetLogicPos(), tile, range) && scene.IsEnemy(obj);
  };
  return std::ranges::count_if(scene.GetMonsterList(), counts) + std::ranges::count_if(scene.GetRoleList(), counts) >=
         2;
}

// --- Moves

void GuajiCtrl::MoveToPos(int scene_id, int x, int y, int range, int offset_range) {
  MoveCache.is_valid = true;
  MoveCache.move_type = MoveType::Pos;
  MoveCache.scene_id = scene_id;
  MoveCache.x = x;
  MoveCache.y = y;
  MoveCache.range = range;
  MoveCache.offset_range = offset_range;
  MoveCache.cross_scene = !IsInTargetScene();
  if (!MoveCache.cross_scene && HasReached({x, y})) return OnOperate();
  MoveToScenePos(scene_id, x, y);
}

void GuajiCtrl::MoveToObj(SceneObj& obj, int range, int offset_range) {
  MoveCache.is_valid = true;
  MoveCache.move_type = MoveType::Obj;
  MoveCache.target_obj = &obj;
  MoveCache.target_obj_id = obj.GetObjId();
  MoveCache.range = range;
  MoveCache.offset_range = offset_range;
  if (HasReached(obj.GetLogicPos())) return OnOperate();
  MoveHelper(obj.GetLogicPos(), range);
}

void GuajiCtrl::MoveToScenePos(int scene_id, int x, int y) {
  const int here = Scene::Instance().GetSceneId();
  if (scene_id == here) return MoveHelper({x, y}, MoveCache.range);
  if (const auto door = MapData::GetDoorCfg(here, scene_id)) return MoveHelper({door->posx, door->posy}, 0);
  MoveCache.is_valid = MoveCache.cross_scene = false;
}

// The goal is pulled toward the role, so that the walk ends on its near side.
void GuajiCtrl::MoveHelper(Tile goal, int range) {
  MainRole& me = Me();
  const Tile step = GameMath::DirOffset(GameMath::GetDirectionNumber(me.GetLogicPos() - goal));
  for (int i = range; i >= 1; --i) {
    const Tile nearer = goal + Tile{step.x * i, step.y * i};
    if (!IsFree(nearer)) continue;
    goal = nearer;
    range -= i;
    break;
  }
  // A drop that a figure stands on, as a monster of the hunt or the next wave of a dungeon where the last one fell, has
  // no way onto its tile, but the pick-up reaches a tile further: the role walks beside it, and there picks it from
  // where it stands. It asks for no path onto the taken tile first, which could only fail.
  auto* drop = dynamic_cast<FallItem*>(MoveCache.target_obj.get());
  const bool picks = drop && MoveCache.end_type == MoveEndType::PickItem;
  constexpr int kReach = FallItem::GetAutoPickupMaxDis();
  const auto pick_beside = [&] {
    if (GameMath::GetStepDistance(me.GetServerPos(), drop->GetLogicPos()) <= kReach) {
      MoveCache.is_valid = false;
      MoveCache.end_type = MoveEndType::Normal;
      Instance().PickUp(*drop);
      return true;
    }
    if (range >= kReach || !me.DoMoveByPos(drop->GetLogicPos(), kReach, OnArrive)) return false;
    MoveCache.is_valid = true;
    return true;
  };
  if (picks && range < kReach && !IsFree(goal) && me.CanDoMove() && pick_beside()) return;
  if (me.DoMoveByPos(goal, range, OnArrive)) return;

  MoveCache.is_valid = MoveCache.cross_scene = false;
  // A role that is only busy will try again. One that is free has found no way, and would find none the next time.
  if (!me.CanDoMove() || me.GetActionCount() > 0 || goal == me.GetServerPos()) return;
  const bool is_attack = MoveCache.move_type == MoveType::AtkMove;
  if (!is_attack && MoveCache.move_type != MoveType::Obj) return;
  if (picks && pick_beside()) return;
  MoveCache.end_type = MoveEndType::Normal;
  if (is_attack) ClearAtkOperate();
  if (SceneObj* target = MoveCache.target_obj.get()) Instance().GiveUpOn(*target);
}

void GuajiCtrl::AutoMove() {
  const Tile here = Me().GetLogicPos();
  for (int radius = kRoamRadius; radius >= 2; --radius) {
    const Tile tile = here + Tile{Random::Int(1 - radius, radius), Random::Int(1 - radius, radius)};
    if (!IsFree(tile)) continue;
    MoveCache.end_type = MoveEndType::FightAuto;
    return MoveToPos(Scene::Instance().GetSceneId(), tile.x, tile.y);
  }
}

void GuajiCtrl::FlyByIndex(int index) {
  BeginFly();
  SceneRequests::SendQuicklyTransportReq(index);
}

void GuajiCtrl::FlyBySceneId(int scene_id, int x, int y) {
  BeginFly();
  SceneRequests::SendTransmitSceneReq(scene_id, {x, y});
}

void GuajiCtrl::FlyByRobEscort(int scene_id, int x, int y) {
  BeginFly();
  SceneRequests::SendTransmitToRobEscortReq(scene_id, {x, y});
}

// --- Arriving

// Also at the end of a walk that was cut short.
void GuajiCtrl::OnArrive() {
  if (!MoveCache.is_valid) return;
  if (MoveCache.move_type == MoveType::Obj) {
    if (SceneObj* target = MoveCache.target_obj.get())
      return MoveToObj(*target, MoveCache.range, MoveCache.offset_range);
  } else if (MoveCache.move_type == MoveType::Pos) {
    // Otherwise it stands in a door, and the scene is about to change.
    if (IsInTargetScene())
      MoveToPos(MoveCache.scene_id, MoveCache.x, MoveCache.y, MoveCache.range, MoveCache.offset_range);
    return;
  }
  OnOperate();
}

void GuajiCtrl::OnOperate() {
  if (!std::exchange(MoveCache.is_valid, false)) return;
  RunEndAction();
  const bool escorts = MoveCache.end_type == MoveEndType::Yabiao && EscortFollowing;
  // A move that the action has started keeps its own end type.
  if (!escorts && !MoveCache.is_valid) MoveCache.end_type = MoveEndType::Normal;
}

void GuajiCtrl::RunEndAction() {
  SceneObj* target = MoveCache.target_obj.get();
  switch (MoveCache.end_type) {
    case MoveEndType::Fight: DoAtk(); break;
    case MoveEndType::AttackTarget:
      if (!target) break;
      Fire(ObjectEventType::BE_SELECT, *target, SelectSource::Select);
      DoAttackTarget(*target);
      break;
    case MoveEndType::ClickNpc:
      if (target) Fire(OtherEventType::TALK_TO_NPC, target->GetObjId(), false);
      break;
    case MoveEndType::NpcTask:
      if (const Npc* npc = SelectTaskNpc()) Fire(OtherEventType::TALK_TO_NPC, npc->GetObjId(), true);
      break;
    case MoveEndType::FightByMonsterId: SetGuajiType(GuajiType::Auto); break;
    case MoveEndType::CollectById:
      if (target) Instance().StartGathering();
      break;
    case MoveEndType::PickItem:
      if (auto* drop = dynamic_cast<FallItem*>(target)) Instance().PickUp(*drop);
      break;
    case MoveEndType::PracticeTP: PracticeCtrl::SendEnterPractice(EnterPracticeTab::cEnterFloor); break;
    case MoveEndType::OtherOpt:
      // A copy, because it may install the next.
      if (const auto action = MoveCache.other_opt) action();
      break;
    case MoveEndType::ExcavateBoss: DiamondPetCtrl::OnExcavate(); break;
    case MoveEndType::Normal:
    case MoveEndType::FightAuto:
    case MoveEndType::MapMove:
    case MoveEndType::Yabiao: break;
  }
}

void GuajiCtrl::StartGathering() {
  if (!GatherBar::Find()) gather_bar_ = std::make_unique<GatherBar>();
  GatherBar& bar = GatherBar::Instance();
  if (bar.IsOpen()) return;
  bar.SetEndCallback([] { SceneRequests::SentCollectById(MoveCache.target_obj ? MoveCache.target_obj_id : 0); });
  bar.Open();
  bar.SetGatherTime(kGatherSeconds);
}

void GuajiCtrl::PickUp(FallItem& drop) {
  drop.ResetPickTime();
  last_pick_time_ = NOW_TIME;
  SceneRequests::ScenePickItem(drop.GetObjId());
  if (Config(kSceneShowCfg).FliesToPortrait(Scene::Instance().GetSceneId(), drop.GetItemID()))
    SceneEffects::FlyToRolePhoto();
}

bool GuajiCtrl::CheckAnyThingToDo() {
  if (MoveCache.end_type == MoveEndType::PickItem) return false;
  if (MoveToAtk()) {
    // The walk is over for good. Left pending, it would hold back every further attack.
    MoveCache.is_valid = MoveCache.cross_scene = false;
    if (MoveCache.end_type != MoveEndType::Yabiao) MoveCache.end_type = MoveEndType::Normal;
    return true;
  }
  if (MoveCache.is_valid && MoveCache.end_type == MoveEndType::NpcTask) SelectTaskNpc();
  return false;
}

// --- Clearing, and scene changes

// With the attack that it may have served, unless that is the player's.
void GuajiCtrl::DropMove() {
  MoveCache.is_valid = MoveCache.cross_scene = false;
  MoveCache.end_type = MoveEndType::Normal;
  if (AtkInfo.atk_source != ATK_SOURCE::PLAYER) ClearAtkOperate();
}

void GuajiCtrl::TakeOver() {
  MoveCache.task_id = 0;
  ClearAllOperate();
  GlobalEventSystem().Fire(MainUIEventType::PLAYER_ORDERS_ERRAND);
}

void GuajiCtrl::TakeOverForFight(int boss_id) {
  MoveCache.task_id = 0;
  ClearAllOperate();
  GlobalEventSystem().Fire(MainUIEventType::PLAYER_ORDERS_FIGHT, boss_id);
}

void GuajiCtrl::ClearAllOperate(ClearGuajiCacheReason reason) {
  const MoveEndType end_type = MoveCache.end_type;
  if (reason == ClearGuajiCacheReason::SceneChange &&
      (end_type == MoveEndType::Yabiao || std::exchange(MoveCache.cross_scene, false)))
    return;
  DropMove();
  SetGuajiType(GuajiType::None);
  // A copy, because it removes itself.
  if (const auto callback = MoveCache.be_clear_callback) callback(reason, end_type);
}

void GuajiCtrl::SetGuajiType(GuajiType type) {
  // Also when the mode was None already: a hunt cleared on its way to its monsters is over as well, and is not taken
  // for one under way.
  if (type == GuajiType::None) GuajiCache.monster_id = 0;
  if (std::exchange(GuajiCache.guaji_type, type) == type) return;
  Fire(OtherEventType::GUAJI_TYPE_CHANGE, type);
}

void GuajiCtrl::SetPlayerOptState(bool is_opting) { StoreSteering(MoveCache.is_player_opting, is_opting); }

void GuajiCtrl::NewSetOptState(bool is_opting) { StoreSteering(MoveCache.is_opting_me, is_opting); }

void GuajiCtrl::OnSceneLoadingQuite() {
  if (!MoveCache.is_valid) return;
  if (MoveCache.move_type == MoveType::Fly) return DelayArrive();
  if (MoveCache.move_type != MoveType::Pos) return;

  const Tile goal{MoveCache.x, MoveCache.y};
  if (IsInTargetScene() && HasReached(goal)) return OnArrive();
  // Only the same move walks on: a tap on an NPC or an object as the scene comes is the player's, and keeps the old
  // goal's scene and tile in the record, but not its kind.
  const auto walk_on = [goal, scene_id = MoveCache.scene_id] {
    if (MoveCache.is_valid && MoveCache.move_type == MoveType::Pos && MoveCache.scene_id == scene_id &&
        Tile{MoveCache.x, MoveCache.y} == goal)
      MoveToScenePos(scene_id, goal.x, goal.y);
  };
  delay_move_timer_ = GlobalTimerQuest().AddDelayTimer(walk_on, kSettleSeconds);
}

void GuajiCtrl::DelayArrive() {
  delay_arrive_timer_.Cancel();
  if (MoveCache.end_type == MoveEndType::Normal) return OnArrive();
  const auto arrive = [marker = MoveCache.scene_id] {
    if (MoveCache.scene_id == marker) OnArrive();
  };
  delay_arrive_timer_ = GlobalTimerQuest().AddDelayTimer(arrive, kSettleSeconds);
}

// --- The selection

void GuajiCtrl::OnSelectObj(SceneObj* obj, SelectSource how) {
  if (!obj) {
    CancelSelect();
    if (GuajiCache.guaji_type == GuajiType::HalfAuto) SetGuajiType(GuajiType::None);
    return;
  }
  const auto* character = dynamic_cast<const Character*>(obj);
  const bool was_selected = character && character->IsSelect();
  if (GuajiCache.target_obj.get() != obj) CancelSelect();
  obj->OnClick();
  GuajiCache.target_obj = obj;
  GuajiCache.target_obj_id = obj->GetObjId();
  if (character) GuajiCache.old_target_obj_id = obj->GetObjId();

  if (how == SelectSource::Select) return;
  if (how != SelectSource::AutoPickup) MoveCache.task_id = 0;
  ActOn(*obj, how, was_selected);
}

void GuajiCtrl::ActOn(SceneObj& obj, SelectSource how, bool was_selected) {
  const auto go = [&obj](MoveEndType end_type, int range) {
    MoveCache.end_type = end_type;
    MoveToObj(obj, range, range);
  };
  const SceneObjType type = obj.GetType();
  const auto* monster = dynamic_cast<const Monster*>(&obj);

  if (obj.IsGatherMonster()) {
    go(MoveEndType::CollectById, 1);
  } else if ((monster && Scene::Instance().IsEnemy(monster)) || (type == SceneObjType::Role && was_selected)) {
    DoAttackTarget(obj);
  } else if (type == SceneObjType::Npc) {
    go(MoveEndType::ClickNpc, 1);
  } else if (auto* slot = dynamic_cast<DigOreShow*>(&obj)) {
    slot->GoDig();
  } else if (type == SceneObjType::FallItem) {
    if (how != SelectSource::AutoPickup) ClearAllOperate();
    go(MoveEndType::PickItem, 0);
  } else if (monster && monster->IsRealDead() && !DiamondPetCtrl::IsExcavating() &&
             DiamondPetCtrl::HasExcavateView(obj.GetObjId())) {
    // First, because a role that already stands there digs at once.
    DiamondPetCtrl::SetObjId(obj.GetObjId());
    go(MoveEndType::ExcavateBoss, 0);
  }
}

void GuajiCtrl::CancelSelect() {
  if (SceneObj* target = GuajiCache.target_obj.get()) target->CancelSelect();
  GuajiCache.target_obj = nullptr;
  GuajiCache.target_obj_id = COMMON_CONSTS::INVALID_OBJID;
}

void GuajiCtrl::OnObjCreate(SceneObj& obj) {
  if (obj.IsMainRole() || !MoveCache.is_valid) return;
  if (MoveCache.end_type == MoveEndType::FightAuto) return UpdateAuto(true);
  const auto* npc = dynamic_cast<const Npc*>(&obj);
  if (MoveCache.end_type == MoveEndType::NpcTask && npc && npc->GetNpcId() == MoveCache.param1)
    OnSelectObj(&obj, SelectSource::Select);
}

}  // namespace tavo
