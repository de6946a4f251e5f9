// The multi-day cumulative charge page of acts 108 and 109: a tab for each charge group, each asking for a daily charge
// amount, and the selected group's rewards, paid once the player has charged that amount on enough days.
#pragma once

#include "config/award.h"
#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

// A grade of the selected group, as its row shows it.
struct MultiDayRow {
  int index = 0;  // the grade's position in its group, from 1
  int adddays = 0;
  std::vector<Award> awards;
  double paycount = 0;  // money units
  int day_num = 0;
  int sign = 0;  // claimed
  int act_id = 0;
  bool Reached() const { return adddays <= day_num; }
};

class ActHHLCView : public ActBaseView {
 public:
  ActHHLCView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActHHLCView() override;

  // The rows of group g of the act, unclaimed first, then by position.
  static std::vector<MultiDayRow> Rows(int act_id, int group);
  // Whether group g has a reached grade whose flag is clear; a missing flag counts as claimed here.
  static bool GroupRemind(int act_id, int group);
  int SelectedGroup() const { return group_; }

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void OnSelectGroup(int group);
  void FlushList();

  std::unique_ptr<Ui> ui_;
  int group_ = 1;
};

}  // namespace tavo
