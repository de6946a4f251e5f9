// The base of an activity page: it builds the layout record that the activity table names into the window's page
// area, and owns the page's nodes and listeners, apart from those of the window and its other pages.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/listener.h"
#include "base/value.h"
#include "gameui/ui_nodes.h"

namespace tavo {

class ActivityBrilliantView;
struct ActivityBrilliantCfg;
struct FlushParams;

class ActBaseView : public Listener, public UiNodes {
 public:
  ActBaseView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActBaseView() override;

  int ActId() const { return act_id_; }
  // Shows or hides the root; nothing without one.
  void SetVisible(bool visible);
  // Null when the layout was not found.
  NodePtr GetView() const { return root_; }

  // The tab was chosen, or chosen again.
  virtual void ShowIndexView() {}
  // Another tab is being chosen while this page shows.
  virtual void SwitchIndexView() {}
  // New data or an operation's result of the page's act: `params` holds `act_id`, and `result` after an operation.
  virtual void RefreshView(const Value& /*params*/) {}
  virtual void CloseCallBack() {}
  // A page that shows the time left itself answers true, and is told the end time every second.
  virtual bool UpdateSpareTime(int64_t /*end_time*/) { return false; }
  // A page whose top panel is hidden draws its own top; the description in its parts split at "#".
  virtual void OnFlushTopView(int64_t /*beg_time*/, int64_t /*end_time*/, const std::vector<std::string>& /*desc*/) {}

 protected:
  // Builds the page's layout record into the panel, then InitView and AddActCommonClickEventListener.
  void LoadView();
  virtual void InitView() {}
  virtual void AddActCommonClickEventListener() {}

  // Binds the page's own tip button, when its layout has one.
  void OnTipClick(std::string_view button, std::function<void()> open);

  const Value& GetActData() const;
  const ActivityBrilliantCfg* GetActCfg() const;
  ActivityBrilliantView& Window() const { return window_; }

 private:
  ActivityBrilliantView& window_;
  NodePtr panel_;
  NodePtr root_;
  int act_id_ = 0;
};

// The page factory of the activity table.
template <class Page>
std::unique_ptr<ActBaseView> MakeActPage(ActivityBrilliantView& window, const NodePtr& panel, int act_id) {
  return std::make_unique<Page>(window, panel, act_id);
}

}  // namespace tavo
