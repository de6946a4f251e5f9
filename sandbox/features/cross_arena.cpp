// The standings of the cross-server arena and ice-and-fire battlefield: a GM word sends sample standings.
#include "protocolcommon/protocol/protocol_250_cross_arena.h"
#include "sandbox/game_server.h"
#include "sandbox/role.h"

namespace tavo::sandbox {

void InstallCrossArena(GameServer& server) {
  // KIND 1 is the arena, 2 the battlefield. The role stands sixth, in camp 1.
  server.Gm("arena KIND SECONDS [PLAYERS]", [](Role& role, const GmArgs& args) {
    SCCrossBattleData data{.competition_type = static_cast<int>(args.Int(0, 1)),
                           .remind_time = static_cast<int>(args.Int(1, 300))};
    const int players = static_cast<int>(args.Int(2, 10));
    for (int rank = 1; rank <= players; ++rank) {
      const bool own = rank == 6;
      data.zy_rank_data.push_back({.role_id = own ? role.id : 90000u + rank,
                                   .role_name = own ? role.name : "s2.勇士" + std::to_string(rank),
                                   .per_score = 1000 - rank * 70,
                                   .js_time = 12 - rank,
                                   .bs_time = rank / 2,
                                   .zy_id = own ? 1 : 1 + rank % 2});
    }
    data.zy_data = {{.zy_id = 1, .td_score = 1250}, {.zy_id = 2, .td_score = 980}};
    role.Send(data);
  });
  // Leaving the cross server is the login's business.
  server.On<CSQuitCrossServerReq>([](Role&, const CSQuitCrossServerReq&) {});
}

}  // namespace tavo::sandbox
