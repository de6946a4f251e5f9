/*
 * Moves an inner container behind a clipped view, in one motion at a time: a drag, a glide with
 * inertia, or a timed tween. Touches start and feed a drag, its end hands a velocity to the glide,
 * and a glide that comes to rest past an end becomes a tween back to it. setMotion makes these
 * changes and runs update only while something moves. Every change of position passes through
 * moveInner, which redraws the scroll bar and tells the listener. min_position_, kept by fitInner,
 * is the lower bound of the position on each axis, and 0 is the upper one.
 */
#include "engine/widgets/x_scroll_view.h"

#include <limits>
#include <utility>

#include "engine/draw_node.h"

namespace tavo {
namespace {

// Pixels, and pixels a second.
constexpr float kDragThreshold = 8;
constexpr float kWheelStep = 60;
constexpr float kRestingSpeed = 20;
constexpr float kTopSpeed = 4000;
// A touch that stops content moving faster than this is no click.
constexpr float kCatchSpeed = 150;

// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
// Past an end a glide loses its speed far faster, so the overshoot stays short.
constexpr float kOvershootFriction = 30;
constexpr float kVelocityMemory = 25;

constexpr float kOvershootGive = 0.4f;
constexpr float kBounceSeconds = 0.25f;

// The scroll bar: its width, its gap from the view's right edge, and the shortest thumb.
constexpr float kBarWidth = 4;
constexpr float kBarGap = 2;
constexpr float kShortestThumb = 20;
constexpr Color4B kBarTrack = {255, 255, 255, 36};
constexpr Color4B kBarThumb = {220, 183, 61, 210};

// One axis of a drag: past an end, the content follows the finger only in part.
float pulled(float position, float step, float lowest) {
  // Works out where the finger would have the content without any give, adds the step, and applies
  // the give again. At 4 past the end 0, the finger is at 4 / 0.4 = 10; a step of 5 makes it 15
  // and the content 6. A step of -15 makes it -5, back in range, where the content follows in
  // full.
  const float end = std::clamp(position, lowest, 0.f);
  const float finger = end + (position - end) / kOvershootGive + step;
  const float new_end = std::clamp(finger, lowest, 0.f);
  return new_end + (finger - new_end) * kOvershootGive;
}

}  // namespace

// Passes the removal of a child on to the view, so that a subclass can keep its own list of
// children in step.
class XScrollView::Inner : public Node {
 protected:
  void onChildRemoved(Node& child) override {
    if (auto* view = dynamic_cast<XScrollView*>(getParent())) view->onInnerChildRemoved(child);
  }
};

std::shared_ptr<XScrollView> XScrollView::create(ScrollDir direction) {
  return std::make_shared<XScrollView>(direction);
}

XScrollView::XScrollView(ScrollDir direction) : inner_(std::make_shared<Inner>()), direction_(direction) {
  addOwnChild(inner_);
  setClippingEnabled(true);
  setTouchEnabled(true);
  setWatchesDescendantTouches(true);
}

void XScrollView::setDirection(ScrollDir direction) {
  direction_ = direction;
  // The call is virtual, so a subclass also lays out its content for the new direction.
  onContentSizeChanged();
}

void XScrollView::setInnerContainerSize(Size size) {
  wanted_inner_size_ = size;
  fitInner();
}

Size XScrollView::getInnerContainerSize() const {
  layoutIfNeeded();
  return inner_->getContentSize();
}

void XScrollView::onContentSizeChanged() { fitInner(); }

void XScrollView::fitInner() {
  const Size view = getStoredSize();
  // The wanted size is kept apart from the size in use, so a view that grows and shrinks again
  // gets its old range back.
  const Size inner(std::max(wanted_inner_size_.width, view.width), std::max(wanted_inner_size_.height, view.height));
  // Must be read before min_position_ changes. In a view 100 high, content growing from 300 to 400
  // moves the top from -200 to -300, and a view at the top follows it.
  const bool at_top = std::abs(getInnerPosition().y - min_position_.y) < 0.5f;
  const Vec2 old_min = std::exchange(min_position_, Vec2(view.width - inner.width, view.height - inner.height));
  inner_->setContentSize(inner);
  // The range is the same, so a running motion can go on undisturbed.
  if (min_position_ == old_min && isScrolling()) return;

  Vec2 position = getInnerPosition();
  if (at_top) position.y = min_position_.y;
  tween_.to = bounded(tween_.to);
  // Content that a finger holds past an end is not pulled back into range here; the end of the
  // drag sees to that.
  moveInner(isDragging() && bounces_ ? position : bounded(position), ScrollEventType::Jump);
  showScrollBar();
}

void XScrollView::setScrollBarEnabled(bool enabled) {
  if (enabled == static_cast<bool>(scroll_bar_)) return;
  if (!enabled) {
    std::exchange(scroll_bar_, nullptr)->removeFromParent();
    return;
  }
  scroll_bar_ = DrawNode::create();
  addOwnChild(scroll_bar_, std::numeric_limits<int>::max());
  showScrollBar();
}

Rect XScrollView::getScrollBarThumb() const {
  // The check of the range also keeps the division by min_position_.y below from dividing by zero.
  if (!scroll_bar_ || direction_ != ScrollDir::Vertical || min_position_.y > -0.5f) return {};
  const Size view = getStoredSize();
  const float inner = view.height - min_position_.y;
  // A view 200 high over content 800 high gets a thumb of 200 * 200 / 800 = 50. The outer min
  // keeps the thumb within a view lower than the shortest thumb.
  const float length = std::min(view.height, std::max(kShortestThumb, view.height * view.height / inner));
  // 0 with the content at its top, 1 at its bottom; a bounce past an end keeps the thumb at that end.
  const float down = std::clamp((getInnerPosition().y - min_position_.y) / -min_position_.y, 0.f, 1.f);
  return {view.width - kBarGap - kBarWidth, (view.height - length) * (1 - down), kBarWidth, length};
}

void XScrollView::showScrollBar() {
  if (!scroll_bar_) return;
  // Cleared before the test for an empty thumb, so that the bar disappears once the content fits.
  scroll_bar_->clear();
  const Rect thumb = getScrollBarThumb();
  if (thumb.IsEmpty()) return;
  scroll_bar_->drawSolidRect({thumb.x, 0, kBarWidth, getStoredSize().height}, kBarTrack);
  scroll_bar_->drawSolidRect(thumb, kBarThumb);
}

void XScrollView::jumpToPosition(Vec2 position) {
  // A pending layout may change the range that the position is clamped to.
  layoutIfNeeded();
  // A drag outlives a jump: its next step is added to wherever the content then is.
  if (!isDragging()) setMotion(Motion::None);
  moveInner(bounded(position), ScrollEventType::Jump);
}

// The position lies beyond the range on purpose and is clamped: with a view 100 high and content
// 300 high, -300 becomes -200.
void XScrollView::jumpToTop() { jumpToPosition({getInnerPosition().x, -getInnerContainerSize().height}); }
void XScrollView::jumpToBottom() { jumpToPosition({getInnerPosition().x, 0}); }
void XScrollView::jumpToLeft() { jumpToPosition({0, getInnerPosition().y}); }
void XScrollView::jumpToRight() { jumpToPosition({-getInnerContainerSize().width, getInnerPosition().y}); }

void XScrollView::scrollToPosition(Vec2 position, float seconds, bool attenuated) {
  // This also keeps stepTween from dividing by a duration of zero.
  if (seconds <= 0) return jumpToPosition(position);
  layoutIfNeeded();
  tween_ = {getInnerPosition(), bounded(position), seconds, 0, attenuated};
  setMotion(Motion::Tween);
}

void XScrollView::scrollToPositionY(float y, float seconds, bool attenuated) {
  scrollToPosition({getInnerPosition().x, y}, seconds, attenuated);
}

void XScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
  layoutIfNeeded();
  scrollToPosition({min_position_.x * percent / 100, getInnerPosition().y}, seconds, attenuated);
}

