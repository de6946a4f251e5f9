// Entering a dungeon by a GM word, leaving it, and starting the team dungeon.
#include "base/log.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "sandbox/world.h"

namespace tavo::sandbox {

void InstallDungeons(GameServer& server) {
  World& world = World::Of(server);
  // Each entry is a copy of its own.
  server.Gm("fuben FUBEN_ID SCENE", [&](Role& role, const GmArgs& args) {
    static int64_t copies = 0;
    const MapId map{
        .scene_id = static_cast<int>(args.Int(1)), .fb_id = static_cast<int>(args.Int(0)), .copy = ++copies};
    if (!world.Teleport(role, {map, {}})) Log("[sandbox] no scene {}", args.Text(1));
  });
  server.On<CSOutFubenReq>([&](Role& role, const CSOutFubenReq&) {
    if (World::PlaceOf(role).map.fb_id > 0) world.Teleport(role, {{kTownSceneId}, {}});
  });
  server.On<CSStartHhjdReq>([](Role&, const CSStartHhjdReq&) {});
}

}  // namespace tavo::sandbox
