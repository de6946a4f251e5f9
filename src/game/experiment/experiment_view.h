// The trial window, in the common frame: the trial, the tower and mining, each a page of its own.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class ExperimentView : public BaseView {
 public:
  ExperimentView();

 private:
  void OpenCallBack() override;
  void CloseCallBack() override;
};

}  // namespace tavo
