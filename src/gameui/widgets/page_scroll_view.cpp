/*
 * Lays pages out in overlapping slots inside a scroll view and scales them by their distance from
 * the current one. A touch layer, not the scroll view, receives the drags: OnTouch passes each
 * move to FollowDrag, which shifts and rescales pages, and the release to ScrollToPage, which
 * animates to the chosen page. SelectIndex then puts every page into its resting scale, edge and
 * order, and reports the selection. Slot geometry comes from SlotStart, so the container length,
 * the page positions and the pinning must agree with it.
 */
#include "gameui/widgets/page_scroll_view.h"

#include "base/log.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Shared by the scroll and the scaling, so that both run for the same time.
constexpr float kTurnSeconds = 0.2f;
// A drag longer than this share of a page turns it.
constexpr float kTurnShare = 0.25f;

// Which point of its slot a page holds on to while it is scaled: the edge towards the previous page, or the next.
constexpr float kLeadingEdge = 0;
constexpr float kMiddle = 0.5f;
constexpr float kTrailingEdge = 1;

// Keeps its touches from a scroll view around it.
class TouchLayer : public XLayout {
 public:
  using XLayout::XLayout;

 protected:
  void onTouch(TouchPhase phase, Touch& touch) override {
    if (phase == TouchPhase::Began) touch.capture(*this);
  }
};

}  // namespace

bool PageScrollViewBase::Build(const Placeholder& spot, const Options& options) {
  options_ = options;
  ui_config_ = options.page;
  size_ = spot.Extent();
  if (ui_config_) page_size_ = {ui_config_->w, ui_config_->h};
  // A page that has shrunk for all its steps: 0.8 over 2 steps gives 0.64. It also serves as the
  // distance between slots, in page lengths.
  item_scale_ext_ = static_cast<float>(std::pow(options.item_scale, options.scope_num));

  view_ = spot.Add(XUI::CreateLayout({}, size_), options.zorder);
  // Behind the pages, so that their buttons come first.
  touch_layout_ = view_->addChild(std::make_shared<TouchLayer>(size_));
  XUI::Align(touch_layout_.get(), XUI::CENTER, size_.Center());
  touch_layout_->setTouchEnabled(true);
  touch_layout_->addTouchEventListener(
      [this](Widget&, TouchPhase phase, const Touch& touch) { OnTouch(phase, touch); });
  scroll_view_ = view_->addChild(XUI::CreateScrollView(size_.Center(), size_, options.direction), 1);
  // Dragging is worked out in OnTouch; the scroll view moves only when told to.
  scroll_view_->setTouchEnabled(false);
  OnDataChanged();
  return true;
}

void PageScrollViewBase::OnDataChanged() {
  if (!view_) return;
  const int count = RowCount();
  Truncate(count);
  while (GetCount() < count) scroll_view_->addChild(AppendItem().GetView());

  // Leaves a margin of one slot step at either end. Three pages of 100 with a step of 0.5 need
  // 300: the slots start at 50, 100 and 150, and the last ends at 250.
  const float length = ((count + 1) * item_scale_ext_ + 1) * PageLength();
  scroll_view_->setInnerContainerSize(IsHorizontal() ? Size(length + (count - 1) * options_.interval, 0)
                                                     : Size(0, length));
  AssignRange(0, count, refresh_is_asc_);
}

// The left or bottom edge of the page at full size.
float PageScrollViewBase::SlotStart(int page) const {
  // Vertical pages run downwards while y grows upwards, so page 0 has the highest start.
  return (IsHorizontal() ? page + 1 : RowCount() - page) * item_scale_ext_ * PageLength();
}

// The inner position that brings the middle of a page's slot to the middle of the view. In a view
// 300 wide, with pages of 100, a step of 0.5 and no interval, page 0 gives 50 and page 2 gives
// -50.
Vec2 PageScrollViewBase::GetPagePos(int page) const {
  const float middle = SlotStart(page) + PageLength() / 2;
  if (!IsHorizontal()) return {0, size_.height / 2 - middle};
  return {size_.width / 2 - middle + std::max(0, page - options_.scope_num) * options_.interval, 0};
}