Vec2 XScrollView::bounded(Vec2 position) const {
  return {std::clamp(position.x, min_position_.x, 0.f), std::clamp(position.y, min_position_.y, 0.f)};
}

Vec2 XScrollView::alongAxes(Vec2 vector) const {
  return {direction_ == ScrollDir::Vertical ? 0 : vector.x, isHorizontal() ? 0 : vector.y};
}

bool XScrollView::acceptsDrag(Vec2 way) const { return isTouchEnabled() && isEnabled() && alongAxes(way) != Vec2(); }

bool XScrollView::overflows(Vec2 way) const {
  // Only the axis counts, not the sign: a view already at its end still keeps the drag.
  return (way.x != 0 && min_position_.x < 0) || (way.y != 0 && min_position_.y < 0);
}

// A short list inside a long one must not stop the long one from scrolling.
bool XScrollView::leavesDragToAncestor(Vec2 way) const {
  if (overflows(way)) return false;
  for (const Node* node = getParent(); node; node = node->getParent()) {
    const auto* outer = dynamic_cast<const XScrollView*>(node);
    if (outer && outer->acceptsDrag(way)) return true;
  }
  return false;
}

void XScrollView::setMotion(Motion motion) {
  motion_ = motion;
  if (motion != Motion::Inertia) velocity_ = {};
  // Steps left over from an earlier drag must not count towards the speed of the next.
  dragged_this_frame_ = {};
  setUpdateEnabled(motion != Motion::None);
}

void XScrollView::moveInner(Vec2 position, ScrollEventType type) {
  const Vec2 step = position - getInnerPosition();
  if (step == Vec2()) return;
  inner_->setPosition(position);
  showScrollBar();
  // Told last, so the listener finds the new position and the bar already in place.
  notify(on_scroll_, *this, type, step.x, step.y);
}

