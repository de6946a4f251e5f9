// The NPCs, by id.
#pragma once

#include "config/table.h"
#include "protocolcommon/role_enums.h"

namespace tavo {

namespace NPC_ID {
enum : int {
  GCZ = 120,   // Signs guilds up for the castle siege.
  HHCG = 121,  // Opens the guild's dungeon.
  // The statues of the three most famous roles.
  MINGREN1 = 110,
  MINGREN2,
  MINGREN3,
};
}  // namespace NPC_ID

struct NpcConfig {
  std::string name;
  int modelid = 0;
  int npc_type = 0;  // Above 0 it wears the badge of that number in place of its name.
  void Fields(TableReader& r) { r("name", name)("modelid", modelid).Opt("npc_type", npc_type); }
};
inline constexpr ServerTable<std::map<int, NpcConfig>> StdNpc{"npc/StdNpc"};

// The looks of an NPC that is drawn like a role.
struct NpcHumanConfig {
  int res_id = 0;
  int wuqi_res_id = 0, chibang_res_id = 0, douli_res_id = 0;
  int sex = GameEnum::MALE;
  int dir_num = 0;
  int prof = GameEnum::ROLE_PROF_1;

  void Fields(TableReader& r) {
    r("res_id", res_id).Opt("wuqi_res_id", wuqi_res_id).Opt("chibang_res_id", chibang_res_id);
    r.Opt("douli_res_id", douli_res_id).Opt("sex", sex)("dir_num", dir_num).Opt("prof", prof);
  }
};
inline constexpr ClientTable<std::map<int, NpcHumanConfig>> NPC_Human_List{"npc_human_cfg"};

}  // namespace tavo
