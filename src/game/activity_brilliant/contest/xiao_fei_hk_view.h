// The cumulative consumption (act XFHK): the tiers of the gold consumed during the activity; a short tier leads to the
// shop.
#pragma once

#include "game/activity_brilliant/contest/act_tier_list_page.h"

namespace tavo {

class XiaoFeiHKView : public ActTierListPage<XFHuiKuiRender> {
 public:
  XiaoFeiHKView(ActivityBrilliantView& window, NodePtr panel, int act_id)
      : ActTierListPage(
            window, std::move(panel), act_id,
            [] { return ActChargeQueries::GetLeiJiCommonRewardList(ActNum(ACT_ID::XFHK)); }, true) {
    LoadView();
  }
};

}  // namespace tavo
