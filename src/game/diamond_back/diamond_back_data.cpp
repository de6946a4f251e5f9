/*
 * Keeps the lists the server sends for diamond recycling and turns them into rows for the pages. A
 * message replaces its whole list and then raises an event, and the pages answer by asking for
 * rows, which are built anew from the configuration tables and the stored lists. The static
 * readers of server counts and names give empty or zero results while no data object exists, so a
 * row can be built before any message has come.
 */
#include "game/diamond_back/diamond_back_data.h"

#include <algorithm>

#include "game/bag/bag_data.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/other/other_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int64_t kSuitDays = 518400;  // Six days.

// Positions count from 1. A position the server has not sent counts as zero hand-backs, so a short
// or empty list leaves the full limit.
int CountAt(const std::vector<BackCount>& counts, int position) {
  return position >= 1 && position <= std::ssize(counts) ? counts[position - 1].num : 0;
}

void RecheckConditions() { GameCondMgr::Instance().CheckCondType(GameCondType::EquipRecycleAll); }

// Day 0 or less counts as the first.
int OpenDay() { return std::max(OtherData::GetOpenServerDays(), 1); }

// The rows whose day has come, fewest names first and then by `order`.
template <class Row, class Table, class Make>
std::vector<Row> PlaceRows(const Table& table, const Make& make, int Row::*order) {
  std::vector<Row> rows;
  for (const auto& [key, cfg] : table) {
    if (cfg.opensvrday <= OpenDay()) rows.push_back(make(key, cfg));
  }
  // Places nobody has taken come first: rows with 2, 0 and 1 names end up as 0, 1, 2. Equal rows
  // keep the table's order because the sort is stable.
  std::ranges::stable_sort(rows, [order](const Row& a, const Row& b) {
    if (a.name_list.size() != b.name_list.size()) return a.name_list.size() < b.name_list.size();
    return a.*order < b.*order;
  });
  return rows;
}

}  // namespace

DiamondData::DiamondData() {
  TakeInstance();  // a second object has been reported and takes over
  // Both functions are static, so the registrations carry no pointer to this object, and
  // GetDiamondRemind answers 0 when there is none.
  Own(GameCondMgr::Instance().ResgisterCheckFunc(GameCondType::EquipRecycleAll, &CheckRecycleAllGet));
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::Diamond, &GetDiamondRemind));
}

void DiamondData::GetOneEquipLimitData(const SCOneEquipLimitData& message) {
  // The list is stored before the event and the condition check, so whoever reads it in response
  // sees the new state. The other handlers keep the same order.
  one_equip_list_ = message.one_limit_list;
  DispatchEvent(ONE_EQUIP_LIST);
  RecheckConditions();
}

void DiamondData::GetBossKillInfo(const SCBossFirstKillData& message) {
  // The name index is built from the old list and must go before listeners ask again, or they
  // would get the former names.
  boss_names_.reset();
  boss_info_ = message.boss_list;
  DispatchEvent(BOSS_FIRST_KILL);
  RecheckConditions();
}

void DiamondData::GetSuitLimitBack(const SCSuitLimitBackData& message) {
  suit_back_list_ = message.suit_list;
  DispatchEvent(SUIT_BACK_DATA);
  RecheckConditions();
}

void DiamondData::GetOneForeverBackData(const SCOneForeverBackData& message) {
  one_forever_list_ = message.one_list;
  DispatchEvent(ONE_FOREVER_BACK);
  RecheckConditions();
}

void DiamondData::GetRecordData(const SCDiamondBackRecord& message) {
  back_record_ = message.back_list;
  DispatchEvent(BACK_RECORD);
}

// An item the server has not listed gives an empty list, the same as one that nobody has found
// yet.
std::vector<std::string> DiamondData::GetOneEquipNum(int item_id) {
  if (!Find()) return {};
  const auto& list = Find()->one_equip_list_;
  const auto entry = std::ranges::find(list, item_id, &OneEquipPlaces::equip_id);
  return entry == list.end() ? std::vector<std::string>{} : entry->name_list;
}

// The index by boss id is built on the first question after a message. The pointer leads into it
// and is good only until the next boss message; null means the boss is not in the list.
const std::vector<std::string>* DiamondData::GetBossKillPlayName(int boss_id) {
  DiamondData* self = Find();
  if (!self) return nullptr;
  if (!self->boss_names_) {
    self->boss_names_.emplace();
    // If a boss comes twice, emplace keeps the first entry.
    for (const BossFirstKillPlaces& boss : self->boss_info_) self->boss_names_->emplace(boss.boss_id, boss.name_list);
  }
  const auto found = self->boss_names_->find(boss_id);
  return found == self->boss_names_->end() ? nullptr : &found->second;
}

