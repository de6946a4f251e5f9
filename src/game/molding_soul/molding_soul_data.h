// The molding-soul levels of the base slots.
#pragma once

#include "game/common/common_data_manager.h"

namespace tavo {

class MoldingSoulData {
 public:
  // TODO(game/molding_soul): the slot's level.
  static int GetEqSoulLevel(int /*slot*/) { return 0; }

  // TODO(game/molding_soul): what a level of the slot, 0 to 9, gives; empty without a row. The profession defaults to the
  // role's.
  static AttrList GetMoldingSoulAttrCfg(int /*slot*/, int /*level*/, std::optional<int> /*prof*/ = {}) { return {}; }
};

}  // namespace tavo
