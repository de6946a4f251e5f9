// The consecutive-charge page of act 42: today's charge tiers, a strip of rewards for the days on which each tier was
// reached, the largest day count and today's charge.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

struct ChargeDayAward;

class Act_42_View : public ActBaseView {
 public:
  Act_42_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_42_View() override;

  // A day reward is claimable while it is not claimed and its days are reached.
  static bool Claimable(const ChargeDayAward& award);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
