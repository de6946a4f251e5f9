// A map whose entries lie side by side, for what is looked up by key and also walked whole every frame: a walk
// reads one array instead of chasing a node for every entry. Erasing moves the last entry into the gap, so the
// order of a walk is the order of arrival only until the first erase. Adding or erasing invalidates iterators
// and references, as in a vector.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavo {

template <class Key, class Value>
class DenseMap {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const Key& key) const { return slots_.contains(key); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  iterator find(const Key& key) {
    const auto slot = slots_.find(key);
    return slot == slots_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(slot->second);
  }
  const_iterator find(const Key& key) const {
    const auto slot = slots_.find(key);
    return slot == slots_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(slot->second);
  }

  // Adds a value-initialised entry for a new key.
  Value& operator[](const Key& key) {
    const auto [slot, added] = slots_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, Value());
    return entries_[slot->second].second;
  }

  void erase(iterator entry) {
    const size_t slot = static_cast<size_t>(entry - begin());
    slots_.erase(entry->first);
    if (slot + 1 != entries_.size()) {
      *entry = std::move(entries_.back());
      slots_[entry->first] = slot;
    }
    entries_.pop_back();
  }
  bool erase(const Key& key) {
    const auto entry = find(key);
    if (entry == end()) return false;
    erase(entry);
    return true;
  }

  // Erases the entries for which `doomed(entry)` holds; answers how many.
  template <class Predicate>
  friend size_t erase_if(DenseMap& map, Predicate doomed) {
    size_t erased = 0;
    for (size_t i = map.entries_.size(); i-- > 0;) {
      if (!doomed(std::as_const(map.entries_[i]))) continue;
      map.erase(map.begin() + static_cast<std::ptrdiff_t>(i));
      ++erased;
    }
    return erased;
  }

  void clear() {
    slots_.clear();
    entries_.clear();
  }

 private:
  std::unordered_map<Key, size_t> slots_;
  std::vector<value_type> entries_;
};

}  // namespace tavo
