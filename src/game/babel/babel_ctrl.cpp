#include "game/babel/babel_ctrl.h"

#include "config/fuben_cfg.h"
#include "game/common/hud_icons.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_224_babel.h"
#include "protocolcommon/protocol_pool.h"

namespace tavo {

BabelData::BabelData() {
  constexpr int kTrialDotPlace = 10;
  Own(HudIcons::Dots().Add(kTrialDotPlace, [](const std::string& button) {
    return button == "img_shilian_red" && (GetCanSweep() || GetRemianChoujiangNum() > 0);
  }));
  Bind(BABEL_EVENET::DATA_CHANGE, [] { Fire(HudIcons::DOTS_CHANGE); });
  Own(ProtocolPool::Instance().Register<SCBabelData>([this](const SCBabelData& message) {
    togguang_level_ = message.togguang_level;
    Fire(BABEL_EVENET::DATA_CHANGE);
  }));
}

std::pair<int, int> BabelData::GetChangeLevel(std::optional<int> floors) {
  if (!floors) return {1, 1};
  if (*floors <= 10) return {1, *floors};
  if (*floors % 10 == 0) return {*floors / 10, 10};
  return {*floors / 10 + 1, *floors % 10};
}

bool BabelCtrl::IsFirstLayerScene(int scene_id) {
  const auto& layers = Config(BabelTowerFubenConfig).layerlist;
  return !layers.empty() && layers.front().sceneid == scene_id;
}

}  // namespace tavo
