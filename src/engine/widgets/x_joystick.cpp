/*
 * Turns a touch into a ball offset from the ring's centre, kept for drawing and for callers, and
 * resets it when the touch ends or is cancelled.
 */
#include "engine/widgets/x_joystick.h"

namespace tavo {

std::shared_ptr<XJoystick> XJoystick::create(const std::string& ring, const std::string& ball) {
  return std::make_shared<XJoystick>(ring, ball);
}

XJoystick::XJoystick(const std::string& ring, const std::string& ball) : ring_(ring), ball_(ball) {
  setContentSize(ring_.size());
  setTouchEnabled(true);
}

void XJoystick::draw(Renderer& renderer) {
  ring_.draw(renderer, getContentRect());
  ball_.drawCentered(renderer, getContentCenter() + offset_);
}

void XJoystick::onTouch(TouchPhase phase, Touch& touch) {
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
    offset_ = {};
    return;
  }
  const Vec2 pull = convertToNodeSpace(touch.getLocation()) - getContentCenter();
  // Keeps the direction and limits the length: a pull of (30, 40) on a ring 60 wide becomes (18,
  // 24).
  offset_ = pull.Normalized() * std::min(pull.Length(), getContentSize().width / 2);
}

}  // namespace tavo
