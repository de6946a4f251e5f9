/*
 * Lays renders out on lines and keeps them matched to the data. LineGrid turns an entry's index
 * into a position; its two subclasses differ in how many renders they keep. GridScrollBase makes
 * one for each entry. GridScroll2Base keeps a window that starts at entry start_index_, and on a
 * scroll it moves renders from one end of items_ to the other and refills those. Vertical
 * positions are measured up from the content's bottom, so the content is sized before a render is
 * placed.
 */
#include "gameui/widgets/grid_scroll.h"

#include <utility>

#include "gameui/xui.h"

namespace tavo {
namespace {

// A grid of this many lines keeps its top lines in place when it loses some.
constexpr int kSteadyLines = 5;

bool IsHorizontal(const NodeRef<XScrollView>& view) { return view->getDirection() == ScrollDir::Horizontal; }

}  // namespace

LineGrid::~LineGrid() { view_->addScrollEventListener({}); }

bool LineGrid::Build(const Placeholder& spot, const Options& options) {
  size_ = spot.Extent();
  ui_config_ = options.row;
  view_ = spot.Add(XUI::CreateScrollView({}, size_, options.direction), options.zorder);
  view_->setBounceEnabled(options.bounce);
  view_->addScrollEventListener([this](XScrollView&, ScrollEventType type, float dx, float dy) {
    OnScroll(type, {dx, dy});
  });

  const float own_length = !ui_config_ ? 0 : IsHorizontal(view_) ? ui_config_->w : ui_config_->h;
  // At least 1, since the window arithmetic divides by it.
  line_dis_ = std::max(1.f, options.line_dis > 0 ? options.line_dis : own_length);
  line_count_ = std::max(1, options.line_count);
  RefreshItems();
  return true;
}

void LineGrid::SetItemCount(int count) {
  Truncate(count);
  while (GetCount() < count) {
    BaseRender& item = AppendItem();
    item.SetAnchorPoint(XUI::CENTER);
    // The listener holds the render and not a position, as renders change places in items_ when
    // others are removed or recycled.
    item.AddClickEventListener([this, &item] { OnTap(item); });
    view_->addChild(item.GetView());
  }
}

void LineGrid::SizeContent(int entries) {
  const int lines = LinesFor(entries);
  if (IsHorizontal(view_)) return view_->setInnerContainerSize({lines * line_dis_, 0});

  const int old_lines = std::exchange(old_line_, lines);
  // Read before the resize. Cutting 10 lines of 50 to 8 lowers the content's top by 100, so y must
  // rise by 100 to keep the same top lines in view.
  const Vec2 position = view_->getInnerPosition();
  view_->setInnerContainerSize({0, lines * line_dis_});
  if (old_lines >= kSteadyLines && lines < old_lines) {
    view_->jumpToPosition(position + Vec2(0, line_dis_ * (old_lines - lines)));
  }
}

void LineGrid::PlaceItem(BaseRender& item, int index) const {
  const Size inner = view_->getInnerContainerSize();
  const int line = index / line_count_;
  const double along = (line + 0.5) * line_dis_;
  const double across = (index % line_count_ + 0.5) / line_count_;
  item.SetPosition(IsHorizontal(view_) ? Vec2(along, inner.height * (1 - across))
                                       : Vec2(inner.width * across, inner.height - along));
}

void LineGrid::SetSelectItemToTop(int index) {
  if (index < 0 || items_.empty()) return;
  const int line = index / line_count_;
  view_->jumpToPosition(IsHorizontal(view_) ? Vec2(-line * line_dis_, 0)
                                            : Vec2(0, (line + 1) * line_dis_ - view_->getInnerContainerSize().height));
}

void LineGrid::SetCenter(FitOptions fit) {
  if (!view_) return;
  const float content = LinesFor(ShownCount()) * line_dis_;
  FitToContent(*view_.get(), size_, content, 0, fit);
  if (!fit.keep_clipping && ClipsGrownContent()) {
    view_->setClippingEnabled((IsHorizontal(view_) ? size_.width : size_.height) <= content);
  }
  RefreshPosition();
}

void GridScrollBase::RefreshItems() {
  if (!view_) return;
  SetItemCount(RowCount());
  AssignRange(0, GetCount());
  RefreshPosition();
}

void GridScrollBase::RefreshPosition() {
  SizeContent(GetCount());
  for (int index = 0; index < GetCount(); ++index) {
    PlaceItem(*items_[index], index);
    Node& view = *items_[index]->GetView();
    if (ui_config_) CullWhenFarOff(view, view.getContentSize());
  }
}

void GridScrollBase::SelectItemByIndex(int index) {
  BaseRender* item = ItemAt(index);
  if (!item) return;
  MoveSelection(item);
  ReportSelection(item, index);
}

bool GridScrollBase::ChangeToIndex(int index) {
  BaseRender* item = ItemAt(index);
  if (!item || item == cur_select_item_) return false;
  MoveSelection(item);
  return true;
}

void GridScroll2Base::SetScrollHandler(std::function<void(ScrollEventType, Vec2)> callback) {
  scroll_callback_ = std::move(callback);
}

// SetCenter may have grown the view beyond the size it was created with.
int GridScroll2Base::WindowLines() const {
  const Size now = view_->getContentSize();
  const float length = IsHorizontal(view_) ? std::max(size_.width, now.width) : std::max(size_.height, now.height);
  // One more than fills the view, for lines cut at both ends: a view of 200 with lines of 60 holds
  // 4, but scrolled by 50 it touches 5.
  return static_cast<int>(std::ceil(length / line_dis_)) + 1;
}

// The window never reaches past the data, so every render has an entry.
int GridScroll2Base::WindowStart() const {
  const Vec2 position = view_->getInnerPosition();
  const auto lines_in = [this](float offset) { return static_cast<int>(std::max(0.f, -offset) / line_dis_); };
  // A vertical y tells how many lines lie below the view, so the first is found from the end: 20
  // lines, a window of 5 and 10 lines below give 5.
  const int first_line =
      IsHorizontal(view_) ? lines_in(position.x) : LinesFor(RowCount()) - WindowLines() - lines_in(position.y);
  // The start may fall mid-line: 20 entries, 3 to a line, with 15 renders stop at entry 5.
  // PlaceItem goes by the entry's index, so the columns still come out right.
  return std::max(0, std::min(first_line * line_count_, RowCount() - GetCount()));
}

void GridScroll2Base::FillWindow(int first, int end) {
  for (int position = first; position < std::min(end, GetCount()); ++position) {
    BaseRender& item = *items_[position];
    const int index = start_index_ + position;
    PlaceItem(item, index);
    Assign(item, index);
    // A recycled render may still bear the mark of its last entry.
    item.SetSelect(index == cur_select_index_);
  }
}

void GridScroll2Base::RefreshItems() {
  if (!view_) return;
  // The selection goes with a render that is removed.
  if (cur_select_index_ >= RowCount() && cur_select_index_ < GetCount()) CancleSelect();
  RefreshPosition();
}

void GridScroll2Base::RefreshPosition() {
  // WindowStart reads the render count and the scroll position, so both are settled first.
  SetItemCount(std::min(WindowLines() * line_count_, RowCount()));
  SizeContent(RowCount());
  start_index_ = WindowStart();
  FillWindow(0, GetCount());
}

void GridScroll2Base::OnScroll(ScrollEventType type, Vec2 move) {
  const HandleRef alive = Lifetime();
  notify(scroll_callback_, type, move);
  if (!alive) return;

  const int count = GetCount();
  const int start = WindowStart();
  // With 15 renders, a start that moves from 6 to 9 sends the first 3 to the end, where they take
  // entries 21 to 23. The limit turns a jump of more than a window into one refill of every
  // render.
  const int shift = std::clamp(start - std::exchange(start_index_, start), -count, count);
  // The renders that left the window at one end come in at the other.
  if (shift > 0) {
    std::ranges::rotate(items_, items_.begin() + shift);
    FillWindow(count - shift, count);
  } else if (shift < 0) {
    std::ranges::rotate(items_, items_.end() + shift);
    FillWindow(0, -shift);
  }
}

void GridScroll2Base::MarkSelected(int index) {
  const int old = std::exchange(cur_select_index_, index);
  // Either entry may be outside the window and have no render; FillWindow sets the mark when it
  // scrolls in.
  if (BaseRender* item = ItemShowing(old); item && old != index) item->SetSelect(false);
  if (BaseRender* item = ItemShowing(index)) item->SetSelect(true);
}

void GridScroll2Base::SelectItemByIndex(int index) {
  MarkSelected(index);
  ReportSelection(ItemShowing(index), index);
}

bool GridScroll2Base::ChangeToIndex(int index) {
  if (index == cur_select_index_ || index < 0 || index >= RowCount()) return false;
  MarkSelected(index);
  return true;
}

}  // namespace tavo
