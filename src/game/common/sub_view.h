// The pages of a window with tabs. A page builds its layouts into the window's root, and is released with it.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

// The page of one node. Its CloseCallBack runs whenever the tree changes and it is not the open page, even if it was
// never built; nodes and `Built` members may be used there all the same.
class SubView : public BaseView {
 public:
  void Close() override;

 protected:
  explicit SubView(ViewNode& view_def);

  bool CreateRootNode() override;
  int GetConfigUiZOrder(size_t entry) const override;
  bool NeedsCommonView() const override { return false; }

 private:
  std::weak_ptr<const void> closing_;  // alive while CloseCallBack runs
  int view_depth_ = 0;                 // of the node it is made on
};

// One page for several nodes of a window that differ only in data. GetViewDef answers the one it was opened for.
class SubView2 : public SubView {
 public:
  void AddViewDef(ViewNode& view_def);
  // OpenCallBack runs every time.
  void Open(std::optional<int> index = {}) override;

 protected:
  explicit SubView2(ViewNode& view_def);

  virtual void AddViewDefCallBack(ViewNode& /*view_def*/) {}
  // Closing one of its other nodes leaves it shown.
  void CloseVisible() override;

  std::vector<ViewNode*> view_def_list_;
};

}  // namespace tavo
