// What follows when the connection ends: a quick reconnect in place, a reconnect after a restart, or an alert.
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/game_vo_manager.h"
#include "game/common/session_keys.h"
#include "game/common/view_manager.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/login/login_ctrl.h"
#include "game/login/login_strings.h"
#include "game/login/login_view.h"
#include "game/team/team_ctrl.h"
#include "gamenet/game_net.h"
#include "gameui/view/alert.h"
#include "platform/agent_adapter.h"
#include "platform/global_config.h"
#include "platform/main_loader.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// In seconds.
constexpr int Auto_ReStart_Time = 5;  // Only shown: the button waits for the player.
constexpr double RESTART_WAIT_TIME = 5;
constexpr double kQuickTimeout = 5;
// Longer than kQuickTimeout, so that one attempt has run out before the next begins.
constexpr double kQuickInterval = 6;

// The pieces by position: id, name, address, port, then what a fuller record may add.
std::optional<ServerRecord> CachedCrossServer() {
  const std::string text = SessionKey::CROSS_SERVER_INFO.Get();
  if (text.empty()) return std::nullopt;
  std::vector<std::string> pieces = Split(text, "##");
  // A short record is padded with empty pieces, so every index up to 10 exists. A record of four
  // pieces thus gets an empty role name, zeros for the missing numbers and no ahead_time, which
  // means no opening gate.
  pieces.resize(11);
  return ServerRecord{.id = ToInt(pieces[0]).value_or(0),
                      .name = pieces[1],
                      .ip = pieces[2],
                      .port = ToInt(pieces[3]).value_or(0),
                      .flag = ToInt(pieces[7]).value_or(0),
                      .open_time = ToInt64(pieces[4]).value_or(0),
                      .pause_time = ToInt64(pieces[6]).value_or(0),
                      .ahead_time = ToInt64(pieces[5]),
                      .avatar = ToInt(pieces[8]).value_or(0),
                      .role_level = ToInt(pieces[10]).value_or(0),
                      .role_name = pieces[9]};
}

// Saved before the session is torn down, both for a quick reconnect and for a restart.
void RememberAutoPlay() { SessionKey::GUA_JI_TYPE.Set(static_cast<int>(GuajiCache.guaji_type)); }

}  // namespace

// The flag alone is not enough: Reconnect logs in under the saved account name, so without one
// there is nothing to resume.
bool LoginCtrl::GetIsReConnectIng() {
  return SessionKey::IS_RECONNECT_ING.IsTrue() && !SessionKey::PRVE_ACCOUNT_NAME.Get().empty();
}

// The order of the tests decides the outcome. A normal loss while a role plays is mended in place,
// unless the caller forbids it or the player is on a cross server; a reconnect already marked goes
// back to the login; whatever is left ends in the alert.
void LoginCtrl::OnDisconnectGameServer(DisconnectReason reason, bool no_quick) {
  if (reason == DisconnectReason::SilentLogin) return;
  if (reason == DisconnectReason::Kickout) return AgentAdapter::Instance().OnClickRestartGame();
  if (reason == DisconnectReason::Normal && has_select_role_ && !no_quick && !IS_ON_CROSSSERVER) {
    return QuickReconnect();
  }
  if (GetIsReConnectIng()) return StartLogin();

  // Once the player is asked, no attempt may log in behind the alert.
  delay_quick_reconnect_.Cancel();
  // This reason is the one the first test ignores, so closing the connection here does not bring
  // the method back to open a second alert.
  GameNet::Instance().DisconnectGameServer(DisconnectReason::SilentLogin);
  GuideCtrl::EndGuide();
  OpenDisconnectAlert(reason);
}

// The alert is built once and reused, so the text, button and actions are set again at each
// opening. OK and close run the same action, and a tap outside does not dismiss it, so the player
// cannot stay behind in a scene without a connection.
void LoginCtrl::OpenDisconnectAlert(DisconnectReason reason) {
  if (!disconnect_alert_) {
    disconnect_alert_ = std::make_unique<Alert>();
    disconnect_alert_->SetLocalZOrder(COMMON_CONSTS::ZORDER_ENDGAME);
    disconnect_alert_->SetIsAnyClickClose(false);
    disconnect_alert_->UseOne();
  }
  const auto show = [this](const char* text, const std::string& button, const std::function<void()>& action) {
    disconnect_alert_->SetLableString(text);
    disconnect_alert_->SetOkString(button);
    disconnect_alert_->SetOkFunc(action);
    disconnect_alert_->SetCloseFunc(action);
    disconnect_alert_->Open();
  };
  const auto relogin = [] { AgentAdapter::Instance().OnClickRestartGame(); };

  if (reason == DisconnectReason::BeDel) {
    show(Language::Login::Disconnect2, fmt::format("{}({})", Language::Common::ReLogin, Auto_ReStart_Time), relogin);
  } else if (reason == DisconnectReason::MultiLogin) {
    show(Language::Login::MultiLogin, Language::Common::ReLogin, relogin);
  } else {
    show(Language::Login::Disconnect, Language::Common::AutoReStart, [this] {
      RememberAutoPlay();
      // Marked before the restart, so that the next start resumes the session. Without an entered
      // role there is nothing to resume, and the restart leads to an ordinary login.
      if (has_select_role_) SessionKey::IS_RECONNECT_ING.SetFlag(true);
      ReStart();
    });
  }
}

