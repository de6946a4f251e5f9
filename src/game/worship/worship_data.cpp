/*
 * Stores what the server says about the worship and announces each change by an event, after the
 * new value is in place. It also splits record texts into entries and reads prices and rewards
 * from the event's config row.
 */
#include "game/worship/worship_data.h"

#include "base/listener.h"
#include "base/lookup.h"
#include "game/activity/activity_data.h"
#include "game/widgets/record_list.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Gives an empty row when the config or the row is missing, so the getters below can use the
// result without a null check.
const ActivityRowCfg* WorshipRow() {
  static const ActivityRowCfg kEmpty;
  const auto rows = FindConfig(ActivityRows);
  const ActivityRowCfg* row = rows ? FindIn(*rows, int{DAILY_ACTIVITY_TYPE::MO_BAI}) : nullptr;
  return row ? row : &kEmpty;
}

}  // namespace

void WorshipData::SetWorshipRecord(const SCWorshipRecord& message) {
  worship_record_string_ = message.extend_str;
  Listener::Fire(WORSHIP_RECORD_EVENT::WORSHIP_RECORD_DATA_CHANGE);
}

void WorshipData::SetWorshipData(const SCWorshipData& message) {
  worship_data_ = message;
  // Drops the multiple of an earlier refresh, so GetMultiple reads the new record again: after a
  // refresh to 6, a record with 3 makes it 3.
  multiple_.reset();
  Listener::Fire(WORSHIP_DATA_EVENT::WORSHIP_DATA_CHANGE);
}

WorshipRecord WorshipData::RecordOf(const RecordRow& row) {
  return {.name = row.Field(0),
          .index = static_cast<int>(row.Int(1)),
          .num = static_cast<int>(row.Int(2)),
          .type = static_cast<int>(row.Int(3))};
}

std::vector<WorshipRecord> WorshipData::GetWorshipRewardList(std::string_view record_text) {
  std::vector<WorshipRecord> list;
  for (const RecordRow& row : ParseRecords(record_text)) list.push_back(RecordOf(row));
  return list;
}

std::vector<ActivityRowCfg::WorshipAward> WorshipData::GetWorshipDespiseAwardCfg() { return WorshipRow()->psmbAward; }

std::vector<ActivityRowCfg::WorshipAward> WorshipData::GetWorshipExtraAwardCfg() { return WorshipRow()->extraAward; }

Value WorshipData::GetConsumeCfg() { return WorshipRow()->bindcoinRefresh; }

int WorshipData::GetOneKeyConsumeCfg() { return WorshipRow()->onekeyConsume; }

Value WorshipData::GetWorshipMasterYbTimesCfg() { return WorshipRow()->getMasterYbTimes; }

}  // namespace tavo
