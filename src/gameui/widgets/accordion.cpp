/*
 * Runs a two-level list in a scroll view. Rebuild makes the tree renders at once, while Unfold
 * makes a node's children when it first opens. Taps and program calls meet in SetExpandByIndex and
 * SetSelectChildIndex, which update the two current indexes, and UpdateTreeNodePos then lays out
 * the whole column. Callbacks may rebuild the list, so code that goes on after one holds a
 * HandleRef to generation_ and stops once Rebuild has replaced it. Build has to come first, as it
 * makes view_.
 */
#include "gameui/widgets/accordion.h"

#include <fmt/core.h>

#include "game/common/res_path.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

Size SizeOf(const LayoutPtr& record) { return record ? Size(record->w, record->h) : Size(); }

}  // namespace

BaseRender* AccordionNode::GetChildNodeByIndex(int child) const {
  BaseRender* const* item = FindAt(children_list_, child);
  return item ? *item : nullptr;
}

BaseRender* AccordionNode::GetSelectedChild() const {
  return cur_selected_child_index ? GetChildNodeByIndex(*cur_selected_child_index) : nullptr;
}

AccordionBase::AccordionBase() : generation_(std::make_shared<Ticket>()) {}

AccordionBase::~AccordionBase() = default;

NodePtr AccordionBase::AddChildHighlight(Node& view) {
  const Size size = view.getContentSize();
  return view.addChild(XUI::CreateImageViewScale9(size.Center(), {size.width + 16, size.height + 8},
                                                  ResPath::GetCommon("cell_select_bg")),
                       200, 200);
}

void AccordionBase::Build(const Placeholder& spot, const AccordionOptions& options) {
  options_ = options;
  size_ = spot.Extent();
  const Size tree = SizeOf(options.tree);
  const Size child = SizeOf(options.child);
  tree_height_ = options.tree_height.value_or(tree.height + 5);
  child_height_ = options.child_height.value_or(child.height + 4);
  child_x_ = options.child_x.value_or((tree.width - child.width) / 2);
  view_ = spot.Add(XUI::CreateScrollView({}, size_), options.zorder);
  // Data set before Build is only stored, because Rebuild returns without a view. It is shown from
  // here.
  if (TreeCount() > 0) Rebuild();
}

std::unique_ptr<BaseRender> AccordionBase::MakeRender(bool is_child, int index, Node& parent) {
  std::unique_ptr<BaseRender> item = NewRender(is_child);
  item->SetIndex(index);
  item->SetAnchorPoint(XUI::LEFT_TOP);
  item->SetIsUseStepCalc(is_use_step_calc_);
  NodeOf(*item, is_child).height_ = is_child ? child_height_ : tree_height_;
  if (const LayoutPtr& record = is_child ? options_.child : options_.tree) {
    item->SetUiConfig(record);
  } else if (item->GetView()->getContentSize() == Size()) {
    // Only a render with neither a layout nor a size of its own is stretched to the list's width.
    item->SetContentSize({size_.width, is_child ? child_height_ : tree_height_});
  }
  if (is_child) item->GetView()->setName(fmt::format("child_{}", index + 1));
  item->AddClickEventListener([this, is_child, index] { is_child ? SetSelectChildIndex(index) : OnTreeTap(index); });
  parent.addChild(item->GetView());
  return item;
}

void AccordionBase::Rebuild() {
  if (!view_) return;
  // Replacing the handle tells callers further up the stack that their renders are gone.
  generation_ = Handle(std::make_shared<Ticket>());
  cur_tree_index_ = select_child_index_ = kNoIndex;
  items_.clear();

  // Positions count upwards from the bottom of the content. Three nodes of height 50 with an
  // interval of 10 in a view 400 high give a total of 400 and tops at 400, 340 and 280.
  const float step = tree_height_ + interval_;
  const float total = std::max(size_.height, step * TreeCount());
  for (int tree = 0; tree < TreeCount(); ++tree) {
    Branch& branch = items_.emplace_back();
    branch.item = MakeRender(false, tree, *view_.get());
    branch.child_view = branch.item->GetView()->addChild(XLayout::create(), -1);
    // The top-left anchor makes the layout hang downwards, and also makes the scaling in Unfold
    // open from the top edge.
    branch.child_view->setAnchorPoint(XUI::LEFT_TOP);
    branch.child_view->setVisible(false);
    branch.target_y = total - step * tree;
    AccordionNode& node = NodeOf(*branch.item, false);
    node.child_view_ = branch.child_view;
    node.target_y_ = branch.target_y;
    branch.item->SetPosition({0, branch.target_y});
    ShowTree(*branch.item, tree);
  }
  view_->setInnerContainerSize({size_.width, total});
  view_->jumpToTop();
  // An invalid default tree leaves everything collapsed. A valid one runs the expand and select
  // callbacks before Rebuild returns.
  if (TreeAt(options_.def_tree_index)) SetSelectChildIndex(options_.def_child_index, options_.def_tree_index, false);
}

