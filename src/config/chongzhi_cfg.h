// The tables of recharging: the double rebates and bonus counts of the price tiers, the free recharge game and the
// privilege cards.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// {tier gold, extra multiple, most double rebates} for each tier.
inline constexpr ServerTable<std::vector<std::array<int64_t, 3>>> PayMoneyLevelCfg{"charge/PayMoneyLevelCfg"};

struct OtherMoneyTable {
  struct Bonus {
    int64_t count = 0;
    void Fields(TableReader& r) { r.Opt("count", count); }
  };
  std::map<int64_t, Bonus> awardslist;  // by the tier's gold
  void Fields(TableReader& r) { r.Opt("awardslist", awardslist); }
};
inline constexpr ServerTable<OtherMoneyTable> OtherMoneyCfg{"charge/OtherMoneyCfg"};

struct FreePayTable {
  int totalRounds = 0;
  int interval = 0;  // seconds a round
  int dayFreeTms = 0;
  void Fields(TableReader& r) {
    r.Opt("totalRounds", totalRounds).Opt("interval", interval).Opt("dayFreeTms", dayFreeTms);
  }
};
inline constexpr ServerTable<FreePayTable> FreePayCfg{"charge/FreePayCfg"};

struct PrivilegeCard {
  std::optional<int64_t> addTimeSec;  // what one purchase adds; 0 for a card that lasts
  int isOneKeyFinishCLFB = 0;
  int freePayTms = 0;          // free recharges a day that the card adds
  std::vector<double> CostYB;  // the price, or the prices of the two price sets
  void Fields(TableReader& r) {
    r.Opt("addTimeSec", addTimeSec).Opt("isOneKeyFinishCLFB", isOneKeyFinishCLFB).Opt("freePayTms", freePayTms);
    r.Opt("CostYB", CostYB);
  }
};
struct PrivilegeCardTable {
  std::vector<PrivilegeCard> Pros;  // card 1 to 4
  void Fields(TableReader& r) { r.Opt("Pros", Pros); }
};
inline constexpr ServerTable<PrivilegeCardTable> PrivilegeCardCfg{"charge/PrivilegeCardCfg"};

}  // namespace tavo
