// The office ranks.
#pragma once

#include "config/table.h"

namespace tavo {

// TODO(game/office): the other fields and ranks.
struct OfficeConfig {
  struct Rank {
    std::vector<std::string> names;  // By profession, from 1.
    void Fields(TableReader& r) { r("names", names); }
  };

  std::vector<Rank> level_list;  // From rank 1.
  void Fields(TableReader& r) { r("level_list", level_list); }
};
inline constexpr ServerTable<OfficeConfig> office_cfg{"office/office_cfg"};

}  // namespace tavo
