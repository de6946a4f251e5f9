// The charge wheel of act 54: every configured amount charged in the period earns a draw, up to a most. Ten prizes
// stand round a pointer; a draw spins it and stops it on the won prize. Every draw animates.
#pragma once

#include <memory>

#include "game/activity_brilliant/draw/act_turnble_base_view.h"

namespace tavo {

class PointerWheelKit;

class Act_54_View : public ActTurnbleBaseView {
 public:
  static constexpr int kSlots = 10;
  static constexpr double kWait = 6;

  Act_54_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_54_View() override;

  void OnClickTurntableHandler() override;
  // Where slot r rests: 36 × (r − 1) degrees.
  static double SlotAngle(int slot) { return 36.0 * (slot - 1); }
  // Money units charged, rounded up; nothing to divide by shows 0.
  static int64_t ChargedMoney(int64_t gold, double rate);
  PointerWheelKit& Kit() { return *kit_; }

 private:
  void InitView() override;
  void RefreshView(const Value& params) override;
  void StopDrawAnimation() override;
  void UpdateSpareFFTime();

  std::unique_ptr<PointerWheelKit> kit_;
  struct Ui;
  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
