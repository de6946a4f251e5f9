// What a kill gives, picking it up, and gathering.
#include <algorithm>
#include <vector>

#include "base/direction.h"
#include "base/random.h"
#include "sandbox/inventory.h"
#include "sandbox/role_level.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

constexpr int kReach = 3;  // Tiles.
constexpr int kCoins = 0, kSmallPotion = 5937, kPotion = 5938;

// The three tiers of the first equipment, for monsters below level 20, below 50, and above.
constexpr std::array<int, 3> kGear[] = {{2, 3, 4},          {7001, 7003, 7005}, {7002, 7004, 7006},
                                        {7011, 7012, 7013}, {7021, 7022, 7023}, {7031, 7032, 7033},
                                        {7041, 7042, 7043}, {7051, 7052, 7053}, {7061, 7062, 7063}};

// A common monster gives the larger of 60 for each of its levels and a tenth of what its level takes to the next,
// so that a role hunting monsters of its own level rises a level in about ten kills at any level, and a boss gives as
// many times that as it drops.
int64_t KillExp(GameServer& server, int level, int worth) {
  return std::max<int64_t>(int64_t{60} * level, LevelExp(server, level) / 10) * worth;
}

int Worth(MONSTER_TYPE grade) { return grade == MONSTER_TYPE::BOSS ? 12 : grade == MONSTER_TYPE::TOUMU ? 4 : 1; }

void Reward(GameServer& server, Entity& victim, Role& killer) {
  const int level = static_cast<int>(victim.Attr()->Get(OBJ_ATTR::CREATURE_LEVEL));
  const int worth = Worth(victim.AsCreature()->monster_type);
  AddExp(server, killer, KillExp(server, level, worth));

  // Each drop of a kill lies on a board tile of its own (World::DropPlace); a boss's twelve fit the 13 of its five by
  // five.
  const int spread = worth > 1 ? 2 : 1;
  const auto drop = [&](int item_id, int count) {
    World::Of(server).DropItem(World::Of(server).DropPlace(victim.place, spread), item_id, count);
  };
  for (int i = 0; i < worth; ++i) {
    const int luck = Random::Int(1, 100);
    if (luck <= 20) {
      drop(Random::Pick(kGear)[(level >= 20) + (level >= 50)], 1);
    } else if (luck <= 35) {
      drop(level < 15 ? kSmallPotion : kPotion, 1);
    } else if (luck <= 60) {
      drop(kCoins, level * Random::Int(20, 60));
    }
  }
}

// Null unless it is near the role, and the role is alive.
// With `dungeon_wide`, anything on a dungeon's ground, which is the role's own, is in reach: a dungeon that ends
// gathers its drops to the role wherever they lie.
Entity* WithinReach(World& world, Role& role, ObjId id, bool dungeon_wide = false) {
  Entity *self = world.Find(role), *thing = world.Find(id);
  const bool is_near = self && thing && self->Hp() > 0 && self->place.map == thing->place.map &&
                       ((dungeon_wide && self->place.map.fb_id != 0) ||
                        GameMath::GetStepDistance(self->place.tile, thing->place.tile) <= kReach);
  return is_near ? thing : nullptr;
}

}  // namespace

void InstallLoot(GameServer& server) {
  World& world = World::Of(server);
  world.OnKilled([&](Entity& victim, Entity* killer) {
    const auto* monster = victim.AsCreature();
    if (monster && monster->entity_type == EntityType::Monster && killer && killer->AsRole())
      Reward(server, victim, *killer->AsRole());
  });

  server.On<CSPickUpItemReq>([&](Role& role, const CSPickUpItemReq& request) {
    Entity* thing = WithinReach(world, role, request.obj_id, true);
    const auto* drop = thing ? thing->AsDrop() : nullptr;
    if (!drop) return;
    if (drop->item_id == kCoins) {
      role.Add(OBJ_ATTR::ACTOR_COIN, drop->item_num);
    } else if (FreeCells(server, role) > 0) {
      GiveItem(server, role, drop->item_id, drop->item_num);
    } else {
      return;
    }
    world.Remove(thing->id);
  });

  // Gathering counts as a kill, which is how a task hears of it.
  server.On<CSCollectObjReq>([&](Role& role, const CSCollectObjReq& request) {
    Entity* thing = WithinReach(world, role, request.obj_id);
    if (thing && thing->AsCreature() && thing->AsCreature()->entity_type == EntityType::GatherMonster)
      world.Hurt(*thing, thing->Hp(), world.Find(role));
  });
}

}  // namespace tavo::sandbox
