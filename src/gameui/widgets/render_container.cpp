/*
 * Looks after the renders that lists and grids have in common: making and removing them, handing
 * them their rows, moving the selected state, and fitting a scroll view to its content. AppendItem
 * makes a render with its settings but without a row; Assign or AssignRange then gives it an index
 * and calls the shell's ShowRow. The selection is a plain pointer into the owned renders, so
 * removing a render also clears it.
 */
#include "gameui/widgets/render_container.h"

#include <utility>

#include "gameui/xui.h"

namespace tavo {
namespace {

// The line of an empty list: quieter than the rows it stands for.
constexpr int kEmptyFontSize = 20;
constexpr Color3B kEmptyColor = Rgb(0xa89a86);

}  // namespace

RenderContainer::RenderContainer() : alive_(std::make_shared<Ticket>()) {}

RenderContainer::~RenderContainer() { Truncate(0); }

void RenderContainer::PlaceEmptyText(Node& view, std::string text, bool empty) {
  Node* parent = view.getParent();
  // A second call changes only the words and the visibility; the line stays where the first call
  // put it.
  if (empty_text_) {
    empty_text_->setString(std::move(text));
    return ShowEmptyText(empty);
  }
  if (!parent) return;
  const Rect box = view.getBoundingBox();
  // The label becomes a sibling of the view, not its child, so it is placed by the view's box in
  // the parent's coordinates.
  auto label = XUI::CreateText(box.Center(), {box.width, 0}, TextHAlignment::Center, std::move(text), kEmptyFontSize,
                               kEmptyColor);
  label->setName("lbl_empty");
  parent->addChild(label, view.getLocalZOrder() + 1);
  empty_text_ = label;
  ShowEmptyText(empty);
}

void RenderContainer::ShowEmptyText(bool empty) const {
  if (empty_text_) empty_text_->setVisible(empty);
}

BaseRender* RenderContainer::ItemAt(int position) const {
  const auto* item = FindAt(items_, position);
  return item ? item->get() : nullptr;
}

int RenderContainer::PositionOf(const BaseRender* item) const {
  const auto found = std::ranges::find(items_, item, &std::unique_ptr<BaseRender>::get);
  return found == items_.end() ? kNoIndex : static_cast<int>(found - items_.begin());
}

BaseRender& RenderContainer::AppendItem() {
  BaseRender& item = *items_.emplace_back(NewRender());
  item.SetIsUseStepCalc(is_use_step_calc_);
  if (ui_config_) item.SetUiConfig(ui_config_);
  return item;
}

void RenderContainer::RemoveItemAt(int position) {
  if (!ItemAt(position)) return;
  // Taken out first, so the render is destroyed at the end of the function, when neither the list
  // nor the selection refers to it.
  const std::unique_ptr<BaseRender> item = std::move(items_[position]);
  items_.erase(items_.begin() + position);
  if (item.get() == cur_select_item_) cur_select_item_ = nullptr;
}

void RenderContainer::Truncate(int count) {
  while (GetCount() > std::max(count, 0)) RemoveItemAt(GetCount() - 1);
}

void RenderContainer::Assign(BaseRender& item, int index) const {
  item.SetIndex(index);
  ShowRow(item, index);
}

// Descending, 2 to 5 is assigned as 4, 3, 2. Each render is looked up afresh, and a position
// without one is skipped.
void RenderContainer::AssignRange(int first, int end, bool ascending) const {
  for (int step = 0; step < end - first; ++step) {
    const int index = ascending ? first + step : end - 1 - step;
    if (BaseRender* item = ItemAt(index)) Assign(*item, index);
  }
}

void RenderContainer::MoveSelection(BaseRender* item) {
  // The pointer moves before either render is told. Selecting the same render again repeats
  // SetSelect(true) without a false in between.
  BaseRender* old = std::exchange(cur_select_item_, item);
  if (old && old != item) old->SetSelect(false);
  if (item) item->SetSelect(true);
}

void RenderContainer::FitToContent(XScrollView& view, Size created, float content, float margin, FitOptions fit) {
  const bool horizontal = view.getDirection() == ScrollDir::Horizontal;
  const auto with_length = [horizontal, size = view.getContentSize()](float length) {
    return horizontal ? Size(length, size.height) : Size(size.width, length);
  };
  const float room = horizontal ? created.width : created.height;
  // Created 300 long with a margin of 10, content of 200 shrinks the view to 220 unclipped, and
  // content of 400 leaves it at 300, clipped over an inner length of 420. With `grow` the latter
  // view becomes 420 long and is not clipped. The created size is used because an earlier fit may
  // have changed the current one.
  const float full = content + 2 * margin;
  if (!fit.keep_clipping) view.setClippingEnabled(!fit.grow && room <= content);
  view.setContentSize(with_length(fit.grow ? full : std::min(room, full)));
  view.setInnerContainerSize(with_length(full));
  view.jumpToTop();
}

void RenderContainer::CullWhenFarOff(Node& node, Size size) {
  constexpr float kOverhang = 300;
  node.setCullBounds(Rect(-kOverhang, -kOverhang, size.width + 2 * kOverhang, size.height + 2 * kOverhang));
}

}  // namespace tavo
