// The firecrackers of act 39: small firecrackers broken one at a time for items of a kind (or gold for those
// missing), each revealing a small prize; once all are broken the big ones break in one go for free, and the same
// button then resets the board. A showcase of the prizes, the small ones left and the time left stand beside.
#pragma once

#include <map>
#include <memory>

#include "game/activity_brilliant/act_base_view.h"

namespace tavo {

class AlertConsumTip;

class FireCrackeView : public ActBaseView {
 public:
  FireCrackeView(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~FireCrackeView() override;

  // Where big slot j (from 1) shows its prize.
  static Vec2 BigSlotPosition(int j);
  // The break that follows `opened` breaks: the items it needs and the gold for them all.
  static std::pair<int64_t, int64_t> BreakCost(int opened);
  bool CanReset() const { return can_reset_; }
  AlertConsumTip* Dialog() const { return alert_.get(); }
  void OnClickShowWardBtn(int i);
  void OnClickBigGift(int big_index);

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void UpdateSpareFFTime();
  void GiftShowList();

  std::unique_ptr<Ui> ui_;
  std::unique_ptr<AlertConsumTip> alert_;
  bool can_reset_ = false;
};

}  // namespace tavo
