// What GuajiCtrl does every frame: picking up, choosing targets, and carrying out the pending attack.
#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "config/cross_server_cfg.h"
#include "config/monster_cfg.h"
#include "config/scene_config.h"
#include "game/common/common_consts.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/diamond_pet/diamond_pet_data.h"
#include "game/guaji/auto_skills.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_strings.h"
#include "game/guide/guide_ctrl.h"
#include "game/scene/diamond_pet.h"
#include "game/scene/drop_flight.h"
#include "game/scene/fall_item.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/scene/scene_search.h"
#include "game/scene/special_obj.h"
#include "game/skill/skill_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cost_line.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr double kIdleSeconds = 1;
constexpr double kGiveUpSeconds = 15;
// A walled-in role would otherwise search for a way in every frame.
constexpr double kRoamRetrySeconds = 0.5;
// Up to this many drops are left to a pet that picks up.
constexpr int kDropsLeftToPet = 5;
// How often a role that finds nothing but bosses it may not fight is told why.
constexpr double kBarredHintSeconds = 10;
constexpr int64_t kSearchBound = COMMON_CONSTS::SELECT_OBJ_DISTANCE * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
constexpr int kShieldSkill = 16;
constexpr GAME_ATTRIBUTE_TYPE kShieldBuff{54};

MainRole& Me() { return Scene::Instance().GetMainRole(); }
bool IsEnemy(const SceneObj* obj) { return obj && Scene::Instance().IsEnemy(obj); }
bool IsMode(GuajiType type) { return GuajiCache.guaji_type == type; }
bool CanOfferAttack() { return !AtkInfo.is_valid && !MoveCache.is_player_opting && Me().IsAtkEnd(); }
bool IsOnTheWay() { return MoveCache.is_valid || Me().IsMove(); }
bool HasLostTarget() { return AtkInfo.target_obj_id != COMMON_CONSTS::INVALID_OBJID && !AtkInfo.target_obj; }

// Fetching a drop or digging a corpse, which no attack interrupts.
bool IsOnErrand() {
  return MoveCache.end_type == MoveEndType::PickItem || MoveCache.end_type == MoveEndType::ExcavateBoss ||
         DiamondPetCtrl::IsExcavating();
}

Tile AimOfAttack() {
  return AtkInfo.tile.value_or(AtkInfo.target_obj ? AtkInfo.target_obj->GetLogicPos() : Me().GetServerPos());
}

std::optional<int> RangeToWalkInto(Tile aim) {
  return GuajiCtrl::CheckAtkRange(Me().GetServerPos(), aim, SkillData::GetSkillDisConds(AtkInfo.skill_id));
}

// A boss of a cross copy's scene whose row asks a level or a rebirth that the role lacks takes none of its blows: the
// search passes over it, so that auto-battle fights the bosses of the floor that the role may fight. The answer is the
// first condition that the role does not meet, None for any other monster.
RequirementKind BarOfCrossBoss(const Monster& boss) {
  const auto table = FindConfig(CrossConfig);
  if (!table) return RequirementKind::None;
  const int scene_id = Scene::Instance().GetSceneId();
  for (const CrossCopyConfig& copy : table->crossFBConfigList) {
    if (!copy.SceneInfo) continue;
    for (const CrossBossRow& row : *copy.SceneInfo) {
      if (row.ScencId != scene_id || row.BossId != boss.GetMonsterId()) continue;
      const ComposeRole me{.level = static_cast<int>(Me().GetAttr(OBJ_ATTR::CREATURE_LEVEL)),
                           .circle = static_cast<int>(Me().GetAttr(OBJ_ATTR::ACTOR_CIRCLE))};
      return FirstUnmet({.level = row.level, .circle = row.circle}, me);
    }
  }
  return RequirementKind::None;
}

bool IsBarredCrossBoss(const Monster& boss) { return BarOfCrossBoss(boss) != RequirementKind::None; }

// A map whose spawns hold common monsters is a hunting ground: those are what auto-battle hunts there. A boss above the
// role's level on such a map is fought when the player picks it (a tap, the boss list, a challenge), never found by
// the search on its own, which would lead the role into a fight it cannot win. Maps of bosses alone keep theirs.
bool IsLeftToThePlayer(const SceneObj& obj) {
  const auto* boss = dynamic_cast<const Monster*>(&obj);
  if (!boss || !boss->IsBoss()) return false;
  if (IsBarredCrossBoss(*boss)) return true;
  if (boss->GetAttr(OBJ_ATTR::CREATURE_LEVEL) <= Me().GetAttr(OBJ_ATTR::CREATURE_LEVEL)) return false;
  const auto spawns = Scene::Instance().GetSceneServerConfig();
  if (!spawns) return false;
  const auto& monsters = Config(StdMonster);
  return std::ranges::any_of(spawns->monster, [&](const ServerSceneConfig::Monster& spawn) {
    const MonsterConfig* row = FindIn(monsters, spawn.id);
    return row && row->monsterType == MONSTER_TYPE::COMMON;
  });
}

