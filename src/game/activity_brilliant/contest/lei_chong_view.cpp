/*
 * Gives the shared tier page its source of rows and writes the day's total above them.
 */
#include "game/activity_brilliant/contest/lei_chong_view.h"

#include "base/format.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "game/common/color.h"

namespace tavo {

LeiChongView::LeiChongView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActTierListPage(
          window, std::move(panel), act_id,
          [] { return ActChargeQueries::GetLeiJiCommonRewardList(ActNum(ACT_ID::LC)); }, true) {
  // Called here and not in the base constructor, where virtual calls would not yet reach this
  // class's RefreshView.
  LoadView();
}

int64_t LeiChongView::TodayTotal() {
  return ActivityBrilliantData::GetTodayRecharge() + ActivityBrilliantData::GetMineNumByActId(ActNum(ACT_ID::LC));
}

void LeiChongView::RefreshView(const Value& params) {
  SetRichText("rich_activity_tip",
              Format(Language::ActivityBrilliant::LeiChongTipTitle, ChargePageKit::WholeMoney(TodayTotal())), 20,
              COLOR3B::GREEN);
  // The base draws the tiers; without this call only the total would change.
  ActTierListPage::RefreshView(params);
}

}  // namespace tavo
