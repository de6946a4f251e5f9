// Entering a dungeon by a GM word, leaving it to where the role came from, its entry records, and starting the team
// dungeon. Each entry is a copy of its own, and the client hears the dungeon's id, name and time on arrival.
#include "base/log.h"
#include "config/boss_cfg.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "sandbox/dungeon_stay.h"
#include "sandbox/world.h"

namespace tavo::sandbox {

bool EnterDungeon(GameServer& server, Role& role, MapId map, const std::string& name, int seconds) {
  static int64_t copies = 0;
  map.copy = ++copies;
  DungeonStay& stay = role.State<DungeonStay>();
  const Place from = World::PlaceOf(role);
  if (!World::Of(server).Teleport(role, {map, {}})) return false;
  if (!stay.origin) stay.origin = from;
  stay.fuben_id = map.fb_id;
  role.Send(SCEnterFubenInit{.fuben_id = map.fb_id, .fuben_name = name, .fuben_left_time = seconds});
  return true;
}

void LeaveDungeon(GameServer& server, Role& role) {
  DungeonStay& stay = role.State<DungeonStay>();
  if (World::PlaceOf(role).map.fb_id <= 0) return;
  const Place back = stay.origin.value_or(Place{{kTownSceneId}, {}});
  stay = {};
  World::Of(server).Teleport(role, back);
}

void InstallDungeons(GameServer& server) {
  World& world = World::Of(server);
  // Enters a dungeon, or wins the one the role is in.
  server.Gm("fuben FUBEN_ID SCENE|win", [&](Role& role, const GmArgs& args) {
    if (args.Text(0) == "win") {
      const int fuben_id = World::PlaceOf(role).map.fb_id;
      if (fuben_id <= 0) return role.Hint("不在副本中");
      return role.Send(SCFinishFuBen{.fuben_id = fuben_id});
    }
    const MapId map{.scene_id = static_cast<int>(args.Int(1)), .fb_id = static_cast<int>(args.Int(0))};
    if (!EnterDungeon(server, role, map, "副本", 600)) Log("[sandbox] no scene {}", args.Text(1));
  });
  server.On<CSOutFubenReq>([&](Role& role, const CSOutFubenReq&) { LeaveDungeon(server, role); });
  // A teleport out of a dungeon by any other way ends the stay too.
  world.OnArrived([](Role& role) {
    if (World::PlaceOf(role).map.fb_id <= 0) role.State<DungeonStay>() = {};
  });
  // The personal bosses' cooldowns, which their entry starts.
  server.On<CSFubenEnterInfoReq>([&](Role& role, const CSFubenEnterInfoReq&) {
    SCFuBenEnterInfo info;
    for (const PersonalBossFuben& row : server.Tables().Keep(GameFubenCfg).fubenList) {
      const auto& ready = role.State<std::map<int, double>>();
      const auto it = ready.find(row.fubenId);
      info.fuben_list.push_back({.fuben_id = row.fubenId, .cd_time = it != ready.end() ? it->second : 0});
    }
    role.Send(info);
  });
  server.On<CSStartHhjdReq>([](Role&, const CSStartHhjdReq&) {});
  // No strength dungeon runs here: its break-through is taken and answered by nothing, as the client expects.
  server.On<CSBraveMakingBreakthroughReq>([](Role&, const CSBraveMakingBreakthroughReq&) {});
}

}  // namespace tavo::sandbox
