// Roles enter the world, walk and teleport. The world itself is sandbox/world.h.
#include "sandbox/world.h"

#include <algorithm>

#include "base/direction.h"
#include "base/log.h"
#include "base/lookup.h"
#include "config/client_global_cfg.h"
#include "config/map_cfg.h"
#include "config/scene_rules_cfg.h"
#include "engine/map/zone_grid.h"
#include "protocolcommon/protocol/protocol_1.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "sandbox/inventory.h"

namespace tavo::sandbox {
namespace {

// How far a step may start from where the role is held to be: a push may have crossed it on the way.
constexpr int kStepTolerance = 2;

void Step(World& world, Role& role, Tile from, int dir) {
  Entity* self = world.Find(role);
  if (!self) return;
  const Place& place = self->place;
  const Tile to = from + GameMath::DirOffset(dir);
  if (GameMath::GetStepDistance(from, place.tile) <= kStepTolerance && world.Zones(place.map.scene_id)->isOpen(to)) {
    world.Move(*self, to);
  } else {
    role.Send(SCRestPos{.pos_x = place.tile.x, .pos_y = place.tile.y});
  }
}

int IntArg(const GmArgs& args, size_t index, int fallback = 0) {
  return static_cast<int>(std::clamp<int64_t>(args.Int(index, fallback), 0, 999999));
}

Place Beside(Role& role) {
  const Place& place = World::PlaceOf(role);
  return {place.map, place.tile + Tile{2, 0}};
}

}  // namespace

void InstallWorld(GameServer& server) {
  World& world = World::Of(server);
  // The first name message for the main role tells the client that the role stands in the game.
  server.OnRoleEntered([&](Role& role) {
    world.Enter(role);
    role.Send(SCChangeName{.obj_id = role.obj_id, .name = SceneName(role)});
  });
  server.OnRoleLeft([&](Role& role) { world.Remove(role.obj_id); });
  server.OnTick([&](double) { world.Update(); });

  server.On<CSMoveReq>([&](Role& role, const CSMoveReq& step) {
    Step(world, role, {step.pos_x, step.pos_y}, step.dir);
  });
  const auto transmit = [&](Role& role, const auto& to) {
    world.Teleport(role, {{to.scene_id}, {to.pos_x, to.pos_y}});
  };
  server.On<CSSceneTransmitReq>(transmit);
  server.On<CSTransmitToRobEscortReq>(transmit);
  server.On<CSQuicklyTransmitReq>([&](Role& role, const CSQuicklyTransmitReq& request) {
    if (const auto* point = FindBy(server.Tables().Keep(ChuansongPoint), &TeleportPoint::id, request.index))
      world.TeleportToNpc(role, point->ncpid);
  });
  // The two transfer stones: back to the town, or anywhere in this scene.
  const auto& stones = server.Tables().Keep(CLIENT_GAME_GLOBAL_CFG).mainui_stone;
  OnUseItem(server, stones[0], [&](Role& role, const ItemDataWrapper&, int) { return world.Teleport(role, {}); });
  OnUseItem(server, stones[1], [&](Role& role, const ItemDataWrapper&, int) { return world.TeleportAtRandom(role); });

  // A button of the teleport list, counted from 1 in its area; the level and circle are checked here.
  server.On<CSTransmitStoneReq>([&](Role& role, const CSTransmitStoneReq& request) {
    const auto& areas = server.Tables().Keep(ChuanSongYuanCfg).areas;
    if (request.area_index < 1 || request.area_index > std::ssize(areas)) return;
    const auto& buttons = areas[request.area_index - 1].body_data;
    if (request.btn_index < 1 || request.btn_index > std::ssize(buttons)) return;
    const DeliveryButton& button = buttons[request.btn_index - 1];
    if (!button.Teleports() || role.Get(OBJ_ATTR::CREATURE_LEVEL) < button.level ||
        role.Get(OBJ_ATTR::ACTOR_CIRCLE) < button.circle)
      return;
    world.Teleport(role, {{button.scene_id}, {}});
  });
  server.On<CSPkReqAnswer>([&](Role& role, const CSPkReqAnswer& reply) {
    if (reply.answer) world.Teleport(role, {{reply.request.scene_id}, {reply.request.x, reply.request.y}});
  });

  server.Gm("teleport SCENE [X Y]", [&](Role& role, const GmArgs& args) {
    if (!world.Teleport(role, {{IntArg(args, 0)}, {IntArg(args, 1), IntArg(args, 2)}}))
      Log("[sandbox] no scene {}", args.Text(0));
  });
  server.Gm("monster ID", [&](Role& role, const GmArgs& args) { world.SpawnMonster(Beside(role), IntArg(args, 0)); });
  server.Gm("dropitem ID [COUNT]",
            [&](Role& role, const GmArgs& args) { world.DropItem(Beside(role), IntArg(args, 0), IntArg(args, 1, 1)); });
}

}  // namespace tavo::sandbox
