// The heaven-book task: the times left today, the rewards and the three ways of taking them, the dungeon's entry and
// the purchase of more times.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class TaskTiShuView : public BaseView {
 public:
  TaskTiShuView();
  ~TaskTiShuView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushParams& params) override;
  void FlushRemain();
  void FlushConsumes();

  Built<Ui> ui_{this};
};

}  // namespace tavo
