// The consumption rewards (act XFJL): thresholds of the gold consumed during the activity, each with items claimed
// once it is reached.
#pragma once

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class GoldRender : public Render<MarkedRow> {
 public:
  enum class State { NotReached, Claimed, Claimable };
  static State StateOf(const MarkedRow& row, int64_t consumed);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const MarkedRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList cells_;
};

class PieceGoldView : public ActBaseView {
 public:
  PieceGoldView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~PieceGoldView() override;

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
