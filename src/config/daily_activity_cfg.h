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

  std::vector<Cart> tBiaoche;  // The escort carts, by quality.
  std::optional<int> propId;   // The item that is fought over.
  void Fields(TableReader& r) { r.Opt("tBiaoche", tBiaoche)("propId", propId); }
};
inline constexpr ServerTable<std::map<int, DailyActivityConfig>> StdActivityCfg{"activity/StdActivityCfg"};

}  // namespace tavo
