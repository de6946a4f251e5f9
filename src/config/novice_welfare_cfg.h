// The newcomer welfare: the choices of outfit, the rewards that come with it and its effects.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct NewActorWelfare {
  // An item of a choice, by sex: the first for sex 0.
  struct Pick {
    std::vector<int> id;
    void Fields(TableReader& r) { r("id", id); }
  };
  struct Effects {
    int title = 1;
    int pet = 1;
    void Fields(TableReader& r) { r.Opt("title", title).Opt("pet", pet); }
  };

  std::vector<std::vector<Pick>> selawards;  // each the body item, then the weapon
  std::vector<Award> awards;
  Effects effect_show;

  void Fields(TableReader& r) { r("selawards", selawards)("awards", awards).Opt("effect_show", effect_show); }
};
inline constexpr ServerTable<NewActorWelfare> NewActorWelfareCfg{"misc/NewActorWelfareCfg"};

}  // namespace tavo
