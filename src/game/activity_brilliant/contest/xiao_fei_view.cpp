/*
 * Fills two labels and a scrolling list from the data of ACT_ID::XF. InitView builds the list from
 * its placeholders, and each RefreshView rewrites the labels, replaces the whole list and scrolls
 * it back to the top.
 */
#include "game/activity_brilliant/contest/xiao_fei_view.h"

#include "base/format.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/contest/act_contest_renders.h"
#include "game/activity_brilliant/contest/contest_pages_strings.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {

struct XiaoFeiView::Ui {
  GridScroll<ActRankItemRender> list;
};

XiaoFeiView::XiaoFeiView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

XiaoFeiView::~XiaoFeiView() = default;

void XiaoFeiView::InitView() {
  if (!FindNode("layout_xiaofei")) return;
  const Placeholder spot = ChargePageKit::SpotOr(*this, "ph_xiaofei_view_list", 10);
  const Placeholder* row = FindPh("ph_xiaofei_list");
  // Working on a copy lets the list be raised and given a parent without changing spot;
  // layout_xiaofei is known to exist here.
  Placeholder raised = spot;
  raised.zorder = 100;
  if (!raised.parent) raised.parent = FindNode("layout_xiaofei");
  ui_->list.Create(raised, {.row = row ? row->record : nullptr, .line_dis = 118});
}

void XiaoFeiView::RefreshView(const Value&) {
  const Value& data = ActivityBrilliantData::GetActData(ACT_ID::XF);
  SetText("lbl_xiaofei_rank", std::to_string(data["mine_rank"].AsInt()));
  SetText("lbl_activity_tip", std::to_string(data["mine_num"].AsInt64()));
  // The list is missing when InitView found no layout_xiaofei, so only the list work is skipped.
  if (!ui_->list.IsCreated()) return;
  ui_->list.SetDataList(ActChargeQueries::GetRankList(ActNum(ACT_ID::XF)));
  ui_->list.JumpToTop();
}

}  // namespace tavo
