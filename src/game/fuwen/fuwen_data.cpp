#include "game/fuwen/fuwen_data.h"

#include "game/bag/bag_data.h"
#include "game/equip/equip_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"

namespace tavo {

FuwenData::FuwenData() {
  Own(BaseCell::AddBetterWhen(2, [](const ItemDataWrapper& item) { return GetIsBetterFuwen(item, true); }));
  // The synthesis page marks a rune worth making.
  Own(BagData::SynthesisBetters().Add(10, [](const ItemDataWrapper& product, bool beyond_bag) -> std::optional<bool> {
    if (ItemData::GetItemConfig(product.item_id).type != ItemType::itRune) return std::nullopt;
    return GetIsBetterFuwen(product, false) &&
           !(beyond_bag && GetMaxFuwenByInBag(ItemData::GetItemFuwenIndex(product.item_id).position));
  }));
}

bool FuwenData::GetIsBetterFuwen(const ItemDataWrapper& item, bool ignore_level) {
  const ItemConfig& config = ItemData::GetItemConfig(item.item_id);
  if (config.type != ItemType::itRune || EquipData::CheckHasLimit(config, ignore_level)) return false;
  return ItemData::GetItemScoreByData(item) > GetWornScore(ItemData::GetItemFuwenIndex(item.item_id).position);
}

ItemRef FuwenData::GetMaxFuwenByInBag(int part) {
  ItemRef best;
  int64_t best_score = GetWornScore(part);
  for (const auto& [series, stack] : BagData::Instance().GetBagItemDataListByType(ItemType::itRune)) {
    if (ItemData::GetItemFuwenIndex(stack->item_id).position != part ||
        EquipData::CheckHasLimit(ItemData::GetItemConfig(stack->item_id))) {
      continue;
    }
    const int64_t score = ItemData::GetItemScoreByData(*stack);
    if (score > best_score) {
      best = stack;
      best_score = score;
    }
  }
  return best;
}

}  // namespace tavo
