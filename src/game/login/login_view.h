// The full-screen login screen: the server choice, and the loading screen that follows it.
#pragma once

#include "game/common/xui_base_view.h"

namespace tavo {

struct ServerRecord;

inline constexpr int LOGIN_FONT_SIZE = 35;

class LoginView : public XuiBaseView {
 public:
  LoginView();

  // The account is verified: shows the server choice, or connects at once during a reconnect.
  void OnLoginPlatSucc();
  void Reconnect();
  void OpenLoading();

  // Shows the server choice in place of the channel's login view, or the reverse.
  void SetLoginVisible(bool visible, bool only_if_loaded = true);
  // The panel of all servers stays as it was, under the choice.
  void SetChooseServerVisible(bool visible);
  // Folds away the panel of all servers.
  void CloseServerPanel();
  bool GetIsInSelectServerView() const;
  // Shows the tab of the account's roles.
  void SelectRolesTab();

 private:
  struct Ui;

  void LoadCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void LoadServerList();
  void OnLoginConfirm(const ServerRecord& server);
  void OnLoginBack();

  Built<Ui> ui_{this};
};

}  // namespace tavo
