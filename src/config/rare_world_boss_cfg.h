// The rare world bosses, each fought in a dungeon of its own at set times of the day.
#pragma once

#include <charconv>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// The rewards by rank: numbered rows of a range of ranks, and the killer's rewards under a name of their own.
struct RareBossRankAwards {
  struct Row {
    std::vector<int> range;  // from and to, or from alone: that rank and every one after it
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("range", range).Opt("awards", awards); }
  };
  std::map<int, Row> rows;
  std::vector<Award> killer;

  bool empty() const { return rows.empty() && killer.empty(); }
  void Read(TableReader& r) {
    if (!r.value().IsTable()) return r.Fail("is not a table");
    for (size_t i = 0; i < r.value().Items().size(); ++i) r.At(i, rows[static_cast<int>(i) + 1]);
    for (const auto& [key, member] : r.value().Members()) {
      int number = 0;
      const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
      if (error == std::errc() && end == key.data() + key.size()) {
        r(key, rows[number]);
      } else if (member.IsArray()) {
        r(key, killer);
      }
    }
  }
};

struct RareWorldBossRow {
  struct Boss {
    int sceneid = 0;
    int bossid = 0;
    std::string name;
    int x = 0, y = 0;
    int show_x = 0, show_y = 0;
    void Fields(TableReader& r) {
      r("sceneid", sceneid)("bossid", bossid).Opt("name", name).Opt("x", x).Opt("y", y);
      r.Opt("show_x", show_x).Opt("show_y", show_y);
    }
  };
  struct Entry {
    Value circle;  // {min, max}: the rebirth circles that it is for
    std::optional<int> openday;
    Boss boss;
    RareBossRankAwards rankAwards;
    void Fields(TableReader& r) {
      r.Opt("circle", circle)("openday", openday)("boss", boss).Opt("rankAwards", rankAwards);
    }
  };
  int fbid = 0;  // the dungeon of the boss's scene
  int createBossTimeType = 0;
  std::vector<Entry> bosslist;
  std::vector<std::array<int, 2>> client_end_time;  // hour and minute of each end of the day

  void Fields(TableReader& r) {
    r("fbid", fbid).Opt("createBossTimeType", createBossTimeType).Opt("bosslist", bosslist);
    r.Opt("client_end_time", client_end_time);
  }
};
inline constexpr ServerTable<std::vector<RareWorldBossRow>> RareWorldBossCfg{"boss/RareWorldBossCfg"};

}  // namespace tavo
