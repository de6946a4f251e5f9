// Diamond recycling: the places of the first to obtain a piece or kill a boss, and what suits and single items hand
// back for.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct OneEquipLimitTable {
  struct Row {
    int ItemId = 0;  // The piece, as the server names it.
    int index = 0;   // Orders rows with as many names.
    int opensvrday = 0;
    std::string name;
    int limitCount = 0;         // Places.
    std::vector<Award> awards;  // The first is shown.
    void Fields(TableReader& r) {
      r("ItemId", ItemId)
          .Opt("index", index)
          .Opt("opensvrday", opensvrday)
          .Opt("name", name)
          .Opt("limitCount", limitCount)
          .Opt("awards", awards);
    }
  };
  std::map<int, Row> itemList;
  void Fields(TableReader& r) { r("itemList", itemList); }
};
inline constexpr ServerTable<OneEquipLimitTable> OneEquipLimitTimeGetCfg{"activity/OneEquipLimitTimeGetCfg"};

struct BossFirstKillTable {
  struct Row {
    int bossId = 0;
    int opensvrday = 0;
    std::string name;
    int limitCount = 0;
    std::vector<Award> awards;
    void Fields(TableReader& r) {
      r("bossId", bossId)
          .Opt("opensvrday", opensvrday)
          .Opt("name", name)
          .Opt("limitCount", limitCount)
          .Opt("awards", awards);
    }
  };
  std::map<int, Row> BossList;
  void Fields(TableReader& r) { r("BossList", BossList); }
};
inline constexpr ServerTable<BossFirstKillTable> BossFirstKillCfg{"activity/BossFirstKillCfg"};

// A row handed back: the whole `consume` for the awards, at most `limitCount` times.
struct BackRow {
  int limitCount = 0;
  std::vector<Consume> consume;
  std::vector<Award> awards;
  void Fields(TableReader& r) { r.Opt("limitCount", limitCount).Opt("consume", consume).Opt("awards", awards); }
};

struct BackRows {
  std::vector<BackRow> itemList;  // From 1.
  void Fields(TableReader& r) { r("itemList", itemList); }
};
inline constexpr ServerTable<BackRows> SuitLimitTimeBackCfg{"activity/SuitLimitTimeBackCfg"};
// The first consume row is the item handed back.
inline constexpr ServerTable<BackRows> EquipForeverBackCfg{"activity/EquipForeverBackCfg"};

}  // namespace tavo
