/*
 * Answers questions about the material, purgatory and experience dungeons from the config tables,
 * the server's records and the role's attributes. Apart from the stored records and the experience
 * list built at construction, the answers are worked out afresh on each call, so callers get
 * copies and have nothing to refresh. Levels, waves, tiers and score levels count from 1 here, and
 * each lookup takes 1 off to index its table. A missing row gives an empty or default answer, not
 * an error.
 */
#include "game/dungeon/dungeon_data.h"

#include "base/lookup.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/common/hud_tracker.h"
#include "game/fuben/fuben_data.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Rows with this fbid are left out of the material list.
constexpr int kMasterFuben = 31;

}  // namespace

DungeonData::DungeonData() {
  const auto& levels = Config(expFubenConfig).level;
  for (int at = 0; at < std::ssize(levels); ++at) {
    const ExpFubenTable::Level& row = levels[static_cast<size_t>(at)];
    // Index 3 is score level 4; a level with fewer score levels previews no awards.
    const std::vector<Award>* preview = FindAt(row.scoreAwards, 3);
    exp_list_.push_back(
        {.conditions = row.condition, .showAwards = preview ? *preview : std::vector<Award>(), .level = at + 1});
  }
  // No value leaves the other task types unanswered. For the material type the answer is the
  // reverse of having a free challenge left.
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

std::optional<CailiaoFubenRecord> DungeonData::GetFubenInfo(int static_id) {
  const DungeonData* data = Find();
  if (!data) return std::nullopt;
  const CailiaoFubenRecord* record = FindBy(data->records_, &CailiaoFubenRecord::static_id, static_id);
  return record ? std::optional(*record) : std::nullopt;
}

bool DungeonData::HasFreeMaterialFuben() {
  for (const auto& dungeon : GetFubenCLList()) {
    const auto info = GetFubenInfo(dungeon.static_id.value_or(0));
    // A dungeon without a record counts as unused, so before the records arrive a free_count of 2
    // reads as 2 > 0 and the dungeon as free.
    if (dungeon.free_count.value_or(0) > (info ? info->challge_count : 0)) return true;
  }
  return false;
}

DungeonData::TierAwards DungeonData::GetAwardsByStaticId(int static_id, int tier) {
  TierAwards found;
  for (const auto& row : Config(FubenZongGuanCfg).fubens) {
    if (row.static_id != static_id) continue;
    const FubenZongGuanTable::Tier* at = FindAt(row.awardlist, tier - 1);
    // A tier out of range still yields the row's scene, with empty awards.
    found = {.tier = at ? *at : FubenZongGuanTable::Tier{}, .senceid = row.senceid};
  }
  return found;
}

std::optional<int> DungeonData::TierOfCircle(const FubenZongGuanTable::Row& row, int circle) {
  std::optional<int> tier;
  for (int at = 0; at < std::ssize(row.awardlist); ++at) {
    // The loop runs on after a match: if tiers 2 and 3 both hold the circle, the result is 3.
    if (row.awardlist[static_cast<size_t>(at)].Holds(circle)) tier = at + 1;
  }
  return tier;
}

int DungeonData::GetScore(int level, int wave) {
  const ExpFubenTable::Level* row = FindAt(Config(expFubenConfig).level, level - 1);
  const ExpFubenTable::Wave* at = row ? FindAt(row->MonsterWaveNum, wave - 1) : nullptr;
  return at ? at->scorelv : 1;
}

std::vector<Award> DungeonData::GetRewardDataByScoreAndlevel(int level, int score_level) {
  const ExpFubenTable::Level* row = FindAt(Config(expFubenConfig).level, level - 1);
  const std::vector<Award>* awards = row ? FindAt(row->scoreAwards, score_level - 1) : nullptr;
  return awards ? *awards : std::vector<Award>();
}

// With 3 as the level reached, levels 1 to 3 need just the circle and level conditions, level 4
// also needs level 3's score to be at least scoreLv, and level 5 stays shut. Level 1 never asks
// for a score, as no level comes before it.
bool DungeonData::GetIsOpen(const ExpFubenTable::Condition& condition, int level) {
  const FubenData& fuben = FubenData::Instance();
  const RoleData& role = RoleData::Instance();
  const int reached = fuben.GetCurMaxLevel();
  const bool met = condition.circle <= role.GetAttr(OBJ_ATTR::ACTOR_CIRCLE) &&
                   condition.level <= role.GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  if (level <= reached || level == 1) return met;
  if (level == reached + 1) return met && condition.scoreLv <= GetScore(reached, fuben.GetHadMaxBo());
  return false;
}

int DungeonData::GetHadMonsterLevel(int level) {
  const ExpFubenTable::Level* row = FindAt(Config(expFubenConfig).level, level - 1);
  return row ? static_cast<int>(row->MonsterWaveNum.size()) : 15;
}

std::vector<ItemDataWrapper> DungeonData::GetAwardsByFuben(int tab) {
  std::vector<ItemDataWrapper> items;
  const auto& waves = Config(PurgatoryFubenConfig).MonsterWaveNum;
  if (tab != 1 || waves.empty()) return items;
  for (const Award& award : waves.front().award) {
    // An award that yields no item is left out, so the list can be shorter than the config's.
    if (auto item = ItemData::InitItemDataByCfg(award, 1)) items.push_back(std::move(*item));
  }
  return items;
}

std::pair<std::vector<Award>, int> DungeonData::GetMonsterNumByBo(int wave) {
  const PurgatoryTable::Wave* row = FindAt(Config(PurgatoryFubenConfig).MonsterWaveNum, wave - 1);
  if (!row) return {};
  int monsters = 0;
  // Groups of 5 and 7 monsters give 12.
  for (const auto& group : row->refreshList) monsters += group.count;
  return {row->award, monsters};
}

// For example, 1 free, 2 from VIP, 3 in day_sweep and 1 from the privilege make 7. Challenges
// already used are not taken off; the caller subtracts challge_count.
int DungeonData::TotalEntries(const FubenZongGuanTable::Row& row, const CailiaoFubenRecord& record) {
  return row.free_count.value_or(0) + record.vip_count + row.day_sweep +
         ActivityBrilliantData::GetPrivilegeExtraTimes("clfb_tms");
}

}  // namespace tavo
