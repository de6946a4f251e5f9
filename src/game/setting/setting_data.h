// The player's options, which the game server keeps.
#pragma once

namespace tavo {

// TODO(game/setting): the other options.
enum class SETTING_TYPE { SHIELD_HANDS = 11, SHIELD_ZHENQI = 23 };

class SettingData {
 public:
  // TODO(game/setting): whether the option is on.
  static bool GetOneSysSetting(SETTING_TYPE) { return false; }
};

}  // namespace tavo
