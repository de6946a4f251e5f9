// The gold shield: the switch is kept per role and answered with the new state.
#include "protocolcommon/protocol/protocol_215_collections.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {
namespace {

struct GoldShield {
  int state = 0;
};

}  // namespace

void InstallGoldShield(GameServer& server) {
  server.On<CSSendGoldHudunReq>([](Role& role, const CSSendGoldHudunReq& request) {
    role.State<GoldShield>().state = request.hudun_state != 0 ? 1 : 0;
    role.Send(SCGoldHudun{.hudun_state = role.State<GoldShield>().state});
  });
}

}  // namespace tavo::sandbox
