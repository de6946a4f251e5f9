// The charge rebate's window: the bands of a single charge with the share of it paid back, the rebate gained so far,
// the time left and the way to the recharge page.
#pragma once

#include <optional>
#include <string>

#include "game/common/base_view.h"

namespace tavo {

// A band of single charges, in gold; an open-ended band has no most.
struct ChargeFanliBand {
  double min_pay = 0;
  std::optional<double> max_pay;
  double rebate_rate = 0;  // ten-thousandths of the charge
};

class ActChargeFanliView : public BaseView {
 public:
  ActChargeFanliView();
  ~ActChargeFanliView() override;

  // The bands of the configuration, in its order.
  static std::vector<ChargeFanliBand> Bands();
  // What a band's row writes.
  static std::string RangeText(const ChargeFanliBand& band);
  static std::string RateText(const ChargeFanliBand& band);

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void UpdateSpareTime();

  Built<Ui> ui_{this};
};

}  // namespace tavo
