/*
 * Finds the nearest or farthest object of a kind around the main role or the diamond pet, and
 * tells whether a drop can still be picked. Nothing is kept between calls: the searches by kind
 * take a fresh list from the scene. Distances are squared, so radii are squared before the two are
 * compared. General and monster searches narrow their bound through Consider, while drops are
 * ranked by ChooseDrop.
 */
#include "game/scene/scene_search.h"

#include "base/direction.h"
#include "config/scene_rules_cfg.h"
#include "game/bag/bag_data.h"
#include "game/scene/diamond_pet.h"
#include "game/scene/draw_obj.h"
#include "game/scene/fall_item.h"
#include "game/scene/gather.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"

namespace tavo::SceneSearch {
namespace {

using GameMath::GetSquaredDistance;

constexpr int kLeftToThePetRadius = 2;

int64_t Squared(int radius) { return int64_t{radius} * radius; }

Tile MainRoleTile() { return Scene::Instance().GetMainRole().GetLogicPos(); }

bool IsOfSelectType(const SceneObj& obj, SelectType type) {
  switch (type) {
    case SelectType::Friend: return Scene::Instance().IsFriend(&obj);
    case SelectType::Enemy: return Scene::Instance().IsEnemy(&obj).is_enemy;
    // Whatever is not a character counts as alive.
    case SelectType::Alive: return !obj.IsCharacter() || !static_cast<const Character&>(obj).IsRealDead();
    case SelectType::All: break;
  }
  return true;
}

// An object on a blocked tile is only a stopgap: it neither replaces another nor narrows the search. Every standing
// role and monster marks its own tile blocked for the path finder; that mark alone makes none a stopgap, or the search
// would give the first monster of the list, however far, rather than the nearest.
void Consider(Nearest& nearest, SceneObj& obj, Tile origin) {
  const int64_t distance = GetSquaredDistance(origin, obj.GetLogicPos());
  // With a bound of 100, a blocked object at 4 is kept but leaves the bound at 100; a clear one at
  // 49 replaces it and lowers the bound to 49; a blocked one at 1 is then ignored.
  if (distance >= nearest.bound) return;
  if (!obj.IsOnBlockedGround()) {
    nearest = {&obj, distance};
  } else if (!nearest.obj) {
    nearest.obj = &obj;
  }
}

enum class Prefer { Near, Far };

// The best drop as far as `bound`, or from `bound` on. Equals are ranked by direction: ahead first, then by number.
FallItem* ChooseDrop(const std::vector<FallItem*>& drops, Tile origin, int64_t bound, Prefer prefer) {
  const int facing = Scene::Instance().GetMainRole().GetDirNumber();
  const int sign = prefer == Prefer::Near ? 1 : -1;
  FallItem* best = nullptr;
  // The direction starts one past DirUpLeft, so a drop exactly at the bound still gets in. Far
  // turns the signs: a bound of 4 becomes -4, a drop at 9 ranks -9 and beats it, and one at 1
  // ranks -1 and is left out.
  std::pair<int64_t, int> best_rank{sign * bound, GameMath::DirUpLeft + 1};
  for (FallItem* drop : drops) {
    const int dir = GameMath::GetDirectionNumber(drop->GetLogicPos() - origin);
    // When the role faces 2, drops at distance 4 in directions 0 and 2 rank (4, 0) and (4, -1), so
    // the one ahead wins. The facing is the main role's even when the origin is the pet's tile.
    const std::pair rank{sign * GetSquaredDistance(origin, drop->GetLogicPos()), dir == facing ? -1 : dir};
    if (rank >= best_rank) continue;
    best = drop;
    best_rank = rank;
  }
  return best;
}

std::vector<FallItem*> PickableDrops(bool force) {
  std::vector<FallItem*> drops = Scene::Instance().GetFallItemList();
  std::erase_if(drops, [force](FallItem* drop) { return !drop->CanPick(force); });
  return drops;
}

}  // namespace

// Characters are taken even when their model is hidden; other objects must be visible. With no
// find, or only a stopgap, the bound comes back as it was given.
Nearest SelectObjHelper(const std::vector<SceneObj*>& objects, Tile origin, int64_t bound, SelectType select_type) {
  Nearest nearest{.bound = bound};
  for (SceneObj* obj : objects) {
    if ((obj->IsCharacter() || obj->GetModel().IsVisible()) && IsOfSelectType(*obj, select_type))
      Consider(nearest, *obj, origin);
  }
  return nearest;
}

Monster* SelectMinDisMonster(int monster_id, int radius) {
  if (monster_id == 0) return nullptr;
  // The bound is exclusive: radius 5 gives 25, and a monster at exactly 25 is not found.
  Nearest nearest{.bound = Squared(radius)};
  for (Monster* monster : Scene::Instance().GetMonsterList()) {
    if (monster->GetVo().monster_id == monster_id && !monster->IsDead()) Consider(nearest, *monster, MainRoleTile());
  }
  return static_cast<Monster*>(nearest.obj);
}

// Unlike in the monster search, a blocked tile makes no difference here.
Gather* SelectMinDisGather(int gather_id, int radius) {
  Gather* nearest = nullptr;
  int64_t bound = Squared(radius);
  for (Gather* gather : Scene::Instance().GetGatherList()) {
    const int64_t distance = GetSquaredDistance(MainRoleTile(), gather->GetLogicPos());
    if (gather->GetVo().gather_id != gather_id || distance >= bound) continue;
    nearest = gather;
    bound = distance;
  }
  return nearest;
}

FallItem* SelectMinRemindFallItem(int radius, bool force) {
  return ChooseDrop(PickableDrops(force), MainRoleTile(), Squared(radius), Prefer::Near);
}

FallItem* SelectMinRemindFallItemPet(int radius, bool force) {
  const DiamondPet* pet = Scene::Instance().GetDiamondPetObj();
  if (!pet) return nullptr;
  std::vector<FallItem*> drops = PickableDrops(force);
  std::erase_if(drops, [](const FallItem* drop) { return drop->IsPetIgnore(); });
  return ChooseDrop(drops, pet->GetLogicPos(), Squared(radius), Prefer::Near);
}

FarDrop SelectFallItemFarFromPet(bool force) {
  const DiamondPet* pet = Scene::Instance().GetDiamondPetObj();
  const std::vector<FallItem*> drops = PickableDrops(force);
  // The count takes in every pickable drop, near ones too, so it can be above 0 while the drop is
  // null.
  return {ChooseDrop(drops, pet ? pet->GetLogicPos() : MainRoleTile(), Squared(kLeftToThePetRadius), Prefer::Far),
          static_cast<int>(drops.size())};
}

bool CanPickFallItem() { return BagData::Instance().GetEmptyNum() > 0 && !PickableDrops(false).empty(); }

// False only in a scene listed in the config, while the bag has room and some drop can be picked.
bool GetIsTask() { return !Config(CleintFubenPick).contains(Scene::Instance().GetSceneId()) || !CanPickFallItem(); }

}  // namespace tavo::SceneSearch
