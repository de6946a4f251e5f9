/*
 * Keeps an ordered list of items beside the scroll view's inner container and places them in
 * doLayout. Changes to items, spacing or size request a layout, which positions the items, sizes
 * the container and sends Refresh. Removal is handled in onInnerChildRemoved, so list and
 * container stay in step. Touches go to the scroll view first and are then reported as item
 * events.
 */
#include "engine/widgets/x_list_view.h"

#include <utility>

namespace tavo {
namespace {

// How far outside its own box an item may draw and still be sure to show.
constexpr float kItemOverhang = 300;

}  // namespace

std::shared_ptr<XListView> XListView::create(ScrollDir direction) { return std::make_shared<XListView>(direction); }

void XListView::pushBackItem(NodePtr item) { insertItem(std::move(item), getItemCount()); }

void XListView::insertItem(NodePtr item, int index) {
  if (!item) return;
  // Done before the index is clamped: an item already in this list leaves it first, so the index
  // counts the remaining items.
  item->removeFromParent(false);
  item->setAnchorPoint(0.5f, 0.5f);
  items_.insert(items_.begin() + std::clamp(index, 0, getItemCount()), item);
  addChild(std::move(item));
  requestLayout();
}

void XListView::removeItemByIndex(int index, bool cleanup) {
  if (const NodePtr item = getItem(index)) item->removeFromParent(cleanup);
}

void XListView::removeAllItems() {
  // The list is emptied before the loop, so onInnerChildRemoved finds no index and cannot erase
  // from the items being walked.
  for (const NodePtr& item : std::exchange(items_, {})) item->removeFromParent();
  requestLayout();
}

void XListView::onInnerChildRemoved(Node& child) {
  const int index = indexOf(&child);
  if (index < 0) return;
  // The bounds were set by this list's layout and must not follow the item elsewhere.
  child.setCullBounds(std::nullopt);
  items_.erase(items_.begin() + index);
  requestLayout();
}

NodePtr XListView::getItem(int index) const { return index >= 0 && index < getItemCount() ? items_[index] : nullptr; }

// An item that no longer exists gives null, which matches no entry and so yields -1.
int XListView::getCurIndex() const { return indexOf(current_.lock().get()); }

// From the back, where a shrinking list loses its items.
int XListView::indexOf(const Node* item) const {
  int index = getItemCount() - 1;
  while (index >= 0 && items_[index].get() != item) --index;
  // The search runs down to -1 when nothing matches.
  return index;
}

void XListView::setItemsInterval(float interval) {
  interval_ = interval;
  requestLayout();
}

void XListView::setMargin(float margin) {
  margin_ = margin;
  requestLayout();
}

void XListView::setGravity(ListViewGravity gravity) {
  gravity_ = gravity;
  requestLayout();
}

void XListView::refreshView() {
  requestLayout();
  layoutIfNeeded();
}

void XListView::onContentSizeChanged() {
  requestLayout();
  XScrollView::onContentSizeChanged();
}

float XListView::gravityShare() const {
  // The share of the spare room that goes before an item: 0 puts it at the left or bottom, 1 at
  // the right or top.
  if (gravity_ == (isHorizontal() ? ListViewGravity::Bottom : ListViewGravity::Left)) return 0;
  if (gravity_ == (isHorizontal() ? ListViewGravity::Top : ListViewGravity::Right)) return 1;
  return 0.5f;
}

void XListView::doLayout() {
  const Size view = getContentSize();
  const auto along = [this](Size size) { return isHorizontal() ? size.width : size.height; };
  // Starts one interval short, because the loop adds one after the last item too. Three items of
  // 40 with interval 10 and margin 5 give 0 + 150 = 150.
  float length = items_.empty() ? 0 : 2 * margin_ - interval_;
  for (const NodePtr& item : items_) length += along(item->getBoundingBox().Extent()) + interval_;
  // At least the view's length, so that a short column still starts at the top.
  length = std::max(length, along(view));

  float offset = margin_;
  for (const NodePtr& item : items_) {
    const Rect box = item->getBoundingBox();
    const Vec2 corner = isHorizontal() ? Vec2(offset, (view.height - box.height) * gravityShare())
                                       : Vec2((view.width - box.width) * gravityShare(), length - offset - box.height);
    // Moves the bounding box to the corner, whatever the distance between its origin and the
    // item's position.
    item->setPosition(corner + item->getPosition() - box.Origin());
    const Size size = item->getContentSize();
    item->setCullBounds(
        Rect(-kItemOverhang, -kItemOverhang, size.width + 2 * kItemOverhang, size.height + 2 * kItemOverhang));
    offset += along(box.Extent()) + interval_;
  }
  setInnerContainerSize(isHorizontal() ? Size(length, 0) : Size(0, length));
  notify(on_list_event_, *this, XuiListEventType::Refresh, -1);
}

NodePtr XListView::itemAt(Vec2 screen_point) const {
  if (!hitTest(screen_point)) return nullptr;
  const Vec2 point = getInnerContainer()->convertToNodeSpace(screen_point);
  const auto found = std::ranges::find_if(
      items_, [point](const NodePtr& item) { return item->isVisible() && item->getBoundingBox().Contains(point); });
  return found != items_.end() ? *found : nullptr;
}

void XListView::onTouch(TouchPhase phase, Touch& touch) {
  // Read before the scroll view handles the touch, which may end the drag.
  const bool dragged = isDragging();
  XScrollView::onTouch(phase, touch);
  // A listener may have taken the list out of the scene by now.
  if (phase == TouchPhase::Moved || !isInScene()) return;

  const NodePtr item = itemAt(touch.getLocation());
  if (phase == TouchPhase::Began) {
    touched_ = item;
    return notify(on_list_event_, *this, XuiListEventType::Began, indexOf(item.get()));
  }
  const NodePtr touched = touched_.lock();
  // A tap must end on the item where it began, without a drag.
  const bool tapped = phase == TouchPhase::Ended && !dragged && item && item == touched;
  if (tapped) current_ = item;
  notify(on_list_event_, *this, tapped ? XuiListEventType::Ended : XuiListEventType::Canceled, indexOf(touched.get()));
}

}  // namespace tavo
