// The open reminder: a small list beside the task tracker of the activities that open soon, with their hours, over
// which touches pass to the world. Tapping a row opens the daily activity window.
#pragma once

#include <vector>

#include "game/activity/activity_data.h"
#include "game/common/base_view.h"

namespace tavo {

class ActivityOpenRemindView : public BaseView {
 public:
  ActivityOpenRemindView();

  // What it lists; shown at the next flush.
  void SetFlushData(std::vector<ScheduleEntry> list) { list_ = std::move(list); }

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  // Hidden while a window covers the game or a panel of the icon bar is open over it.
  void FollowCover();

  bool child_area_shown_ = false;
  std::optional<std::vector<ScheduleEntry>> list_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
