#include "game/activity_brilliant/activity_brilliant_data.h"

#include "base/format.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/common/hud_icons.h"
#include "game/common/red_packets.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"

namespace tavo {
namespace {

constexpr int kPicturePlace = 20;
constexpr int kOfferPlace = 10;

// The icon of an activity window, which its view index names, shows the activity's own picture.
std::optional<std::string> ActivityPicture(const std::string& link) {
  const ViewNode* node = FindViewDef(link);
  if (!node || !node->view_index) return std::nullopt;
  const int picture = ActivityBrilliantData::GetActViewResId(*node->view_index);
  return ResPath::GetActivityIcon(Format("brilliant_act_icon_%d", picture));
}

}  // namespace

ActivityBrilliantData::ActivityBrilliantData() {
  Own(HudIcons::Pictures().Add(kPicturePlace, ActivityPicture));
  // The HUD's store button, while the store's activity is set up.
  Own(HudIcons::Offers().Add(kOfferPlace, [](const std::string& button) {
    return button == "btn_gmshop" && GetActCfgByIndex(ACT_ID::GMSHOP) != nullptr;
  }));
  // The tip of a grabbed red packet.
  Own(RedPackets::Names().Add(0, [](int type) { return std::optional<std::string>(GetRedPackName(type)); }));
  Own(RedPackets::Waits().Add(0, [] { return std::optional<double>(ActivityBrilliantCtrl::GetCutDownTime()); }));
}

}  // namespace tavo
