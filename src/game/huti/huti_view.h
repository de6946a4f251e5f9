// The gold shield's window: switch it on or off.
#pragma once

#include "game/common/xui_base_view.h"

namespace tavo {

class HutiView : public XuiBaseView {
 public:
  HutiView();

 private:
  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
};

}  // namespace tavo
