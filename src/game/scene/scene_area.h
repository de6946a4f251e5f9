// The named areas of the maps, and the one that the main role stands in.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/tile.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {

struct SCAreaAttr;
struct SCSceneAreaInfo;

// The outline that marks the area which is all of a map outside its other areas.
inline constexpr std::array<Tile, 3> MAP_AREA_DEFAULT_PARAM{{{0, 0}, {0, 1}, {1, 0}}};

struct CurAreaInfo {
  std::string area_name;
  bool is_danger = false;
  std::set<MapAreaAttribute> attr_t;
};

struct SceneArea {
  std::string area_name;
  std::vector<Tile> point_list;
  bool is_danger = false;
  Color3B name_color;
};

struct SceneAreaInfo {
  SceneArea default_area;
  std::vector<SceneArea> area_list;        // The others.
  std::map<MapAreaAttribute, int> attr_t;  // The default area's attributes, each with its first value.
};

class SceneAreas {
 public:
  const CurAreaInfo& Current() const { return cur_area_info_; }
  // As the server described them, or else as the scene's table does. Null for a scene without a default area.
  const SceneAreaInfo* Of(int scene_id);

  void OnAreaAttr(const SCAreaAttr& message);
  void OnSceneAreaInfo(const SCSceneAreaInfo& message);

 private:
  const SceneAreaInfo& Store(int scene_id, SceneAreaInfo info);

  CurAreaInfo cur_area_info_;
  std::map<int, SceneAreaInfo> scene_area_info_list_;
};

}  // namespace tavo
