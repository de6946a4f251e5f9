// The login screen of a channel with an SDK: a logo and one button. The SDK's login starts as soon as it is built.
#pragma once

#include "game/common/xui_base_view.h"

namespace tavo {

class AgentLoginView : public XuiBaseView {
 public:
  AgentLoginView();

  static void OnClickBtnLogin();

 private:
  void LoadCallBack() override;
};

}  // namespace tavo
