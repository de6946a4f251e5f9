#include "game/mysterious_box/mysterious_box_data.h"

#include "game/item/item_data.h"
#include "manager/config_manager.h"

namespace tavo {

MysteriousBoxData::MysteriousBoxData() {
  TakeInstance();  // a second object has been reported and takes over
  // The first number without a file ends the list.
  for (int n = 1;; ++n) {
    const auto kinds = FindConfig(MysteriousBoxTable, n);
    if (!kinds) break;
    mysterious_box_cfg_.push_back(kinds->empty() ? MysteriousBoxKind{} : kinds->front());
  }
}

const MysteriousBoxKind& MysteriousBoxData::GetCfg(int n) const {
  static const MysteriousBoxKind kNone;
  return n >= 1 && n <= std::ssize(mysterious_box_cfg_) ? mysterious_box_cfg_[static_cast<size_t>(n - 1)] : kNone;
}

int MysteriousBoxData::KindOf(const ItemDataWrapper& box) {
  return ItemData::GetItemConfig(box.item_id).stype.value_or(1);
}

std::optional<int> MysteriousBoxData::At(const ItemDataWrapper& box, int at) {
  if (at < 1 || at > std::ssize(box.index_list)) return std::nullopt;
  return box.index_list[static_cast<size_t>(at - 1)];
}

}  // namespace tavo
