// The task award view: a row of rewards and a confirm button; a tap anywhere closes it.
#pragma once

#include "base/value.h"
#include "game/common/base_view.h"

namespace tavo {

// The rewards to show: a list of item records as item cells take them ({"item_id", "num", "is_bind"}).
inline Value TaskAwardShow;

class TaskAwardView : public BaseView {
 public:
  TaskAwardView();
  ~TaskAwardView() override;

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushParams& params) override;

  Built<Ui> ui_{this};
};

}  // namespace tavo
