// The player's choices for protection and for picking things up.
#pragma once

namespace tavo {

struct FallItemVo;

class SettingProtectData {
 public:
  // Whether that drop may be picked up without being asked for.
  static bool CheckPickFallItemSetting(const FallItemVo& drop);
};

}  // namespace tavo
