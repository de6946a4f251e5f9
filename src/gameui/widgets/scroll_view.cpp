/*
 * Shows and hides two arrows by how far a horizontal view is scrolled, and scrolls it when they
 * are clicked. Both work from one whole percentage, 0 at the left end and 100 at the right, which
 * OnScroll reads back from the view and a click moves by a step. The listeners capture this
 * object, so Detach has to clear them before it goes.
 */
#include "gameui/widgets/scroll_view.h"

#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kScrollSeconds = 0.3f;

// Rounds up, but not for the rounding error of a position.
int WholePercent(double share) { return std::clamp(static_cast<int>(std::ceil(share * 100 - 1e-3)), 0, 100); }

}  // namespace

void ScrollView::SetScrollView(const std::shared_ptr<XScrollView>& view, const std::shared_ptr<Widget>& left,
                               const std::shared_ptr<Widget>& right, int view_rect_num, int total_num) {
  if (!view || !left || !right) return;
  // Frees the earlier nodes first; their listeners would otherwise go on driving this object.
  Detach();
  scrollview_ = view;
  left_btn_ = left;
  right_btn_ = right;
  view_rect_num_ = view_rect_num;
  view->addScrollEventListener([this](auto&&...) { OnScroll(); });
  XUI::AddClickEventListener(left, [this] { ScrollByScreens(-1); });
  XUI::AddClickEventListener(right, [this] { ScrollByScreens(1); });
  SetTotalNum(total_num);
}

void ScrollView::SetTotalNum(int total_num) {
  total_num_ = total_num;
  ShowArrows();
}

void ScrollView::Detach() {
  scrollview_->addScrollEventListener({});
  left_btn_->addClickEventListener({});
  right_btn_->addClickEventListener({});
}

void ScrollView::OnScroll() {
  const float range = scrollview_->getInnerContainerSize().width - scrollview_->getContentSize().width;
  // The inner position runs from 0 down to -range: at -100 of 400 the share is 25 percent. Content
  // that does not overflow has no range to divide by and keeps the old percentage.
  if (range > 0) cur_percent_ = WholePercent(-scrollview_->getInnerPosition().x / range);
  ShowArrows();
}

void ScrollView::ScrollByScreens(int screens) {
  if (total_num_ <= 0) return;
  // With 4 of 10 entries to a screen the step is 40, so clicks from the left end aim at 40, 80 and
  // 100.
  const int step = WholePercent(static_cast<double>(view_rect_num_) / total_num_);
  cur_percent_ = std::clamp(cur_percent_ + screens * step, 0, 100);
  scrollview_->scrollToPercentHorizontal(static_cast<float>(cur_percent_), kScrollSeconds, false);
}

void ScrollView::ShowArrows() {
  const bool overflows = total_num_ > view_rect_num_;
  left_btn_->setVisible(overflows && cur_percent_ > 0);
  right_btn_->setVisible(overflows && cur_percent_ < 100);
}

}  // namespace tavo
