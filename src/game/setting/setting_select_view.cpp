/*
 * Shows a list of names as a column of buttons and reports the position of the tapped one. Opening
 * stores the names and the callback first, since showing the window sizes the frame and the rows
 * from them. The window is reused with other names, so the size and the drop animation are worked
 * out anew at each showing.
 */
#include "game/setting/setting_select_view.h"

#include <cmath>

#include "core/render_unit.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kWidth = 190;
constexpr float kRowHeight = 70;
constexpr float kBorder = 15;

// Leaves 50 units of the screen free: at a screen height of 720, a list of 840 gets a view of 670
// and scrolls.
float FitToScreen(float height) { return std::min(height, HandleRenderUnit().GetHeight() - 50); }

}  // namespace

struct SettingSelectView::Ui {
  NodeRef<XImage> bg;
  NodeRef<XScrollView> scroll_view;
  std::vector<std::shared_ptr<XButton>> buttons;  // From the top.
};

SettingSelectView::SettingSelectView() {
  zorder_ = COMMON_CONSTS::SELECT_ITEM_TIPS;
  is_any_click_close_ = can_penetrate_ = not_action_ = true;
  is_async_load_ = false;
}

void SettingSelectView::SetDataAndOpen(std::vector<std::string> names, std::function<void(int)> on_choice) {
  names_ = std::move(names);
  on_choice_ = std::move(on_choice);
  Open();
}

void SettingSelectView::LoadCallBack() {
  const auto root = GetRootNode();
  root->setAnchorPoint(XUI::CENTER_BOTTOM);
  ui_->bg = root->addChild(XUI::CreateImageViewScale9({}, {}, ResPath::GetCommon("img9_108")));
  ui_->scroll_view = root->addChild(XUI::CreateScrollView({}, {}));
  // The list takes the taps between its rows, in case they become a drag.
  ui_->scroll_view->addClickEventListener([this] { Close(); });
  AddName("choice_list", ui_->scroll_view.get());
}

void SettingSelectView::ShowIndexCallBack(int) {
  const float height = kRowHeight * names_.size();
  const Size size{kWidth, FitToScreen(height) + kBorder};
  GetRootNode()->setContentSize(size);
  ui_->bg->setContentSize(size);
  ui_->bg->setPosition(size.Center());
  ui_->scroll_view->setContentWH(kWidth, FitToScreen(height));
  ui_->scroll_view->setPosition(size.Center());
  ui_->scroll_view->setInnerContainerSize({kWidth, height});
  ui_->scroll_view->jumpToTop();
  ShowRows(height);
  DropIn();
}

// Buttons are added when a longer list comes and are hidden, not removed, for a shorter one. Each
// knows only its position and reads `on_choice_` at the tap, so it serves whichever list is open.
void SettingSelectView::ShowRows(float height) {
  auto& buttons = ui_->buttons;
  while (buttons.size() < names_.size()) {
    const auto button = ui_->scroll_view->addChild(XUI::CreateButton({}, ResPath::GetCommon("btn_103")));
    button->setTitleFontSize(20);
    button->setTitleColor({217, 212, 194});
    XUI::AddClickEventListener(button, [this, position = static_cast<int>(buttons.size())] {
      notify(on_choice_, position);
      Close();
    });
    buttons.push_back(button);
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->setVisible(i < names_.size());
    // Heights count from the bottom of the container: with three names it is 210 high, and the
    // first row's centre is at 175.
    buttons[i]->setPosition(kWidth / 2, height - kRowHeight * (i + 0.5f));
    if (i < names_.size()) buttons[i]->setTitleText(names_[i]);
  }
}

void SettingSelectView::DropIn() {
  const Vec2 target = RestPosition() - Vec2(0, FitToScreen(60.f * names_.size() + 30) / 2);
  // About 0.146 of the screen height, so 105 units at 720. Dividing by 1000 below makes that 0.105
  // seconds, and the speed is the same on every screen.
  const float drop = HandleRenderUnit().GetHeight() * std::pow(0.618f, 4.f);
  const auto root = GetRootNode();
  // A list reopened during its drop would otherwise be moved by the old action and the new one
  // together.
  root->stopAllActions();
  root->setOpacity(97);
  root->setPosition(target + Vec2(0, drop));
  root->runAction(Spawn(MoveTo(drop / 1000, target), FadeIn(drop / 1000)));
}

}  // namespace tavo
