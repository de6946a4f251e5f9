// The ore cave: a GM word starts a dig, and finishing it at once hands its end to the client.
#include "protocolcommon/protocol/protocol_249_mining.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {

void InstallMining(GameServer& server) {
  server.Gm("dig GRADE [SECONDS_AGO]", [&](Role& role, const GmArgs& args) {
    auto& dig = role.State<SCDigOreBaseInfo>();
    dig = {.dig_num = dig.dig_num + 1,
           .quality = static_cast<int>(args.Int(0, 1)),
           .start_dig_time = static_cast<int64_t>(server.UnixTime()) - args.Int(1)};
    role.Send(dig);
  });
  server.On<CSDigOreReq>([](Role& role, const CSDigOreReq& request) {
    auto& dig = role.State<SCDigOreBaseInfo>();
    if (request.opt_type != 4 || dig.start_dig_time == 0) return;
    // Moved back by a whole dig, so that its end has passed.
    dig.start_dig_time -= 24 * 3600;
    role.Send(dig);
  });
}

}  // namespace tavo::sandbox
