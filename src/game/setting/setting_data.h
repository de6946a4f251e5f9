// The player's options, which the game server keeps.
#pragma once

#include <map>

#include "game/common/setting_type.h"

namespace tavo {

// A choice among drops: by item id, and for virtual items by the count from which those of a type are chosen.
struct ItemFilter {
  std::map<int, bool> by_item_id;
  std::map<int, int> min_count_by_type;
};

class SettingData {
 public:
  // TODO(game/setting): the drops whose names the player wants to see.
  static ItemFilter& GetItemNameShowList() {
    static ItemFilter filter;
    return filter;
  }
  // TODO(game/setting): whether the option is on.
  static bool GetOneSysSetting(int /*setting_type*/) { return false; }
};

}  // namespace tavo
