/*
 * Reads the activity's store for the page and its windows and sends their requests. The methods
 * are static and work without a DragonTreasureData object. Without the store object, a times award
 * reads as not taken, the results as a blank value and the log as a null pointer.
 */
#include "game/activity_brilliant/draw/dragon_treasure_data.h"

#include "base/log.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/item/item_data.h"

namespace tavo {

const ActivityBrilliantCfg* DragonTreasureData::ActCfg() {
  return ActivityBrilliantData::GetActCfgByIndex(ACT_ID::LZMB);
}

const Value& DragonTreasureData::Config() { return ActQuery::ConfigOf(ActNum(ACT_ID::LZMB)); }

std::vector<const Value*> DragonTreasureData::Entries(const Value& list) { return ActQuery::EntriesOf(list); }

const Value& DragonTreasureData::At(const Value& list, int k) { return ActQuery::At(list, k); }

int64_t DragonTreasureData::BuyTimes() { return ActDrawState::GetDragonTreasureData()["buy_times"].AsInt64(); }

int64_t DragonTreasureData::OpensLeft(int k) {
  return ActQuery::At(ActDrawState::GetDragonTreasureData(), k).AsInt64();
}

bool DragonTreasureData::TimesAwardTaken(int k) {
  ActDrawState* state = ActDrawState::Find();
  if (!state || k < 1 || k > 32) return false;
  const std::vector<int>& flags = state->GetDragonTreasureTimesAward();
  // The flags are stored in reverse: award 1 is at index 31 and award 32 at index 0, hence the
  // range check on k. In a shorter list the low awards lie past the end and read as not taken.
  const size_t at = static_cast<size_t>(32 - k);  // position 33 - k, from 1
  return at < flags.size() && flags[at] == 1;
}

Value& DragonTreasureData::Results() {
  if (ActDrawState* state = ActDrawState::Find()) return state->GetDragonTreasureResults();
  static Value blank;
  // Reset on each call, so nothing that a caller wrote into the blank reaches the next one.
  blank = Value();
  return blank;
}

std::shared_ptr<const std::vector<DragonLogRow>> DragonTreasureData::AllLog() {
  ActDrawState* state = ActDrawState::Find();
  return state ? state->GetDragonTreasureAllLog() : nullptr;
}

std::optional<ItemDataWrapper> DragonTreasureData::ItemOf(const Value& award) {
  if (!award.IsObject()) return std::nullopt;
  // ActAwards takes a list, so the single record is wrapped in one.
  const std::vector<Award> rows = ActAwards(Value::Array({award}));
  return rows.empty() ? std::nullopt : ItemData::InitItemDataByCfg(rows.front());
}

void DragonTreasureData::Send(int activity_index, int tag) {
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::LZMB, activity_index, tag);
}

}  // namespace tavo
