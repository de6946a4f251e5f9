/*
 * Stores the ranking replies by type and place and turns ranked values into display text. A list
 * reply and an own-place reply arrive independently; both record their type and raise
 * RANKING_CHANGE, so listeners read the stored state again instead of getting rows with the event.
 * The static lookups of the first three go through the singleton and give an empty result before
 * it or the ranking exists.
 */
#include "game/ranking_list/ranking_list_data.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/hero_cfg.h"
#include "config/monster_cfg.h"
#include "config/office_cfg.h"
#include "game/ranking_list/ranking_list_strings.h"
#include "game/wing/wing_data.h"
#include "game/zhanjiang/zhanjiang_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_216_ranking.h"

namespace tavo {

// The tab numbers are those of the window, from 1. Tab 3 gives the office ranking, not `trial`.
std::optional<int> RankingListData::GetSendRankingListType(int tab) {
  switch (tab) {
    case 1: return warriorlv;
    case 2: return swing;
    case 3: return office;
    case 4: return zhanchong;
    default: return std::nullopt;
  }
}

const std::map<int, RankingRow>* RankingListData::GetRankingListData(int type) const {
  const auto found = rankinglist_list_.find(type);
  return found != rankinglist_list_.end() ? &found->second : nullptr;
}

// Gaps are kept: with places 1 and 3 stored, the map has the keys 1 and 3 and nothing at 2.
std::map<int, RankingRow> RankingListData::TopThree(int type) {
  std::map<int, RankingRow> top;
  const std::map<int, RankingRow>* rows = Find() ? Instance().GetRankingListData(type) : nullptr;
  if (!rows) return top;
  for (int place = 1; place <= 3; ++place) {
    const auto found = rows->find(place);
    if (found != rows->end() && found->second.ranking_value != 0) top[place] = found->second;
  }
  return top;
}

std::vector<RankingRow> RankingListData::GetTopThreeNameAll(int type) {
  const std::map<int, RankingRow> top = TopThree(type);
  std::vector<RankingRow> rows;
  if (top.empty()) return rows;
  // Sized by the highest place found, so that index is place - 1. Places 1 and 3 give three rows,
  // the middle one empty with role_id 0.
  rows.resize(top.rbegin()->first);
  for (const auto& [place, row] : top) rows[place - 1] = row;
  return rows;
}

std::map<int, std::string> RankingListData::GetTopThreeName(int type) {
  std::map<int, std::string> names;
  for (const auto& [place, row] : TopThree(type)) names[place] = row.role_name;
  return names;
}

// The value at place 1 of the level ranking; 0 stands for no reply yet as well as for no first
// place.
int64_t RankingListData::GetServerHighestLevel() const {
  const std::map<int, RankingRow>* rows = GetRankingListData(warriorlv);
  if (!rows) return 0;
  const auto first = rows->find(1);
  return first != rows->end() ? first->second.ranking_value : 0;
}

std::optional<std::string> RankingListData::GetOfficename(int level, int job) {
  // Levels and jobs count from 1 and the config lists from 0. Widening first keeps the subtraction
  // from overflowing, whatever int comes in.
  const auto* rank = FindAt(Config(office_cfg).level_list, int64_t{level} - 1);
  const auto* entry = rank ? FindAt(rank->jobs, int64_t{job} - 1) : nullptr;
  return entry ? std::optional(entry->name) : std::nullopt;
}

std::optional<int> RankingListData::GetZhanJiangId(int level) {
  const HeroListRow* row = FindAt(Config(HeroListConfig).upgradecfg, int64_t{level} - 1);
  return row ? std::optional(row->currid) : std::nullopt;
}

std::optional<std::string> RankingListData::GetZhanJiangName(int entity_id) {
  const MonsterConfig* row = FindIn(Config(StdMonster), entity_id);
  return row ? std::optional(row->name) : std::nullopt;
}

std::string RankingListData::ValueText(int type, int64_t value, std::optional<int> circle) {
  switch (type) {
    // Circle 2 and value 85 read "2转85级"; a missing circle counts as 0.
    case warriorlv: return Format(Language::RankingList::LevelValue, circle.value_or(0), value);
    case swing: {
      // The 64-bit value is limited before it is narrowed, so a huge one cannot wrap into a wrong
      // int.
      const auto [stage, star] = WingData::GetWingJie(static_cast<int>(std::clamp<int64_t>(value, 0, 1000000)));
      return Format(Language::RankingList::WingValue, stage, star);
    }
    case office: {
      if (value <= 0) return Language::RankingList::NoOffice;
      const auto* rank = FindAt(Config(office_cfg).level_list, value - 1);
      if (!rank || rank->names.empty()) return Language::RankingList::NoOffice;
      const std::string& name = rank->names.front();
      // Keeps the part before the first hyphen. Without a hyphen, find gives npos and substr
      // returns the whole name.
      return name.substr(0, name.find('-'));
    }
    case zhanchong: {
      const int level = static_cast<int>(std::clamp<int64_t>(value, 0, 1000000));
      // Ten levels make a stage, rounded up: 10 gives 1 and 11 gives 2. Level 0 would give 0 and
      // is lifted to 1.
      return Format(Language::RankingList::StageValue, std::max(1, (level + 9) / 10));
    }
    default: return std::to_string(value);
  }
}

void RankingListData::SetRankingList(const SCReturnRankinglistData& message) {
  rankinglist_type_ = message.rankinglist_type;
  // The entry is created even for a reply without rows, so GetRankingListData then returns an
  // empty map instead of null.
  std::map<int, RankingRow>& rows = rankinglist_list_[message.rankinglist_type];
  int nameless = 0;
  for (const RankingRowInfo& info : message.rankinglist_list) {
    if (info.place < 1) {
      Log("[RankingListData] ranking {} has a row at place {}", message.rankinglist_type, info.place);
      // Places count from 1, and a lower one would have no slot in lists indexed by place - 1. The
      // other rows are still stored.
      continue;
    }
    // A role that has left the server: its row keeps its place and value, and no menu opens on it.
    if (info.role_name.empty() || info.role_id == 0) ++nameless;
    rows[info.place] = {.role_name = info.role_name,
                        .role_id = info.role_id,
                        .ranking_value = info.ranking_value,
                        .role_profession = info.role_profession,
                        .sex = info.sex,
                        .society_name = info.society_name,
                        .circle = info.circle,
                        .rankinglist_type = info.rankinglist_type};
  }
  if (nameless)
    Log("[RankingListData] ranking {} has {} rows of roles that are gone", message.rankinglist_type, nameless);
  if (message.rankinglist_type == prestige) {
    // Has to come after the loop, because GetTopThreeName reads the rows just stored.
    prestige_name_list_ = GetTopThreeName(prestige);
    DispatchEvent(PRESTIGE_LIST_CHANGE);
  }
  DispatchEvent(RANKING_CHANGE);
}

// Raises the same event as a list reply, so the page draws correctly whichever of the two arrives
// first.
void RankingListData::SetMyData(const SCReturnMyRankinglistData& message) {
  myself_ranking_ = message.myself_ranking;
  rankinglist_type_ = message.rankinglist_type;
  DispatchEvent(RANKING_CHANGE);
}

}  // namespace tavo
