// The refine levels of the base slots.
#pragma once

#include "game/common/common_data_manager.h"

namespace tavo {

class AffinageData {
 public:
  // TODO(game/affinage): the slot's level.
  static int GetAffinageLevelBySlot(int /*slot*/) { return 0; }

  // TODO(game/affinage): what a level of the slot gives; empty without a row. The profession defaults to the role's.
  static AttrList GetAffinageAttrCfg(int /*slot*/, int /*level*/, std::optional<int> /*prof*/ = {}) { return {}; }
};

}  // namespace tavo
