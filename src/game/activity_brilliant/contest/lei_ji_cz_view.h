// The cumulative charge (act LJ): the tiers of the gold charged during the activity.
#pragma once

#include "game/activity_brilliant/contest/act_tier_list_page.h"

namespace tavo {

class LeiJiCZView : public ActTierListPage<LeiJiRender> {
 public:
  LeiJiCZView(ActivityBrilliantView& window, NodePtr panel, int act_id)
      : ActTierListPage(window, std::move(panel), act_id, ActChargeQueries::GetLeijiRewardList, false) {
    LoadView();
  }
};

}  // namespace tavo
