/*
 * Turns lists of a configuration or data record into plain sequences, whether their entries are
 * positional or stand under number keys. EntriesOf fixes the order of a whole list and ActConsumes
 * reads its price rows in that order, while At reaches a single entry.
 */
#include "game/activity_brilliant/act_query_kit.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/log.h"
#include "base/table_reader.h"
#include "game/activity_brilliant/activity_brilliant_data.h"

namespace tavo::ActQuery {

namespace {

// The number of a member's key given in brackets, such as [0] or [12].
std::optional<int64_t> KeyNumber(std::string_view key) {
  int64_t number = 0;
  // The whole key has to be digits with an optional minus: "12" gives 12, while "12a" stops early
  // and counts as a name.
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  if (key.empty() || error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return number;
}

}  // namespace

// The result points into the list, so the list must outlive it. Keys 2, 0 and "x" beside one
// positional item come out as 0, the item, 2, "x".
std::vector<const Value*> EntriesOf(const Value& list) {
  // Numbered members stand by their number: those from 0 down before the positional items, the others after them.
  std::vector<std::pair<int64_t, const Value*>> before, after;
  std::vector<const Value*> named;
  for (const Value::Member& member : list.Members()) {
    if (const auto number = KeyNumber(member.key)) {
      (*number < 1 ? before : after).emplace_back(*number, &member.value);
    } else {
      named.push_back(&member.value);
    }
  }
  std::ranges::stable_sort(before, {}, &std::pair<int64_t, const Value*>::first);
  std::ranges::stable_sort(after, {}, &std::pair<int64_t, const Value*>::first);
  std::vector<const Value*> entries;
  for (const auto& [number, value] : before) entries.push_back(value);
  for (const Value& item : list.Items()) entries.push_back(&item);
  for (const auto& [number, value] : after) entries.push_back(value);
  std::ranges::copy(named, std::back_inserter(entries));
  return entries;
}

const Value& ConfigOf(int act_id) {
  // A static empty record, so that a reference can be returned even for an act without a
  // configuration.
  static const Value none;
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(act_id);
  return cfg ? cfg->config : none;
}

const Value& At(const Value& list, int k) {
  // A key in brackets and a position address the same entry.
  if (k >= 1 && static_cast<size_t>(k) <= list.Items().size()) return list[static_cast<size_t>(k - 1)];
  // With three positional items, k = 3 is list[2], while k = 4 or 0 is looked up as the key "4" or
  // "0".
  return list[std::to_string(k)];
}

int Bit(int64_t word, int k) { return ActivityBrilliantData::SignOf(word, k); }

std::vector<int> BitsOf(int64_t word) {
  std::vector<int> bits;
  for (int i = 1; i <= 32; ++i) bits.push_back(Bit(word, i));
  return bits;
}

std::vector<Consume> ActConsumes(const Value& list) {
  std::vector<Consume> rows;
  for (const Value* entry : EntriesOf(list)) {
    if (!entry->IsObject()) continue;
    std::string error;
    Consume row;
    TableReader(*entry, error).Read(row);
    // A row with an error is logged and still added, so the rows after it keep their places.
    if (!error.empty()) Log("[activity] a price that does not read: {}", error);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace tavo::ActQuery
