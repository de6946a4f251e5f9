// The super-value charge (act CZLC): the daily tiers of today's charge, listed with their state, and the lowest
// unclaimed tier of the activity's cumulative charge with up to six items and one button.
#pragma once

#include <array>

#include "game/activity_brilliant/act_base_view.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

// A daily tier with its state.
struct SupervalueDayRow {
  enum State { Claimed = 0, Short = 2, Claimable = 3 };
  int index = 1;  // the daily kind, sent with a claim
  int cur_index = 0;
  int sign = 0;
  int64_t paymoney = 0;
  int64_t charge = 0;
  std::vector<Award> award;
  int state = Short;
};

// The daily row.
class SupervalueChargeRender : public Render<SupervalueDayRow> {
 public:
  // The amount as pictures: the lead, the digits of the money units taken up to a whole one, and the unit.
  static std::string AmountMarks(int64_t paymoney);

 private:
  void CreateChildCallBack() override;
  void OnFlush(const SupervalueDayRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList cells_;
};

class SupervalueChargeView : public ActBaseView {
 public:
  SupervalueChargeView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~SupervalueChargeView() override;

  // Claimable first, then short, then claimed; ties by position.
  static std::vector<SupervalueDayRow> DayRows();
  // The cumulative tier shown: the first unclaimed one, else the last; 0 without tiers.
  static int CumulativeTarget();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void OnClickGetCharge();

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
