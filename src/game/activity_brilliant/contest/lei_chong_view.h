// Today's cumulative charge (act LC): the tiers of today's charge together with the gold the activity adds, and the
// day's total above them.
#pragma once

#include "game/activity_brilliant/contest/act_tier_list_page.h"

namespace tavo {

class LeiChongView : public ActTierListPage<LeiChongRender> {
 public:
  LeiChongView(ActivityBrilliantView& window, NodePtr panel, int act_id);

  // Today's charge and the activity's `mine_num`, in gold.
  static int64_t TodayTotal();

 private:
  void RefreshView(const Value& params) override;
};

}  // namespace tavo
