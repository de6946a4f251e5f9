#include "engine/widgets/widget.h"

#include "engine/input.h"
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_image.h"

namespace tavo {
namespace {

// A finger that wanders farther than this is not resting.
constexpr float kLongClickSlack = 12;

// What the player reads on a widget: its texts, and its picture when it is a picture. A frame that marks a selected
// cell is not part of it, nor is the picture of a toggled button, so a cell still takes the second tap of its own
// double tap and a toggle flips back; nor what the player types into an edit box.
std::string faceOf(const Node& widget) {
  std::string face;
  if (const auto* image = dynamic_cast<const XImage*>(&widget)) face = image->getTexturePath();
  const auto texts = [&face](const auto& self, const Node& node) -> void {
    if (!node.isVisible() || dynamic_cast<const XEditBox*>(&node)) return;
    face += '\n';
    face += node.getShownText();
    for (const NodePtr& child : node.peekChildren()) self(self, *child);
  };
  texts(texts, widget);
  return face;
}

}  // namespace

Widget::Widget() { setAnchorPoint(0.5f, 0.5f); }

void Widget::performClick() {
  const NodePtr alive = shared_from_this();
  onClicked();
  notify(on_click_);
}

void Widget::setHittedScale(float factor) {
  hitted_scale_ = factor;
  scales_when_pressed_ = true;
}

void Widget::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) cancelClick();
  onEnabledChanged();
}

void Widget::cancelClick() {
  may_click_ = false;
  stopAction(long_click_);
  setPressed(false);
}

bool Widget::onTouchBegan(Touch& touch) {
  if (!enabled_ || touch_id_) return true;
  touch_id_ = touch.getId();
  may_click_ = true;
  setPressed(true);
  if (on_long_click_) {
    long_click_ = runAction(Sequence(Delay(kLongClickSeconds), Call([this] {
                                       cancelClick();
                                       notify(on_long_click_);
                                     })));
  }
  onTouch(TouchPhase::Began, touch);
  notify(on_touch_, *this, TouchPhase::Began, touch);
  return true;
}

void Widget::onTouchMoved(Touch& touch) {
  if (!follows(touch)) return;
  if ((touch.getLocation() - touch.getStartLocation()).Length() > kLongClickSlack) stopAction(long_click_);
  setPressed(may_click_ && isUnder(touch));
  onTouch(TouchPhase::Moved, touch);
  notify(on_touch_, *this, TouchPhase::Moved, touch);
}

void Widget::onTouchEnded(Touch& touch) {
  if (!follows(touch)) return;
  const bool inside = isUnder(touch);
  const bool clicked = inside && may_click_;
  stopFollowing();
  onTouch(TouchPhase::Ended, touch);
  notify(on_touch_, *this, inside ? TouchPhase::Ended : TouchPhase::Canceled, touch);
  if (!clicked || !isInScene()) return;
  Input::getInstance().guardClick(*this, touch.getLocation(),
                                  [self = weak_from_this(), face = faceOf(*this)] {
                                    const NodePtr widget = self.lock();
                                    return !widget || !widget->isShown() || faceOf(*widget) != face;
                                  });
  performClick();
}

void Widget::onTouchCanceled(Touch& touch) {
  if (!follows(touch)) return;
  stopFollowing();
  onTouch(TouchPhase::Canceled, touch);
  if (isInScene()) notify(on_touch_, *this, TouchPhase::Canceled, touch);
}

// A widget that shrinks while pressed must not slip from under the finger.
bool Widget::isUnder(const Touch& touch) {
  if (hitTest(touch.getLocation())) return true;
  setPressed(false);
  return hitTest(touch.getLocation());
}

void Widget::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  const Vec2 scale(getScaleX(), getScaleY());
  if (pressed && scales_when_pressed_) {
    resting_scale_ = scale;
    const Vec2 pressed_scale = scale * hitted_scale_;
    setScale(pressed_scale.x, pressed_scale.y);
  } else if (resting_scale_) {
    // A scale that was set in the meantime stands.
    if (scale == *resting_scale_ * hitted_scale_) setScale(resting_scale_->x, resting_scale_->y);
    resting_scale_.reset();
  }
}

void Widget::stopFollowing() {
  touch_id_.reset();
  cancelClick();
}

}  // namespace tavo
