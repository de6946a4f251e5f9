#include "game/login/login_view.h"

#include "base/lookup.h"
#include "core/render_unit.h"
#include "game/login/login_controller.h"
#include "game/login/login_loading.h"
#include "game/login/session_keys.h"
#include "gameui/xui.h"
#include "platform/global_config.h"

namespace tavo {

// TODO(game/login): the server choice.
struct LoginView::Ui {
  std::unique_ptr<LoginLoading> loading;
};

LoginView::LoginView() {
  zorder_ = COMMON_CONSTS::ZORDER_LOGIN;
  is_async_load_ = false;
  texture_path_list_ = {"res/xui/login.png"};
}

void LoginView::LoadCallBack() {
  const auto root = GetRootNode();
  root->setContentSize(HandleRenderUnit().GetSize());
  root->addChild(XUI::CreateImageView(root->getContentCenter(), "res/xui/login/login_bg.jpg"));
  ui_->loading = std::make_unique<LoginLoading>(*root, [this] { Close(); });
  SetLoginVisible(false);
}

void LoginView::OpenCallBack() {
  if (IsLoaded()) SetLoginVisible(false);
}

void LoginView::CloseCallBack() { LoginController::Instance().AgentLoginViewClose(false); }

void LoginView::OnLoginPlatSucc() { LoadServerList(); }

void LoginView::LoadServerList() {
  if (!LoginController::GetIsReConnectIng()) return SetLoginVisible(true);
  LoginController::Instance().ReconnectToServer(
      FindBy(GLOBAL_CONFIG.server_info.server_list, &ServerRecord::id, SessionKey::PRVE_SRVER_ID.GetInt()));
}

void LoginView::Reconnect() {
  SetChooseServerVisible(false);
  if (SessionKey::QUICK_RECONNECT.IsTrue()) {
    SetVisible(false);
  } else if (ui_->loading) {
    ui_->loading->SetVisible(true);
  }
  OnLoginPlatSucc();
  if (ui_->loading) ui_->loading->UpdateLoading(0);
}

void LoginView::OpenLoading() {
  if (!ui_->loading) return;
  LoginController::Instance().AgentLoginViewClose(true);
  SetChooseServerVisible(false);
  ui_->loading->Open();
}

void LoginView::SetLoginVisible(bool visible, bool only_if_loaded) {
  LoginController& login = LoginController::Instance();
  visible ? login.AgentLoginViewClose(only_if_loaded) : login.AgentLoginViewOpen(only_if_loaded);
  SetChooseServerVisible(visible);
  if (ui_->loading) ui_->loading->SetVisible(false);
}

void LoginView::SetChooseServerVisible(bool /*visible*/) {}

bool LoginView::GetIsInSelectServerView() const { return false; }

void LoginView::SelectRolesTab() {}

}  // namespace tavo
