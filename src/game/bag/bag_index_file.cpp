// The grid order file. The server knows nothing of cells, so the client keeps, per role, where each stack lay, and
// puts the stacks back there when the bag comes again.
//
// The text is one record after another: a series in 16 hexadecimal digits, then one or two pairs of tab and cell, each
// field closed by ";", as in "00000000000000a5;1;0;3;5;".
#include <charconv>
#include <cmath>
#include <filesystem>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "config/bag_config.h"
#include "config/vip_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/game_vo_manager.h"
#include "host/util_ex.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

using BagType = BagData::BagType;

constexpr size_t kSeriesLength = 16;
constexpr int kPairsInRecord = 2;
constexpr int kTabCount = 6;
// Tabs beyond the six are kept and never used; this only keeps the number an int.
constexpr double kAbsurdTab = 1e6;

std::optional<double> ReadNumber(std::string_view field) {
  double number = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
  if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return number;
}

bool IsWhole(double number) { return std::isfinite(number) && number == std::floor(number); }

}  // namespace

int BagData::GetBagCellCount() {
  const auto& grades = Config(VipConfig).VipGrade;
  const int top = grades.empty() ? 0 : grades.back().bagAddGrid;
  return std::max(Config(BagConfig).default_grids + top, GetBagGridNum());
}

std::string BagData::GetBagIndexFilePath() {
  return UtilEx::getDataPath() + Format("%x.tmp", GameVoManager::Instance().GetMainRoleVo().role_id);
}

std::string BagData::WriteBagIndexText(const BagIndexList& list) {
  std::string text;
  for (const auto& [series, cells] : list) {
    text += series.ToString() + ";";
    for (const auto& [tab, cell] : cells) text += Format("%d;%d;", tab, cell);
  }
  return text;
}

// A field of 16 characters always starts a record, so that a series of digits is never read as a tab. A cell that is
// negative, fractional or beyond every cell the bag page can show is skipped with its tab; the rest of the record
// stays.
BagData::BagIndexList BagData::ReadBagIndexText(std::string_view text) {
  BagIndexList list;
  const std::vector<std::string> fields = Split(text, ";");
  const int cell_limit = GetBagCellCount();
  size_t at = 0;
  while (at < fields.size() && fields[at].size() == kSeriesLength) {
    // One record a stack: more than the bag can hold is not a file that the bag wrote.
    if (std::cmp_greater_equal(list.size(), cell_limit)) {
      Log("[BagData] the grid order file has more records than the bag's {} cells; it is not read", cell_limit);
      return {};
    }
    auto& cells = list[ItemSeries::FromString(fields[at])];
    for (int pair = 0; pair < kPairsInRecord && at + 2 < fields.size(); ++pair) {
      if (fields[at + 1].size() == kSeriesLength) break;
      const std::optional<double> tab = ReadNumber(fields[at + 1]);
      const std::optional<double> cell = ReadNumber(fields[at + 2]);
      if (!tab || !cell) break;
      at += 2;
      if (!IsWhole(*tab) || !IsWhole(*cell) || *cell < 0 || *cell >= cell_limit || std::abs(*tab) > kAbsurdTab) {
        Log("[BagData] the grid order file has a cell {} for tab {}, which is skipped", fields[at], fields[at - 1]);
        continue;
      }
      cells[static_cast<int>(*tab)] = static_cast<int>(*cell);
    }
    ++at;
  }
  if (at < fields.size() && !fields[at].empty()) {
    Log("[BagData] the grid order file is damaged at field {}; the order of the rest is lost", at + 1);
  }
  return list;
}

void BagData::ReadBagIndexList() {
  if (!bag_index_list_.empty()) return;
  const std::string path = GetBagIndexFilePath();
  // A record is a series and two pairs of a tab and a cell, which the reader takes at most this long.
  constexpr int64_t kLongestRecord = kSeriesLength + 1 + kPairsInRecord * (8 + 1 + 10 + 1);
  std::error_code error;
  if (const auto size = std::filesystem::file_size(path, error);
      !error && std::cmp_greater(size, kLongestRecord * GetBagCellCount())) {
    return Log("[BagData] the grid order file {} is {} bytes, longer than the bag's cells can need; it is not read",
               path, size);
  }
  if (const std::optional<std::string> text = UtilEx::readText(path)) {
    bag_index_list_ = ReadBagIndexText(*text);
  } else if (std::filesystem::exists(path, error)) {
    Log("[BagData] the grid order file {} cannot be read; the bag takes its cells in order", path);
  }
}

void BagData::RaiseBoundsToStoredCells() {
  for (const auto& [series, cells] : bag_index_list_) {
    for (const auto& [tab, cell] : cells) {
      if (tab >= 1 && tab <= kTabCount) Grid(static_cast<BagType>(tab)).RaiseMaxIndex(cell);
    }
  }
}

std::optional<int> BagData::StoredCell(ItemSeries series, BagType tab) const {
  const auto record = bag_index_list_.find(series);
  if (record == bag_index_list_.end()) return std::nullopt;
  const auto cell = record->second.find(static_cast<int>(tab));
  return cell == record->second.end() ? std::nullopt : std::optional(cell->second);
}

void BagData::SaveBagIndexList() {
  const BagData& bag = Instance();
  BagIndexList list;
  for (int tab = 1; tab <= kTabCount; ++tab) {
    for (const auto& [cell, stack] : bag.GetBagItemDataListByBagType(static_cast<BagType>(tab))) {
      list[stack->series][tab] = cell;
    }
  }
  const std::string path = GetBagIndexFilePath();
  if (!UtilEx::writeText(path, WriteBagIndexText(list))) Log("[BagData] could not write the grid order to {}", path);
}

void BagData::ResetBagItemIndex() {
  for (BagGrid& grid : bag_info_list_) {
    grid.Compact([this](const ItemRef& stack) { return bag_index_list_.contains(stack->series); });
  }
  bag_index_list_.clear();
}

}  // namespace tavo
