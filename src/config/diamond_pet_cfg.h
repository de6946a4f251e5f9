// The diamond pet's levels.
#pragma once

#include "config/table.h"

namespace tavo {

// TODO(game/diamond_pet): the other fields.
struct DiamondPetsTable {
  struct Level {
    std::array<int, 2> res_cfg{};  // The UI effects that show the pet from behind and from the front.
    void Fields(TableReader& r) { r("res_cfg", res_cfg); }
  };

  std::vector<Level> level;  // From level 1.
  void Fields(TableReader& r) { r("level", level); }
};
inline constexpr ServerTable<DiamondPetsTable> DiamondsPetsConfig{"pet/DiamondsPetsConfig"};

}  // namespace tavo
