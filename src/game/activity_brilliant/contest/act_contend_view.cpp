/*
 * Sets up the shared contest page for XFZF, outlines its time label and writes the time left
 * whenever UpdateSpareTime is called with the end time.
 */
#include "game/activity_brilliant/contest/act_contend_view.h"

#include "base/time_util.h"
#include "engine/widgets/x_text.h"
#include "game/time/time_ctrl.h"

namespace tavo {

ActContendView::ActContendView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActContestPage(window, std::move(panel), act_id, ACT_ID::XFZF) {
  LoadView();
}

void ActContendView::InitView() {
  ActContestPage::InitView();
  if (auto label = FindNode<XText>("lbl_activity_spare_time")) label->enableOutline();
}

bool ActContendView::UpdateSpareTime(int64_t end_time) {
  SetText("lbl_activity_spare_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  // As on the top-up page, true stands for a page that shows the time itself, so the window leaves
  // its own line empty.
  return true;
}

}  // namespace tavo
