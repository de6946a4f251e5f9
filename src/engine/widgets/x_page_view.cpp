/*
 * Lays pages out one view size apart in the inner container, and turns the end of a drag or a
 * wheel notch into a scroll to a whole page. The current page changes when such a scroll starts,
 * not when it arrives. A change of the page list or of the view's size goes through arrangePages,
 * which returns to the current page unless a drag is under way.
 */
#include "engine/widgets/x_page_view.h"

namespace tavo {
namespace {

constexpr float kTurnSeconds = 0.3f;
// A drag turns the page when it goes this share of the way, or is let go at this speed.
constexpr float kTurnShare = 0.2f;
constexpr float kFlickSpeed = 400;

}  // namespace

std::shared_ptr<XPageView> XPageView::create(ScrollDir direction) { return std::make_shared<XPageView>(direction); }

XPageView::XPageView(ScrollDir direction) : XScrollView(direction) { setBounceEnabled(true); }

void XPageView::pushBackPage(NodePtr page) {
  if (!page) return;
  page->removeFromParent(false);
  pages_.push_back(addChild(std::move(page)));
  arrangePages();
}

void XPageView::removeLastPage() {
  // The entry in pages_ is left to onInnerChildRemoved, which also serves pages that are removed
  // by other means.
  if (const NodePtr page = getPage(getPageCount() - 1)) page->removeFromParent();
}

void XPageView::onInnerChildRemoved(Node& child) {
  if (std::erase_if(pages_, [&child](const NodePtr& page) { return page.get() == &child; }) == 0) return;
  arrangePages();
  setCurrentPage(nearestExistingPage(current_));
}

NodePtr XPageView::getPage(int index) const { return index >= 0 && index < getPageCount() ? pages_[index] : nullptr; }

void XPageView::scrollToPage(int index) {
  if (!getPage(index)) return;
  scrollToPosition(positionOfPage(index), kTurnSeconds, true);
  setCurrentPage(index);
}

void XPageView::jumpToPage(int index) {
  if (!getPage(index)) return;
  jumpToPosition(positionOfPage(index));
  setCurrentPage(index);
}

void XPageView::onContentSizeChanged() { arrangePages(); }

void XPageView::arrangePages() {
  const Size view = getContentSize();
  for (int index = 0; index < getPageCount(); ++index) {
    Node& page = *pages_[index];
    page.setContentSize(view);
    page.setAnchorPoint(0, 0);
    page.setPosition(-positionOfPage(index));
  }
  const double count = getPageCount();
  // The 0 is raised to the view's own size by fitInner. This must come before the jump, which is
  // clamped to the range that the new size gives.
  setInnerContainerSize(isHorizontal() ? Size(view.width * count, 0) : Size(0, view.height * count));
  if (!isDragging()) jumpToPosition(positionOfPage(nearestExistingPage(current_)));
}

Vec2 XPageView::positionOfPage(int index) const {
  const Size view = getContentSize();
  // Page 0 is the top one: with three vertical pages 100 high, pages 0, 1 and 2 are shown at -200,
  // -100 and 0.
  return isHorizontal() ? Vec2(-view.width, 0) * index : Vec2(0, -view.height) * (getPageCount() - 1 - index);
}

// With no pages the inner min gives -1, and the outer max turns that into 0.
int XPageView::nearestExistingPage(int index) const { return std::max(0, std::min(index, getPageCount() - 1)); }

void XPageView::setCurrentPage(int index) {
  if (index == current_) return;
  current_ = index;
  notify(on_page_, *this, index);
}

void XPageView::onDragEnded(Vec2 velocity) {
  if (!isInScene() && !pages_.empty()) return scrollToPage(current_);
  const auto forward = [this](Vec2 vector) { return isHorizontal() ? -vector.x : vector.y; };
  const float page_length = forward(positionOfPage(1) - positionOfPage(0));
  if (pages_.empty() || page_length <= 0) return XScrollView::onDragEnded({});

  const float travel = forward(getInnerPosition() - positionOfPage(current_)) / page_length;
  const bool flicked = std::abs(forward(velocity)) > kFlickSpeed;
  // A travel of 0.25 pages gives 1.05 and turns one page; 0.15 gives 0.95 and turns none.
  float turned = std::trunc(travel + std::copysign(1 - kTurnShare, travel));
  // A flick goes by its direction alone: at a travel of 0.1, forward gives 1, and backward gives
  // 0, the current page.
  if (flicked) turned = forward(velocity) > 0 ? std::ceil(travel) : std::floor(travel);
  scrollToPage(nearestExistingPage(current_ + static_cast<int>(turned)));
}

bool XPageView::onWheel(Vec2 notches) {
  if (getPageCount() < 2 || !isEnabled()) return false;
  const float forward = notches.x - notches.y;
  // Notches that come during a turn are used up without effect, so one spin of the wheel does not
  // queue up pages.
  if (!isScrolling() && forward != 0) scrollToPage(current_ + (forward > 0 ? 1 : -1));
  return true;
}

}  // namespace tavo
