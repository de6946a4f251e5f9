// The monsters, by id, and the lists that single some of them out.
#pragma once

#include "config/award.h"
#include "config/boss_condition.h"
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
  int nCsKillDevilTokenLimit = 0;         // The cross tokens shown against the role's for a cross boss.

  void Fields(TableReader& r) {
    r("entityid", entityid)("name", name)("level", level)("modelid", modelid)("modelScale", modelScale);
    r("nMaxHp", nMaxHp).Opt("monsterType", monsterType).Opt("race", race).Opt("weapon", weapon).Opt("wing", wing);
    r.Opt("moveSpeed", moveSpeed).Opt("attackSpeed", attackSpeed);
    r.Opt("bDeathDig", bDeathDig).Opt("wAbsDefTms", wAbsDefTms).Opt("nCsKillDevilTokenLimit", nCsKillDevilTokenLimit);
  }
};
inline constexpr ServerTable<std::map<int, MonsterConfig>> StdMonster{"monster/StdMonster"};

// A field boss of one kind. Its entry conditions are those of BossCondition.
struct FieldBossConfig : BossCondition {
  int BossId = 0;
  int type = 0;  // Its kind.
  int SceneId = 0;
  std::string BossName;
  int bosslv = 0;
  std::optional<int> opensvrday;  // the open-server day from which it counts; absent or at most 1: from the first
  bool show = true;               // false leaves it out of the lists grouped by scene
  int TeleportSceneId = 0;        // the scene that its teleport leads to
  int NpcId = 0;                  // the NPC that guards it, 0 for none
  int calTimeType = 0;            // which of the server's scene times closes its scene
  int chuansongId = 0;            // a quick-teleport point; 0 for the boss teleport
  int show_x = 0, show_y = 0;     // the model's offset on the boss pages
  std::vector<Consume> consumes;  // shown as the cost of a kill
  std::vector<Award> drops;
  int smjztype = 0;  // of the mystical scrolls: the scroll kind, from 1
  std::string smjzName;
  std::string SceneName;
  std::optional<double> Time;  // seconds: the stay in its scene, or the time between its refreshes
  int ratio = 0;               // the multiple of its drop rate
  void Fields(TableReader& r) {
    ReadCondition(r);
    r("BossId", BossId)("type", type).Opt("SceneId", SceneId).Opt("calTimeType", calTimeType);
    r.Opt("BossName", BossName).Opt("bosslv", bosslv)("opensvrday", opensvrday).Opt("show", show);
    r.Opt("TeleportSceneId", TeleportSceneId).Opt("NpcId", NpcId).Opt("chuansongId", chuansongId);
    r.Opt("show_x", show_x).Opt("show_y", show_y).Opt("consumes", consumes).Opt("drops", drops);
    r.Opt("smjztype", smjztype).Opt("smjzName", smjzName).Opt("SceneName", SceneName)("Time", Time);
    r.Opt("ratio", ratio);
  }
};
// By kind of boss.
inline constexpr ServerTable<std::map<int, std::vector<FieldBossConfig>>> ModBossConfig{"boss/ModBossConfig"};
// The kinds of boss whose scenes count the players in them, with those scenes.
inline constexpr ServerTable<std::map<int, std::vector<int>>> ModBossSceneShowConfig{"boss/ModBossSceneShowConfig"};

}  // namespace tavo
