// The newcomer welfare: the role dressed in the first choice, the rewards and a countdown that picks a choice by
// itself. It stops the automatic tasks while it is open, and starts the first guide when it closes.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class NoviceWelfareView : public BaseView {
 public:
  NoviceWelfareView();
  ~NoviceWelfareView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushParams& params) override;
  void TimerStep();
  void Claim(int index);

  int choice_index_ = 1;
  double remain_time_ = 0;
  HandleRef timer_;
  Built<Ui> ui_{this};
};

}  // namespace tavo