void PageScrollViewBase::PinPage(int page, float edge, float offset) const {
  // Turned round for vertical pages: their leading edge is the top, where the anchor is 1.
  const float anchor = IsHorizontal() ? edge : 1 - edge;
  const float along = SlotStart(page) + anchor * PageLength() + offset;
  XUI::Align(items_[page]->GetView(), IsHorizontal() ? Vec2(anchor, 0.5) : Vec2(0.5, anchor),
             IsHorizontal() ? Vec2(along, size_.height / 2) : Vec2(size_.width / 2, along));
}

void PageScrollViewBase::SelectIndex(int current) {
  cur_select_index_ = current;
  MoveSelection(ItemAt(current));
  for (int page = 0; page < GetCount(); ++page) {
    const int distance = page - current;
    // Shrinking ends after scope_num steps: with 0.8 and 2, pages at distances 1, 2 and 3 get 0.8,
    // 0.64 and 0.64.
    const int steps = std::min(std::abs(distance), options_.scope_num);
    // Neighbours hold their outer edge. With pages of 100, a scale of 0.8, one step and no
    // interval, the page before spans -80 to 0 from the current page's start and the next one 100
    // to 180, so both just touch it.
    const float edge = distance == 0 ? kMiddle : distance < 0 ? kLeadingEdge : kTrailingEdge;
    Node& view = *items_[page]->GetView();
    if (IsHorizontal()) {
      PinPage(page, edge, distance * options_.interval);
      view.setScale(static_cast<float>(std::pow(options_.item_scale, steps)));
      // The current page lies on top, and among the pages after it a nearer one covers a farther
      // one.
      view.setLocalZOrder(distance == 0 ? 999 : distance < 0 ? 998 : 997 - steps);
    } else {
      PinPage(page, edge);
      view.setScale(distance == 0 ? 1 : item_scale_ext_);
    }
  }
  ReportSelection(cur_select_item_, current);
}

void PageScrollViewBase::JumpToPage(int page) {
  if (!ItemAt(page)) return;
  scroll_to_index_ = page;
  scroll_view_->jumpToPosition(GetPagePos(page));
  SelectIndex(page);
}

void PageScrollViewBase::ScrollToPage(int page, Vec2 drag) {
  const BaseRender* target = ItemAt(page);
  if (!target) return;
  scroll_to_index_ = page;
  scroll_view_->scrollToPosition(GetPagePos(page), kTurnSeconds, false);

  const bool next_grew = IsHorizontal() ? Forward(drag) > 0 : Forward(drag) >= 0;
  // On a turn the current page shrinks; on a return it is the neighbour that the drag had
  // enlarged.
  const BaseRender* shrinking = ItemAt(page != cur_select_index_ ? cur_select_index_ : page + (next_grew ? 1 : -1));
  if (shrinking) {
    shrinking->GetView()->runAction(ScaleTo(kTurnSeconds, options_.item_scale));
  } else if (page == cur_select_index_) {
    // With no neighbour on that side only the scroll runs: nothing is scaled and no selection is
    // reported.
    return;
  }
  // Reads scroll_to_index_ when the action ends, so if another turn has begun meanwhile, the later
  // page is selected.
  target->GetView()->runAction(Sequence(ScaleTo(kTurnSeconds, 1), Call([this] { SelectIndex(scroll_to_index_); })));
}

void PageScrollViewBase::OnTouch(TouchPhase phase, const Touch& touch) {
  const auto since = [&](Vec2 point) {
    return view_->convertToNodeSpace(touch.getLocation()) - view_->convertToNodeSpace(point);
  };
  const Vec2 travel = since(touch.getStartLocation());
  if (phase == TouchPhase::Began) {
    drag_position_ = scroll_view_->getInnerPosition();
  } else if (phase == TouchPhase::Moved) {
    FollowDrag(since(touch.getPreviousLocation()), travel);
  } else {
    // For a page of 400 the drag must exceed 100; exactly 100 goes back.
    const bool turns = std::abs(Forward(travel)) > PageLength() * kTurnShare;
    ScrollToPage(cur_select_index_ + (!turns ? 0 : Forward(travel) > 0 ? 1 : -1), travel);
  }
}

