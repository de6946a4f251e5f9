// The tripod's page of the day's activity points: the tasks with their counts and scores, the score on its round
// gauge, the reward tiers and the claim of the chosen one.
#pragma once

#include "game/common/sub_view.h"

namespace tavo {

class ShenDingView : public SubView {
 public:
  ShenDingView();
  ~ShenDingView() override;

  int GetSelectedTier() const { return select_index_; }
  // A task row's link: teleports to its point or opens its window, after closing the daily activity window.
  static void GoToTask(int index);

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override;
  void OnFlush(const FlushParams&) override;
  void Refill();

  Built<Ui> ui_{this};
  int select_index_ = 1;
};

}  // namespace tavo
