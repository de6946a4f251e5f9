/*
 * Turns the drop effect table into a lookup by item, and picks the treasure hunt's preview items
 * by server day and circle.
 */
#include "config/item_display_cfg.h"

#include <algorithm>

#include "base/lookup.h"

namespace tavo {

void DropEffectCfg::Fields(TableReader& r) {
  std::map<int, std::vector<int>> items_by_effect;
  r("CleintItemEffectCfg", items_by_effect)("CleintItemEffectPosCfg", CleintItemEffectPosCfg);
  for (const auto& [effect_id, items] : items_by_effect) {
    for (int item_id : items) {
      // emplace keeps the entry already there, and effects come in ascending id: an item under 3
      // and 7 stays with 3.
      if (!CleintItemEffectCfg.emplace(item_id, effect_id).second) r.Fail(Format("gives item %d two effects", item_id));
    }
  }
}

std::vector<ItemStack> DreamItems(std::span<const DreamStage> stages, int open_server_day, int circle) {
  constexpr size_t kShown = 13;
  if (stages.empty()) return {};

  const DreamStage* chosen = &stages.front();
  // The last matching stage wins, and without a match the first stays. With {1, 8}, day 7 matches
  // and day 8 does not.
  for (const DreamStage& stage : stages) {
    if (stage.open_day[0] <= open_server_day && open_server_day < stage.open_day[1]) chosen = &stage;
  }
  const auto* items = FindAt(chosen->circles, std::min<int64_t>(circle, std::ssize(stages.front().circles) - 1));
  if (!items) return {};
  return {items->begin(), items->begin() + std::min(items->size(), kShown)};
}

}  // namespace tavo
