/*
 * Runs the login screen, which shows the channel's login, the server choice or the loading screen.
 * A successful channel login reaches OnLoginPlatSucc, which hands the account to the server choice
 * and fills the list; the chosen server then passes the checks of OnLoginConfirm on its way to
 * LoginCtrl. A reconnect takes the same path through Reconnect, but LoadServerList sends it to the
 * cached server without asking the player.
 */
#include "game/login/login_view.h"

#include "core/render_unit.h"
#include "engine/key_code.h"
#include "game/common/events/layer_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/common/session_keys.h"
#include "game/common/view_def.h"
#include "game/login/login_backdrop.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_loading.h"
#include "game/login/login_strings.h"
#include "game/login/server_choice.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gamenet/game_net.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "platform/agent_adapter.h"
#include "platform/main_prober.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"

namespace tavo {
namespace {

// How far the age badge stands from the right and the bottom edges.
constexpr float kAgeBadgeInset = 110;

// Why an ordinary account may not enter the server yet, or null.
const char* ClosedTip(const ServerRecord& server) {
  // With open_time 10000 and ahead_time 600, the server counts as unopened until 9400. From then
  // on only pause_time can hold the player back, and its own second already lets him in.
  const double now = GLOBAL_CONFIG.ServerTimeNow();
  // A record without a lead time has no opening gate.
  if (server.ahead_time && now < static_cast<double>(server.open_time) - *server.ahead_time) {
    return Language::Login::ServerOpenTips2;
  }
  return now < server.pause_time ? Language::Login::ServerOpenTips3 : nullptr;
}

}  // namespace

// Both parts are made in LoadCallBack, so methods that can run before it test for them first.
struct LoginView::Ui {
  std::unique_ptr<LoginLoading> loading;
  std::optional<ServerChoice> choice;
};

LoginView::LoginView() {
  zorder_ = COMMON_CONSTS::ZORDER_LOGIN;
  is_async_load_ = false;
  texture_path_list_ = {"res/xui/login.png"};
  config_tab_ = {{"login_ui_cfg", 1, {0}, false}};
}

void LoginView::LoadCallBack() {
  const Size screen = HandleRenderUnit().GetSize();
  const auto root = GetRootNode();
  root->setContentSize(screen);
  root->addChild(XUI::CreateImageViewScale9(screen.Center(), {screen.width + 50, screen.height + 50},
                                            ResPath::GetCommon("img9_full")),
                 -2);
  AddBackdrop(*root, LoginBackdropPath());

  const std::string tips = AgentAdapter::Instance().GetGameTips().value_or(Language::Login::HeXieGameTips);
  // It wraps short of the age badge on either side, so that a long line never runs under it.
  const float tips_width = screen.width - 2 * (kAgeBadgeInset + 40);
  // On a screen 1280 wide the text gets 1280 - 2 * 150 = 980.
  root->addChild(XUI::CreateText({screen.width / 2, 60}, {tips_width, 0}, TextHAlignment::Center, tips, 16))
      ->enableOutline();
  const auto age =
      root->addChild(XUI::CreateImageView({screen.width - kAgeBadgeInset, kAgeBadgeInset}, ResPath::GetLogin("16")));
  age->setScale(0.3f);
  // The badge is made in code, so it needs a name before OnClick can find it below.
  AddName("btn_age", age);

  Get("layout_bg")->setPosition(screen.Center() + Vec2(0, 50));
  OnClick("btn_age", [] { ViewDef("AgeNotice").Open(); });
  OnClick("btn_notice", [] { ViewDef("Notice").Open(); });
  OnClick("btn_back", [this] { OnLoginBack(); });
  OnClick("img_bg", [this] { SetShown("layout_server", true); });
  OnClick("btn_close_server", [this] { SetShown("layout_server", false); });
  OnClick(
      "layout_enter_game",
      [this] {
        // Without a chosen server the tap does nothing.
        if (const auto server = ui_->choice->chosen()) OnLoginConfirm(*server);
      },
      true);
  // On a keyboard, Enter does what the enter button does while the server choice is in front; a page over it, or the
  // folded-out panel of all servers, takes the key first.
  Bind(LayerEventType::KEYBOARD_RELEASED, [this](KeyCode key, KeyPhase phase) {
    if (key != KeyCode::Enter || phase != KeyPhase::Pressed || !IsOpen() || !GetIsInSelectServerView()) return;
    // With the panel of all servers folded out, Enter must not log in to the server chosen behind
    // it.
    if (Get("layout_server")->isVisible()) return;
    for (const char* page : {"Notice", "UserAgreement", "PrivacyPolicy", "AgeNotice"}) {
      if (ViewDef(page).IsOpen()) return;
    }
    if (const auto server = ui_->choice->chosen()) OnLoginConfirm(*server);
  });
  Get("layout_server")->setTouchEnabled(true);

  ui_->choice.emplace(*this);
  // Making the loading screen also starts the preload, which therefore runs while the player is
  // still logging in and choosing. The callback closes this whole view once loading is done.
  ui_->loading = std::make_unique<LoginLoading>(*root, [this] { Close(); });
  SetLoginVisible(false);
  AudioManager::Instance().PlayMusic(ResPath::GetAudioBgResPath(AudioBg::LoginView));
}

void LoginView::OpenCallBack() {
  // Before loading there are no widgets to switch, and LoadCallBack makes the same call itself.
  if (IsLoaded()) SetLoginVisible(false);
}

// False closes the channel's view for good, where OpenLoading only hides it.
void LoginView::CloseCallBack() { LoginCtrl::Instance().AgentLoginViewClose(false); }

void LoginView::OnLoginPlatSucc() {
  if (!ui_->choice) return;
  const bool is_test = GameVoManager::Instance().GetUserVo().plat_account_type == PLAT_ACCOUNT_TYPE_TEST;
  const std::string last_login = PlatformAdapter::GetShareValueByKey(LoginCtrl::LastLoginServerKey()).AsString();
  // The account has to be set before LoadServerList, which looks up the reconnect's server and the
  // groups in that account's servers.
  ui_->choice->SetAccount({GLOBAL_CONFIG.server_info, is_test, last_login});
  LoadServerList();

  // In a store review the player does not choose.
  const auto& servers = ui_->choice->servers().servers();
  // A pending reconnect is left out because LoadServerList has already sent it to its server.
  if (!IS_AUDIT_VERSION || servers.empty() || LoginCtrl::GetIsReConnectIng()) return;
  SetLoginVisible(false);
  OnLoginConfirm(servers.begin()->second);
}

void LoginView::LoadServerList() {
  CloseServerPanel();
  const AccountServers& servers = ui_->choice->servers();
  // Both flags are read before ReconnectToServer, because its failure path clears them and the
  // tests below need the state at entry.
  const bool reconnects = LoginCtrl::GetIsReConnectIng();
  const bool reselects = SessionKey::IS_RESELECTROLE.IsTrue();
  if (reconnects) {
    // Without a readable cached id the account's last server stands in. An id that is not listed
    // gives null, which ReconnectToServer handles.
    const int id = ToInt(SessionKey::PRVE_SRVER_ID.Get()).value_or(servers.last_server());
    LoginCtrl::Instance().ReconnectToServer(servers.Find(id));
  }
  // A plain reconnect needs no list. One that is to choose another role goes on, so that the
  // groups are filled for the role selection.
  if (reconnects && !reselects) return;
  MainProber::Instance().Step(MainProber::STEP_SERVER_SHOW_LIST);
  // Choosing another role keeps the loading screen until the role selection opens over it.
  if (!reselects) SetLoginVisible(true);
  ui_->choice->ShowGroups();
}

void LoginView::OnLoginConfirm(const ServerRecord& server) {
  const UserVo& user = GameVoManager::Instance().GetUserVo();
  if (!user.plat_is_verify) return;
  // Opening and maintenance times bind common accounts only; other account types, and everyone on
  // Windows, go straight through.
  if (PLATFORM != Platform::Windows && user.plat_account_type == PLAT_ACCOUNT_TYPE_COMMON) {
    if (const char* tip = ClosedTip(server)) return SysMsgCtrl::ErrorRemind(tip, true);
  }
  LoginCtrl::Instance().EnterServer(server);
}

void LoginView::OnLoginBack() {
  LoginCtrl& login = LoginCtrl::Instance();
  // While a role is being created or the scene loads, the back button is ignored, so the
  // connection is not cut in the middle of that step.
  if (login.GetLoginState() == LOGIN_STATE_CREATE_ROLE || login.GetLoginState() == LOGIN_STATE_LOADING) return;
  login.RemoveWaitingEffect();
  SetLoginVisible(false, false);
  GameNet::Instance().DisconnectGameServer();
  AgentAdapter::Instance().OnClickBackLogin();
}

// Enters the road as if the channel had just reported success; LoginCtrl::Reconnect has filled the
// user record beforehand.
void LoginView::Reconnect() {
  SetChooseServerVisible(false);
  if (SessionKey::QUICK_RECONNECT.IsTrue()) {
    // A quick reconnect has its own view from MainLoader, so this one stays out of sight.
    SetVisible(false);
  } else if (ui_->loading) {
    // Only shown, not opened: Open would already ask for the downloads of the main role's scene.
    ui_->loading->SetVisible(true);
  }
  OnLoginPlatSucc();
  if (ui_->loading) ui_->loading->UpdateLoading(0);
}

void LoginView::OpenLoading() {
  if (!ui_->loading) return;
  // Hidden and not closed; the full close comes with CloseCallBack.
  LoginCtrl::Instance().AgentLoginViewClose(true);
  SetChooseServerVisible(false);
  ui_->loading->Open();
}

// The flag speaks of the server choice, and the channel's login gets the opposite, so the two are
// not shown together. The second argument changes meaning with the direction: on closing it is
// passed as hide_only, on opening as only_if_loaded. The loading screen is hidden either way.
void LoginView::SetLoginVisible(bool visible, bool only_if_loaded) {
  LoginCtrl& login = LoginCtrl::Instance();
  visible ? login.AgentLoginViewClose(only_if_loaded) : login.AgentLoginViewOpen(only_if_loaded);
  SetChooseServerVisible(visible);
  if (ui_->loading) ui_->loading->SetVisible(false);
}

void LoginView::SetChooseServerVisible(bool visible) { SetShown("layout_bg", visible); }

void LoginView::CloseServerPanel() { SetShown("layout_server", false); }

// The load test comes first because Get needs the widget to exist.
bool LoginView::GetIsInSelectServerView() const { return IsLoadedIndex(0) && Get("layout_bg")->isVisible(); }

void LoginView::SelectRolesTab() {
  if (ui_->choice) ui_->choice->SelectRolesTab();
}

}  // namespace tavo
