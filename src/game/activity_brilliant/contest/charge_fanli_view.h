// The cumulative charge rebate (act LCFL): the first unclaimed tier of a ladder, with the days charged against the
// days it needs, today's charge against the daily amount, its items and its showpiece; one button claims the tier or
// leads to the recharge page. A finished ladder keeps its last tier, stamped.
#pragma once

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class ChargeFanliView : public ActBaseView {
 public:
  ChargeFanliView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ChargeFanliView() override;

  // The tier shown and whether the ladder is done; tier 0 without tiers.
  struct Shown {
    int tier = 0;
    bool done = false;
  };
  static Shown ShownTier();
  // Tier k can be claimed: it is not done, its days are charged and today's charge reaches the daily amount.
  static bool CanClaim();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void OnClickLingqu();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