BaseRender* AccordionBase::TreeAt(int tree) const {
  const Branch* branch = FindAt(items_, tree);
  return branch ? branch->item.get() : nullptr;
}

// Null covers a bad index of either level and also a child whose node has never been opened.
BaseRender* AccordionBase::ChildAt(int tree, int child) const {
  const Branch* branch = FindAt(items_, tree);
  const auto* item = branch ? FindAt(branch->childs, child) : nullptr;
  return item ? item->get() : nullptr;
}

void AccordionBase::OnTreeTap(int tree) {
  const HandleRef unchanged = generation_;
  SetExpandByIndex(tree == cur_tree_index_ ? kNoIndex : tree);
  // The node is looked up again only while the generation holds, since after a rebuild the index
  // may have no render.
  if (unchanged) notify(select_tree_callback_, *TreeAt(tree));
}

void AccordionBase::SetExpandByIndex(int tree, std::optional<bool> tween) {
  // An index out of range collapses the list, just as kNoIndex does.
  if (!TreeAt(tree)) tree = kNoIndex;
  if (tree == cur_tree_index_) return;
  const HandleRef unchanged = generation_;
  // This runs while the node is still expanded, so the callback can still read the old indexes and
  // selection.
  if (BaseRender* closing = TreeAt(cur_tree_index_)) notify(unexpand_callback_, *closing);
  if (!unchanged) return;

  if (const Branch* closing = FindAt(items_, cur_tree_index_)) {
    closing->item->SetSelect(false);
    closing->child_view->setVisible(false);
  }
  // This must precede the change of cur_tree_index_, which the lookup of the old child depends on.
  if (BaseRender* child = ChildAt(cur_tree_index_, select_child_index_)) child->SetSelect(false);
  select_child_index_ = kNoIndex;
  cur_tree_index_ = tree;

  BaseRender* opened = TreeAt(tree);
  if (opened) opened->SetSelect(true);
  // The layout comes before the expand callback, so that the callback finds the children made and
  // their targets set.
  UpdateTreeNodePos(tween.value_or(is_tween_));
  if (opened) notify(expand_callback_, *opened);
}

void AccordionBase::SetSelectChildIndex(int child, std::optional<int> tree, std::optional<bool> tween) {
  const HandleRef unchanged = generation_;
  SetExpandByIndex(tree.value_or(cur_tree_index_), tween);
  if (!unchanged) return;
  if (BaseRender* old = ChildAt(cur_tree_index_, select_child_index_)) old->SetSelect(false);
  // The index is kept even if no such child exists. ChildAt then gives null, and nothing is
  // selected or reported.
  select_child_index_ = child;
  if (BaseRender* item = ChildAt(cur_tree_index_, child)) {
    item->SetSelect(true);
    notify(select_callback_, *item);
  }
}

float AccordionBase::ChildrenHeight(int tree) const { return TreeAt(tree) ? child_height_ * ChildCount(tree) : 0; }

// With a node top of 400, a node height of 50 and a child height of 30, child 2 has its top at
// 290. The tree index must be valid, as it is not checked here.
float AccordionBase::ChildTop(int tree, int child) const {
  return items_[tree].target_y - tree_height_ - child_height_ * child;
}

// Growth at the bottom raises every coordinate, so the scroll offset is moved by the same amount.
// If the total goes from 400 to 520 at offset 0, the offset becomes -120, and a node at 400
// restarts from 520, the same place on the screen.
void AccordionBase::UpdateTreeNodePos(bool tween) {
  const float total = std::max(size_.height, 1 + tree_height_ * TreeCount() + ChildrenHeight(cur_tree_index_));
  // The top of the content stays where it is on the screen.
  const float old_y = view_->getInnerPosition().y;
  const float new_y = old_y + view_->getInnerContainerSize().height - total;
  view_->setInnerContainerSize({size_.width, total});
  view_->jumpToPosition({0, new_y});
  // Read back from the view, so that the nodes are corrected by the offset that really took
  // effect.
  const float shift = view_->getInnerPosition().y - old_y;

  float cursor = total;
  for (int tree = 0; tree < TreeCount(); ++tree) {
    items_[tree].target_y = NodeOf(*items_[tree].item, false).target_y_ = cursor;
    Node& node = *items_[tree].item->GetView();
    // A move still running is stopped first, so the new one starts from wherever the node has got
    // to.
    node.stopAllActions();
    node.setPosition(0, tween ? node.getPositionY() - shift : cursor);
    if (node.getPositionY() != cursor) node.runAction(MoveTo(ActionTime, {0, cursor}));
    cursor -= tree_height_;
    if (tree != cur_tree_index_) continue;
    Unfold(tree, tween);
    // With nodes of 50 and three children of 40, the node after an expanded one at 400 lands at
    // 230.
    cursor -= ChildrenHeight(tree);
  }
  RevealExpanded(tween);
}

