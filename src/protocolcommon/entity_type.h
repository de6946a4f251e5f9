// The server's numbers for the kinds of things in a scene.
#pragma once

#include <cstdint>

#include "protocolcommon/wire_consts.h"

namespace tavo {

// One byte in a message (`As<uint8_t>`), and the upper half of a special entity's id.
enum class EntityType : int32_t {
  None = -1,
  Role = 0,
  Monster = 1,
  Npc = 2,
  FallItem = 3,
  Pet = 4,
  GatherMonster = 5,
  Humanoid = 6,  // As a monster's race: drawn like a role.
  Transfer = 7,  // A portal.
  Effect = 8,
  Hero = 9,
  ActorSlave = 10,
  Saparation = 11,  // The clone of a role.
  PetSaparation = 12,
  DiamondPet = 13,
};

enum class MONSTER_TYPE : uint8_t {
  COMMON = 1,
  TOUMU = 2,  // An elite.
  Guarder = 3,
  BOSS = 4,
};

// The plain monsters, as opposed to pets, heroes and clones.
constexpr bool IsMonsterByEntityType(EntityType type) {
  return type == EntityType::Monster || type == EntityType::GatherMonster || type == EntityType::Humanoid;
}

// The kinds that enter view with hit points, buffs and an owner. Roles have a message of their own.
constexpr bool IsCreatureByEntityType(EntityType type) {
  using enum EntityType;
  return IsMonsterByEntityType(type) || type == Hero || type == ActorSlave || type == Pet || type == DiamondPet ||
         type == Saparation || type == PetSaparation;
}

constexpr EntityType EntityTypeOfSpecialId(ObjId obj_id) { return static_cast<EntityType>(obj_id >> 32); }

constexpr ObjId MakeSpecialId(EntityType type, uint32_t serial) { return static_cast<ObjId>(type) << 32 | serial; }

}  // namespace tavo
