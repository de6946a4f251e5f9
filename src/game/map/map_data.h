// What the client's tables say of the scenes: their doors, NPCs and bosses, and the way from one to another.
#pragma once

#include "base/singleton.h"
#include "config/map_cfg.h"
#include "config/scene_config.h"

namespace tavo {

// The head of a map's description file.
struct MapXmlConfig {
  // Where it lies, in tiles, within the picture that it shares with another scene.
  std::optional<int> res_x, res_y;
  std::optional<int> pixel_width, pixel_height;
  std::optional<int> logic_width, logic_height;
};

class MapData : public Singleton<MapData> {
 public:
  using Door = ServerSceneConfig::Door;

  // Empty for a scene without a table. The lists last the whole run.
  static const std::vector<Door>& GetDoorList(int scene_id);
  static const std::vector<ServerSceneConfig::Npc>& GetNpcList(int scene_id);

  // The door of `from` that begins a route to `to`; null when there is none, or they are the same. A door straight
  // there wins; otherwise it is the first one that leads there, however long the way.
  static const Door* GetDoorCfg(int from, int to);

  static const MapXmlConfig& GetMapXmlConfig(int map_id);
  // What stands between the first <key> and the next </key>.
  static std::string_view GetXmlValue(std::string_view text, std::string_view key);

  static const std::vector<BossLabel>& GetMapBossList(int scene_id);
  // (-1, -1) for a boss that has no label.
  static Tile GetMapBossPos(int scene_id, int boss_id);

  static const std::vector<DeliveryArea>& GetDeliveryCfg();

 private:
  const ServerSceneConfig& SceneTable(int scene_id);
  static const Door* Search(int from, int to, std::set<int>& visited);

  std::map<int, std::shared_ptr<const ServerSceneConfig>> scenes_;
  std::map<int, MapXmlConfig> descriptions_;
};

}  // namespace tavo
