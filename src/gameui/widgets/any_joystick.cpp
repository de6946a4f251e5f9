/*
 * Follows a single touch with the ball and reports it from a repeating timer instead of on each
 * move. OnTouchBegan claims the touch and starts the timer, Check sends Began and then the
 * updates, and OnTouchEnded stops the timer. Touches are ignored until Create has made the ball.
 */
#include "gameui/widgets/any_joystick.h"

#include <utility>

#include "base/clock.h"
#include "base/timer_quest.h"
#include "game/common/events/layer_event_type.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr double kCheckSeconds = 0.1;
constexpr double kMinReportGap = 0.08;
constexpr double kReturnSeconds = 0.2;
constexpr int kRestingOpacity = 180;

}  // namespace

AnyJoystick::AnyJoystick() {
  view_ = XLayout::create();
  Bind(LayerEventType::TOUCH_BEGAN, [this](const Touch& touch) { OnTouchBegan(touch); });
  Bind(LayerEventType::TOUCH_MOVED, [this](const Touch& touch) { OnTouchMoved(touch); });
  Bind(LayerEventType::TOUCH_ENDED, [this](const Touch& touch) { OnTouchEnded(touch); });
  Bind(LayerEventType::TOUCH_CANCELLED, [this](const Touch& touch) { OnTouchEnded(touch); });
}

void AnyJoystick::Create(const std::string& ring_path, const std::string& ball_path) {
  if (img_ball_) return;
  radius_ = view_->addChild(XUI::CreateImageView({-1, 4}, ring_path))->getContentSize().width / 2;
  img_ball_ = view_->addChild(XUI::CreateImageView({}, ball_path));
  NormalShow();
}

void AnyJoystick::NormalShow() {
  view_->setVisible(true);
  view_->setOpacity(kRestingOpacity);
}

void AnyJoystick::MovingShow() {
  view_->setVisible(true);
  view_->setOpacity(255);
}

void AnyJoystick::OnTouchBegan(const Touch& touch) {
  // A second finger is ignored until the first one has been lifted or cancelled.
  if (touch_id_ || !img_ball_) return;
  touch_id_ = touch.getId();
  began_time_ = Status::NowTime;
  touch_timer_ = GlobalTimerQuest().AddRunQuest([this] { Check(); }, kCheckSeconds);
}

void AnyJoystick::OnTouchMoved(const Touch& touch) {
  if (touch_id_ != touch.getId()) return;
  const Vec2 drag = touch.getLocation() - touch.getStartLocation();
  img_ball_->stopAllActions();
  // The ball stays within the ring. With a radius of 60, a drag of (90, 120) is 150 long and puts
  // the ball at (36, 48).
  img_ball_->setPosition(drag.Length() > radius_ ? drag.Normalized() * radius_ : drag);
}

void AnyJoystick::OnTouchEnded(const Touch& touch) {
  if (touch_id_ != touch.getId()) return;
  touch_id_.reset();
  touch_timer_.Cancel();
  img_ball_->stopAllActions();
  img_ball_->runAction(MoveTo(kReturnSeconds, {}));
  // Ended is sent only if Began was, so the callback gets them in pairs.
  if (!std::exchange(is_start_, false)) return;
  NormalShow();
  Report(JoystickEvent::Ended);
}

void AnyJoystick::Check() {
  // The check that comes when the touch is 0.1 s old finds it too young still.
  if (Status::NowTime - began_time_ <= kCheckSeconds + kTimeEpsilon) return;
  if (!std::exchange(is_start_, true)) return Report(JoystickEvent::Began);
  // The gap is a little shorter than the check period, so regular checks pass, while one coming
  // 0.05 s after the last report is dropped.
  if (Status::NowTime - last_event_time_ < kMinReportGap) return;
  // From 180 the stick reaches full opacity at the eighth update.
  view_->setOpacity(std::min(view_->getOpacity() + 10, 255));
  Report(JoystickEvent::Update);
}

void AnyJoystick::Report(JoystickEvent event) {
  last_event_time_ = Status::NowTime;
  notify(callback_, event, img_ball_->getPosition());
}

}  // namespace tavo
