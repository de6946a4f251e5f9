/*
 * Joins the configured rows of a boss kind with the bosses announced for it, and gives each row a
 * state for this role. Nothing of that is stored: each call builds the list anew. Kill records are
 * the only state kept here, replaced whole by each message.
 */
#include "game/boss/new_boss/new_boss_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/lookup.h"
#include "game/other/other_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// -1 means no limit.
int KeepCount(int boss_type) { return boss_type >= 2 && boss_type <= 4 ? 3 : -1; }

}  // namespace

std::vector<FieldBossState> NewBossData::SetRareBossInfo(int boss_type, bool met_only) {
  std::vector<FieldBossState> met, rest;
  const auto* rows = FindIn(Config(ModBossConfig), boss_type);
  if (!rows) return rest;
  const BossData::Bosses& announced = BossData::GetSceneBossListByType(boss_type);
  const int today = OtherData::GetOpenServerDays();
  for (size_t i = 0; i < rows->size(); ++i) {
    const FieldBossConfig& row = (*rows)[i];
    const int open_day = row.opensvrday.value_or(0);
    const BossInfo* boss = FindIn(announced, row.BossId);
    // An opening day of 0 or 1 never holds a row back; a row with day 5 appears from day 5 on.
    if ((open_day > 1 && open_day > today) || !boss) continue;
    FieldBossState entry{
        .cfg = &row, .index = static_cast<int>(i) + 1, .boss_data = *boss, .refresh_time = boss->refresh_time};
    const bool is_met = BossData::BossIsEnoughAndTip(row, false, false).met;
    // A muted reminder outranks unmet requirements in the state, but the grouping below looks at
    // `is_met` alone.
    if (BossData::GetRemindFlag(boss->boss_type, entry.index)) {
      entry.boss_state = kBossMuted;
    } else if (!is_met) {
      entry.boss_state = kBossUnmet;
    } else {
      entry.boss_state = entry.refresh_time - NOW_TIME > 0 ? kBossWaiting : kBossUp;
    }
    if (is_met) {
      met.push_back(entry);
    } else if (!met_only) {
      rest.push_back(entry);
    }
  }
  // The last met ones go first, in row order; for the kinds that keep three, the earlier met ones drop out.
  const int keep = KeepCount(boss_type);
  // With five met rows of kind 2, the last three are taken.
  const size_t taken = keep < 0 ? met.size() : std::min(met.size(), static_cast<size_t>(keep));
  rest.insert(rest.begin(), met.end() - static_cast<std::ptrdiff_t>(taken), met.end());
  if (!met_only) {
    std::stable_sort(rest.begin(), rest.end(), [](const FieldBossState& a, const FieldBossState& b) {
      return a.boss_state != b.boss_state ? a.boss_state < b.boss_state : a.index < b.index;
    });
  }
  return rest;
}

void NewBossData::SetKillRecords(const SCBossRecord& message) {
  // Stored before the event, so that listeners read the new records.
  drop_list_ = message.drop_list;
  DispatchEvent(UPDATA_KILL_INFO);
}

}  // namespace tavo
