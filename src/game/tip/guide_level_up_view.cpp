/*
 * Lays out the icons whose conditions hold, once, when the window loads, and sends a click on one
 * to its view or its NPC. A condition that changes later does not alter a loaded panel.
 */
#include "game/tip/guide_level_up_view.h"

#include "game/common/common_consts.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/res_path.h"
#include "game/common/scene_requests.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kIconY = 145;
constexpr float kContainerY = 200;

// k counts from 1. One icon stands at 395, two at 265 and 505, three at 265, 385 and 505.
float IconX(int count, int k) {
  if (count == 1) return 395;
  if (count == 2) return 265 + (k - 1) * 240.f;
  return 120.f * k + 145;
}

}  // namespace

GuideLevelUpView::GuideLevelUpView() : BaseView(ViewDef("GuideLevelUp")) {
  config_tab_ = {{"use_to_create_ui_cfg", 1}};
  zorder_ = COMMON_CONSTS::PANEL_MAX_ZORDER;
  is_modal_ = true;
  is_any_click_close_ = true;
}

void GuideLevelUpView::LoadCallBack() {
  std::vector<const Icon*> shown;
  for (const Icon& icon : IconList) {
    if (!icon.cond || GameCondMgr::Instance().GetValue(icon.cond)) shown.push_back(&icon);
  }
  const NodePtr container = Get("layout_guide_level");
  const int count = static_cast<int>(shown.size());
  for (int k = 1; k <= count; ++k) {
    // Refers to an element of the static IconList, not to the local vector, so the click handler
    // may keep the reference after this method returns.
    const Icon& icon = *shown[k - 1];
    const auto box = container->addChild(XUI::CreateLayout({IconX(count, k), kIconY}, {100, 100}), 300);
    box->setAnchorPoint(XUI::CENTER);
    box->setName(std::string("icon_") + icon.res);
    box->addChild(XUI::CreateImageView({50, 50}, ResPath::GetMainui("icon_bg")), 1);
    const auto image =
        box->addChild(XUI::CreateImageView({50, 50}, ResPath::GetMainui(std::string("icon_") + icon.res + "_img")), 2);
    image->setName("img_icon");
    XUI::AddClickEventListener(
        image, [this, &icon] { Go(icon); }, true);
  }
  container->setPositionY(kContainerY);
}

void GuideLevelUpView::Go(const Icon& icon) {
  // A view wins over an NPC: the icon with both 80 and Dungeon#Experience opens the view.
  if (icon.view) {
    ViewDef(icon.view).Open();
  } else {
    SceneRequests::SendQuicklyTransportReqByNpcId(icon.npc_id);
  }
  CloseHelper();
}

}  // namespace tavo
