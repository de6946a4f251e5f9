// The window of the cross idle land.
#pragma once

#include "game/common/base_view.h"

namespace tavo {

class CrossLandView : public BaseView {
 public:
  CrossLandView();
  ~CrossLandView() override;

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
};

}  // namespace tavo
