/*
 * Works out the drum level, its attributes and the exchange rows anew on each call, from the
 * config, the role's war soul and the bag. The state kept between calls is duihuan_list_: one
 * server message replaces it whole, the other sets a single row. GetCfgList joins it with the bag
 * into rows, and ExchangeRequest turns such a row into what is sent.
 */
#include "game/prestige/prestige_data.h"

#include <algorithm>

#include "base/event_system.h"
#include "base/lookup.h"
#include "game/bag/bag_data.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

int64_t WarSoul() { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PRESTIGE_VALUE); }

// A null row, meaning no level reached, gives an empty list.
AttrList OfProf(const PrestigeLevelRow* row) {
  AttrList attrs;
  if (!row) return attrs;
  const int prof = RoleData::Instance().GetRoleBaseProf();
  std::ranges::copy_if(row->attr, std::back_inserter(attrs), [prof](const TypedAttr& a) { return a.job == prof; });
  return attrs;
}

}  // namespace

const PrestigeSysCfg& PrestigeData::GetAllPrestigeCfg() { return Config(PrestigeSysConfig); }

PrestigeLevel PrestigeData::GetNowPrestigeByTotalValue(std::optional<int64_t> value) {
  const int64_t soul = value.value_or(WarSoul());
  const auto& rows = GetPrestigeCfg();
  PrestigeLevel level;
  // The last row whose threshold is reached wins, so the table must stand in ascending order. With
  // thresholds 0, 100 and 300, a soul of 150 gives index 2.
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (rows[i].NeedTotalValue <= soul) level = {.row = &rows[i], .index = i + 1};
  }
  return level;
}

PrestigeLevel PrestigeData::GetNextPrestigeByTotalValue(std::optional<int64_t> value) {
  const auto& rows = GetPrestigeCfg();
  const int now = GetNowPrestigeByTotalValue(value).index;
  // Clamped to the last row, so at the top the next level is the top itself. With no level reached
  // it is row 1; an empty table leaves 0 and yields the empty level.
  const int next = std::min<int>(now + 1, std::ssize(rows));
  return next >= 1 ? PrestigeLevel{.row = &rows[next - 1], .index = next} : PrestigeLevel{};
}

AttrList PrestigeData::GetNowPrestigeAttributeByJob() { return OfProf(GetNowPrestigeByTotalValue().row); }

AttrList PrestigeData::GetNextPrestigeAttributeByJob() { return OfProf(GetNextPrestigeByTotalValue().row); }

bool PrestigeData::IsTopLevel() {
  // The floor of 1 makes a table of one row count as top even before that row is reached.
  return std::ssize(GetPrestigeCfg()) <= std::max(GetNowPrestigeByTotalValue().index, 1);
}

AttrList PrestigeData::GetAttrDataByItemId(int item_id) {
  AttrList attrs;
  for (const PrestigeLevelRow& row : GetPrestigeCfg()) {
    if (row.virtual_item_id == item_id) std::ranges::copy(OfProf(&row), std::back_inserter(attrs));
  }
  return attrs;
}

std::optional<int> PrestigeData::GetCurVirtualItemIdByValue(int64_t value) {
  const PrestigeLevel level = GetNowPrestigeByTotalValue(value);
  return level.row ? std::optional(level.row->virtual_item_id) : std::nullopt;
}

int64_t PrestigeData::GetNextNeedValue(int64_t value) {
  for (const PrestigeLevelRow& row : GetPrestigeCfg()) {
    // Strictly greater, as a value equal to a threshold has already reached that level.
    if (row.NeedTotalValue > value) return row.NeedTotalValue;
  }
  return 0;
}

void PrestigeData::setPrestigeTaskResult(const SCPrestigeTaskResult& message) {
  duihuan_list_.clear();
  for (const PrestigeExchangeCount& entry : message.duihuan_list) duihuan_list_[entry.index] = entry.times;
}

void PrestigeData::setDuiHuanCishu(const SCDuiHuanCishu& message) {
  // Stored before the event fires, so that listeners read the new count.
  duihuan_list_[message.index] = message.times;
  GlobalEventSystem().Fire(ZHANGUDUIHUANEVENT::RESULT);
}

int PrestigeData::GetHadTimes(int order) const {
  const int* times = FindIn(duihuan_list_, order);
  return times ? *times : 0;
}

int64_t PrestigeData::GetIsCanDuiHuan(int limit, int had_times, const std::vector<int>& item_ids) {
  if (had_times >= limit) return 0;
  int64_t held = 0;
  // Sums the row's items without capping by the exchanges left: with 3 of one and 4 of another the
  // result is 7. ExchangeRequest applies the cap.
  for (const int id : item_ids) held += static_cast<int64_t>(BagData::Instance().GetItemNumInBagById(id));
  return held;
}

std::vector<PrestigeExchange> PrestigeData::GetCfgList() const {
  std::vector<PrestigeExchange> list;
  for (const PrestigeChangeRow& row : GetAllPrestigeCfg().changecfg) {
    PrestigeExchange exchange{.cfg = row, .had_times = GetHadTimes(row.order)};
    exchange.can_duihuan_count = GetIsCanDuiHuan(row.limit, exchange.had_times, row.itemIdList);
    exchange.is_can_duihuan = exchange.can_duihuan_count > 0 ? 1 : 0;
    list.push_back(std::move(exchange));
  }
  std::ranges::stable_sort(list, [](const PrestigeExchange& a, const PrestigeExchange& b) {
    if (a.is_can_duihuan != b.is_can_duihuan) return a.is_can_duihuan > b.is_can_duihuan;
    return a.cfg.order < b.cfg.order;
  });
  return list;
}

int PrestigeData::GetCanDuiHuan() const {
  const auto list = GetCfgList();
  return std::ranges::any_of(list, [](const PrestigeExchange& e) { return e.can_duihuan_count > 0; }) ? 1 : 0;
}

std::pair<int, std::vector<ItemSeries>> PrestigeData::ExchangeRequest(const PrestigeExchange& exchange) {
  const int64_t times = std::min<int64_t>(exchange.can_duihuan_count, exchange.cfg.limit - exchange.had_times);
  std::vector<ItemSeries> series;
  for (const int id : exchange.cfg.itemIdList) {
    for (const ItemRef& stack : BagData::Instance().GetDataByItemId(id)) {
      // Counts stacks, not items. With a limit of 5, 2 exchanges done and 7 items held, times is 3
      // and up to 4 stacks go in, in the order of itemIdList.
      if (std::ssize(series) <= times) series.push_back(stack->series);
    }
  }
  return {static_cast<int>(std::max<int64_t>(times, 0)), series};
}

}  // namespace tavo