void Select(SceneObj& obj) { Listener::Fire(ObjectEventType::BE_SELECT, obj, SelectSource::Select); }

void UpdatePetPickUp() {
  DiamondPet* pet = Scene::Instance().GetDiamondPetObj();
  if (!pet || !pet->IsReadyToPick() || !SceneSearch::CanPickFallItem()) return;
  if (FallItem* drop = SceneSearch::SelectMinRemindFallItemPet()) pet->PickUpItem(*drop);
}

// None while a flying pick-up gathers every drop: the tower's win box lists what that flight collects.
FallItem* DropForRole(bool pet_picks) {
  if (!SceneSearch::CanPickFallItem() || Scene::Instance().Drops().IsFlying()) return nullptr;
  if (!pet_picks) return SceneSearch::SelectMinRemindFallItem();
  const auto [drop, count] = SceneSearch::SelectFallItemFarFromPet();
  return count > kDropsLeftToPet ? drop : nullptr;
}

}  // namespace

void GuajiCtrl::Update(double now) {
  if (!GAME_START_COMPLETE || !Scene::Instance().IsCreateMainRole() || Me().IsRealDead()) return;
  MainRoleStateCheck(now);
  if (UpdatePickUp(now) || (AtkInfo.interval_time && now < *AtkInfo.interval_time + ATK_INTERVAL_CD)) return;
  UpdateProfAutoSkill();
  StrictCheckAtkOpt();
  UpdateAuto(false);
  UpdateHalfAuto();
}

// Auto-battle never stands still for long: whatever it is waiting for is dropped.
void GuajiCtrl::MainRoleStateCheck(double now) {
  if (!IsMode(GuajiType::Auto) || Me().IsMove() || Me().IsAtk()) return idle_since_.reset();
  if (!idle_since_) idle_since_ = now;
  if (now - *idle_since_ <= kIdleSeconds) return;
  DropMove();
  idle_since_.reset();
}

// True while picking up keeps the role from fighting.
bool GuajiCtrl::UpdatePickUp(double now) {
  const bool is_rested = now >= last_pick_time_ + PICK_ITEM_CD;
  if (!MoveCache.is_opting_me && GuideCtrl::IsAutoTask() && !SceneSearch::GetIsTask()) {
    if (MoveCache.end_type == MoveEndType::PickItem) return true;
    if (FallItem* drop = SceneSearch::SelectMinRemindFallItem()) {
      if (is_rested) OnSelectObj(drop, SelectSource::AutoPickup);
      return true;
    }
  }

  const bool pet_picks = DiamondPetData::IsLegendPetPickUp();
  if (pet_picks) UpdatePetPickUp();

  if (!IsMode(GuajiType::Auto)) return false;
  if (IsOnErrand() || !is_rested) return true;
  FallItem* drop = DropForRole(pet_picks);
  if (!drop) return false;
  ClearAtkOperate();
  OnSelectObj(drop, SelectSource::AutoPickup);
  drop->SetPetIgnore(true);
  return true;
}

bool GuajiCtrl::CheckRoleIsFree() { return CanOfferAttack() && !IsOnTheWay(); }

void GuajiCtrl::UpdateProfAutoSkill() {
  if (!CheckRoleIsFree()) return;
  if (const auto skill_id = AutoSkills::ChooseBuff()) DoAtkOperate(ATK_SOURCE::PROF_AUTO, *skill_id);
}

// --- Targets

// `force` looks for a target in the middle of a walk.
void GuajiCtrl::UpdateAuto(bool force) {
  if (!IsMode(GuajiType::Auto) || !CanOfferAttack() || (!force && IsOnTheWay())) return;
  if (IsNeedAutoKillMonster() && FindKillMonster(GuajiCache.monster_id)) return;
  GuajiCache.monster_id = 0;

  SceneObj* target = Scene::Instance().GetObjectByObjId(GuajiCache.old_target_obj_id);
  if (IsEnemy(target)) {
    Select(*target);
  } else {
    target = SearchTarget(false, IsLeftToThePlayer);
  }
  if (target) return DoAttackTarget(*target);
  TellWhyBarred();
  if (!Me().IsStand() || !Me().CanDoMove() || NOW_TIME < next_roam_time_) return;
  next_roam_time_ = NOW_TIME + kRoamRetrySeconds;
  AutoMove();
}

