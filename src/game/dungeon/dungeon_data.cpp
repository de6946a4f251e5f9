#include "game/dungeon/dungeon_data.h"

#include "base/lookup.h"
#include "game/common/hud_tracker.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kMasterFuben = 31;

}  // namespace

DungeonData::DungeonData() {
  Own(HudTracker::UsedUps().Add(10, [](TaskGuideType type) -> std::optional<bool> {
    if (type != TaskGuideType::MATERIAL) return std::nullopt;
    return !HasFreeMaterialFuben();
  }));
}

std::vector<FubenZongGuanTable::Row> DungeonData::GetFubenCLList() {
  std::vector<FubenZongGuanTable::Row> rows;
  for (const auto& row : Config(FubenZongGuanCfg).fubens) {
    if (row.fbid != kMasterFuben) rows.push_back(row);
  }
  return rows;
}

bool DungeonData::HasFreeMaterialFuben() {
  const auto& fubens = Config(FubenZongGuanCfg).fubens;
  for (const auto& dungeon : GetFubenCLList()) {
    const int static_id = dungeon.static_id.value_or(0);
    const auto* row = FindBy(fubens, &FubenZongGuanTable::Row::static_id, std::optional<int>(static_id));
    const int free_count = row ? row->free_count.value_or(0) : 0;
    const auto info = GetFubenInfo(static_id);
    if (free_count > (info ? info->challge_count : 0)) return true;
  }
  return false;
}

}  // namespace tavo
