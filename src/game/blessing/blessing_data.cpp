/*
 * Keeps the prayer counts, the fortune and the friends' shares as the server reports them, and
 * works out prices, limits and reminders from them and the prayer table. Each setter stores its
 * message first and then fires its event, so listeners read the new values. The queries build on
 * one another: UsedOf gives the count that NextCost and GetCritNumRemind hold against the cost
 * rows, and RemindBlessing combines counts, thresholds and gold into the red dot. Without a live
 * object the counts read as zero. Table and cost rows are kept in statics, so the config must be
 * available before the first query.
 */
#include "game/blessing/blessing_data.h"

#include <algorithm>

#include "game/common/hud_tips.h"
#include "game/role/role_data.h"
#include "game/society/society_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Without role data each attribute reads 0, which means no gold and the lowest VIP entry.
int64_t RoleAttr(OBJ_ATTR attr) { return RoleData::Find() ? RoleData::Instance().GetAttr(attr) : 0; }

const PrayMoneyCfg* PrayTable() {
  // Built on first use and kept for the run.
  static std::shared_ptr<const PrayMoneyCfg> table;
  // A failed lookup leaves the pointer null, so the next call tries again. Once found, the static
  // keeps the table alive and the raw pointer handed out stays valid.
  if (!table) table = FindConfig(pray_money_cfg);
  return table.get();
}

std::vector<BlessCost> RowsOf(int kind) {
  std::vector<BlessCost> rows;
  const PrayMoneyCfg* table = PrayTable();
  if (!table) return rows;
  if (kind == 1) {
    for (const PrayCoinRow& row : table->bind_coin_list) rows.push_back({row.get_num, row.consume, row.crit});
  } else if (kind == 2) {
    for (const PrayAwardRow& row : table->bind_yb_list) {
      // Only the first award's count is carried over; a row without awards shows 0.
      rows.push_back({row.get_num.empty() ? 0 : row.get_num.front().count, row.consume, row.crit});
    }
  }
  return rows;
}

}  // namespace

BlessingData::BlessingData() : shares_({.icon = MAINUI_TIP_TYPE::FORTUNE_SHARE, .count_as_one = true}) {
  TakeInstance();  // a second object has been reported and takes over
}

BlessingData::~BlessingData() = default;

void BlessingData::SetMakeVowData(const SCIssuePrayData& message) {
  // The member names do not follow the message's: bind_yuan_num_ is the count of kind 1,
  // bing_zuan_num_ that of kind 2.
  bind_yuan_num_ = message.bind_gold_time;
  bing_zuan_num_ = message.bind_yuan_time;
  DispatchEvent(BLESSING_NUM);
}

void BlessingData::SetFortuneData(const SCFortuneData& message) {
  boss_num_ = message.boss_call_num;
  share_num_ = message.share_num;
  // Held within 0 to kTopFortune: 7 is stored as 4, and -1 as 0.
  fortune_type_ = std::clamp(message.fortune, 0, kTopFortune);
  DispatchEvent(FORTUNE_DATA);
}

void BlessingData::SetShareData(const SCFortuneShareData& message) {
  shares_.Add({.share_id = message.share_id, .share_name = message.share_name, .fortune_lv = message.fortune_lv});
  DispatchEvent(SHARE_DATA);
}

void BlessingData::RemoveData(int share_id) {
  shares_.RemoveIf([share_id](const BlessingShare& share) { return share.share_id == share_id; });
  DispatchEvent(SHARE_DATA);
}

void BlessingData::InitShareData() { shares_.Clear(); }

std::optional<RelationRecord> BlessingData::GetHyInfo(const std::string& name) {
  const SocietyData* society = SocietyData::Find();
  if (!society) return std::nullopt;
  for (const RelationRecord& friend_info : society->GetRelationshipList(SOCIETY_RELATION_TYPE::FRIEND)) {
    if (friend_info.name == name) return friend_info;
  }
  return std::nullopt;
}

BlessingData::FortuneNum BlessingData::GetFortuneNum() {
  const BlessingData* self = Find();
  return self ? FortuneNum{self->boss_num_, self->share_num_} : FortuneNum{};
}

BlessingData::BlessNum BlessingData::GetBlessNum() {
  const BlessingData* self = Find();
  return self ? BlessNum{self->bind_yuan_num_, self->bing_zuan_num_} : BlessNum{};
}

int BlessingData::UsedOf(int kind) {
  const BlessNum used = GetBlessNum();
  return kind == 1 ? used.kind_1 : kind == 2 ? used.kind_2 : 0;
}

int BlessingData::GetAllNum() {
  const PrayMoneyCfg* table = PrayTable();
  if (!table || table->vip_pray_count.empty()) return 0;
  const int64_t count = std::ssize(table->vip_pray_count);
  // Grades count from 1. With five entries, grades 0 and 1 both read the first and grade 9 reads
  // the fifth.
  const int64_t entry = std::clamp<int64_t>(RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE), 1, count);
  return table->vip_pray_count[entry - 1];
}

const std::vector<BlessCost>& BlessingData::GetBlessCfg(int kind) {
  static const std::vector<BlessCost> kind_1 = RowsOf(1);
  static const std::vector<BlessCost> kind_2 = RowsOf(2);
  static const std::vector<BlessCost> none;
  return kind == 1 ? kind_1 : kind == 2 ? kind_2 : none;
}

std::optional<BlessCost> BlessingData::NextCost(int kind) {
  const std::vector<BlessCost>& rows = GetBlessCfg(kind);
  // Must come before the size() - 1 below, which would wrap around on an empty list.
  if (rows.empty()) return std::nullopt;
  // A negative count is raised to 0 before the cast, or it would turn into a huge index. With
  // three rows, 0 used gives the first row and 5 used gives the third.
  const size_t used = static_cast<size_t>(std::max(UsedOf(kind), 0));
  return rows[std::min(used, rows.size() - 1)];
}

std::vector<int> BlessingData::GetBinfYuanNum(int kind) {
  std::vector<int> positions;
  const std::vector<BlessCost>& rows = GetBlessCfg(kind);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].crit == 1) positions.push_back(static_cast<int>(i) + 1);
  }
  return positions;
}

int BlessingData::GetCritNumRemind(int kind) {
  const int used = UsedOf(kind);
  for (const int position : GetBinfYuanNum(kind)) {
    // Positions ascend, so the first one not yet passed decides. With critical rows 3 and 6, 2
    // used gives 1, 4 used gives 2 and 7 used falls through to 0.
    if (used <= position) return position - used;
  }
  return 0;
}

std::array<int, 2> BlessingData::RemindTimes() {
  const PrayMoneyCfg* table = PrayTable();
  return table ? table->show_remind_times : std::array<int, 2>{};
}

int BlessingData::RemindBlessing() {
  const std::array<int, 2> times = RemindTimes();
  // The reminder goes quiet only when both kinds have reached their thresholds: with {3, 3},
  // counts of 3 and 1 still go on to the price check, where either kind may light the dot.
  if (UsedOf(1) >= times[0] && UsedOf(2) >= times[1]) return 0;
  const int64_t gold = RoleAttr(OBJ_ATTR::ACTOR_GOLD);
  for (const int kind : {1, 2}) {
    const std::optional<BlessCost> next = NextCost(kind);
    if (next && next->consume <= gold) return 1;
  }
  return 0;
}

}  // namespace tavo
