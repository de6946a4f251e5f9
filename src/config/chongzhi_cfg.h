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
  struct Mail {
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("awards", awards); }
  };
  std::optional<int64_t> addTimeSec;  // what one purchase adds; 0 for a card that lasts
  int isOneKeyFinishCLFB = 0;
  int freePayTms = 0;              // free recharges a day that the card adds
  std::vector<double> CostYB;      // buy and renew, then buy and renew in the second price set
  std::optional<int> activeLimit;  // above 0: not sold, and the figure shown as its condition
  std::vector<Award> award;        // shown on the card
  int BuffId = 0;
  int titleId = 0;
  std::optional<Mail> mail;
  int kingRoadExchangeYb = 0;   // the king road's extra exchanges a day while the card is active
  int addSecretShopRsfTms = 0;  // the mystical shop's extra refreshes while the card is active
  int addDmkjTms = 0;           // the treasure hunt's extra draws a day while the card is active
  void Fields(TableReader& r) {
    r.Opt("addTimeSec", addTimeSec).Opt("isOneKeyFinishCLFB", isOneKeyFinishCLFB).Opt("freePayTms", freePayTms);
    r.Opt("CostYB", CostYB).Opt("activeLimit", activeLimit).Opt("award", award).Opt("BuffId", BuffId);
    r.Opt("titleId", titleId).Opt("mail", mail).Opt("kingRoadExchangeYb", kingRoadExchangeYb);
    r.Opt("addSecretShopRsfTms", addSecretShopRsfTms).Opt("addDmkjTms", addDmkjTms);
  }
};
struct PrivilegeCardTable {
  std::vector<PrivilegeCard> Pros;  // card 1 to 4
  std::vector<double> group;        // the bundle: its full and its current price, then the same in the second set
  void Fields(TableReader& r) { r.Opt("Pros", Pros).Opt("group", group); }
};
inline constexpr ServerTable<PrivilegeCardTable> PrivilegeCardCfg{"charge/PrivilegeCardCfg"};

}  // namespace tavo
