/*
 * Shows three escort buttons at the left top of the HUD while the role escorts a cart in an escort
 * scene. Scene changes and escort events lead to Show, which builds the bar once and afterwards
 * only reveals it. Clicks go to ActivityCtrl, the first two buttons after a confirmation.
 */
#include "game/activity/activity_escort_bar.h"

#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_strings.h"
#include "game/common/auto_play.h"
#include "game/common/common_strings.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/hud_panels.h"
#include "game/common/res_path.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"

namespace tavo {

// The scene and the escort state can arrive in either order, so each of the first two handlers
// checks the other's condition.
ActivityEscortBar::ActivityEscortBar() {
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this] { OnSceneChange(Scene::Instance().GetSceneId()); });
  Bind(OtherEventType::ENTER_ESCORT_VALID, [this] {
    if (ActivityData::IsInEscortActivityScene(Scene::Instance().GetSceneId())) Show();
  });
  // Only hides the bar, so a later Show can reuse it.
  Bind(OtherEventType::SUCCESS_ESCORT, [this] {
    if (const NodePtr bar = bar_.lock()) bar->setVisible(false);
  });
}

ActivityEscortBar::~ActivityEscortBar() = default;

// Going from one escort scene to another keeps the bar; any other scene removes it.
void ActivityEscortBar::OnSceneChange(int scene_id) {
  if (ActivityData::IsInEscortActivityScene(scene_id)) {
    if (ActivityData::IsEscorting()) Show();
  } else if (const NodePtr bar = bar_.lock()) {
    bar->removeFromParent();
    bar_.reset();
  }
  // A question asked in the old scene must not be answered in the new one.
  if (alert_) alert_->Close();
}

void ActivityEscortBar::Show() {
  if (!bar_) {
    const NodePtr layer = HudPanels::LayerOf(HudPanels::Place::LeftTop);
    // Without the layer nothing is built, and the next call tries again.
    if (!layer) return;
    const auto bar = layer->addChild(XUI::CreateLayout({0, 483}, {142, 0}), 1);
    bar->setAnchorPoint(XUI::LEFT_BOTTOM);
    bar->setName("layout_escort_bar");
    const auto column = bar->addChild(XUI::CreateLayout({71, 0}, {142, 180}));
    column->setAnchorPoint(XUI::LEFT_CENTER);
    // Offsets from the middle of the 180 high column: 90 is added, which puts the rows at 150, 93
    // and 36.
    const float ys[] = {60, 3, -54};
    for (int button = 1; button <= 3; ++button) {
      // The column's own origin is its bottom-left corner; the rows count from its middle.
      const auto image = column->addChild(XUI::CreateImageView({0, 90 + ys[button - 1]}, {}));
      image->loadTexture(ResPath::GetMainui("escort_bar_" + std::to_string(button)));
      image->setAnchorPoint(XUI::LEFT_CENTER);
      image->setName("escort_bar_" + std::to_string(button));
      XUI::AddClickEventListener(image, [this, button] { OnClick(button); });
    }
    bar_ = bar;
  }
  bar_->setVisible(true);
}

// One dialog serves both questions, so each call must replace the text and the action of the
// previous one.
void ActivityEscortBar::Confirm(const char* content, std::function<void()> ok) {
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(content);
  alert_->SetOkFunc(std::move(ok));
  alert_->SetOkString(Language::Common::Confirm);
  alert_->SetCancelString(Language::Common::Cancel);
  alert_->SetShowCheckBox(false);
  alert_->Open();
}

void ActivityEscortBar::OnClick(int button) {
  if (button == 1) {
    Confirm(Language::Activity::GiveUpCarAlert, [] { ActivityCtrl::SentQuitEscortReq(); });
  } else if (button == 2) {
    Confirm(Language::Activity::CSAlert, [] { ActivityCtrl::SentTransmitToCarReq(); });
  } else if (ActivityData::GetActivityID() == DAILY_ACTIVITY_TYPE::YA_SONG) {
    // The current walk is ended first, so that it does not compete with the move to the cart.
    AutoPlay::DropMoveEnd();
    Scene::Instance().GetMainRole().StopMove();
    ActivityCtrl::MoveToBiaoche();
    ActivityCtrl::StartAutoEscort();
  } else {
    SysMsgCtrl::FloatingTopRightText(Language::Activity::GoOnCarAlert);
  }
}

}  // namespace tavo
