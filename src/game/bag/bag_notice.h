// What listeners are told when the bag has changed.
#pragma once

#include <algorithm>

#include "game/item/item_ref.h"

namespace tavo {

enum class ITEM_CHANGE_TYPE {
  ADD = 1,
  DEL = 2,
  CHANGE = 3,
  LIST = 4,  // Anything may have changed: read the whole bag again.
};

struct BagChange {
  ITEM_CHANGE_TYPE change_type = ITEM_CHANGE_TYPE::LIST;
  // Null for LIST. For a change of count it holds only the series, type, item id and new count.
  ItemRef data;
  ItemGetType reason = ItemGetType::OtherGetItem;  // Of an ADD.
};

class BagNotice {
 public:
  explicit BagNotice(std::vector<BagChange> changes) : changes_(std::move(changes)) {}

  const std::vector<BagChange>& GetChangeDataList() const { return changes_; }

  // Calls back with every change but LIST.
  template <class Callback>
  void CheckAllItemDataByFunc(Callback callback) const {
    for (const BagChange& change : changes_) {
      if (change.data) callback(change);
    }
  }

  // Whether an item whose id passes the test may have changed, as after LIST any may: MayAffect(ItemData::GetIsEquip).
  template <std::predicate<int> Test>
  bool MayAffect(Test test) const {
    return std::ranges::any_of(changes_,
                               [&](const BagChange& change) { return !change.data || test(change.data->item_id); });
  }
  bool MayAffect(int item_id) const {
    return MayAffect([item_id](int id) { return id == item_id; });
  }

 private:
  std::vector<BagChange> changes_;
};

}  // namespace tavo
