// The monsters, by id, and the lists that single some of them out.
#pragma once

#include "config/table.h"
#include "protocolcommon/entity_type.h"

namespace tavo {

struct MonsterConfig {
  int entityid = 0;  // Its id once more.
  std::string name;
  int level = 0;
  int modelid = 0;
  std::optional<float> modelScale;
  int64_t nMaxHp = 0;
  MONSTER_TYPE monsterType = MONSTER_TYPE::COMMON;
  EntityType race = EntityType::Monster;  // Or Humanoid, or GatherMonster.
  int weapon = 0, wing = 0;               // Of a humanoid.
  int moveSpeed = 700;                    // Milliseconds a tile.
  int attackSpeed = 1500;                 // Milliseconds between attacks.
  bool bDeathDig = false;                 // Its corpse can be excavated.
  int wAbsDefTms = 0;                     // Its full shield.

  void Fields(TableReader& r) {
    r("entityid", entityid)("name", name)("level", level)("modelid", modelid)("modelScale", modelScale);
    r("nMaxHp", nMaxHp).Opt("monsterType", monsterType).Opt("race", race).Opt("weapon", weapon).Opt("wing", wing);
    r.Opt("moveSpeed", moveSpeed).Opt("attackSpeed", attackSpeed);
    r.Opt("bDeathDig", bDeathDig).Opt("wAbsDefTms", wAbsDefTms);
  }
};
inline constexpr ServerTable<std::map<int, MonsterConfig>> StdMonster{"monster/StdMonster"};

// TODO(game/boss): the other fields, and the rows of the other kinds.
struct FieldBossConfig {
  int BossId = 0;
  int type = 0;  // Its kind.
  int SceneId = 0;
  // What the role needs before it may fight it: level, special VIP level, circle and deify level.
  int level = 0, zslv = 0, circle = 0, fslv = 0;
  int TeleportSceneId = 0;  // the scene that its teleport leads to
  int NpcId = 0;            // the NPC that guards it, 0 for none
  int calTimeType = 0;      // which of the server's scene times closes its scene
  void Fields(TableReader& r) {
    r("BossId", BossId)("type", type).Opt("SceneId", SceneId).Opt("calTimeType", calTimeType);
    r.Opt("level", level).Opt("zslv", zslv).Opt("circle", circle).Opt("fslv", fslv);
    r.Opt("TeleportSceneId", TeleportSceneId).Opt("NpcId", NpcId);
  }
};
// By kind of boss.
inline constexpr ServerTable<std::map<int, std::vector<FieldBossConfig>>> ModBossConfig{"boss/ModBossConfig"};

}  // namespace tavo
