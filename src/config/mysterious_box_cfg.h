// The kinds of mysterious box, one file a kind, numbered from 1 with no gap: the box's name, its openings, the noble
// level that opens it, the award choices of its ten slots and the cost of each opening.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct MysteriousBoxKind {
  // One slot: its award choices, each a list of awards of which the first is shown.
  struct Slot {
    std::vector<std::vector<Award>> awards;
    void Fields(TableReader& r) { r.Opt("awards", awards); }
  };
  std::string box_name = "《进阶材料宝箱》";
  int maxOpenCount = 8;
  int szlv = 0;
  std::vector<Slot> awardpool;                 // slots 1 to 10
  std::vector<std::vector<Consume>> consumes;  // opening n at n - 1

  void Fields(TableReader& r) {
    r.Opt("box_name", box_name)
        .Opt("maxOpenCount", maxOpenCount)
        .Opt("szlv", szlv)
        .Opt("awardpool", awardpool)
        .Opt("consumes", consumes);
  }
};

// Each file holds a list of which the first entry is the kind.
inline constexpr ServerTable<std::vector<MysteriousBoxKind>> MysteriousBoxTable{"misc/MysteriousBox/MysteriousBox%d"};

}  // namespace tavo
