#include "game/babel/babel_ctrl.h"

#include "config/fuben_cfg.h"
#include "manager/config_manager.h"

namespace tavo {

bool BabelCtrl::IsFirstLayerScene(int scene_id) {
  const auto& layers = Config(BabelTowerFubenConfig).layerlist;
  return !layers.empty() && layers.front().sceneid == scene_id;
}

}  // namespace tavo
