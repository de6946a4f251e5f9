// The dragon treasure's hand-over state between its page and its windows: which treasure or times award a window is
// to show, and whether the reels skip their roll. Beside it, what the page and the windows read of the activity's
// store (act 62): its configuration, its state record, the last play's results and the treasure log.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/event.h"
#include "base/singleton.h"
#include "base/value.h"
#include "config/award.h"
#include "game/activity_brilliant/act_draw_state.h"
#include "protocolcommon/item_record.h"

namespace tavo {

struct ActivityBrilliantCfg;

class DragonTreasureData : public EventProtocol, public Singleton<DragonTreasureData> {
 public:
  // A second object is reported and takes over.
  DragonTreasureData() { TakeInstance(); }

  // Treasure k (from 1) whose jackpot window or preview is to be shown.
  void SetTreasureIndex(int k) { treasure_index_ = k; }
  std::optional<int> GetTreasureIndex() const { return treasure_index_; }
  // Times award k (from 1) whose window is to be shown.
  void SetTimesTreasureIndex(int k) { times_treasure_index_ = k; }
  std::optional<int> GetTimesTreasureIndex() const { return times_treasure_index_; }
  // The player's skip tick, and the skip that the page forces; the reels skip while either is set.
  void SetShipIsVis(bool skip) { ship_is_vis_ = skip; }
  void SetShipForce(bool skip) { ship_force_ = skip; }
  bool GetShipIsVis() const { return ship_is_vis_ || ship_force_; }
  bool IsSkipTicked() const { return ship_is_vis_; }

  // --- The activity's store. Missing parts read as empty and 0.

  static const ActivityBrilliantCfg* ActCfg();
  // The activity's own configuration: `slots`, `timesAward`, `things` and `grade`.
  static const Value& Config();
  static std::vector<const Value*> Entries(const Value& list);
  // Entry k of a list, from 1.
  static const Value& At(const Value& list, int k);
  static int64_t BuyTimes();
  // Openings left on treasure k.
  static int64_t OpensLeft(int k);
  // Times award k has been taken.
  static bool TimesAwardTaken(int k);
  // The results of the latest play or opening; the same record each time. A blank one without the store.
  static Value& Results();
  static std::shared_ptr<const std::vector<DragonLogRow>> AllLog();
  // An award record of the configuration as an item for a cell; none for another profession or sex.
  static std::optional<ItemDataWrapper> ItemOf(const Value& award);
  // One operation of the activity: 1 plays (tag: the button), 2 claims a times award, 3 opens a treasure.
  static void Send(int activity_index, int tag);

 private:
  std::optional<int> treasure_index_;
  std::optional<int> times_treasure_index_;
  bool ship_is_vis_ = false;
  bool ship_force_ = false;
};

}  // namespace tavo
