// The cells of one tab of the bag. The server knows nothing of them.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>

#include "game/item/item_ref.h"

namespace tavo {

class BagGrid {
 public:
  enum class Mark { Placed, Flush, Delete };
  using Cells = std::map<int, ItemRef>;  // By cell, from 0; an empty cell has no entry.
  using Marks = std::map<int, Mark>;

  const Cells& item_list() const { return item_list_; }
  int sum() const { return static_cast<int>(item_list_.size()); }
  // No cell above it is used; -1 before any is.
  int max_index() const { return max_index_; }
  ItemRef At(int cell) const;
  std::optional<int> CellOf(const ItemRef& item) const;

  // Into `cell` when that is given and free; else into the first cell that was emptied, else at the end.
  void AddItem(const ItemRef& item, std::optional<int> cell = {});
  // Both do nothing for a stack that has no cell here.
  void DeleteItem(const ItemRef& item);
  void ChangeItem(const ItemRef& item);
  // Makes room up to `cell` before its stacks come, so that a stack with no cell of its own goes after it.
  void RaiseMaxIndex(int cell) { max_index_ = std::max(max_index_, cell); }
  // Moves the stacks that are not `kept` into the emptied cells, the smallest first, highest cell first.
  void Compact(const std::function<bool(const ItemRef&)>& kept);
  // Packs the stacks into the first cells. It marks none: a view redraws the whole grid after a sort.
  void Sort(bool (*before)(const ItemDataWrapper&, const ItemDataWrapper&));

  // The cells that changed since the last call.
  Marks TakeChanges();

 private:
  Cells item_list_;
  std::unordered_map<const ItemDataWrapper*, int> index_list_;
  int max_index_ = -1;
  std::set<int> delete_list_;
  Marks change_list_;
};

}  // namespace tavo
