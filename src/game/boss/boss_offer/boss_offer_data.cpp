/*
 * Joins the bounty table, which holds the targets and awards of each type, with the kill counts
 * and claims of the last message. The static queries reach that message through Find(), and
 * without the object or a record they answer with no kills and nothing claimed. The tab list and
 * the red dot both rest on GetIndexBossIsAllSkill and GetBigTypeIsRew.
 */
#include "game/boss/boss_offer/boss_offer_data.h"

#include <algorithm>

#include "base/lookup.h"
#include "game/common/remind_manager.h"
#include "game/other/other_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

const BossPostRewardRow* RowOf(int type) { return FindIn(Config(BossPostRewardCfg), type); }

// Both ends belong to the range: 3 to 5 covers days 3, 4 and 5. An absent range covers no day.
bool Within(const std::optional<BossPostRewardRow::DayAwards>& range, int day) {
  return range && day >= range->days[0] && day <= range->days[1];
}

}  // namespace

BossOfferData::BossOfferData() {
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::BossOffer, &GetIconRemind));
}

void BossOfferData::SetInfo(const SCBossOfferInfo& message) {
  rew_index_ = message.rew_index;
  boss_data_ = message.boss_data;
  DispatchEvent(BOSS_OFFER_DATA);
}

// The pointer leads into boss_data_, so it must not be kept past the next SetInfo.
const BossOfferRecord* BossOfferData::RecordOf(int type) const {
  const BossOfferRecord* found = nullptr;
  for (const BossOfferRecord& record : boss_data_) {
    if (record.big_type == type) found = &record;  // the last one counts
  }
  return found;
}

int BossOfferData::GetIndexKillNum(int target, int type) {
  const BossOfferRecord* record = Find() ? Find()->RecordOf(type) : nullptr;
  if (!record || target < 1 || target > 4) return 0;
  // The counts of four targets are packed a byte each, the first in the lowest. A kill_num of
  // 0x0302 gives 2 for target 1 and 3 for target 2; no count can exceed 255.
  return static_cast<int>((record->kill_num >> (8 * (target - 1))) & 0xff);
}

int BossOfferData::GetBigTypeIsRew(int type) {
  const BossOfferRecord* record = Find() ? Find()->RecordOf(type) : nullptr;
  return record ? record->is_rew : 0;
}

std::vector<BossOfferData::Target> BossOfferData::GetBossTypeData(int type) {
  std::vector<Target> targets;
  const BossPostRewardRow* row = RowOf(type);
  if (!row) return targets;
  for (size_t i = 0; i < row->finishCond.size(); ++i) {
    const auto& cond = row->finishCond[i];
    const int index = static_cast<int>(i) + 1;
    targets.push_back({index, cond.need, cond.icon, cond.name, GetIndexKillNum(index, type)});
  }
  return targets;
}

bool BossOfferData::GetIndexBossIsAllSkill(int type) {
  return std::ranges::all_of(GetBossTypeData(type), [](const Target& t) { return t.kill_num >= t.max_num; });
}

std::vector<Award> BossOfferData::GetBossReward(int type) {
  const BossPostRewardRow* row = RowOf(type);
  if (!row) return {};
  const auto& list = row->awardslist;
  // The merged-server range is tried first, so it wins on a day when both ranges match.
  if (OtherData::Find() && Within(list.combine, OtherData::Instance().GetCombindDays())) return list.combine->awards;
  if (Within(list.opensvr, OtherData::GetOpenServerDays())) return list.opensvr->awards;
  const auto& normal = list.normal.awards;
  if (normal.empty()) return {};
  const int turn = Find() ? Find()->rew_index_ : 1;
  const auto count = static_cast<int>(normal.size());
  // The second modulo keeps the index in range for a negative turn as well. With three lists, turn
  // 4 gives index 1, turn 3 gives 0, and turn -1 gives 2.
  return normal[((turn % count) + count) % count];
}

std::vector<BossOfferData::Tab> BossOfferData::GetTabList() {
  std::vector<Tab> tabs;
  for (const auto& [type, row] : Config(BossPostRewardCfg)) {
    const bool claimed = GetBigTypeIsRew(type) == 1;
    tabs.push_back({type, row.bossName, !claimed && GetIndexBossIsAllSkill(type), claimed, claimed ? 0 : 1});
  }
  std::ranges::stable_sort(
      tabs, [](const Tab& a, const Tab& b) { return a.sort != b.sort ? a.sort > b.sort : a.index < b.index; });
  return tabs;
}

int BossOfferData::GetIconRemind() {
  const int types = static_cast<int>(Config(BossPostRewardCfg).size());
  // Relies on the types being numbered from 1 without gaps: a number without a row has no targets,
  // so it would count as reached and light the dot.
  for (int type = 1; type <= types; ++type) {
    if (GetIndexBossIsAllSkill(type) && GetBigTypeIsRew(type) == 0) return 1;
  }
  return 0;
}

}  // namespace tavo
