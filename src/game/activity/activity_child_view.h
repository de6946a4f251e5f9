// The list page of the daily activity window: every range of the day's schedule with its days, hours, condition and
// state, and the chosen activity's details, rewards and the way to join it. Flushed with "all" (optionally with the
// `select_type` to choose), "content" (the details) and "flush_act_list" (the rows, every 300 s while open).
#pragma once

#include <optional>

#include "game/activity/activity_data.h"
#include "game/common/sub_view.h"

namespace tavo {

class ActivityChildView : public SubView {
 public:
  ActivityChildView();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(0, "all"); }
  void OnFlush(const FlushParams& params) override;

  void FlushList(std::optional<int> select_type, bool to_top);
  void OnSelect(const ScheduleEntry* entry, int index);
  void FlushContent();
  void FlushAwards(int type);
  void OnJoin();
  void StartRefreshTimer();

  int select_index_ = 1;
  bool is_first_open_ = true;
  std::optional<ScheduleEntry> cur_act_data_;
  std::optional<ScheduleEntry> last_act_data_;
  Handle refresh_timer_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
