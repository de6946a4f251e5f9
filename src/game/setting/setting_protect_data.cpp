#include "game/setting/setting_protect_data.h"

#include "config/scene_config.h"
#include "game/scene/scene.h"

namespace tavo {

// TODO(game/setting): then ask the pick-up list, by item id and, for a virtual item, by its type's minimum count.
bool SettingProtectData::CheckPickFallItemSetting(const FallItemVo& /*drop*/) {
  const auto scene = Scene::Instance().GetSceneServerConfig();
  return !scene || scene->oneKeyPickUp != 1;
}

}  // namespace tavo
