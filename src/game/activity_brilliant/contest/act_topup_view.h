// The top-up contest (act CZZF): the day's ranking of charged gold with the prizes of its places, and the personal
// rewards of the day's own charge. The page counts its own time left, every second.
#pragma once

#include "game/activity_brilliant/contest/act_contest_page.h"

namespace tavo {

class ActTopupView : public ActContestPage {
 public:
  ActTopupView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActTopupView() override;

  // The label's text: the time left to the contest's end; none without its configuration.
  static std::optional<std::string> SpareTimeText();

 private:
  void InitView() override;
  // The page's own timer writes the time left; the window leaves its line empty.
  bool UpdateSpareTime(int64_t /*end_time*/) override { return true; }

  Handle timer_;
};

}  // namespace tavo
