/*
 * Reads the escort's row from the activity config and turns its carts into award lists keyed by
 * quality, and keeps the server's latest refresh result and escorts left. The award lists are
 * built anew on each call, so callers own what they get.
 */
#include "game/escort/escort_data.h"

#include "base/lookup.h"
#include "game/activity/activity_data.h"
#include "game/item/item_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_248_escort.h"

namespace tavo {

const ActivityRowCfg& EscortData::GetEscortCfg() {
  // Static, so the reference returned when the config or the row is missing stays valid after the
  // call.
  static const ActivityRowCfg kEmpty;
  const auto rows = FindConfig(ActivityRows);
  const ActivityRowCfg* row = rows ? FindIn(*rows, int{DAILY_ACTIVITY_TYPE::YA_SONG}) : nullptr;
  return row ? *row : kEmpty;
}

std::vector<ActivityRowCfg::Cart> EscortData::GetEscortCarCfg() {
  const auto& carts = GetEscortCfg().tBiaoche;
  // Caps the list at kQualities: a row with six carts gives four, a row with three gives all
  // three.
  return {carts.begin(), carts.begin() + std::min<ptrdiff_t>(std::ssize(carts), kQualities)};
}

std::map<int, std::vector<ItemDataWrapper>> EscortData::GetAwardsCfg() {
  std::map<int, std::vector<ItemDataWrapper>> awards;
  const auto carts = GetEscortCarCfg();
  // Qualities count from 1 and carts from 0, so quality 1 reads carts[0].
  for (int quality = 1; quality <= std::ssize(carts); ++quality) {
    std::vector<ItemDataWrapper> items;
    for (const Award& award : carts[quality - 1].Awards) {
      // An award that yields no item is skipped, which can leave a quality without an entry.
      if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back(std::move(*item));
    }
    if (!items.empty()) awards[quality] = std::move(items);
  }
  return awards;
}

std::map<int, std::vector<NamedItem>> EscortData::GetOtherAwardsCfg() {
  std::map<int, std::vector<NamedItem>> awards;
  const auto carts = GetEscortCarCfg();
  for (int quality = 1; quality <= std::ssize(carts); ++quality) {
    std::vector<NamedItem> items;
    for (const ActivityRowCfg::NamedAward& award : carts[quality - 1].otherAwards) {
      if (auto item = ItemData::InitItemDataByCfg(award.award)) items.push_back({std::move(*item), award.name});
    }
    if (!items.empty()) awards[quality] = std::move(items);
  }
  return awards;
}

void EscortData::SetRefreQualityData(const SCRefreshQualityResultPost& message) {
  refre_data_t_ = {.quality = message.quality, .times = message.refr_time};
}

void EscortData::SetEscortLeftTimes(const SCEscortLeftTimes& message) {
  left_times_ = message.left_times;
  // Sent after the new count is stored, so a listener that asks for it gets the new value.
  DispatchEvent(LEFT_TIMES_CHANGE);
}

}  // namespace tavo
