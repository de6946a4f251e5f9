// The records of the maps: the client's own, one file for each scene, and the server's list of what stands in a scene.
#pragma once

#include "base/tile.h"
#include "config/table.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {

struct SceneDecoration {
  int id = 0;  // The kind of decoration.
  std::string name;
  int x = 0;  // In tiles.
  int y = 0;
  int key = 0;  // Unique in its scene and never 0: its position in the file, from 1. Whoever adds one gives it a key.
  std::optional<int> hhji_decorations_area_id;  // Set on those that a dungeon adds to mark one of its areas.

  void Fields(TableReader& r) { r("id", id).Opt("name", name)("x", x)("y", y); }
};

// The scene keeps a copy of the one it is in, into which it writes the server's type and a dungeon's decorations.
struct SceneConfig {
  int id = 0;
  std::string name;
  int scene_type = 0;
  int width = 0;  // In pixels.
  int height = 0;
  std::vector<SceneDecoration> decorations;

  // The first number in the name, which on a boss map is its floor; 0 when there is none.
  int Floor() const;

  void Fields(TableReader& r);
};
inline constexpr Table<SceneConfig> kSceneTable{TableFolder::kScenes, "scene_%d"};

struct SceneListEntry {
  std::optional<int> res_id;  // The set of map pictures, which several scenes may share.

  void Fields(TableReader& r) { r("res_id", res_id); }
};
// Only the scenes listed here have a record.
inline constexpr Table<std::map<int, SceneListEntry>> Config_scenelist{TableFolder::kScenes, "scenelist"};

// Positions are tiles.
struct ServerSceneConfig {
  struct Place {
    int posx = 0;
    int posy = 0;
    Tile At() const { return {posx, posy}; }
    void Fields(TableReader& r) { r("posx", posx)("posy", posy); }
  };
  struct Door : Place {
    int toSceneid = 0;
    int toPosx = 0;
    int toPosy = 0;
    std::string name;
    void Fields(TableReader& r);
  };
  struct Npc : Place {
    int id = 0;
    void Fields(TableReader& r);
  };
  // `count` monsters live within `radius` tiles of the place.
  struct Monster : Place {
    int id = 0;
    int count = 1;
    int radius = 0;
    void Fields(TableReader& r);
  };
  struct AreaAttribute {
    MapAreaAttribute type{};
    std::vector<int> value;
    void Fields(TableReader& r) { r("type", type).Opt("value", value); }
  };
  struct Area {
    std::string area_name;
    std::vector<int> range;  // The corners of its outline: x1, y1, x2, y2, ...
    std::vector<AreaAttribute> attri;
    void Fields(TableReader& r) { r("area_name", area_name)("range", range).Opt("attri", attri); }
  };

  struct SkillGuide {
    std::array<int, 2> roleLevelRange{};  // Both ends count.
    void Fields(TableReader& r) { r("roleLevelRange", roleLevelRange); }
  };

  std::optional<Place> entry;  // Where a role arrives when no tile is named. The map's centre when absent.
  std::vector<Door> teleport;
  std::vector<Npc> npc;
  std::vector<Monster> monster;
  std::vector<Area> area;
  int oneKeyPickUp = 0;  // 1: nothing is picked up automatically.
  int openAutoFight = 0;
  int hideRoleHead = 0;
  int hideMainTaskBar = 0;
  int hideFindBossIcon = 0;
  int showSecondKillIcon = 0;
  int tipUseSkill = 0;  // 1: a ready special skill on the skill wheel is pointed at.
  std::optional<SkillGuide> needGuideBiSha;

  void Fields(TableReader& r);
};
inline constexpr Table<ServerSceneConfig> kServerSceneTable{TableFolder::kServerScene, "scene%d"};

}  // namespace tavo
