// What the store keeps between messages for three draws: the cards on the table and the flip records of the card
// flip, the last result of the score treasure hunt, and the last play of the dragon treasure with two caches read
// from its state record.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/value.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "protocolcommon/item_record.h"

namespace tavo {

// A card on the table: the award it shows (0 face down) and that award as an item.
struct BrandCard {
  bool is_open = false;
  int item_index = 0;
  ItemDataWrapper item_data;
};

// A flip record, oldest first.
struct BrandRecord {
  std::string role_name;
  int64_t role_id = 0;
  ItemDataWrapper item_data;
};

// A line of the dragon treasure's play log.
struct DragonLogRow {
  std::string name;
  std::string item_index;
  std::string item_count;
  std::string index;
};

class ActDrawState {
 public:
  // The store's, null when there is none.
  static ActDrawState* Find();

  // --- Setters, from the controller.

  // Lays the table anew from the server's cards: pairs of {award shown, pool}; an empty list ends the deal.
  void SetBrandInfo(const Value& cards);
  // Type 1 replaces the records, 2 appends; a missing text changes nothing.
  void SetTurnRecordList(int record_type, const std::optional<std::string>& text);
  void SetHuntTreasure(int num, std::vector<int> list);
  void SetDragonTreasureResults(const Value& results);

  // --- The card flip.

  // None before the first deal.
  const std::optional<std::vector<BrandCard>>& GetBrandDataList() const { return brand_list_; }
  const BrandCard* GetBrandData(int i) const;
  // The first award of card `index` of pool `pool`; none when it is not configured.
  static std::optional<ItemDataWrapper> GetBrandItemData(int pool, int index);
  int HaveBrandNum() const { return opened_num_; }
  std::optional<int64_t> GetCurTurnBrandNeedGold() const { return turn_gold_; }
  // Deals the player may still start, from the activity's data.
  static int GetBrandTimes();
  const std::optional<std::vector<BrandRecord>>& GetTurnRecordList() const { return brand_record_list_; }

  // --- The score treasure hunt.

  const std::vector<int>& GetTreasureItemList() const { return treasure_item_list_; }
  static int GetItemIdByIndex(int i);
  // The score, the claimed score rewards (reward k at bit k - 1) and the record, from the activity's data.
  static int64_t GetTreasureScore();
  static int64_t GetTreasureReward();
  static std::vector<ActivityBrilliantData::RewardRecord> GetTreasureRecord();

  // --- The dragon treasure.

  // Its state record, from the activity's data: `buy_times`, `times_award`, `all_log` and the opens left of each
  // treasure at 1 to n.
  static const Value& GetDragonTreasureData();
  // The times rewards' flags, most significant first: reward k at entry 33 - k. Rebuilt when the word changes.
  const std::vector<int>& GetDragonTreasureTimesAward();
  // The play log in its own order; the same list until its text changes, none while there is no text.
  std::shared_ptr<const std::vector<DragonLogRow>> GetDragonTreasureAllLog();
  // The same record each time, so that the windows may mark what they have shown.
  Value& GetDragonTreasureResults() { return dragon_treasure_results_; }

  // The raw-stone appraisal's online seconds as its data counted them, and the game clock when that data came.
  void SetAppraisalOnline(double seconds) { appraisal_online_ = {seconds, Status::NowTime}; }
  std::pair<double, double> GetAppraisalOnline() const { return appraisal_online_; }

  // The made-up names of the free first charge's ticker, once they are made.
  std::optional<std::vector<std::string>> add_name_list;

 private:
  std::pair<double, double> appraisal_online_{0, 0};
  std::optional<std::vector<BrandCard>> brand_list_;
  int opened_num_ = 0;
  std::optional<int64_t> turn_gold_;
  std::optional<std::vector<BrandRecord>> brand_record_list_;
  int treasure_item_num_ = 0;
  std::vector<int> treasure_item_list_;
  Value dragon_treasure_results_;
  std::optional<int64_t> times_award_word_;
  std::vector<int> times_award_;
  std::string all_log_text_;
  std::shared_ptr<const std::vector<DragonLogRow>> all_log_;
};

}  // namespace tavo
