// The limited charge's window (act XSCZ): a row of tier buttons, the chosen tier's items, the gold still to charge
// for it, the time left, and one button that claims the tier or leads to the recharge page. Every flush chooses the
// first unclaimed tier; none left closes the window.
#pragma once

#include <optional>

#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/common/base_view.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/number_bar.h"

namespace tavo {

class ActLimitChargeView : public BaseView {
 public:
  ActLimitChargeView();
  ~ActLimitChargeView() override;

  // A tier's button: its amount in money units over the art of its position.
  class ChargeLevelRender : public Render<LimitChargeRow> {
   private:
    void CreateChildCallBack() override;
    void OnFlush(const LimitChargeRow& row) override;

    NumberBar number_;
  };

  // The tier chosen on a flush: the first unclaimed one, none when all are claimed.
  static std::optional<int> FirstUnclaimed(const std::vector<LimitChargeRow>& rows);
  // Gold still to charge for a tier, never below 0.
  static int64_t StillToCharge(const LimitChargeRow& row);

  int SelectedIndex() const { return select_index_; }
  void OnSelectCallBack(int index);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void UpdateSpareTime();
  void OnClickLingqu();

  Built<Ui> ui_{this};
  int select_index_ = 1;
  bool claimed_ = false;
};

}  // namespace tavo
