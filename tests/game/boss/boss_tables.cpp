/*
 * Hands fifteen config tables to one KnownTables constant, built with the program's static
 * objects. No code here uses the constant by name, so its construction is the whole purpose.
 */
#include "config/boss_cfg.h"
#include "config/cross_boss_cfg.h"
#include "config/monster_cfg.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {

const KnownTables kTables{GameFubenCfg,        DiGongExpBossCfg, CombineBossCfg,
                          BossPostRewardCfg,   ChiYouJieZhenCfg, bossArmsUpgradeCfg,
                          warriorArms,         marsArms,         kingArms,
                          monarchArms,         GoldBossCfg,      DevilBossCfg,
                          CombineWolrdBossCfg, Fortunecfg,       ModBossSceneShowConfig};

}  // namespace
}  // namespace tavo
