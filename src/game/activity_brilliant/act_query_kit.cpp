#include "game/activity_brilliant/act_query_kit.h"

#include "base/log.h"
#include "base/table_reader.h"
#include "game/activity_brilliant/activity_brilliant_data.h"

namespace tavo::ActQuery {

std::vector<const Value*> EntriesOf(const Value& list) {
  std::vector<const Value*> entries;
  for (const Value& item : list.Items()) entries.push_back(&item);
  for (const Value::Member& member : list.Members()) entries.push_back(&member.value);
  return entries;
}

const Value& ConfigOf(int act_id) {
  static const Value none;
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(act_id);
  return cfg ? cfg->config : none;
}

const Value& At(const Value& list, int k) { return k >= 1 ? list[static_cast<size_t>(k - 1)] : list[""]; }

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
    if (!error.empty()) Log("[activity] a price that does not read: {}", error);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace tavo::ActQuery
