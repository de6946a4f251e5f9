// The lucky draw of act 45: spending earns draws; the prizes stand on a circle round a pointer, and a touch on the
// pointer draws: it speeds up, turns several times, slows down and stops on the won prize. A skip box of its own,
// off on every show, sends the draw without the run.
#pragma once

#include <memory>

#include "game/activity_brilliant/draw/act_turnble_base_view.h"

namespace tavo {

class TurnWheel;

class Act_45_View : public ActTurnbleBaseView {
 public:
  static constexpr double kRadius = 160;

  Act_45_View(ActivityBrilliantView& window, NodePtr panel, int act_id);
  ~Act_45_View() override;

  void OnClickTurntableHandler() override;
  void ShowIndexView() override;
  void CloseCallBack() override;
  bool UpdateSpareTime(int64_t end_time) override;
  // Where prize k of n rests, clockwise from straight up: (k − 1) × 360 / n + 22.5 degrees.
  static double PrizeAngle(int k, int n);
  // The way beyond nine whole turns from `rotation` to prize k of n.
  static double LandingOffset(double rotation, int k, int n);
  void OnSkipAction();
  bool SkipOn() const;
  int PrizeCount() const;
  TurnWheel& Wheel();

 private:
  struct Ui;

  void InitView() override;
  void RefreshView(const Value& params) override;
  void StopDrawAnimation() override;
  void OnDrawEnded() override;
  void FlushAction(int k);

  std::unique_ptr<Ui> ui_;
};

}  // namespace tavo