std::vector<OneEquipRow> DiamondData::SetOneEquipList() {
  const auto table = FindConfig(OneEquipLimitTimeGetCfg);
  if (!table) return {};
  return PlaceRows<OneEquipRow>(
      table->itemList,
      [](int key, const OneEquipLimitTable::Row& cfg) {
        // Two ids are at work: the row is known by its table key, but the finders are looked up by
        // the configured ItemId.
        return OneEquipRow{
            .cfg = cfg, .equip_id = key, .equip_index = cfg.index, .name_list = GetOneEquipNum(cfg.ItemId)};
      },
      &OneEquipRow::equip_index);
}

std::vector<BossKillRow> DiamondData::GetBossKillList() {
  const auto table = FindConfig(BossFirstKillCfg);
  if (!table) return {};
  return PlaceRows<BossKillRow>(
      table->BossList,
      [](int, const BossFirstKillTable::Row& cfg) {
        const std::vector<std::string>* names = GetBossKillPlayName(cfg.bossId);
        // The names are copied, so the row outlives the index they came from.
        return BossKillRow{.bossId = cfg.bossId, .name_list = names ? *names : std::vector<std::string>{}, .cfg = cfg};
      },
      &BossKillRow::bossId);
}

std::vector<SuitBackRow> DiamondData::GetSuitList() {
  std::vector<SuitBackRow> rows;
  const auto table = FindConfig(SuitLimitTimeBackCfg);
  if (!table) return rows;
  for (int i = 1; i <= std::ssize(table->itemList); ++i) {
    const BackRow& cfg = table->itemList[i - 1];
    // A limit of 3 with 1 hand-back used leaves 2. The position is also what the request sends, so
    // it has to match the table's order.
    rows.push_back({.cfg = cfg, .suit_index = i, .suit_num = cfg.limitCount - GetSuitNum(i)});
  }
  return rows;
}

std::vector<OneForeverRow> DiamondData::GetOneForeverList() {
  std::vector<OneForeverRow> rows;
  const auto table = FindConfig(EquipForeverBackCfg);
  if (!table) return rows;
  for (int i = 1; i <= std::ssize(table->itemList); ++i) {
    const BackRow& cfg = table->itemList[i - 1];
    // The first cost decides whether the item is held. A row without costs never counts as held.
    const bool held = !cfg.consume.empty() && BagData::Instance().GetItemNumInBagById(cfg.consume.front().id) >= 1;
    rows.push_back(
        {.cfg = cfg, .onef_index = i, .onef_num = cfg.limitCount - GetOneforeverNum(i), .onef_is_back = held});
  }
  std::ranges::stable_sort(rows, [](const OneForeverRow& a, const OneForeverRow& b) {
    // Being used up is compared only when exactly one of the two is at zero. Rows with 5 and 2
    // left go on to the next test, so the number left does not order them.
    if (a.onef_num != b.onef_num && (a.onef_num == 0 || b.onef_num == 0)) return b.onef_num == 0;
    if (a.onef_is_back != b.onef_is_back) return a.onef_is_back > b.onef_is_back;
    return a.onef_index < b.onef_index;
  });
  return rows;
}

const std::vector<DiamondBackRecord>& DiamondData::GetBackRecordList() {
  std::vector<DiamondBackRecord>& records = Instance().back_record_;
  // The stored list itself is sorted, highest equ_index first, and the caller gets a reference to
  // it, whose contents change with the next record message.
  std::ranges::stable_sort(records, std::greater{}, &DiamondBackRecord::equ_index);
  return records;
}

int DiamondData::GetSuitNum(int position) { return Find() ? CountAt(Find()->suit_back_list_, position) : 0; }

int DiamondData::GetOneforeverNum(int position) {
  return Find() ? CountAt(Find()->one_forever_list_, position) : 0;
}

std::pair<Date, Date> DiamondData::ActOpenStartTime() {
  // Without server data the opening time is 0. An opening on the 3rd gives the 3rd and the 9th.
  const int64_t open = OtherData::Find() ? OtherData::Instance().GetOpenServerTime() : 0;
  return {ToDate(open), ToDate(open + kSuitDays)};
}

void DiamondData::SetDiamondRemind(int value) {
  // A recount is asked for only when the value really changes, so opening the window again costs
  // nothing.
  if (std::exchange(diamond_remind_, value) != value) RecountRemind(RemindName::Diamond);
}

}  // namespace tavo
