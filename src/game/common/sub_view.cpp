#include "game/common/sub_view.h"

#include <algorithm>

#include "base/log.h"
#include "game/common/view_manager.h"

namespace tavo {

SubView::SubView(ViewNode& view_def) : BaseView(view_def), view_depth_(view_def.Depth()) { not_action_ = true; }

bool SubView::CreateRootNode() {
  BaseView* window = view_def_->Root().view_obj;
  if (!window || window == this || !window->GetRootNode()) return false;
  BorrowRootNode(window->GetRootNode());
  // The release queue passes over a page that is still being built, which must not keep a dead root.
  AddEvent(*window, RELEASING, [this] { Release(); });
  return true;
}

int SubView::GetConfigUiZOrder(size_t entry) const {
  return config_tab_[entry].zorder.value_or(entry + 1 + view_depth_ * 10);
}

void SubView::Close() {
  if (CloseThroughTree()) return;
  // A callback that closes the page or its window comes back here, and must not run again.
  if (closing_.expired()) {
    const auto closing = std::make_shared<bool>();
    closing_ = closing;
    const Lifetime lifetime = GetLifetime();
    const bool was_built = !lifetime.expired();
    CloseCallBack();
    if (was_built && lifetime.expired()) return;
  }
  CloseVisible();
}

SubView2::SubView2(ViewNode& view_def) : SubView(view_def), view_def_list_{&view_def} {}

void SubView2::AddViewDef(ViewNode& view_def) {
  if (std::ranges::count(view_def_list_, &view_def) > 0) return DebugLog("[SubView2]: Attemp to add view_def twice");
  ViewManager::Instance().RegisterView(*this, view_def);
  view_def_list_.push_back(&view_def);
  AddViewDefCallBack(view_def);
}

void SubView2::Open(std::optional<int> index) {
  SetVisible(false);
  const auto open = std::ranges::find_if(view_def_list_, &ViewNode::open);
  if (open != view_def_list_.end()) view_def_ = *open;
  if (view_def_->open) OpenOnly(index);
}

void SubView2::CloseVisible() {
  if (!view_def_->open) SubView::CloseVisible();
}

}  // namespace tavo