void PageScrollViewBase::FollowDrag(Vec2 step, Vec2 travel) {
  const int current = cur_select_index_;
  if (!ItemAt(current)) return;
  const Vec2 former = GetPagePos(std::max(current - 1, 0));
  const Vec2 next = GetPagePos(std::min(current + 1, GetCount() - 1));
  drag_position_ += step;
  // Towards later pages the inner x falls and the inner y rises, hence the swapped bounds. At the
  // first and last page one bound is the current position itself, which stops the drag there.
  drag_position_ = {std::min(std::max(drag_position_.x, next.x), former.x),
                    std::min(std::max(drag_position_.y, former.y), next.y)};

  const float total_distance = PageLength() * (1 + item_scale_ext_);
  if (total_distance == 0) return Log("total_distance == 0 !!!");
  // With pages of 100, a scale and step of 0.8 and a drag of 45, the change is 0.2 * 45 / 180 =
  // 0.05: the neighbour grows to 0.85 and the current page shrinks to 0.95.
  const float change = (1 - options_.item_scale) * std::abs(Forward(travel)) / total_distance;
  const float grow = std::min(options_.item_scale + change, 1.f);
  const float shrink = std::max(1 - change, options_.item_scale);

  const int side = Forward(travel) >= 0 ? 1 : -1;
  if (!ItemAt(current + side)) return;
  for (int steps = 1; steps <= options_.scope_num && ItemAt(current + side * steps); ++steps) {
    Node& incoming = *items_[current + side * steps]->GetView();
    incoming.setScale(static_cast<float>(std::pow(grow, steps)));
    // The nearest page rises from 996 to 999 once it is larger than the current page.
    incoming.setLocalZOrder((shrink < grow ? 1000 : 997) - steps);
  }
  items_[current]->SetScale(shrink);
  PinPage(current, !IsHorizontal() && side < 0 ? kTrailingEdge : kLeadingEdge);
  scroll_view_->jumpToPosition(drag_position_);
}

// `side` is -1 before the current page and 1 after it.
std::shared_ptr<XLayout> PageScrollViewBase::AddTapArea(int side) {
  // A view of 600 and a page of 400 leave 100 on each side; the offset of 250 centres the area
  // between page edge and view edge.
  const float gap = std::max(0.f, (IsHorizontal() ? size_.width : size_.height) - PageLength()) / 2;
  const float offset = side * (PageLength() + gap) / 2;
  const auto area =
      IsHorizontal() ? XUI::CreateLayout(size_.Center() + Vec2(offset, 0), {gap, page_size_.height * item_scale_ext_})
                     : XUI::CreateLayout(size_.Center() - Vec2(0, offset), {page_size_.width * item_scale_ext_, gap});
  area->addClickEventListener([this, side] { ScrollToPage(cur_select_index_ + side); });
  return view_->addChild(area, 2);
}

void PageScrollViewBase::SetClickPageChange(bool enabled) {
  if (!view_) return;
  // The areas are made once and afterwards only switched on and off.
  if (enabled && !touch_layout_former_) {
    touch_layout_former_ = AddTapArea(-1);
    touch_layout_next_ = AddTapArea(1);
  }
  // Shrinks to the page so that the sides are left to the tap areas.
  touch_layout_->setContentSize(enabled ? page_size_ : size_);
  touch_layout_former_->setTouchEnabled(enabled);
  touch_layout_next_->setTouchEnabled(enabled);
}

void PageScrollViewBase::SetTouchEnabled(bool enabled) {
  for (const auto& layer : {touch_layout_, touch_layout_former_, touch_layout_next_}) layer->setTouchEnabled(enabled);
}

}  // namespace tavo
