// The prestige levels, each of which shows as a virtual item.
#pragma once

#include "base/singleton.h"
#include "config/item_config.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"

namespace tavo {

class PrestigeData : public BaseData, public Singleton<PrestigeData> {
 public:
  // Adds what it shows to the item tip.
  PrestigeData();

  static bool IsPrestigeItem(const ItemConfig& config) {
    return config.item_id >= 10000 && config.type == ItemType{1000};
  }
  // TODO(game/prestige): what the level of that item gives the role's profession.
  static AttrList GetAttrDataByItemId(int /*item_id*/) { return {}; }
};

}  // namespace tavo
