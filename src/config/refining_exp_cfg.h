// Refining experience: by counted login day, the day's refines in order, each with its noble VIP gate, its cost and
// its reward.
#pragma once

#include <optional>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct ExpRefineEntry {
  std::optional<int> svipLv;  // 1 when absent.
  Consume consume;
  std::vector<Award> awards;
  void Fields(TableReader& r) { r.Opt("svipLv", svipLv)("consume", consume).Opt("awards", awards); }
};

struct ExpRefiningCfg {
  std::vector<std::vector<ExpRefineEntry>> ExpRefining;  // Row d is day d; entry n the day's refine n.
  void Fields(TableReader& r) { r("ExpRefining", ExpRefining); }
};
inline constexpr ServerTable<ExpRefiningCfg> ExpRefiningConfig{"misc/ExpRefiningConfig"};

}  // namespace tavo
