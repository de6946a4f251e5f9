// The free first-charge page (act 66): the charge amounts of the offer with the first reward of each, a button that
// opens the channel's voucher panel, and a ticker of the names of players who have claimed the free first charge.
#pragma once

#include <optional>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class ActQMDJJView : public ActBaseView {
 public:
  ActQMDJJView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ActQMDJJView() override;

  // The ticker's scroll time for a number of rows, (rows - 14) / 3 seconds; none while the rows fit, and then it does
  // not scroll.
  static std::optional<double> TickerSeconds(int rows);
  // The price of an offer as pictures: the plus, then a digit or the point for each character of the money units.
  static std::string PriceMarks(int64_t gold);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void FlushTicker();
  void StartTicker(std::optional<double> seconds);
  void Scroll(double seconds);

  std::unique_ptr<Ui> ui_;
  std::optional<double> period_;
};

}  // namespace tavo
