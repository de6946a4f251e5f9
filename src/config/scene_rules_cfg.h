// Tables that single out places and things of the world.
#pragma once

#include <set>

#include "config/table.h"

namespace tavo {

// The teleport points. Each lies beside an NPC.
struct TeleportPoint {
  int id = 0;
  int ncpid = 0;
  void Fields(TableReader& r) { r("id", id)("ncpid", ncpid); }
};
inline constexpr ServerTable<std::vector<TeleportPoint>> ChuansongPoint{"misc/ChuansongPoint"};

// The dungeon scenes whose drops are picked up before the auto-task goes on.
inline constexpr ClientTable<std::set<int>> CleintFubenPick{"cleint_fuben_pick"};

struct WeiZhiAnDianConfig {
  std::set<int> FireId;  // The models of the experience fires.
  void Fields(TableReader& r) { r("FireId", FireId); }
};
inline constexpr ServerTable<WeiZhiAnDianConfig> WeiZhiAnDianCfg{"activity/WeiZhiAnDianCfg"};

}  // namespace tavo
