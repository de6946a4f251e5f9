/*
 * Lists the consumption tiers of act 28. InitView creates the grid if the panel has the needed
 * nodes, and RefreshView refills it from the query; the rows are XFLeiJiRender cells.
 */
#include "game/activity_brilliant/charge/consumption_tier_page.h"

#include "game/activity_brilliant/charge/act_charge_tier_render.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {
namespace {

constexpr float kRowGap = 3;

}  // namespace

struct Act_28_View::Ui {
  GridScroll<XFLeiJiRender> list;
};

Act_28_View::Act_28_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_28_View::~Act_28_View() = default;

// Without its layout the page builds no list, and a refresh changes nothing.
void Act_28_View::InitView() {
  if (!FindNode("layout_leichong")) return;
  const Placeholder* row = FindPh("ph_leichong_list");
  // Both placeholders are needed, one for the list's place and one for the row's layout and
  // height.
  if (const Placeholder* spot = FindPh("ph_leichong_view_list"); spot && row) {
    ui_->list.Create(*spot, {.row = row->record, .line_dis = row->h + kRowGap});
  }
  if (auto tip = FindNode<XRichText>("rich_activity_tip")) tip->setHorizontalAlignment(RichHAlignment::HA_CENTER);
}

void Act_28_View::RefreshView(const Value&) {
  if (!ui_->list.IsCreated()) return;
  // A query without a result becomes an empty list, so rows of an earlier refresh do not linger.
  ui_->list.SetDataList(
      ActChargeQueries::GetLeiJiCommonRewardList(ActNum(ACT_ID::QMXF)).value_or(std::vector<ChargeTierRow>{}));
  ui_->list.JumpToTop();
}

}  // namespace tavo
