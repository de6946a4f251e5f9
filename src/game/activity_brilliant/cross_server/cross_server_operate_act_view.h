// The window of the cross-server activities: a tab for each activity's model along the top, and below them the page
// of the chosen one, made the first time its tab is chosen and kept until the window is released.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "game/common/base_view.h"

namespace tavo {

class CSActBaseView;

class CrossServerOperateActView : public BaseView {
 public:
  CrossServerOperateActView();
  ~CrossServerOperateActView() override;

  // Chooses the act's page; with none, the first tab.
  void SelectActByActId(std::optional<int> act_id);
  std::optional<int> ShownAct() const { return sub_view_act_id_; }
  CSActBaseView* PageOf(int act_id) const;
  int TabCount() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void CreateActivityList();
  void FillTabs();

  std::optional<int> sub_view_act_id_;
  std::map<int, std::unique_ptr<CSActBaseView>> act_sub_view_list_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
