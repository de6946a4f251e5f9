// The fashion hunt of act 74: hunts in the treasure-hunt window earn points, which redeem one of up to three sets of
// rewards, each with its price and preview (an effect, or the role dressed in the set). The page shows the chosen
// set's preview, price, the points held and its items; a second button leads to the hunt.
#pragma once

#include <array>
#include <memory>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class ShiZhuangView : public ActBaseView {
 public:
  static constexpr int kSets = 3;
  static constexpr int kDefaultEffect = 7;

  ShiZhuangView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~ShiZhuangView() override;

  int SelectIndex() const { return select_index_; }
  void SetSelectCallBack(int i);
  // The points set i needs, 0 without a price.
  static int64_t Need(int i);
  static int64_t Have();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void FlushFashionShowView();
  void FlusEff();
  void FlushFashionRewards();

  std::unique_ptr<Ui> ui_;
  int select_index_ = 1;
};

}  // namespace tavo
