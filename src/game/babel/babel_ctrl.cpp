#include "game/babel/babel_ctrl.h"

#include "config/fuben_cfg.h"
#include "game/common/hud_icons.h"
#include "manager/config_manager.h"

namespace tavo {

BabelData::BabelData() {
  constexpr int kTrialDotPlace = 10;
  Own(HudIcons::Dots().Add(kTrialDotPlace, [](const std::string& button) {
    return button == "img_shilian_red" && (GetCanSweep() || GetRemianChoujiangNum() > 0);
  }));
  Bind(BABEL_EVENET::DATA_CHANGE, [] { Fire(HudIcons::DOTS_CHANGE); });
}

bool BabelCtrl::IsFirstLayerScene(int scene_id) {
  const auto& layers = Config(BabelTowerFubenConfig).layerlist;
  return !layers.empty() && layers.front().sceneid == scene_id;
}

}  // namespace tavo
