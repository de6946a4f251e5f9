/*
 * Adds a countdown of its own to the shared contest page: the text is made from the CZZF end time
 * and the server's clock, once when the page is set up and then by a repeating timer.
 */
#include "game/activity_brilliant/contest/act_topup_view.h"

#include "base/time_util.h"
#include "base/timer_quest.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/time/time_ctrl.h"

namespace tavo {

ActTopupView::ActTopupView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActContestPage(window, std::move(panel), act_id, ACT_ID::CZZF) {
  LoadView();
}

ActTopupView::~ActTopupView() = default;

std::optional<std::string> ActTopupView::SpareTimeText() {
  const ActivityBrilliantCfg* cfg = ActivityBrilliantData::GetActCfgByIndex(ACT_ID::CZZF);
  if (!cfg) return std::nullopt;
  return TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime());
}

void ActTopupView::InitView() {
  ActContestPage::InitView();
  // The time left shows as the page does, not a second later.
  const auto show_time = [this] {
    // Without a configuration there is no text, and the label is left as it is.
    if (auto text = SpareTimeText()) SetText("lbl_activity_spare_time", *text);
  };
  show_time();
  // The callback captures the page, so it must not outlive it; the handle is kept in timer_.
  timer_ = GlobalTimerQuest().AddRunQuest(show_time, 1);
}

}  // namespace tavo
