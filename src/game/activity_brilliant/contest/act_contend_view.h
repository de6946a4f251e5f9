// The consumption contest (act XFZF): the personal rewards of the day's own consumption, the own rank and amount; the
// window's clock writes the time left into the page.
#pragma once

#include "game/activity_brilliant/contest/act_contest_page.h"

namespace tavo {

class ActContendView : public ActContestPage {
 public:
  ActContendView(ActivityBrilliantView& window, NodePtr panel, int act_id);

 private:
  void InitView() override;
  bool UpdateSpareTime(int64_t end_time) override;
};

}  // namespace tavo
