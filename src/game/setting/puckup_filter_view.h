// Chooses, row by row, which drops auto-play picks up and which show their names.
#pragma once

#include <set>

#include "game/common/base_view.h"
#include "game/setting/setting_data.h"

namespace tavo {

class PuckupFilterView : public BaseView {
 public:
  PuckupFilterView();

 private:
  struct Ui;
  class PuckupFilterItem;

  void OpenCallBack() override;
  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;
  void CloseCallBack() override;

  void OnTabbar(int position);
  // `row` is a position in the grid.
  void OnColumnClick(int row, FilterColumn column);
  void ClimbLadder(int clicked, FilterColumn column);
  bool IsChecked(int flag) const {
    return SettingData::GetPuckupFilterSign(flag) != pending_filter_flags_.contains(flag);
  }
  void SendChangeSetting();

  // Toggled on screen and in the live lists, but not yet in the slots.
  std::set<int> pending_filter_flags_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
