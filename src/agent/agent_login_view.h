// The login screen of a channel with an SDK: a logo and one button, and on some channels the user agreement's tick and
// an age notice. The plain screen starts the SDK's login as soon as it is built.
#pragma once

#include "agent/channel_table.h"
#include "game/common/xui_base_view.h"

namespace tavo {

class AgentLoginView : public XuiBaseView {
 public:
  AgentLoginView(LoginViewKind kind, float logo_at, float button_at);

  // With the agreement's tick, only once the player has accepted it.
  static void OnClickBtnLogin();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnClickAgreement();
  static void OnClickAge();

  const LoginViewKind kind_;
  const float logo_at_, button_at_;  // Shares of the screen's height.
};

}  // namespace tavo
