// The cross-server battles that are fought in camps.
#pragma once

#include "config/table.h"

namespace tavo {

// TODO(game/cross_server): the other fields.
struct BattlefieldConfig {
  struct Camp {
    std::string name;
    void Fields(TableReader& r) { r("name", name); }
  };
  struct Battle {
    std::vector<Camp> campcfg;  // From camp 1.
    void Fields(TableReader& r) { r.Opt("campcfg", campcfg); }
  };

  std::vector<Battle> battleCfg;  // The arena, then the ice-and-fire battlefield.
  void Fields(TableReader& r) { r.Opt("battleCfg", battleCfg); }
};
inline constexpr ServerTable<BattlefieldConfig> BattlefieldCfg{"cross/BattlefieldCfg"};

}  // namespace tavo
