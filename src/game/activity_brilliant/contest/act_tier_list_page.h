// The page of the cumulative tiers (acts LC, LJ and XFHK): one list of tiers over one running total, each claimed once
// it is reached, a short one leading to the recharge page or the shop. The three pages differ in their row and list.
#pragma once

#include <functional>

#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/charge/act_charge_tier_render.h"
#include "gameui/widgets/grid_scroll.h"

namespace tavo {

template <class Row>
class ActTierListPage : public ActBaseView {
 protected:
  using Rows = std::function<std::optional<std::vector<ChargeTierRow>>()>;
  ActTierListPage(ActivityBrilliantView& window, NodePtr panel, int act_id, Rows rows, bool centred_tip)
      : ActBaseView(window, std::move(panel), act_id), rows_(std::move(rows)), centred_tip_(centred_tip) {}

  void InitView() override {
    if (!FindNode("layout_leichong")) return;
    const Placeholder* row = FindPh("ph_leichong_list");
    if (const Placeholder* spot = FindPh("ph_leichong_view_list"); spot && row) {
      list_.Create(*spot, {.row = row->record, .line_dis = row->h + 3, .zorder = 100});
    }
    if (auto tip = FindNode<XRichText>("rich_activity_tip"); tip && centred_tip_) {
      tip->setHorizontalAlignment(RichHAlignment::HA_CENTER);
    }
  }
  void RefreshView(const Value&) override {
    if (!list_.IsCreated()) return;
    list_.SetDataList(rows_().value_or(std::vector<ChargeTierRow>{}));
    list_.JumpToTop();
  }

 private:
  Rows rows_;
  bool centred_tip_;
  GridScroll<Row> list_;
};

}  // namespace tavo
