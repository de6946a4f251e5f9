// The player's options, which the game server keeps.
#pragma once

#include "game/common/setting_type.h"

namespace tavo {

class SettingData {
 public:
  // TODO(game/setting): whether the option is on.
  static bool GetOneSysSetting(int /*setting_type*/) { return false; }
};

}  // namespace tavo
