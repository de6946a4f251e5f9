/*
 * Turns area lists from the server or from a scene's table into SceneAreaInfo records, and tracks
 * the area that the main role is in. Both sources go through one builder and end in Store, which
 * keeps one record per scene and fires the change event. A server message replaces what the table
 * gave; the table is read just for a scene that has no record yet.
 */
#include "game/scene/scene_area.h"

#include <algorithm>

#include "base/event_system.h"
#include "base/lookup.h"
#include "config/scene_config.h"
#include "game/common/color.h"
#include "game/common/events/scene_event_type.h"
#include "game/scene/scene_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_203_scene.h"

namespace tavo {
namespace {

bool IsDangerous(const std::string& area_name) { return area_name == Language::Scene::DangerArea; }

// Collects areas in order; the first with the default outline becomes the default area.
class AreaListBuilder {
 public:
  // True when this is the default area.
  bool Add(const std::string& name, std::vector<Tile> points) {
    // A second area with this outline goes into the list like any other.
    const bool is_default = !has_default && std::ranges::equal(points, MAP_AREA_DEFAULT_PARAM);
    SceneArea& area = is_default ? info.default_area : info.area_list.emplace_back();
    area = {name, std::move(points), IsDangerous(name), IsDangerous(name) ? COLOR3B::RED : COLOR3B::GREEN};
    has_default |= is_default;
    return is_default;
  }

  SceneAreaInfo info;
  bool has_default = false;
};

}  // namespace

const SceneAreaInfo* SceneAreas::Of(int scene_id) {
  if (const SceneAreaInfo* known = FindIn(scene_area_info_list_, scene_id)) return known;
  const auto config = ConfigManager::Instance().GetServerSceneConfig(scene_id);
  if (!config) return nullptr;

  AreaListBuilder areas;
  for (const auto& area : config->area) {
    std::vector<Tile> points;
    // The range is flat x, y pairs and an odd last number is dropped: 5, 6, 7, 8, 9 gives (5, 6)
    // and (7, 8).
    for (size_t i = 0; i + 1 < area.range.size(); i += 2) points.push_back({area.range[i], area.range[i + 1]});
    if (!areas.Add(area.area_name, std::move(points))) continue;
    for (const auto& [type, value] : area.attri) areas.info.attr_t[type] = value.empty() ? 0 : value.front();
  }
  // Without a default area nothing is stored, so the next call reads the table again.
  return areas.has_default ? &Store(scene_id, std::move(areas.info)) : nullptr;
}

void SceneAreas::OnSceneAreaInfo(const SCSceneAreaInfo& message) {
  AreaListBuilder areas;
  for (const auto& area : message.area_list) {
    std::vector<Tile> points;
    for (const auto& [x, y] : area.point_list) points.push_back({x, y});
    areas.Add(area.area_name, std::move(points));
  }
  if (areas.has_default) Store(message.scene_id, std::move(areas.info));
}

const SceneAreaInfo& SceneAreas::Store(int scene_id, SceneAreaInfo info) {
  // Stored before the event, so a listener that calls Of finds the record.
  const SceneAreaInfo& stored = scene_area_info_list_[scene_id] = std::move(info);
  GlobalEventSystem().Fire(SceneEventType::SCENE_AREA_INFO_CHANGE);
  return stored;
}

void SceneAreas::OnAreaAttr(const SCAreaAttr& message) {
  // Read before the record is overwritten, since the text floats just when danger and safety
  // change places.
  const bool was_danger = cur_area_info_.is_danger;
  cur_area_info_ = {message.area_name, IsDangerous(message.area_name)};
  for (const int attribute : message.attr_t) cur_area_info_.attr_t.insert(static_cast<MapAreaAttribute>(attribute));
  if (cur_area_info_.is_danger != was_danger)
    SysMsgCtrl::FloatingTopRightText(was_danger ? Language::Scene::EnteredSafeArea : Language::Scene::LeftSafeArea);
  GlobalEventSystem().Fire(SceneEventType::SCENE_AREA_ATTR_CHANGE);
}

}  // namespace tavo
