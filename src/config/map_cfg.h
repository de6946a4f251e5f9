// What the map window shows beside a scene's own doors and NPCs: its bosses, and the teleport list.
#pragma once

#include "config/table.h"

namespace tavo {

struct BossLabel {
  int BossId = 0;
  int x = -1;
  int y = -1;
  std::string name;  // It may begin with one mark, which shows on a line of its own.
  std::optional<Color3B> color;

  void Fields(TableReader& r) { r("BossId", BossId).Opt("x", x).Opt("y", y).Opt("name", name)("color", color); }
};

// Written as a list of {sceneId, labels}.
struct BossLabelTable {
  struct Row {
    std::optional<int> sceneId;
    std::vector<BossLabel> labels;
    void Fields(TableReader& r) { r("sceneId", sceneId).Opt("labels", labels); }
  };

  std::map<int, std::vector<BossLabel>> by_scene;

  void Read(TableReader& r) {
    std::vector<Row> rows;
    r.Read(rows);
    for (Row& row : rows) {
      if (row.sceneId) by_scene[*row.sceneId] = std::move(row.labels);
    }
  }
};
inline constexpr ServerTable<BossLabelTable> MapLabels{"boss/MapLabels"};

// Written as a list: the scene, a number for the server, level, circle, name, note, kind and, unless the kind is 1, a
// view link.
struct DeliveryButton {
  int scene_id = 0;
  int level = 0;
  int circle = 0;
  std::string name;
  std::string note;
  int kind = 1;
  std::optional<std::string> view_link;

  bool Teleports() const { return kind == 1; }
  void Fields(TableReader& r) {
    r.At(0, scene_id).At(2, level).At(3, circle).At(4, name).At(5, note).At(6, kind).At(7, view_link);
  }
};

struct DeliveryArea {
  std::string title_text;
  std::vector<DeliveryButton> body_data;
};

struct DeliveryTable {
  std::vector<DeliveryArea> areas;  // The titles up to the first gap, without those that have no entry in mapdata.

  void Fields(TableReader& r) {
    std::map<int, std::string> titles;
    std::map<int, std::vector<DeliveryButton>> buttons;
    r("mapTitle", titles)("mapdata", buttons);
    for (int index = 1; titles.contains(index); ++index) {
      if (buttons.contains(index)) areas.push_back({titles[index], buttons[index]});
    }
  }
};
inline constexpr ServerTable<DeliveryTable> ChuanSongYuanCfg{"npc/ChuanSongYuanCfg"};

}  // namespace tavo
