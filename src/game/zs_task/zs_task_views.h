// The diamond task chain window, and the tip that announces a new stage.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

// The current stage's small tasks in two columns of four, with their progress, ways and rewards.
class ZsTaskView : public BaseView {
 public:
  ZsTaskView();
  ~ZsTaskView() override;

  // Claims every reward of the stage; no control of the window is bound to it.
  static void OnCleckAllReward();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams&) override;

  Built<Ui> ui_{this};
};

// A small tip that flies to its place and names the stage that opened. It closes on any tap.
class ZsTaskTipView : public BaseView {
 public:
  ZsTaskTipView();

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
};

}  // namespace tavo
