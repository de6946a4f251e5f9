// What the sandbox's equipment growth rules share.
#pragma once

#include <optional>
#include <vector>

#include "base/log.h"
#include "config/equip_growth_cfg.h"
#include "sandbox/gm_args.h"

namespace tavo::sandbox {

// The base slots that word `index` of a GM line names: one number from 0 to 9, or "all". None, logged, for another.
inline std::optional<std::vector<int>> GmSlots(const GmArgs& args, size_t index) {
  if (args.Text(index) == "all") {
    std::vector<int> all;
    for (int slot = 0; slot < kGrowthSlots; ++slot) all.push_back(slot);
    return all;
  }
  const int64_t slot = args.Int(index, -1);
  if (slot >= 0 && slot < kGrowthSlots) return std::vector<int>{static_cast<int>(slot)};
  Log("[sandbox] no base slot \"{}\"", args.Text(index));
  return std::nullopt;
}

}  // namespace tavo::sandbox
