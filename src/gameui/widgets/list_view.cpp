/*
 * Keeps a scrolling list's renders in step with its rows, making or removing a limited number in
 * one pass. A data change first refills the renders that exist, then RefreshItems works off the
 * difference, with a timer for what is left. The list reports taps and layouts by position to
 * OnListEvent, so items_ must keep the same order as the list's own items. A row or an edge to
 * jump to is remembered and applied again on each Refresh event.
 */
#include "gameui/widgets/list_view.h"

#include "base/timer_quest.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr double kPassInterval = 0.1;
constexpr float kButtonScrollSeconds = 0.3f;

float LengthAlong(const XListView& list, Size size) {
  return list.getDirection() == ScrollDir::Horizontal ? size.width : size.height;
}

}  // namespace

// The listeners hold a bare `this`, and the buttons come from the caller, who may keep them
// longer.
ListViewBase::~ListViewBase() {
  list_view_->addListEventListener({});
  list_view_->addScrollEventListener({});
  btn_top_node_->addClickEventListener({});
  btn_bottom_node_->addClickEventListener({});
}

bool ListViewBase::Build(const Placeholder& spot, const Options& options) {
  size_ = spot.Extent();
  ui_config_ = options.row;
  list_view_ = spot.Add(XUI::CreateListView({}, size_, options.direction), options.zorder);
  list_view_->setBounceEnabled(options.bounce);
  list_view_->addListEventListener([this](XListView&, XuiListEventType type, int index) { OnListEvent(type, index); });
  SetGravity(options.gravity);
  SetItemsInterval(options.interval);
  SetMargin(options.margin);
  if (options.jump) SetJumpDirection(options.jump);
  // Rows set before Create are still waiting, as RefreshItems returns while there is no list.
  if (RowCount() > 0) RefreshItems();
  return true;
}

void ListViewBase::OnDataChanged() {
  // Cleared first, or the new data's layout would jump to a row chosen for the old.
  jump_top_index_.reset();
  RefreshCurItems();
  RefreshItems();
}

void ListViewBase::RefreshCurItems() {
  // With auto supply the renders past the data are handed out too, so that they turn empty.
  // Without it, 5 renders and 3 rows refill the first 3, and RefreshItems removes the rest.
  AssignRange(0, is_auto_supply_ ? GetCount() : std::min(GetCount(), RowCount()), refresh_is_asc_);
}

int ListViewBase::WantedCount() const {
  if (!is_auto_supply_ || !ui_config_ || list_view_->getDirection() == ScrollDir::Both) return RowCount();
  const float room = LengthAlong(*list_view_.get(), size_);
  const float row = LengthAlong(*list_view_.get(), {ui_config_->w, ui_config_->h});
  if (row <= 0) return RowCount();
  // Room of 200, rows of 50 and an interval of 5: 4 rows have 3 gaps, so (200 - 15) / 50 = 3.7
  // gives 4 rows.
  const float gaps = (std::ceil(room / row) - 1) * list_view_->getItemsInterval();
  return std::max(RowCount(), static_cast<int>(std::ceil((room - gaps) / row)));
}

void ListViewBase::RefreshItems() {
  // A waiting pass counts again when it runs, so it takes in any newer data.
  if (next_pass_ || !list_view_) return;
  const int count = GetCount();
  const int missing = WantedCount() - count;
  // Negative when there are too many renders. With a limit of 10, 25 missing rows come as 10, 10
  // and 5.
  const int change = std::clamp(missing, -delay_create_count_, delay_create_count_);
  if (change != missing) next_pass_ = GlobalTimerQuest().AddDelayTimer([this] { RefreshItems(); }, kPassInterval);

  Truncate(count + change);
  while (GetCount() < count + change) list_view_->pushBackItem(AppendItem().GetView());
  AssignRange(count, count + change, refresh_is_asc_);
}

void ListViewBase::InsertItem(std::unique_ptr<BaseRender> item, int index) {
  if (!item || !list_view_) return;
  index = std::clamp(index, 0, GetCount());
  list_view_->insertItem(item->GetView(), index);
  items_.insert(items_.begin() + index, std::move(item));
}

void ListViewBase::MoveFrontToLast() {
  if (GetCount() < 2) return;
  list_view_->pushBackItem(items_.front()->GetView());
  std::ranges::rotate(items_, items_.begin() + 1);
}

void ListViewBase::SelectIndex(int index) {
  ChangeToIndex(index);
  ReportSelection(cur_select_item_, index);
}

void ListViewBase::AddListEventListener(std::function<void(XuiListEventType, int)> callback) {
  list_event_call_ = std::move(callback);
}