void XScrollView::onTouch(TouchPhase phase, Touch& touch) {
  switch (phase) {
    case TouchPhase::Began:
      // Catching a fast glide is a drag from the first touch on, which cancels the click on
      // whatever lies under the finger.
      if (motion_ == Motion::Inertia && velocity_.Length() > kCatchSpeed) beginDrag(touch);
      break;
    case TouchPhase::Moved: followTouch(touch); break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      // A cancelled touch has no speed, but still goes through onDragEnded, so that content past
      // an end springs back.
      if (isDragging()) onDragEnded(phase == TouchPhase::Ended ? velocity_ : Vec2());
      break;
  }
}

void XScrollView::beginDrag(Touch& touch) {
  cancelClick();
  setMotion(Motion::Drag);
  touch.capture(*this);
}

void XScrollView::followTouch(Touch& touch) {
  const Vec2 now = convertToNodeSpace(touch.getLocation());
  if (isDragging()) return dragBy(now - convertToNodeSpace(touch.getPreviousLocation()));

  const Vec2 travel = now - convertToNodeSpace(touch.getStartLocation());
  // The larger part of the travel decides the direction: 5 across and 9 down counts as a vertical
  // drag of 9.
  const Vec2 way = std::abs(travel.x) > std::abs(travel.y) ? Vec2(travel.x, 0) : Vec2(0, travel.y);
  if (way.Length() < kDragThreshold || !acceptsDrag(way) || leavesDragToAncestor(way)) return;
  // A view that can neither scroll nor bounce that way leaves the drag to whatever it started on, such as a cell
  // being carried out of a short strip.
  if (!bounces_ && !overflows(way)) return;
  beginDrag(touch);
  // Takes in the travel made before the threshold was passed, so that the content does not lag
  // behind the finger.
  dragBy(travel);
}

void XScrollView::dragBy(Vec2 step) {
  step = alongAxes(step);
  // Several moves may arrive in one frame; update turns their sum into a speed.
  dragged_this_frame_ += step;
  const Vec2 position = getInnerPosition();
  const Vec2 elastic(pulled(position.x, step.x, min_position_.x), pulled(position.y, step.y, min_position_.y));
  moveInner(bounces_ ? elastic : bounded(position + step), ScrollEventType::Drag);
}

void XScrollView::onDragEnded(Vec2 velocity) {
  setMotion(Motion::Inertia);
  // Caps the speed but keeps its direction.
  velocity_ = velocity.Normalized() * std::min(velocity.Length(), kTopSpeed);
}

bool XScrollView::onWheel(Vec2 notches) {
  // Most mice have one wheel, so it also serves a view that scrolls sideways.
  const Vec2 way = isHorizontal() ? Vec2(notches.y - notches.x, 0) : alongAxes(-notches);
  if (!acceptsDrag(way) || !overflows(way)) return false;
  jumpToPosition(getInnerPosition() + way * kWheelStep);
  return true;
}

void XScrollView::update(float dt) {
  if (dt <= 0) return;
  switch (motion_) {
    case Motion::None: break;
    case Motion::Drag: {
      const float kept = std::exp(-kVelocityMemory * dt);
      // A running average in which older speeds fade, so a finger that rests before letting go
      // throws nothing. With dt 0.02 about 0.61 of the old speed is kept; 10 pixels in that frame
      // are 500 a second and add about 197.
      velocity_ = velocity_ * kept + std::exchange(dragged_this_frame_, {}) / dt * (1 - kept);
      break;
    }
    case Motion::Inertia: stepInertia(dt); break;
    case Motion::Tween: stepTween(dt); break;
  }
}

void XScrollView::stepInertia(float dt) {
  const Vec2 position = getInnerPosition() + velocity_ * dt;
  const Vec2 limit = bounded(position);
  // Without bounce, an axis that hits its end stops while the other glides on.
  if (!bounces_) velocity_ = {limit.x == position.x ? velocity_.x : 0, limit.y == position.y ? velocity_.y : 0};
  const bool overshoots = bounces_ && position != limit;
  velocity_ = velocity_ * std::exp(-(overshoots ? kOvershootFriction : kFriction) * dt);

  if (velocity_.Length() < kRestingSpeed) {
    if (overshoots) return scrollToPosition(limit, kBounceSeconds, true);
    setMotion(Motion::None);
  }
  moveInner(bounces_ ? position : limit, ScrollEventType::Glide);
}

void XScrollView::stepTween(float dt) {
  tween_.elapsed += dt;
  const float left = 1 - std::min(1.f, tween_.elapsed / tween_.seconds);
  // The motion ends before the last move, so a scroll that the listener starts from that move is
  // not stopped.
  if (left == 0) setMotion(Motion::None);
  // Cubing the share of time left slows the end: at half time 0.125 of the way remains. At the end
  // the share is exactly 0, which lands on the target.
  moveInner(tween_.to + (tween_.from - tween_.to) * (tween_.attenuated ? left * left * left : left),
            ScrollEventType::Glide);
}

}  // namespace tavo