// Auto-battle that finds nothing to fight on a floor whose bosses ask more than the role has would roam without a
// word: the player reads why, now and then.
void GuajiCtrl::TellWhyBarred() {
  if (NOW_TIME < next_barred_hint_time_) return;
  for (Monster* monster : Scene::Instance().GetMonsterList()) {
    if (monster->IsRealDead()) continue;
    const RequirementKind bar = BarOfCrossBoss(*monster);
    if (bar == RequirementKind::None) continue;
    next_barred_hint_time_ = NOW_TIME + kBarredHintSeconds;
    return SysMsgCtrl::FloatingTopRightText(Format(Language::Guaji::BossBarred, monster->GetName(), ShortText(bar)));
  }
}

bool GuajiCtrl::IsHaveSoakPoint() { return !Scene::Instance().GetSpecialObjExpFireList().empty(); }

void GuajiCtrl::SoakPoint() {
  const std::vector<SpecialObj*> fires = Scene::Instance().GetSpecialObjExpFireList();
  if (fires.empty()) return;
  const Tile tile = fires.front()->GetLogicPos();
  MoveToPos(Scene::Instance().GetSceneId(), tile.x, tile.y, 1);
}

bool GuajiCtrl::FindKillMonster(int monster_id) {
  const Scene& scene = Scene::Instance();
  const auto* last = scene.FindObj<Monster>(GuajiCache.old_target_obj_id);
  if (last && last->GetMonsterId() != monster_id) CancelSelect();

  std::vector<SceneObj*> prey;
  for (Monster* monster : scene.GetMonsterList()) {
    if (monster->GetMonsterId() == monster_id && !monster->IsRealDead() && !HasGivenUpOn(*monster))
      prey.push_back(monster);
  }
  SceneObj* target = SceneSearch::SelectObjHelper(prey, Me().GetLogicPos(), kSearchBound, SelectType::All).obj;
  if (!target) return false;
  Select(*target);
  DoAttackTarget(*target);
  return true;
}

void GuajiCtrl::UpdateHalfAuto() {
  if (!IsMode(GuajiType::HalfAuto) || !CheckRoleIsFree()) return;
  SceneObj* target = GuajiCache.target_obj.get();
  if (target && (target->IsRole() || IsEnemy(target))) return DoAttackTarget(*target);
  SetGuajiType(GuajiType::None);
}

SceneObj* GuajiCtrl::SelectAtkTarget(bool with_roles) { return SearchTarget(with_roles, nullptr); }

SceneObj* GuajiCtrl::SearchTarget(bool with_roles, bool (*passed_over)(const SceneObj&)) {
  if (IsEnemy(GuajiCache.target_obj.get())) return GuajiCache.target_obj.get();

  const auto nearest = [passed_over](SceneObjType type, int64_t bound) {
    std::vector<SceneObj*> objects = Scene::Instance().GetObjListByType(type);
    std::erase_if(objects, [passed_over](const SceneObj* obj) {
      return Instance().HasGivenUpOn(*obj) || (passed_over && passed_over(*obj));
    });
    return SceneSearch::SelectObjHelper(objects, Me().GetLogicPos(), bound, SelectType::Enemy);
  };
  auto [target, bound] = nearest(SceneObjType::Monster, kSearchBound);
  if (SceneObj* role = with_roles ? nearest(SceneObjType::Role, bound).obj : nullptr) target = role;
  if (target) Select(*target);
  return target;
}

// The searches pass over it for a while.
void GuajiCtrl::GiveUpOn(SceneObj& obj) {
  if (auto* drop = dynamic_cast<FallItem*>(&obj)) return drop->PutOff(kGiveUpSeconds);
  std::erase_if(given_up_until_, [](const auto& entry) { return entry.second <= NOW_TIME; });
  given_up_until_[obj.GetObjId()] = NOW_TIME + kGiveUpSeconds;
  if (GuajiCache.old_target_obj_id == obj.GetObjId()) GuajiCache.old_target_obj_id = COMMON_CONSTS::INVALID_OBJID;
  if (GuajiCache.target_obj.get() == &obj) CancelSelect();
}

