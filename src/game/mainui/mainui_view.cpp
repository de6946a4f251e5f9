/*
 * Builds the head-up display and passes calls on to its parts. Loading runs in a fixed order: the
 * root and its nine anchored layouts, their scale, the parts, and then the shows; releasing goes
 * backwards. The parts live in one list, which FindPart searches by type and the broadcasts walk,
 * so such calls find nothing to act on before the build. A cover by a full-screen window is kept
 * as a flag beside the open state, and both SetVisible and SetCovered apply it.
 */
#include "game/mainui/mainui_view.h"

#include <cmath>

#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/director.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/hud_icons.h"
#include "game/common/hud_panels.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_joystick.h"
#include "game/mainui/mainui_near.h"
#include "game/mainui/mainui_right_top.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_small_tip.h"
#include "gameui/xui.h"
#include "platform/platform_adapter.h"

namespace tavo {
namespace {

// In the order of LAYOUT_PART.
constexpr Vec2 kPartAnchors[] = {XUI::CENTER,      XUI::LEFT_TOP,     XUI::CENTER_TOP,
                                 XUI::RIGHT_TOP,   XUI::LEFT_CENTER,  XUI::RIGHT_CENTER,
                                 XUI::LEFT_BOTTOM, XUI::RIGHT_BOTTOM, XUI::CENTER_BOTTOM};

// Layouts and places are converted by a plain cast, so their numbers must agree. This checks the
// two ends; the seven between them rest on both enums having the same order.
static_assert(static_cast<int>(HudPanels::Place::Center) == static_cast<int>(LAYOUT_PART::CENTER) &&
              static_cast<int>(HudPanels::Place::BottomCenter) == static_cast<int>(LAYOUT_PART::BOTTOM_CENTER));

// What a notch takes from the screen's side, in design pixels.
constexpr char kRareTreasureIcon[] = "Explore#RareTreasure";

float SideInset() {
  // The bar's height is scaled from the device's frame to design units: 80 pixels on a frame 2560
  // wide with a design width of 1280 give 40.
  const Director& director = Director::getInstance();
  return static_cast<float>(PlatformAdapter::GetStatusBarHeight()) * director.getWinSize().width /
         director.getFrameSize().width;
}

}  // namespace

MainuiView::MainuiView() : BaseView(ViewDef("MainUi")) {
  is_async_load_ = false;
  zorder_ = -2;
  can_penetrate_ = true;
  close_mode_ = CloseMode::CloseVisible;
  texture_path_list_ = {"res/xui/mainui.png", "res/xui/skill.png", "res/xui/face.png", "res/xui/map.png",
                        "res/xui/task_ui.png"};
  // These listeners are bound before the HUD is built; their handlers look up the icon bar and
  // skip it while it is null.
  Bind(MainUIEventType::UPDATE_BRILLIANT_ICON, [this] { OnUpdateBrilliantIcon(); });
  Bind(MainUIEventType::UPDATE_ZSTASK_ICON, [this] { OnUpdateBrilliantIcon(); });
  Bind(MainUIEventType::UPDATE_RARETREASURE_ICON, [this] { OnUpdateRareTreasureIcon(); });
  // The places are numbered as the layouts.
  Own(HudPanels::Layers().Add(0, [this](HudPanels::Place place) -> NodePtr {
    // Before loading and after release the layout is empty, and the caller gets null.
    const MainuiMultiLayout& layout = GetPartLayout(static_cast<LAYOUT_PART>(place));
    return layout ? layout.TextureLayout() : nullptr;
  }));
}

// A new part takes a line here. Among equals, a later part draws in front.
void MainuiView::CreateParts() {
  CreateMainuiPart<MainuiSkillBar>();

  CreateMainuiPart<MainuiHeadBar>();
  CreateMainuiPart<MainuiJoystick>();
  CreateMainuiPart<MainuiRightTop>();

  CreateMainuiPart<MainuiChat>();

  CreateMainuiPart<MainUiIconbar>();
  CreateMainuiPart<MainuiSmallTip>();
  CreateMainuiPart<MainuiSmallParts>();

  // The task tracker and the dungeon bars.

  CreateMainuiPart<MainuiNear>();
}

void MainuiView::StartLoad() {
  if (!IsLoadedIndex(0) && Prepare()) ShowIndex(0);
}

void MainuiView::LoadCallBack() {
  CreateLayouts();
  LayoutPartsScale(MainuiData::GetMainuiScale());
  // Bound here and not in the constructor, since the layouts that it scales exist only from now
  // on.
  Bind(MainUIEventType::UI_SCALE_CHANGE, [this](double scale) { LayoutPartsScale(scale); });
  CreateParts();
  BindShows();
}

void MainuiView::ReleaseCallBack() {
  // The parts were built on the layouts, so they go before them.
  ReleaseShows();
  mainui_part_list_.clear();
  layout_parts_ = {};
  mt_layout_root_ = {};
}

void MainuiView::CreateLayouts() {
  const Size screen = HandleRenderUnit().GetSize();
  const float inset = SideInset();
  GetRootNode()->setContentSize(screen);
  mt_layout_root_ = MainuiMultiLayout::CreateByParent(GetRootNode());
  mt_layout_root_.setPosition(screen.Center());
  mt_layout_root_.setContentSize({screen.width - 2 * inset, screen.height});
  // Entry i belongs to the LAYOUT_PART of value i + 1, as GetPartLayout reads it: RIGHT_TOP is 4
  // and takes anchor 3.
  for (size_t i = 0; i < layout_parts_.size(); ++i) {
    const Vec2 anchor = kPartAnchors[i];
    const Vec2 at = {(screen.width - inset) * anchor.x, screen.height * anchor.y};
    layout_parts_[i] = MainuiMultiLayout::CreateMultiLayout(at, anchor, screen, mt_layout_root_);
  }
}

void MainuiView::LayoutPartsScale(double scale) {
  for (const MainuiMultiLayout& layout : layout_parts_) layout.setScale(static_cast<float>(scale));
}

void MainuiView::SetVisible(bool visible) {
  BaseView::SetVisible(visible);
  // The base call may show the root while a full-screen window covers it; the flag wins.
  if (is_covered_ && IsOpen()) GetRealRootNode()->setVisible(false);
}

void MainuiView::SetCovered(bool covered) {
  is_covered_ = covered;
  // While the view is closed only the flag is kept, for SetVisible to apply later.
  if (!IsOpen()) return;
  GetRealRootNode()->setVisible(!covered);
  if (!covered) RunAction();
}

Vec2 MainuiView::StillToDrop() const {
  const auto root = GetRootNode();
  return root ? root->getPosition() - RestPosition() : Vec2();
}

void MainuiView::SetHeadAndRightTopVisible(bool visible) {
  for (const auto& part : mainui_part_list_) part->SetHeadAndRightTopVisible(visible);
}

void MainuiView::OnUpdateBrilliantIcon() {
  if (auto* icon_bar = FindPart<MainUiIconbar>()) icon_bar->UpdateBrilliantIcon();
}

// The countdown under the rare treasure's icon: at once, then once a second for as many seconds as are left, in place
// of a countdown that runs. An end that has passed stops a running countdown after one last refresh.
void MainuiView::OnUpdateRareTreasureIcon() {
  const auto refresh = [this] {
    if (auto* icon_bar = FindPart<MainUiIconbar>()) icon_bar->UpdateIconBottomContent(kRareTreasureIcon);
  };
  // Rounded up, so that a part of a second still counts: 2.3 seconds left give 3 ticks, which
  // makes four refreshes with the one done at once.
  const auto remaining = static_cast<int64_t>(std::ceil(HudIcons::RemainingOf(kRareTreasureIcon)));
  if (remaining <= 0) {
    if (rare_treasure_timer_) {
      rare_treasure_timer_ = {};
      refresh();
    }
    return;
  }
  refresh();
  rare_treasure_ticks_ = remaining;
  rare_treasure_timer_ = GlobalTimerQuest().AddRunQuest(
      [this, refresh] {
        refresh();
        // This drops the quest from within its own callback, so it stays the last step: the
        // captures may be gone after it.
        if (--rare_treasure_ticks_ <= 0) rare_treasure_timer_ = {};
      },
      1);
}

void MainuiView::OpenNearTarget() {
  if (auto* near = FindPart<MainuiNear>()) near->NearOpen();
}

void MainuiView::RightMenuChange(bool show) {
  for (const auto& part : mainui_part_list_) part->RightMenuChange(show);
}

UiNodeAnswer MainuiView::OnGetUiNode(std::string_view name) {
  for (const auto& part : mainui_part_list_) {
    // Parts are asked in the order of CreateParts, and an answer without a node counts as not
    // knowing the name.
    if (UiNodeAnswer answer = part->OnGetUiNode(name); answer.node) return answer;
  }
  return {};
}

}  // namespace tavo
