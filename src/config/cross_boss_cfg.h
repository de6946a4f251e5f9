// The bosses fought on a cross server: what a kill costs, and what their owner and every fighter win.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct MonDieConsumesRow {
  std::vector<Consume> consumes;  // The first one's count is the devil tokens a kill takes.
  void Fields(TableReader& r) { r.Opt("consumes", consumes); }
};
inline constexpr ServerTable<std::map<int, MonDieConsumesRow>> MonDieConsumes{"cross/MonDieConsumes"};

struct CrossBossAwardsRow {
  struct Join {
    std::vector<Award> awards;
    void Fields(TableReader& r) { r.Opt("awards", awards); }
  };
  std::vector<Award> vest;  // The owner's.
  std::vector<Join> join;   // The first one's awards go to every fighter.
  void Fields(TableReader& r) { r.Opt("vest", vest).Opt("join", join); }
};
inline constexpr ServerTable<std::map<int, CrossBossAwardsRow>> CrossBossAwards{"cross/CrossBossAwards"};

}  // namespace tavo
