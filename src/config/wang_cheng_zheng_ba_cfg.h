// The castle siege's rewards: the castle leader's outfit by sex and the award rows of the holding guild.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

struct VdlAwardTable {
  // Row ACTOR_SEX + 1: the weapon appearance, the body model id and the title id.
  std::vector<std::vector<int>> Clothes;
  struct GuildAward {
    std::vector<std::vector<Award>> firstAward;
    void Fields(TableReader& r) { r.Opt("firstAward", firstAward); }
  };
  GuildAward guildAward;
  void Fields(TableReader& r) { r.Opt("Clothes", Clothes).Opt("guildAward", guildAward); }
};
inline constexpr ServerTable<VdlAwardTable> VdlAward{"guild/VdlAward"};

// The client's own siege table: what the castle leader is given, as the sign-up page shows it.
struct WangChengZhengBaClientCfg {
  struct Privilege {
    int vdlTitle = 0;
    std::vector<int> vdlClothes;  // the body model, by ACTOR_SEX
    int vdlWeapon = 0;
    void Fields(TableReader& r) { r("vdlTitle", vdlTitle)("vdlClothes", vdlClothes)("vdlWeapon", vdlWeapon); }
  };
  Privilege LeaderPrivilege;
  void Fields(TableReader& r) { r("LeaderPrivilege", LeaderPrivilege); }
};
inline constexpr ClientTable<WangChengZhengBaClientCfg> wang_cheng_zheng_ba_cfg{"wang_cheng_zheng_ba_cfg"};

}  // namespace tavo
