#include "agent/agent_login_view.h"

#include "core/render_unit.h"
#include "game/login/login_controller.h"
#include "gameui/xui.h"
#include "platform/agent_adapter.h"

namespace tavo {

AgentLoginView::AgentLoginView() {
  zorder_ = COMMON_CONSTS::ZORDER_AGENT_LOGIN;
  texture_path_list_ = {"res/xui/login.png"};
}

void AgentLoginView::LoadCallBack() {
  const Size screen = HandleRenderUnit().GetSize();
  const auto root = GetRootNode();
  root->setContentSize(screen);
  root->addChild(XUI::CreateImageView({screen.width / 2, screen.height * 0.7f}, ResPath::GetLogoPath()));

  const auto background = XUI::CreateImageView({}, ResPath::GetLogin("login_btn_bg"));
  const auto button =
      root->addChild(XUI::CreateLayout({screen.width / 2, screen.height * 0.22f}, background->getContentSize()));
  button->addChild(background)->setPosition(button->getContentCenter());
  button->addChild(XUI::CreateImageView(button->getContentCenter(), ResPath::GetLogin("font_login")));
  AddName("layout_btn_login", button);
  XUI::AddClickEventListener(button, OnClickBtnLogin, true);

  AgentAdapter::Instance().Init();
  OnClickBtnLogin();
}

void AgentLoginView::OnClickBtnLogin() {
  AgentAdapter::Instance().Login([](const std::string& name) { LoginController::Instance().LoginPlatSucc(name); });
}

}  // namespace tavo