void LoginCtrl::OpenFailAlert(const std::string& text) {
  RemoveWaitingEffect();
  GameNet::Instance().DisconnectGameServer();
  if (!fail_alert_) {
    fail_alert_ = std::make_unique<Alert>();
    fail_alert_->SetLocalZOrder(COMMON_CONSTS::ZORDER_MAX);
    fail_alert_->SetOkString(Language::Common::ReLogin);
    fail_alert_->SetCancelString(Language::Common::EndGame);
    fail_alert_->SetCancelFunc([] { HostAdapter::getInstance().endGame(); });
  }
  fail_alert_->SetLableString(text);
  fail_alert_->Open();
}

// --- In place

void LoginCtrl::QuickReconnect() {
  // Further losses while a quick reconnect runs end here; otherwise each would start the wait
  // again and close the views once more.
  if (SessionKey::QUICK_RECONNECT.IsTrue()) return;
  const MainRoleVo& role = GameVoManager::Instance().GetMainRoleVo();
  RememberAutoPlay();
  SessionKey::SCENE_ID.Set(role.scene_id);
  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  SessionKey::QUICK_RECONNECT.SetFlag(true);

  TeamCtrl::OnRemoveTeammate(role.role_id);
  ViewManager::Instance().CloseAllView();
  MainLoader::Instance().OpenReconnectView();
  ScheduleQuickAttempt(RESTART_WAIT_TIME);
}

// Every connection result cancels the next attempt.
void LoginCtrl::ScheduleQuickAttempt(double delay) {
  // The callback arms the next attempt itself. As long as no connection result comes in, attempts
  // start 5, 11, 17 seconds after the loss, and so on.
  delay_quick_reconnect_ = GlobalTimerQuest().AddDelayTimer(
      [this] {
        GameNet::Instance().AsyncConnectGameServer(kQuickTimeout, true);
        ScheduleQuickAttempt(kQuickInterval);
      },
      delay);
}

// The role flag and both session flags must fall before OnDisconnectGameServer is called. With any
// of them left, it could start another quick reconnect or the login instead of reaching the alert.
// As the role flag is down, that alert's button restarts without marking a reconnect.
void LoginCtrl::GiveUpQuickReconnect() {
  MainLoader::Instance().CloseReconnectView();
  has_select_role_ = false;
  SessionKey::IS_RECONNECT_ING.SetFlag(false);
  SessionKey::QUICK_RECONNECT.SetFlag(false);
  OnDisconnectGameServer(DisconnectReason::Normal, false);
}

// --- After a restart

void LoginCtrl::Reconnect() {
  // Rebuilds from the session keys what the channel's login would have supplied. It must be
  // complete before the view is called, since the view goes straight on to the server list and
  // reads the account type on the way.
  UserVo& user = GameVoManager::Instance().GetUserVo();
  const auto cross = CachedCrossServer();
  user.plat_name = SessionKey::PRVE_ACCOUNT_NAME.Get();
  user.plat_server_id = cross ? cross->id : SessionKey::PRVE_SRVER_ID.GetInt();
  user.merge_id = SessionKey::MERGE_ID.GetInt();
  user.plat_account_type = SessionKey::PRVE_PLAT_ACCOUNT_TYPE.GetInt();
  user.plat_fcm = SessionKey::PRVE_PLAT_FCM.GetInt();
  user.plat_login_time = SessionKey::PRVE_PLAT_LOGIN_TIME.GetInt64();
  // Empty after a new launch, which does no harm: no request sends it.
  user.plat_session_key = HostAdapter::getInstance().getSecret(SessionKey::PRVE_PLAT_SESSION_KEY);
  // The account was verified before the connection was lost, and the road of a reconnect does not
  // ask again.
  user.plat_is_verify = true;
  loginview_->Reconnect();
}

void LoginCtrl::ReconnectToServer(const ServerRecord* listed) {
  const auto cross = CachedCrossServer();
  // Set before connecting; while it is set, a lost connection is not mended by a quick reconnect.
  if (cross) IS_ON_CROSSSERVER = true;
  // The pointer may lead into the local cached record, so it is valid only until this method
  // returns.
  const ServerRecord* server = cross ? &*cross : listed;
  server ? ConnectServer(*server) : ReconnectFail();
}

void LoginCtrl::ReconnectSuccess() {
  // An ordinary login passes through without touching the session keys.
  if (GetIsReConnectIng()) EndReconnect();
}

void LoginCtrl::ReconnectFail() {
  // EndReconnect clears what this tests, so a second failure report does nothing.
  if (!GetIsReConnectIng()) return;
  IS_ON_CROSSSERVER = false;
  MainLoader::Instance().CloseReconnectView();
  loginview_->Open();
  AgentLoginViewOpen();
  // Leaves the channel's login in front, with the server choice and the loading screen hidden.
  loginview_->SetLoginVisible(false);
  EndReconnect();
}

// The cached account and server id stay; clearing the flag is enough to make GetIsReConnectIng
// false. The cross server's record has to go, because it would win over the listed server at the
// next reconnect.
void LoginCtrl::EndReconnect() {
  SessionKey::IS_RECONNECT_ING.SetFlag(false);
  SessionKey::QUICK_RECONNECT.SetFlag(false);
  SessionKey::IS_RESELECTROLE.SetFlag(false);
  SessionKey::CROSS_SERVER_INFO.Set("");
}

}  // namespace tavo
