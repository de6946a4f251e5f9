// The base of a cross-server activity's page: it builds the layout record that the activity table names into the
// window's page area, over the activity's model. A page without its layout stays empty and ignores every call.
#pragma once

#include <memory>

#include "base/listener.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class CSActModel;
class CrossServerOperateActView;

class CSActBaseView : public Listener, public UiNodes {
 public:
  CSActBaseView(CrossServerOperateActView& view, NodePtr panel, std::shared_ptr<CSActModel> model);
  ~CSActBaseView() override;

  int ActId() const { return act_id_; }
  bool IsLoaded() const { return root_ != nullptr; }
  void SetVisible(bool visible);

  // Its tab became the chosen one.
  void ShowIndexView();
  // Another tab is being chosen while this page shows.
  void SwitchIndexView();
  void RefreshView();
  virtual void CloseCallBack() {}

 protected:
  // Builds the layout, then InitView.
  void LoadView();
  virtual void InitView() {}
  virtual void OnShowIndexView() {}
  virtual void OnSwitchIndexView() {}
  virtual void OnRefreshView() {}

  // Null once the activity closed.
  std::shared_ptr<CSActModel> Model() const { return model_.lock(); }
  NodePtr Root() const { return root_; }
  CrossServerOperateActView& Window() const { return view_; }

 private:
  CrossServerOperateActView& view_;
  NodePtr panel_;
  NodePtr root_;
  std::weak_ptr<CSActModel> model_;
  int act_id_ = 0;
};

// The page factory of the activity table.
template <class Page>
std::unique_ptr<CSActBaseView> MakeCSActPage(CrossServerOperateActView& view, const NodePtr& panel,
                                             const std::shared_ptr<CSActModel>& model) {
  return std::make_unique<Page>(view, panel, model);
}

}  // namespace tavo
