/*
 * Keeps two maps in step, from cell to stack and from stack pointer to cell, beside a set of
 * emptied cells and one mark per changed cell. AddItem and DeleteItem update them together, and
 * Compact moves stacks only through those two, so its moves are marked as well. TakeChanges hands
 * the marks over and leaves an empty map behind.
 */
#include "game/bag/bag_grid.h"

#include <algorithm>
#include <utility>

namespace tavo {

ItemRef BagGrid::At(int cell) const {
  const auto found = item_list_.find(cell);
  return found == item_list_.end() ? nullptr : found->second;
}

std::optional<int> BagGrid::CellOf(const ItemRef& item) const {
  const auto found = index_list_.find(item.get());
  return found == index_list_.end() ? std::nullopt : std::optional(found->second);
}

void BagGrid::AddItem(const ItemRef& item, std::optional<int> cell) {
  if (!cell || item_list_.contains(*cell)) cell = delete_list_.empty() ? max_index_ + 1 : *delete_list_.begin();
  delete_list_.erase(*cell);
  max_index_ = std::max(max_index_, *cell);
  item_list_[*cell] = item;
  index_list_[item.get()] = *cell;
  change_list_[*cell] = Mark::Placed;
}

void BagGrid::DeleteItem(const ItemRef& item) {
  const std::optional<int> cell = CellOf(item);
  if (!cell) return;
  index_list_.erase(item.get());
  item_list_.erase(*cell);
  delete_list_.insert(*cell);
  change_list_[*cell] = Mark::Delete;
  // Steps down by one cell at most, so max_index_ may stay above the last used cell but never
  // falls below it.
  if (*cell == max_index_) --max_index_;
}

void BagGrid::ChangeItem(const ItemRef& item) {
  // try_emplace keeps an earlier mark, so a stack that was placed and then changed before
  // TakeChanges stays Placed.
  if (const std::optional<int> cell = CellOf(item)) change_list_.try_emplace(*cell, Mark::Flush);
}

void BagGrid::Sort(bool (*before)(const ItemDataWrapper&, const ItemDataWrapper&)) {
  std::vector<ItemRef> items;
  for (const auto& [cell, item] : item_list_) items.push_back(item);
  std::ranges::stable_sort(items, [before](const ItemRef& a, const ItemRef& b) { return before(*a, *b); });

  item_list_.clear();
  delete_list_.clear();
  max_index_ = -1;
  for (const ItemRef& item : items) {
    item_list_[++max_index_] = item;
    index_list_[item.get()] = max_index_;
  }
}

void BagGrid::Compact(const std::function<bool(const ItemRef&)>& kept) {
  std::set<int> free;
  std::vector<ItemRef> moved;
  for (int cell = max_index_; cell >= 0; --cell) {
    const ItemRef item = At(cell);
    if (!item) {
      free.insert(cell);
    } else if (!kept(item)) {
      moved.push_back(item);
    }
  }
  delete_list_ = std::move(free);
  // All of them leave before the first returns, so their own cells count as free: with 0 kept, 1
  // empty and 2 and 3 to move, 3 goes to cell 1 and 2 gets cell 2 back.
  for (const ItemRef& item : moved) DeleteItem(item);
  for (const ItemRef& item : moved) AddItem(item);
}

BagGrid::Marks BagGrid::TakeChanges() { return std::exchange(change_list_, {}); }

}  // namespace tavo
