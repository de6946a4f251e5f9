/*
 * Turns the server's draw messages into rows the windows can read, and reads the rest straight
 * from the activities' data records. The controller's setters replace or extend the stored lists,
 * while the static getters keep nothing and look the data up on each call. Two getters for the
 * dragon treasure keep a parsed copy beside the raw word or text it came from and parse again only
 * when that source differs.
 */
#include "game/activity_brilliant/act_draw_state.h"

#include "base/text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/item/item_data.h"

namespace tavo {
namespace {

using namespace ActQuery;

}  // namespace

ActDrawState* ActDrawState::Find() {
  ActivityBrilliantData* store = ActivityBrilliantData::Find();
  return store ? &store->DrawState() : nullptr;
}

std::optional<ItemDataWrapper> ActDrawState::GetBrandItemData(int pool, int index) {
  const std::vector<Award> awards =
      ActAwards(At(At(ConfigOf(ActNum(ACT_ID::XYFP))["allCards"], pool), index)["awards"]);
  if (awards.empty()) return std::nullopt;
  return ItemData::FormatItemData(awards.front());
}

void ActDrawState::SetBrandInfo(const Value& cards) {
  // Count, price and cards are rebuilt from nothing, so no value of the last deal survives in the
  // new one.
  opened_num_ = 0;
  turn_gold_.reset();
  // The list exists from here on even when it holds no card, which tells an ended deal from none
  // so far.
  brand_list_.emplace();
  for (const Value* card : EntriesOf(cards)) {
    const int shown = (*card)[0].AsInt();
    BrandCard& row = brand_list_->emplace_back(BrandCard{.is_open = shown > 0, .item_index = shown});
    // A card without a configured award keeps a default item, so the rows stay in step with the
    // server's cards.
    row.item_data = GetBrandItemData((*card)[1].AsInt(), shown).value_or(ItemDataWrapper{});
    opened_num_ += row.is_open ? 1 : 0;
  }
  if (ActivityBrilliantData::GetActCfgByIndex(ACT_ID::XYFP)) {
    // The price is that of the next flip: with two cards open, entry 3 is read. Without such an
    // entry the price stays none, which differs from the 0 set below when the activity has no
    // configuration.
    const Value& cost = At(ConfigOf(ActNum(ACT_ID::XYFP))["extraCostYb"], opened_num_ + 1);
    if (!cost.IsNull()) turn_gold_ = cost.AsInt64();
  } else {
    turn_gold_ = 0;
  }
}

void ActDrawState::SetTurnRecordList(int record_type, const std::optional<std::string>& text) {
  if (!text) return;
  std::vector<BrandRecord> records;
  for (const std::string& entry : Split(*text, ";")) {
    if (entry.empty()) continue;
    const std::vector<std::string> fields = Split(entry, "#");
    // Entries are parted by ";" and hold name, role id, pool and card, parted by "#": "Ann#7#2#5"
    // is role 7 with card 5 of pool 2. A missing field reads as empty text, and so as 0 for the
    // numbers.
    const auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    records.push_back(
        {.role_name = field(0),
         .role_id = std::atoll(field(1).c_str()),
         .item_data =
             GetBrandItemData(std::atoi(field(2).c_str()), std::atoi(field(3).c_str())).value_or(ItemDataWrapper{})});
  }
  if (record_type == 1) {
    brand_record_list_ = std::move(records);
  } else if (record_type == 2) {
    // An append may come before any replacement, so the list is made here if needed.
    if (!brand_record_list_) brand_record_list_.emplace();
    brand_record_list_->insert(brand_record_list_->end(), records.begin(), records.end());
  }
}

void ActDrawState::SetHuntTreasure(int num, std::vector<int> list) {
  treasure_item_num_ = num;
  treasure_item_list_ = std::move(list);
}

void ActDrawState::SetDragonTreasureResults(const Value& results) { dragon_treasure_results_ = results; }

const BrandCard* ActDrawState::GetBrandData(int i) const {
  // Cards count from 1, so card 1 is entry 0 of the vector; other numbers outside the table give
  // null.
  if (!brand_list_ || i < 1 || i > std::ssize(*brand_list_)) return nullptr;
  return &(*brand_list_)[static_cast<size_t>(i - 1)];
}

// The counts that no operation sets come with the activities' data records.
int ActDrawState::GetBrandTimes() { return ActivityBrilliantData::GetActData(ACT_ID::XYFP)["can_flip_count"].AsInt(); }

int ActDrawState::GetItemIdByIndex(int i) { return At(ConfigOf(ActNum(ACT_ID::SLLB))["awardPood"], i)["id"].AsInt(); }

int64_t ActDrawState::GetTreasureScore() {
  return ActivityBrilliantData::GetActData(ACT_ID::SLLB)["treasure_score"].AsInt64();
}

int64_t ActDrawState::GetTreasureReward() {
  return ActivityBrilliantData::GetActData(ACT_ID::SLLB)["treasure_reward"].AsInt64();
}

std::vector<ActivityBrilliantData::RewardRecord> ActDrawState::GetTreasureRecord() {
  return ActivityBrilliantData::GetRewardList(
      ActivityBrilliantData::GetActData(ACT_ID::SLLB)["treasure_record"].AsString());
}

const Value& ActDrawState::GetDragonTreasureData() {
  return ActivityBrilliantData::GetActData(ACT_ID::LZMB)["dragon_treasure_data"];
}

const std::vector<int>& ActDrawState::GetDragonTreasureTimesAward() {
  const int64_t word = GetDragonTreasureData()["times_award"].AsInt64();
  // The stored word starts as none, which equals no number, so the first call fills the list even
  // for a word of 0.
  if (times_award_word_ != word) {
    times_award_.clear();
    // Bit 31 goes in first and bit 0 last: reward 1, at bit 0, ends up as entry 32 counted from 1.
    for (int n = 31; n >= 0; --n) times_award_.push_back(BitN(word, n));
    times_award_word_ = word;
  }
  return times_award_;
}

std::shared_ptr<const std::vector<DragonLogRow>> ActDrawState::GetDragonTreasureAllLog() {
  const std::string text = GetDragonTreasureData()["all_log"].AsString();
  if (text != all_log_text_) {
    // A new list is made instead of changing the old one, so a holder of the earlier pointer keeps
    // its rows intact.
    auto rows = std::make_shared<std::vector<DragonLogRow>>();
    for (const std::string& entry : Split(text, "@")) {
      if (entry.empty()) continue;
      const std::vector<std::string> fields = Split(entry, "#");
      const auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
      rows->push_back({field(0), field(1), field(2), field(3)});
    }
    all_log_ = std::move(rows);
    all_log_text_ = text;
  }
  return all_log_;
}

}  // namespace tavo
