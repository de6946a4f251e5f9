#include "gameui/widgets/fight_power_view.h"

#include <algorithm>
#include <utility>

#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr int kEffectId = 136;
constexpr int64_t kLargestPlainGain = 10;
// The gain counts up in this many steps, and then the total in as many.
constexpr int kSteps = 20;
constexpr double kStepSeconds = 0.1;
constexpr Vec2 kTotalPosition = {-20, -18};
constexpr float kGainMargin = 4;

}  // namespace

void FightPowerView::Create(const NodePtr& parent, Vec2 at, const FightPowerOptions& options) {
  const auto& view = parent->addChild(GetView(), options.zorder);
  SetPosition(at);

  fight_power_word_ = view->addChild(XUI::CreateImageView({-20, 0}, options.word), 100);
  fight_power_word_->setAnchorPoint(XUI::RIGHT_CENTER);
  num_bar_.Create(kTotalPosition, {}, options.digits);
  num_bar_.SetSpace(-3);
  view->addChild(num_bar_.GetView(), 101);
  eff_ = RenderUnit::CreateEffect(kEffectId, view, {Vec2(77, 10), 2});
  if (options.show_frame)
    frame_img_ = view->addChild(XUI::CreateImageView({11, 0}, ResPath::GetCommon("zhanli_bg")), 1);

  img_up_ = view->addChild(XUI::CreateImageView({}, ResPath::GetCommon("num_3_up")), 3);
  img_up_->setAnchorPoint(XUI::LEFT_BOTTOM);
  add_num_bar_.SetRootPath(ResPath::GetCommon("num_3_"));
  view->addChild(add_num_bar_.GetView(), 99);
  ShowGain(false);
}

void FightPowerView::Create(const Placeholder& spot, const FightPowerOptions& options) {
  Create(spot.parent.get(), spot.Position(), options);
}

void FightPowerView::SetNumber(int64_t value, bool animate) {
  if (timer_) {
    new_num_ = {value, animate};
    return;
  }
  const int64_t old_value = std::exchange(power_value_, value);
  if (animate && static_cast<double>(value) - old_value > kLargestPlainGain) return ShowAddPower(old_value);
  num_bar_.SetNumber(value);
}

void FightPowerView::StopAnimation() {
  timer_.Cancel();
  ShowGain(false);
  SetNumber(std::exchange(new_num_, std::nullopt).value_or(Pending{power_value_}).value);
}

void FightPowerView::ShowAddPower(int64_t old_value) {
  num_bar_.SetNumber(old_value);
  add_num_bar_.SetNumber(0);
  PlaceGain();
  ShowGain(true);
  timer_ = GlobalTimerQuest().AddTimesTimer([this, old_value, step = 0]() mutable { OnCountStep(++step, old_value); },
                                            kStepSeconds, 2 * kSteps);
}

void FightPowerView::OnCountStep(int step, int64_t old_value) {
  // Unsigned, and in two parts, so that no totals overflow it.
  const uint64_t gain = static_cast<uint64_t>(power_value_) - old_value;
  const auto share = [gain](int steps) { return gain / kSteps * steps + gain % kSteps * steps / kSteps; };
  if (step <= kSteps) {
    add_num_bar_.SetNumber(share(step));
    return PlaceGain();
  }

  num_bar_.SetNumber(old_value + share(step - kSteps));
  PlaceGain();
  ShowGain(step - kSteps < kSteps / 2);
  if (step < 2 * kSteps || !new_num_) return;
  // Another gain lets the total rest for a second first.
  if (!new_num_->animate || new_num_->value < power_value_) return ShowPending();
  timer_ = GlobalTimerQuest().AddDelayTimer([this] { ShowPending(); }, 1);
}

void FightPowerView::ShowPending() {
  const Pending pending = *std::exchange(new_num_, std::nullopt);
  SetNumber(pending.value, pending.animate);
}

void FightPowerView::PlaceGain() {
  // The row of the total is narrower than its digits by the space that follows the last one: the arrow starts a
  // margin past the last digit drawn, so that the gain does not read as more digits of the total.
  const float total = num_bar_.GetDrawnRight() - kTotalPosition.x;
  const float gain = img_up_->getContentSize().width + add_num_bar_.GetNumberBar()->getContentSize().width;
  Vec2 at = kTotalPosition + Vec2(total + kGainMargin, 0);
  // Beside the total, unless that runs past the right edge of what holds the display: then over the total's end.
  const NodePtr& view = GetView();
  if (const Node* holder = view->getParent(); holder && holder->getContentSize().width > 0) {
    const float room = holder->getContentSize().width - view->getPositionX() - kGainMargin;
    if (at.x + gain > room) {
      at = kTotalPosition + Vec2(std::max(0.f, total - gain), img_up_->getContentSize().height + kGainMargin);
      at.x = std::min(at.x, room - gain);
    }
  }
  img_up_->setPosition(at);
  add_num_bar_.SetPosition(at + Vec2(img_up_->getContentSize().width, 0));
}

void FightPowerView::ShowGain(bool shown) {
  img_up_->setVisible(shown);
  add_num_bar_.SetVisible(shown);
}

}  // namespace tavo
