// The treasure pavilion's window: a die thrown free a few times a day or for gold moves the arrow along the board;
// steps and floors reached unlock rewards claimed through an alert, and the claims of every player are listed.
#pragma once

#include <memory>

#include "game/common/base_view.h"

namespace tavo {

class ActCanbaogeView : public BaseView {
 public:
  ActCanbaogeView();
  ~ActCanbaogeView() override;

  // The die's face for a throw from `shown` to `step`.
  static int DieFace(int shown, int step) { return step < shown ? step : step - shown; }
  bool IsThrowEnabled() const;
  // The step (kind 2) or floor (kind 3) line: reached, "/", the goal of the reward to claim next, and the word.
  static std::string GoalText(int kind);
  int BoardStep() const;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void OnClickThorwHandler(int kind);
  void OnClickLingquHandler(int kind);
  void FlushAlert(int kind = 0);
  void UpdateSpareTime();
  void SetThrowEnabled(bool enabled);
  void DieStep(int step);

  int shown_step_ = 0;
  int pending_step_ = -1;  // the step whose throw is being shown
  int last_kind_ = 2;
  bool skip_animate_ = false;
  Built<Ui> ui_{this};
};

}  // namespace tavo
