// The material dungeons that the dungeon master offers, and what the server says of each.
#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "config/fuben_cfg.h"
#include "game/common/base_data.h"

namespace tavo {

class DungeonData : public BaseData, public Singleton<DungeonData> {
 public:
  struct FubenInfo {
    int challge_count = 0;  // challenges made today
  };

  // Tells the task tracker whether the material dungeons are used up today.
  DungeonData();

  // The rows of the dungeon master but the first, which only opens his window.
  static std::vector<FubenZongGuanTable::Row> GetFubenCLList();
  // TODO(game/dungeon): the server's record of the material dungeon; none is received yet.
  static std::optional<FubenInfo> GetFubenInfo(int /*static_id*/) { return std::nullopt; }
  // Whether a material dungeon still has a free challenge today.
  static bool HasFreeMaterialFuben();
};

}  // namespace tavo
