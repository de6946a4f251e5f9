#include "agent/dev/dev_login_view.h"

#include "base/log.h"
#include "core/render_unit.h"
#include "engine/key_code.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/view_def.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "game/login/login_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/xui.h"
#include "host/user_default.h"
#include "platform/settings.h"

namespace tavo {
namespace {

constexpr char kLastAccountKey[] = "last_account";
constexpr size_t kMaxAccountBytes = 1000;

}  // namespace

DevLoginView::DevLoginView() {
  zorder_ = COMMON_CONSTS::ZORDER_AGENT_LOGIN;
  texture_path_list_ = {"res/xui/login.png"};
  config_tab_ = {{"login_ui_cfg", 3}};
}

void DevLoginView::LoadCallBack() {
  const Size screen = HandleRenderUnit().GetSize();
  const auto root = GetRootNode();
  root->setContentSize(screen);
  XUI::Align(Get("layout_login"), XUI::CENTER, root->getContentCenter());

  for (const char* name : {"edit_idinput_1", "edit_passwordinput_1"}) {
    Get<XEditBox>(name)->setFontSize(LOGIN_FONT_SIZE);
    Get<XEditBox>(name)->setFontColor(COLOR3B::G_W);
    // On a keyboard, Enter in either box logs in as the button does.
    Get<XEditBox>(name)->addEditEventListener([this](XEditBox&, EditBoxEvent event) {
      if (event == EditBoxEvent::Return) OnClickBtnLogin();
    });
  }
  // With neither box in focus, as when the account was remembered from the last run, Enter logs in all the same: a
  // key that a box is editing never comes here.
  Bind(LayerEventType::KEYBOARD_RELEASED, [this](KeyCode key, KeyPhase phase) {
    if (key != KeyCode::Enter || phase != KeyPhase::Pressed || !IsOpen()) return;
    for (const char* page : {"Notice", "UserAgreement", "PrivacyPolicy", "AgeNotice"}) {
      if (ViewDef(page).IsOpen()) return;
    }
    OnClickBtnLogin();
  });
  // Whatever was kept is offered; the login's own check refuses one that cannot be an account.
  SetText("edit_idinput_1", UserDefault::getInstance().getStringForKey(kLastAccountKey));
  SetText("edit_passwordinput_1", SETTINGS.dev_password);
  OnClick(
      "layout_btn_login", [this] { OnClickBtnLogin(); }, true);

  SetRichText("rich_agreement", Language::Login::AgreementContent3, 20, COLOR3B::GREEN);
  OnClick(
      "layout_agreement", [this] { OnClickAgreement(); }, false);

  const auto age = root->addChild(XUI::CreateImageView({screen.width - 110, 110}, ResPath::GetLogin("16")), 999);
  age->setScale(0.3f);
  AddName("btn_age_notice", age);
  XUI::AddClickEventListener(age, [] { ViewDef("AgeNotice").Open(); });
}

void DevLoginView::ShowIndexCallBack(int) { SetShown("hook", LoginCtrl::Instance().GetAgreementState() != 0); }

void DevLoginView::OnClickBtnLogin() {
  if (!Get("hook")->isVisible()) return SysMsgCtrl::ErrorRemind(Language::Login::AgreementContent4, true);
  const std::string account = Get<XEditBox>("edit_idinput_1")->getText();
  if (account.empty() || account.size() > kMaxAccountBytes) {
    return SysMsgCtrl::ErrorRemind(Language::Login::IdErro, true);
  }
  UserDefault::getInstance().setStringForKey(kLastAccountKey, account);
  LoginCtrl::Instance().LoginPlatSucc(account);
}

void DevLoginView::OnClickAgreement() {
  const bool agreed = !Get("hook")->isVisible();
  SetShown("hook", agreed);
  LoginCtrl::Instance().SetAgreementState(agreed ? 1 : 0);
}

}  // namespace tavo
