// A clipped window onto a larger inner container, moved by dragging and by the mouse wheel.
#pragma once

#include "engine/widgets/x_layout.h"

namespace tavo {

class DrawNode;

enum class ScrollDir { Vertical = 1, Horizontal = 2, Both = 3 };

// What moved the content: a finger, an animation (inertia and bounce too), or a jump.
enum class ScrollEventType { Drag, Glide, Jump };

// Children go into the inner container. Positions are those of its bottom-left corner in the view: y is
// (view height - inner height) at the top and 0 at the bottom; x is 0 at the left and negative beyond.
// Jumps and scrolls stay within that range.
//
// A drag goes to the innermost view that scrolls its way, and cancels the click it began on.
class XScrollView : public XLayout {
 public:
  using ScrollListener = std::function<void(XScrollView& view, ScrollEventType type, float dx, float dy)>;

  static std::shared_ptr<XScrollView> create(ScrollDir direction = ScrollDir::Vertical);
  explicit XScrollView(ScrollDir direction);

  std::string_view getDescription() const override { return "XScrollView"; }

  ScrollDir getDirection() const { return direction_; }
  void setDirection(ScrollDir direction);
  // Lets the content be pulled past its ends and spring back. Off at first.
  void setBounceEnabled(bool enabled) { bounces_ = enabled; }
  // A thin bar along the right edge of a vertical view: its thumb says how much of the content shows and where, so
  // that a list cut at its bottom reads as one that scrolls on. It shows only while the content is taller than the
  // view. Off at first.
  void setScrollBarEnabled(bool enabled);
  // Where the thumb stands in the view; empty while no bar shows.
  Rect getScrollBarThumb() const;
  // Hears every move of the content, with its length.
  void addScrollEventListener(ScrollListener listener) { on_scroll_ = std::move(listener); }

  const NodePtr& getInnerContainer() const { return inner_; }
  // Never smaller than the view. A view that is at its top stays there; any other keeps its position.
  void setInnerContainerSize(Size size);
  Size getInnerContainerSize() const;
  Vec2 getInnerPosition() const { return inner_->getPosition(); }

  void jumpToPosition(Vec2 position);
  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  // An attenuated scroll slows down towards its end.
  void scrollToPosition(Vec2 position, float seconds, bool attenuated);
  void scrollToPositionY(float y, float seconds, bool attenuated);
  // 0 is the left end and 100 the right.
  void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);

  bool isDragging() const { return motion_ == Motion::Drag; }
  bool isScrolling() const { return motion_ != Motion::None; }

 protected:
  // A drag has ended, at `velocity` pixels a second.
  virtual void onDragEnded(Vec2 velocity);
  virtual void onInnerChildRemoved(Node& /*child*/) {}

  Node& childContainer() override { return *inner_; }
  void onTouch(TouchPhase phase, Touch& touch) override;
  bool onWheel(Vec2 notches) override;
  void onContentSizeChanged() override;
  void update(float dt) override;

  bool isHorizontal() const { return direction_ == ScrollDir::Horizontal; }

 private:
  class Inner;
  enum class Motion { None, Drag, Inertia, Tween };
  struct Tween {
    Vec2 from;
    Vec2 to;
    float seconds = 0;
    float elapsed = 0;
    bool attenuated = false;
  };

  Vec2 bounded(Vec2 position) const;
  Vec2 alongAxes(Vec2 vector) const;
  bool overflows(Vec2 way) const;
  bool acceptsDrag(Vec2 way) const;
  bool leavesDragToAncestor(Vec2 way) const;
  void fitInner();
  void setMotion(Motion motion);
  void moveInner(Vec2 position, ScrollEventType type);
  void beginDrag(Touch& touch);
  void followTouch(Touch& touch);
  void dragBy(Vec2 step);
  void stepInertia(float dt);
  void stepTween(float dt);
  void showScrollBar();

  NodePtr inner_;
  std::shared_ptr<DrawNode> scroll_bar_;
  ScrollListener on_scroll_;
  ScrollDir direction_;
  Size wanted_inner_size_ = {0, 0};
  Vec2 min_position_ = {0, 0};
  bool bounces_ = false;
  Motion motion_ = Motion::None;
  Vec2 velocity_ = {0, 0};
  Vec2 dragged_this_frame_ = {0, 0};
  Tween tween_;
};

}  // namespace tavo
