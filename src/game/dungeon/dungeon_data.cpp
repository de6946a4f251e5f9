#include "game/dungeon/dungeon_data.h"

#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kMasterFuben = 31;

}  // namespace

std::vector<FubenZongGuanTable::Row> DungeonData::GetFubenCLList() {
  std::vector<FubenZongGuanTable::Row> rows;
  for (const auto& row : Config(FubenZongGuanCfg).fubens) {
    if (row.fbid != kMasterFuben) rows.push_back(row);
  }
  return rows;
}

}  // namespace tavo
