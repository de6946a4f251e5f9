#include "game/common/sys_settings.h"

namespace tavo::SysSettings {

HubList<int, bool(int flag)>& Keepers() {
  static HubList<int, bool(int flag)> list;
  return list;
}

bool IsSet(int flag) {
  bool set = false;
  Keepers().ForEach([&set, flag](int, const auto& read) {
    set = read(flag);
    return true;
  });
  return set;
}

}  // namespace tavo::SysSettings
