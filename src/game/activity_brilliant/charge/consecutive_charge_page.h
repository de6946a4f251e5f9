// The consecutive-charge page (act 32): today's charge tiers, each claimed once a day, the days on which each
// cumulative tier was reached, and a grid of day-count rewards, one column per day count and one box per tier.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class Act_32_View : public ActBaseView {
 public:
  Act_32_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_32_View() override;

  // The days on which tier `position` was reached, by the `index` of the data's `mine_list`; 0 without an entry.
  static int CompleteDays(int act_id, int position);

 private:
  struct Ui;

  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
