// What every widget shares: clicks, long presses, a touch listener and feedback while pressed.
#pragma once

#include <functional>
#include <optional>

#include "engine/node.h"

namespace tavo {

using XuiTouchEventType = TouchPhase;

// Calls a copy, so that the listener may replace itself while it runs.
template <class... Parameters, class... Arguments>
void notify(std::function<void(Parameters...)> listener, Arguments&&... arguments) {
  if (listener) listener(std::forward<Arguments>(arguments)...);
}

// A widget is anchored at its centre, unless it is a container, and follows one touch at a time. It holds
// one listener of each kind: adding another replaces it. None of them turns touch on. Input calls no
// listener of a widget that has left the scene, because its owner may be gone.
class Widget : public Node {
 public:
  using ClickListener = std::function<void()>;
  using TouchListener = std::function<void(Widget& sender, XuiTouchEventType phase, const Touch& touch)>;

  static constexpr float kLongClickSeconds = 0.5f;

  // A touch that is lifted on the widget, unless a scroll view took it for a drag.
  void addClickEventListener(ClickListener listener) { on_click_ = std::move(listener); }
  bool hasClickEventListener() const { return on_click_ != nullptr; }
  // A touch that rests on the widget. No click follows it.
  void addLongClickEventListener(ClickListener listener) { on_long_click_ = std::move(listener); }
  // A touch that is lifted outside the widget ends as Canceled.
  void addTouchEventListener(TouchListener listener) { on_touch_ = std::move(listener); }
  bool hasTouchEventListener() const { return on_touch_ != nullptr; }
  // Does what a click does.
  void performClick();

  // Whether the widget's scale is multiplied while it is pressed, and by how much. Giving a factor turns it on.
  void setIsHittedScale(bool scales) { scales_when_pressed_ = scales; }
  void setHittedScale(float factor);
  bool isPressed() const { return pressed_; }
  // Whether a screen point is on the widget, and the widget can be seen.
  bool isHitted(Vec2 screen_point) const { return isShown() && hitTest(screen_point); }

  // A disabled widget still keeps touches from what lies behind it, but does nothing with them.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

 protected:
  Widget();

  // Runs before the click listener.
  virtual void onClicked() {}
  virtual void onEnabledChanged() {}
  // The phases of the touch that the widget follows, before its listeners hear of them. Here a touch that
  // is lifted anywhere has Ended.
  virtual void onTouch(TouchPhase /*phase*/, Touch& /*touch*/) {}
  // The touch in progress will be neither a click nor a long press.
  void cancelClick();

  bool onTouchBegan(Touch& touch) final;
  void onTouchMoved(Touch& touch) final;
  void onTouchEnded(Touch& touch) final;
  void onTouchCanceled(Touch& touch) final;

 private:
  bool follows(const Touch& touch) const { return touch_id_ == touch.getId(); }
  bool isUnder(const Touch& touch);
  void setPressed(bool pressed);
  void stopFollowing();

  ClickListener on_click_;
  ClickListener on_long_click_;
  TouchListener on_touch_;
  std::optional<int> touch_id_;
  std::optional<Vec2> resting_scale_;
  ActionId long_click_ = ActionId::None;
  float hitted_scale_ = 1.05f;
  bool scales_when_pressed_ = false;
  bool enabled_ = true;
  bool pressed_ = false;
  bool may_click_ = false;
};

}  // namespace tavo