void ListViewBase::OnListEvent(XuiListEventType type, int index) {
  const HandleRef alive = Lifetime();
  if (type == XuiListEventType::Ended) SelectIndex(index);
  if (type == XuiListEventType::Refresh) AutoJump();
  // The selection callback may have destroyed the list or changed its rows, so the render is
  // looked up only after this.
  if (!alive) return;
  if (BaseRender* item = ItemAt(index)) item->OnListEvent(type);
  if (alive) notify(list_event_call_, type, index);
}

void ListViewBase::SetJumpDirection(std::optional<JumpDirection> direction) {
  jump_direction_ = direction;
  AutoJump();
}

void ListViewBase::AutoJump() {
  if (jump_top_index_) return SetSelectItemToTop(*jump_top_index_);
  if (!jump_direction_) return;
  switch (*jump_direction_) {
    case JumpDirection::Top: return list_view_->jumpToTop();
    case JumpDirection::Right: return list_view_->jumpToRight();
    case JumpDirection::Bottom: return list_view_->jumpToBottom();
    case JumpDirection::Left: return list_view_->jumpToLeft();
  }
}

void ListViewBase::SetSelectItemToTop(int index) {
  if (index < 0 || items_.empty()) return;
  // Kept even if the row has no render yet: the next layout tries again through AutoJump.
  jump_top_index_ = index;
  const auto list = list_view_.get();
  list->layoutIfNeeded();
  const NodePtr item = list->getItem(index);
  if (!item) return;
  const float gap = index == 0 ? list->getMargin() : list->getItemsInterval() / 2;
  // In a view of 200, a row whose top is at 450, with a gap of 2, gives y = -252, which puts that
  // top at 198.
  list->jumpToPosition(
      {list->getInnerPosition().x, list->getContentSize().height - item->getBoundingBox().Top() - gap});
}

void ListViewBase::SetSelectItemToLeft(int index) {
  if (index < 0 || items_.empty()) return;
  const NodePtr item = list_view_->getItem(index);
  if (!item) return;
  const float step = item->getContentSize().width + list_view_->getItemsInterval();
  if (step <= 0) return;
  // The last rows stop at the right edge rather than leave the list half empty.
  const float in_view = size_.width / step;
  // With 10 rows 100 apart in a view of 300, index 9 stops at 7, so x is -700.
  const float first = std::min(static_cast<float>(index), GetCount() - in_view);
  list_view_->jumpToPosition({-step * first, list_view_->getInnerPosition().y});
}

void ListViewBase::JumpToTop(bool lay_out_first) {
  if (lay_out_first) list_view_->refreshView();
  list_view_->jumpToTop();
}

void ListViewBase::ListMoveVertical(const std::shared_ptr<Widget>& top, const std::shared_ptr<Widget>& bottom,
                                    float step) {
  const auto adopt = [this](NodeRef<Widget>& slot, const std::shared_ptr<Widget>& button, float move) {
    // A button that is replaced must stop scrolling the list.
    slot->addClickEventListener({});
    slot = button;
    XUI::AddClickEventListener(slot.get(), [this, move] {
      list_view_->scrollToPositionY(list_view_->getInnerPosition().y + move, kButtonScrollSeconds, true);
    });
  };
  adopt(btn_top_node_, top, -step);
  adopt(btn_bottom_node_, bottom, step);
  // The buttons follow every move, or the one that leads back would stay hidden after a scroll.
  list_view_->addScrollEventListener([this](auto&&...) { CheckButtonVisible(); });
  CheckButtonVisible();
}

void ListViewBase::CheckButtonVisible() {
  if (!btn_top_node_ || !btn_bottom_node_) return;
  // The y at which the list's top shows. Content of 500 in a view of 200 runs from -300 at the top
  // to 0 at the bottom.
  const float top = list_view_->getContentSize().height - list_view_->getInnerContainerSize().height;
  const float y = list_view_->getInnerPosition().y;
  btn_top_node_->setVisible(y > top);
  btn_bottom_node_->setVisible(y < -1);
}

void ListViewBase::SetCenter(FitOptions fit, int items_per_line) {
  if (!list_view_ || !ui_config_ || items_per_line < 1) return;
  XListView& list = *list_view_.get();
  // Counts the renders made so far and not the rows, so passes still to come are left out. 5
  // renders at 2 to a line are 3 lines.
  const int lines = (GetCount() + items_per_line - 1) / items_per_line;
  const float step = LengthAlong(list, {ui_config_->w, ui_config_->h}) + list.getItemsInterval();
  FitToContent(list, size_, std::max(0.f, lines * step - list.getItemsInterval()), list.getMargin(), fit);
}

}  // namespace tavo
