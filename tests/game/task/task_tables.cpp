/*
 * Hands six configuration tables to one KnownTables object, which lives as long as the test
 * program.
 */
#include "config/fuben_cfg.h"
#include "config/map_cfg.h"
#include "config/task_cfg.h"
#include "tests/support/known_tables.h"

namespace tavo {
namespace {

const KnownTables kTables{TaskConfig, TaskEquipLevel,   TianShuRenWuConfig,
                          MapLabels,  ChuanSongYuanCfg, FubenZongGuanCfg};

}  // namespace
}  // namespace tavo
