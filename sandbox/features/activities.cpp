// The daily activities as far as the HUD's bars reach them: entering one's scene and leaving it, and a cart's escort.
#include "base/log.h"
#include "protocolcommon/protocol/protocol_248_activity.h"
#include "sandbox/world.h"

namespace tavo::sandbox {
namespace {

struct Joined {
  int act_id = 0;  // 0 outside activities
};

}  // namespace

void InstallActivities(GameServer& server) {
  World& world = World::Of(server);
  server.Gm("activity ACT_ID SCENE", [&](Role& role, const GmArgs& args) {
    if (!world.Teleport(role, {{static_cast<int>(args.Int(1))}, {}})) {
      Log("[sandbox] no scene {}", args.Text(1));
      return;
    }
    role.State<Joined>().act_id = static_cast<int>(args.Int(0));
    role.Send(SCRefreActivityData{.act_id = role.State<Joined>().act_id});
  });
  server.Gm("escort STATE", [](Role& role, const GmArgs& args) {
    role.Send(SCEscortStateChange{.escort_state = static_cast<int>(args.Int(0))});
  });
  server.On<CSExitActivity>([&](Role& role, const CSExitActivity& request) {
    if (request.act_id != role.State<Joined>().act_id) return;
    role.State<Joined>().act_id = 0;
    role.Send(SCExitActivity{});
    world.Teleport(role, {{kTownSceneId}, {}});
  });
  server.On<CSQuitEscortReq>([](Role& role, const CSQuitEscortReq&) {
    role.Send(SCEscortStateChange{.escort_state = 0});
    role.Send(SCQuitEscortResultPost{.result = 1});
  });
  // The carts are not driven here: the role stays where it is.
  server.On<CSTransmitToCarReq>([](Role&, const CSTransmitToCarReq&) {});
}

}  // namespace tavo::sandbox
