/*
 * Answers questions about scenes from the client's tables. Scene tables and map descriptions are
 * read on first request and kept in the singleton's maps, so later calls return references to the
 * stored entries. Door lists feed a recursive route search, while boss labels and delivery areas
 * are passed on from their own sources.
 */
#include "game/map/map_data.h"

#include <charconv>

#include "base/lookup.h"
#include "game/newly_boss/newly_boss_ctrl.h"
#include "host/util_ex.h"
#include "manager/config_manager.h"

namespace tavo {

const ServerSceneConfig& MapData::SceneTable(int scene_id) {
  auto& table = scenes_[scene_id];
  if (!table) table = ConfigManager::Instance().GetServerSceneConfig(scene_id);
  // A scene without a table gets an empty one, which is stored too, so callers can always take a
  // reference and the lookup is not repeated.
  if (!table) table = std::make_shared<ServerSceneConfig>();
  return *table;
}

const std::vector<MapData::Door>& MapData::GetDoorList(int scene_id) {
  return Instance().SceneTable(scene_id).teleport;
}

const std::vector<ServerSceneConfig::Npc>& MapData::GetNpcList(int scene_id) {
  return Instance().SceneTable(scene_id).npc;
}

const MapData::Door* MapData::GetDoorCfg(int from, int to) {
  std::set<int> visited;
  return from == to ? nullptr : Search(from, to, visited);
}

const MapData::Door* MapData::Search(int from, int to, std::set<int>& visited) {
  const std::vector<Door>& doors = GetDoorList(from);
  // The direct door is tried before any detour. With doors 1 to 2, 1 to 3 and 3 to 4, a search
  // from 1 to 4 finds nothing direct, fails through 2, succeeds through 3, and returns scene 1's
  // door to 3.
  if (const Door* direct = FindBy(doors, &Door::toSceneid, to)) return direct;
  // The set is shared by all branches, so doors that lead back cannot loop and a dead end is not
  // searched twice.
  visited.insert(from);
  for (const Door& door : doors) {
    if (!visited.contains(door.toSceneid) && Search(door.toSceneid, to, visited)) return &door;
  }
  return nullptr;
}

const MapXmlConfig& MapData::GetMapXmlConfig(int map_id) {
  const auto [entry, is_new] = Instance().descriptions_.try_emplace(map_id);
  // The entry is stored before the file is read. An unreadable file leaves every field empty and
  // is not read again.
  if (!is_new) return entry->second;

  const std::string text = UtilEx::readText(Format("config/map/%d.xml", map_id)).value_or("");
  const auto tag = [&text](std::string_view key) -> std::optional<int> {
    const std::string_view digits = GetXmlValue(text, key);
    int number = 0;
    // An absent tag yields empty digits, which from_chars rejects, as it does a number too large
    // for int. Text after the leading digits is ignored.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc()) return std::nullopt;
    return number;
  };
  return entry->second = {tag("res_x"),        tag("res_y"),       tag("pixel_width"),
                          tag("pixel_height"), tag("logic_width"), tag("logic_height")};
}

std::string_view MapData::GetXmlValue(std::string_view text, std::string_view key) {
  const std::string opening = "<" + std::string(key) + ">";
  const size_t start = text.find(opening);
  if (start == text.npos) return {};
  // The closing tag is searched only after the opening one. The result is a view into the caller's
  // text and must not outlive it.
  text.remove_prefix(start + opening.size());
  const size_t end = text.find("</" + std::string(key) + ">");
  return end == text.npos ? std::string_view() : text.substr(0, end);
}

const std::vector<BossLabel>& MapData::GetMapBossList(int scene_id) {
  // Static, so that the reference returned for a scene without labels stays valid.
  static const std::vector<BossLabel> kNone;
  const auto* labels = FindIn(NewlyBossCtrl::GetMapLabels(), scene_id);
  return labels ? *labels : kNone;
}

Tile MapData::GetMapBossPos(int scene_id, int boss_id) {
  const BossLabel* label = FindBy(GetMapBossList(scene_id), &BossLabel::BossId, boss_id);
  return label ? Tile{label->x, label->y} : Tile{-1, -1};
}

const std::vector<DeliveryArea>& MapData::GetDeliveryCfg() { return Config(ChuanSongYuanCfg).areas; }

}  // namespace tavo
