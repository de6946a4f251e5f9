// The daily activities, by their numbers from 1.
#pragma once

#include "config/table.h"

namespace tavo {

// TODO(game/activity): the other fields.
struct DailyActivityConfig {
  struct Cart {
    int id = 0;  // A monster id.
    void Fields(TableReader& r) { r("id", id); }
  };

  std::vector<Cart> tBiaoche;           // The escort carts, by quality.
  std::optional<int> propId;            // The item that is fought over.
  std::optional<int> sceneId;           // The activity's own scene.
  std::vector<int> DartsSceneId;        // The scenes that the escort runs through.
  std::string bossDieNotice;            // With the seconds until the players are sent out.
  std::optional<int> bossDieKickTimes;  // Those seconds, after the world boss's death.
  std::optional<int> endTimeCD;         // The same after the guild boss's.
  std::optional<int> titleId;           // The title that the treasure holder wears.
  std::string rewardicon;               // Marks, one a reward: the third field its item id, the fourth its count.
  void Fields(TableReader& r) {
    r.Opt("tBiaoche", tBiaoche)("propId", propId)("sceneId", sceneId).Opt("DartsSceneId", DartsSceneId);
    r.Opt("bossDieNotice", bossDieNotice)("bossDieKickTimes", bossDieKickTimes)("endTimeCD", endTimeCD);
    r.Opt("titleId", titleId).Opt("rewardicon", rewardicon);
  }
};
inline constexpr ServerTable<std::map<int, DailyActivityConfig>> StdActivityCfg{"activity/StdActivityCfg"};

}  // namespace tavo
