// The configuration and state of the operational activities.
#pragma once

#include <string>

namespace tavo {

class ActivityBrilliantData {
 public:
  // TODO(game/activity_brilliant): the name of entry `type` of redPackList in the red-packet activity's config; empty
  // for none.
  static std::string GetRedPackName(int /*type*/) { return {}; }
};

}  // namespace tavo
