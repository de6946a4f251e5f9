// Quiet lookups in lists and maps: null, or nothing, for a row that is not there.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>

namespace tavo {

// By position, from 0. The row of a level that counts from 1 is FindAt(rows, level - 1).
template <class List>
auto FindAt(List& list, int64_t position) -> decltype(&list[0]) {
  return position >= 0 && position < std::ssize(list) ? &list[position] : nullptr;
}

// The value of a map's key.
template <class Map, class Key>
auto FindIn(Map& map, const Key& key) -> decltype(&map.find(key)->second) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

// The first row whose field equals `value`: FindBy(rows, &Row::id, 7).
template <class List, class Field, class T>
auto FindBy(List& list, Field field, const T& value) -> decltype(&*std::begin(list)) {
  for (auto& row : list) {
    if (std::invoke(field, row) == value) return &row;
  }
  return nullptr;
}

// Puts the row in the place of the one whose field is the same, else at the end: Upsert(rows, &Row::id, row).
template <class List, class Field, class Row>
void Upsert(List& list, Field field, Row row) {
  if (auto* same = FindBy(list, field, std::invoke(field, row))) {
    *same = std::move(row);
  } else {
    list.push_back(std::move(row));
  }
}

// A copy of the value of a key in a short list of pairs.
template <class Pairs, class Key>
auto ValueOf(const Pairs& pairs, const Key& key) -> std::optional<decltype(std::begin(pairs)->second)> {
  for (const auto& [first, second] : pairs) {
    if (first == key) return second;
  }
  return std::nullopt;
}

}  // namespace tavo
