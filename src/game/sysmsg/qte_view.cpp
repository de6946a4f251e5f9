/*
 * The view places its circles afresh at each show, hides each one as it is pressed, and answers
 * once: with success when none is left visible, or with failure when the timer runs out. Both ways
 * go through Answer, which reports the type stored by SetQteData and closes.
 */
#include "game/sysmsg/qte_view.h"

#include "base/clock.h"
#include "base/random.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kCircleEffect = 3099;

}  // namespace

struct QteView::Ui {
  std::vector<NodePtr> click_button;
};

QteView::QteView() {
  zorder_ = COMMON_CONSTS::MAX_VIEW_ZORDER;
  is_modal_ = true;
  background_opacity_ = 0;
}

void QteView::LoadCallBack() {
  for (const char* name : {"btn_qte_1", "btn_qte_2", "btn_qte_3"}) {
    const auto button = GetRootNode()->addChild(XUI::CreateButton({}, ResPath::GetScene("qte_btn")));
    AddName(name, button);
    RenderUnit::CreateEffect(kCircleEffect, button, {.zorder = 0, .frame_time = 0.15});
    OnClick(name, [this, &circle = *button] { ClickCircle(circle); });
    ui_->click_button.push_back(button);
  }
}

void QteView::ShowIndexCallBack(int) {
  Random::Seed(static_cast<uint64_t>(Clock::Wall()));
  std::vector<Vec2> free_places;
  for (int x = -2; x <= 2; ++x) {
    // The 5 by 3 grid has a step of 208, so x runs from -416 to 416 and y from -208 to 208.
    for (int y = -1; y <= 1; ++y) free_places.push_back(Vec2(x, y) * (BUTTON_WIDTH + BUTTON_GAP));
  }
  for (const NodePtr& button : ui_->click_button) {
    button->setVisible(true);
    button->setPosition(Random::Pick(free_places));
    // A place is used up once taken, so no two circles overlap.
    std::erase(free_places, button->getPosition());
  }
}

void QteView::SetQteData(const QteData& data) {
  cur_qte_type_ = data.qte_type;
  delay_timer_.Cancel();
  const double left = data.qte_loss_time - TimeCtrl::GetServerTime();
  if (left < 0) return Close();
  // The timer starts only on an open view, so Open has to come before this call.
  if (IsOpen()) delay_timer_ = OwnWhileOpen(GlobalTimerQuest().AddDelayTimer([this] { Answer(false); }, left));
}

void QteView::ClickCircle(Node& button) {
  button.setVisible(false);
  if (std::ranges::none_of(ui_->click_button, &Node::isVisible)) Answer(true);
}

void QteView::Answer(bool success) {
  SysMsgCtrl::SendQTEReq(cur_qte_type_, success);
  Close();
}

}  // namespace tavo
