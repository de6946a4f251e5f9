/*
 * Builds the login screen node by node and starts the SDK's login from it. LoadCallBack lays out
 * what the view's kind calls for, initialises the agent adapter and, unless the kind is
 * AgreementAge, runs the button's handler itself. Whether the agreement is accepted is kept in
 * LoginCtrl, not in the view: OnClickAgreement flips it, ShowIndexCallBack draws the tick from it,
 * and the static OnClickBtnLogin checks it before any login.
 */
#include "agent/agent_login_view.h"

#include "agent/sdk_adapter.h"
#include "core/render_unit.h"
#include "game/common/view_def.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/xui.h"
#include "platform/agent_adapter.h"

namespace tavo {
namespace {

constexpr Size kAgreementSize{524, 40};

// Asks the running adapter's row rather than a view's kind_, because OnClickBtnLogin is static and
// has no view. Without an adapter, or with one that is not an SdkAdapter, no agreement is needed.
bool NeedsAgreement() {
  const auto* const channel = dynamic_cast<const SdkAdapter*>(AgentAdapter::Find());
  return channel && channel->row().view != LoginViewKind::Plain;
}

}  // namespace

AgentLoginView::AgentLoginView(LoginViewKind kind, float logo_at, float button_at)
    : kind_(kind), logo_at_(logo_at), button_at_(button_at) {
  zorder_ = COMMON_CONSTS::ZORDER_AGENT_LOGIN;
  texture_path_list_ = {"res/xui/login.png"};
}

void AgentLoginView::LoadCallBack() {
  const Size screen = HandleRenderUnit().GetSize();
  const auto root = GetRootNode();
  root->setContentSize(screen);
  root->addChild(XUI::CreateImageView({screen.width / 2, screen.height * logo_at_}, ResPath::GetLogoPath()));

  const auto background = XUI::CreateImageView({}, ResPath::GetLogin("login_btn_bg"));
  const Vec2 button_at{screen.width / 2, screen.height * button_at_};
  const auto button = root->addChild(XUI::CreateLayout(button_at, background->getContentSize()));
  button->addChild(background)->setPosition(button->getContentCenter());
  button->addChild(XUI::CreateImageView(button->getContentCenter(), ResPath::GetLogin("font_login")));
  AddName("layout_btn_login", button);
  XUI::AddClickEventListener(button, OnClickBtnLogin, true);

  if (kind_ != LoginViewKind::Plain) {
    // Leaves a gap of 8 between the button's lower edge and the row's upper edge. With the
    // button's centre at y 158 and a height of 80, the row's centre lies at 158 - 40 - 20 - 8 =
    // 90.
    const float row_y = button_at.y - button->getContentSize().height / 2 - kAgreementSize.height / 2 - 8;
    const auto row = root->addChild(XUI::CreateLayout({screen.width / 2, row_y}, kAgreementSize), 20);
    AddName("img_agreement_box", row->addChild(XUI::CreateImageView({14, 14}, ResPath::GetCommon("part_104")), 1));
    const auto hook = row->addChild(XUI::CreateImageView({23, 20}, ResPath::GetCommon("bg_checkbox_hook2")), 2);
    // Hidden until ShowIndexCallBack sets it from the stored state.
    hook->setVisible(false);
    const auto text = row->addChild(XUI::CreateRichText({32, 23}, {492, 24}), 3);
    text->setAnchorPoint({0, 1});
    RichTextUtil::ParseRichText(text, Language::Login::AgreementContent3, 20, COLOR3B::GREEN,
                                {.outline_size = kind_ == LoginViewKind::AgreementAge ? 1 : 0});
    AddName("layout_agreement", row);
    AddName("hook", hook);
    // The listener sits on the whole row, so the text is part of the target as well as the small
    // box.
    XUI::AddClickEventListener(
        row, [this] { OnClickAgreement(); }, false);
  }
  if (kind_ == LoginViewKind::AgreementAge) {
    const auto age = root->addChild(XUI::CreateImageView({screen.width - 110, 110}, ResPath::GetLogin("16")), 999);
    age->setScale(0.35f);
    AddName("btn_age_notice", age);
    XUI::AddClickEventListener(age, OnClickAge);
  }

  // Must come before the automatic click below, which may call Login on the same adapter. On an
  // Agreement screen whose tick is not set, that click ends in the reminder instead of a login.
  AgentAdapter::Instance().Init();
  // That screen waits for a tap, so that the player can read the agreement first.
  if (kind_ != LoginViewKind::AgreementAge) OnClickBtnLogin();
}

// The plain screen has no node named "hook", hence the check of the kind.
void AgentLoginView::ShowIndexCallBack(int) {
  if (kind_ != LoginViewKind::Plain) SetShown("hook", LoginCtrl::Instance().GetAgreementState() != 0);
}

// State 0 becomes 1 and shows the tick; any other state goes back to 0 and hides it.
void AgentLoginView::OnClickAgreement() {
  const bool agreed = LoginCtrl::Instance().GetAgreementState() == 0;
  SetShown("hook", agreed);
  LoginCtrl::Instance().SetAgreementState(agreed ? 1 : 0);
}

void AgentLoginView::OnClickAge() { ViewDef("AgeNotice").Open(); }

// Serves both the player's tap and the automatic start in LoadCallBack, so the agreement is
// checked on either road. The name that the login yields goes on to LoginCtrl.
void AgentLoginView::OnClickBtnLogin() {
  if (NeedsAgreement() && LoginCtrl::Instance().GetAgreementState() == 0) {
    return SysMsgCtrl::ErrorRemind(Language::Login::AgreementContent4, true);
  }
  AgentAdapter::Instance().Login([](const std::string& name) { LoginCtrl::Instance().LoginPlatSucc(name); });
}

}  // namespace tavo
