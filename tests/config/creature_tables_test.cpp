/*
 * Runs no test body here: it hands eight config tables to one KnownTables constant, so whatever
 * gets checked follows from constructing that object.
 */
#include "config/daily_activity_cfg.h"
#include "config/diamond_pet_cfg.h"
#include "config/monster_cfg.h"
#include "config/npc_cfg.h"
#include "config/rare_world_boss_cfg.h"
#include "config/wuqi_layer_cfg.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {

const KnownTables kTables{StdMonster,     ModBossConfig,      StdNpc,        NPC_Human_List,
                          StdActivityCfg, DiamondsPetsConfig, RoleWuqiLayer, RareWorldBossCfg};

}  // namespace
}  // namespace tavo
