// The consecutive rebate (act LXFL): one charge grade a page, turned by dragging or by the arrows; each grade lists
// its days with the rebate of each and a free rebate after enough days, claimed once reached.
#pragma once

#include "game/activity_brilliant/act_base_view.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/number_bar.h"

namespace tavo {

// A day of a grade, or its free rebate.
class LianxuFanliItemRender : public Render<ThreeGradeRow> {
 public:
  // The rebate's share of the daily charge: "15%", "33.333333333333%"; "0%" for a grade of no charge.
  static std::string RateText(const ThreeGradeRow& row);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const ThreeGradeRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  NumberBar number_;
};

// A page of the grid: one grade's rows.
class LianxuFanliRender : public Render<ChargeGrade> {
 private:
  void CreateChildCallBack() override;
  void OnFlush(const ChargeGrade& grade) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  GridScroll<LianxuFanliItemRender> list_;
};

class LianxuFanliView : public ActBaseView {
 public:
  LianxuFanliView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~LianxuFanliView() override;

  int PageCount() const;
  int CurrentPage() const;
  void TurnPage(int step);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  // The number and the arrows, for the page the grid stands on.
  void ShowPage(int page);

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