bool GuajiCtrl::HasGivenUpOn(const SceneObj& obj) const {
  const double* until = FindIn(given_up_until_, obj.GetObjId());
  return until && NOW_TIME < *until;
}

void GuajiCtrl::OnObjDead(SceneObj& obj) {
  if (GuajiCache.target_obj.get() == &obj) {
    AtkInfo.interval_time = NOW_TIME;
    CancelSelect();
  }
  if (AtkInfo.target_obj.get() == &obj) {
    AtkInfo.interval_time = NOW_TIME;
    ClearAtkOperate();
  }
}

// --- The pending attack

CastCheck GuajiCtrl::CanAutoUseSkill(int skill_id) {
  const auto shields = [](const BuffInfo& buff) { return buff.buff_type == kShieldBuff && buff.buff_time > NOW_TIME; };
  if (!SkillData::GetSkillAuto(skill_id)) return {};
  if (skill_id == kShieldSkill && std::ranges::any_of(Me().GetVo().buff_list, shields)) return {};
  return SkillData::CanUseSkill(skill_id);
}

void GuajiCtrl::DoAttackTarget(SceneObj& target) {
  if (!CanOfferAttack()) return;
  if (const auto skill_id = AutoSkills::ChooseAttack(target))
    DoAtkOperate(ATK_SOURCE::AUTO, *skill_id, {}, {}, &target);
}

bool GuajiCtrl::DoAtkOperate(ATK_SOURCE source, int skill_id, std::optional<Tile> tile, std::optional<int> dir,
                             SceneObj* target) {
  if (AtkInfo.is_valid && AtkInfo.atk_source < source) return false;
  AtkInfo = {.is_valid = true,
             .atk_source = source,
             .skill_id = skill_id,
             .tile = tile,
             .dir = dir,
             .target_obj = target,
             .target_obj_id = target ? target->GetObjId() : COMMON_CONSTS::INVALID_OBJID,
             .interval_time = AtkInfo.interval_time};
  StrictCheckAtkOpt();
  return true;
}

void GuajiCtrl::ClearAtkOperate(std::optional<ATK_SOURCE> source) {
  if (source && *source != AtkInfo.atk_source) return;
  AtkInfo.is_valid = false;
  AtkInfo.target_obj = nullptr;
  AtkInfo.target_obj_id = COMMON_CONSTS::INVALID_OBJID;
}

bool GuajiCtrl::StrictCheckAtkOpt() { return AtkInfo.is_valid && !IsOnTheWay() && Me().IsAtkEnd() && MoveToAtk(); }

// True when the attack has been cast.
bool GuajiCtrl::MoveToAtk() {
  if (HasLostTarget()) ClearAtkOperate();
  if (!AtkInfo.is_valid || IsOnErrand()) return false;
  const Tile aim = AimOfAttack();
  const auto range = RangeToWalkInto(aim);
  if (!range) return DoAtk();

  const bool is_under_way = MoveCache.is_valid && MoveCache.move_type == MoveType::AtkMove &&
                            Tile{MoveCache.x, MoveCache.y} == aim && MoveCache.range == *range;
  if (MoveCache.is_player_opting || is_under_way) return false;
  MoveCache.is_valid = true;
  MoveCache.move_type = MoveType::AtkMove;
  MoveCache.end_type = MoveEndType::Fight;
  MoveCache.x = aim.x;
  MoveCache.y = aim.y;
  MoveCache.range = *range;
  MoveCache.offset_range = 0;
  MoveCache.cross_scene = false;
  MoveCache.target_obj = AtkInfo.target_obj;
  MoveCache.target_obj_id = AtkInfo.target_obj_id;
  MoveHelper(aim, *range);
  return false;
}

bool GuajiCtrl::DoAtk() {
  if (HasLostTarget()) ClearAtkOperate();
  const Tile aim = AimOfAttack();
  if (!AtkInfo.is_valid || RangeToWalkInto(aim)) return false;

  const bool has_target = AtkInfo.target_obj.get() != nullptr;
  const bool started =
      Me().PerformSkill(AtkInfo.skill_id, AtkInfo.target_obj_id, aim, AtkInfo.dir.value_or(GetMainRoleTargetDir(aim)));
  if (has_target && !IsMode(GuajiType::Auto)) SetGuajiType(GuajiType::HalfAuto);
  if (started) ClearAtkOperate();
  return started;
}

}  // namespace tavo
