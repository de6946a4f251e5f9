// The rare world bosses, each fought in a dungeon of its own at set times of the day.
#pragma once

#include "config/table.h"

namespace tavo {

struct RareWorldBossRow {
  struct Boss {
    int sceneid = 0;
    int bossid = 0;
    void Fields(TableReader& r) { r("sceneid", sceneid)("bossid", bossid); }
  };
  struct Entry {
    Boss boss;
    void Fields(TableReader& r) { r("boss", boss); }
  };
  int fbid = 0;  // the dungeon of the boss's scene
  std::vector<Entry> bosslist;
  std::vector<std::array<int, 2>> client_end_time;  // hour and minute of each end of the day

  void Fields(TableReader& r) { r("fbid", fbid).Opt("bosslist", bosslist).Opt("client_end_time", client_end_time); }
};
inline constexpr ServerTable<std::vector<RareWorldBossRow>> RareWorldBossCfg{"boss/RareWorldBossCfg"};

}  // namespace tavo