void AccordionBase::Unfold(int tree, bool tween) {
  Branch& branch = items_[tree];
  const float height = ChildrenHeight(tree);
  for (int child = 0; child < ChildCount(tree); ++child) {
    // Children are kept until the next Rebuild, so reopening a node only places them and shows
    // their data again. Both lists grow together and share their indexes.
    if (!ChildAt(tree, child)) {
      branch.childs.push_back(MakeRender(true, child, *branch.child_view));
      NodeOf(*branch.item, false).children_list_.push_back(branch.childs.back().get());
    }
    NodeOf(*branch.childs[child], true).target_y_ = height - child_height_ * child;
    // For three children of height 40 and a child_y_down of 4, the positions are 116, 76 and 36.
    branch.childs[child]->SetPosition({child_x_, height - child_height_ * child - options_.child_y_down});
    ShowChild(*branch.childs[child], tree, child);
  }
  Node& child_view = *branch.child_view;
  child_view.setContentWH(size_.width, height);
  child_view.setVisible(true);
  child_view.stopAllActions();
  child_view.setScaleY(tween ? 0 : 1);
  if (tween) child_view.runAction(ScaleTo(ActionTime, 1));
}

// The top of the opened block wins when the whole of it does not fit.
void AccordionBase::RevealExpanded(bool tween) {
  if (!TreeAt(cur_tree_index_)) return;
  const float top = items_[cur_tree_index_].target_y;
  const float bottom = top - tree_height_ - ChildrenHeight(cur_tree_index_);
  const float y = view_->getInnerPosition().y;
  // The first bound brings the block's bottom up to the view's lower edge, the second its top to
  // the upper edge. In a view 400 high, a block from 300 down to 100 at offset -150 gives -100,
  // which just uncovers the bottom.
  const float wanted = std::min(std::max(y, -bottom), size_.height - top);
  if (wanted != y) view_->scrollToPositionY(wanted, tween ? ActionTime : 0, false);
}

void AccordionBase::SetSelectItemToTop(int child, std::optional<int> tree) {
  const HandleRef unchanged = generation_;
  SetSelectChildIndex(child, tree);
  if (unchanged) SetItemToTop(child, tree);
}

void AccordionBase::SetItemToTop(int child, std::optional<int> tree) {
  const int index = tree.value_or(cur_tree_index_);
  if (!TreeAt(index)) return;
  // Target positions are used instead of current ones, so the result is right even while nodes are
  // still moving.
  view_->jumpToPosition({0, size_.height - (ChildAt(index, child) ? ChildTop(index, child) : items_[index].target_y)});
}

void AccordionBase::JumpToChild(int child, int tree, bool animate) {
  if (TreeAt(tree) && !ChildAt(tree, child)) return;
  // The top of the following child is this child's bottom edge. Without a valid tree the offset is
  // 0, the bottom of the content.
  view_->scrollToPositionY(TreeAt(tree) ? -ChildTop(tree, child + 1) : 0, animate ? ActionTime : 0, false);
}

void AccordionBase::SetSpaceInterval(float interval) {
  interval_ = interval;
  const float step = child_height_ + interval;
  for (const Branch& branch : items_) {
    const float height = step * static_cast<float>(branch.childs.size());
    branch.child_view->setContentWH(size_.width, height);
    for (const auto& child : branch.childs) {
      // Half the interval goes above each child. Three children of 40 with an interval of 10 sit
      // at 145, 95 and 45 in a height of 150. This holds until Unfold places them again.
      const float y = height - interval / 2 - step * child->GetIndex();
      NodeOf(*child, true).target_y_ = y;
      child->SetPosition({child_x_, y});
    }
  }
}

void AccordionBase::FlushExpandItems() {
  // Children are made in order without gaps, so the first null ends the list. With nothing
  // expanded the loop does not run.
  for (int child = 0; BaseRender* item = ChildAt(cur_tree_index_, child); ++child) item->Flush();
}

}  // namespace tavo
