#include "game/login/login_ctrl.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/random.h"
#include "core/render_unit.h"
#include "game/common/common_strings.h"
#include "game/common/events/app_event_type.h"
#include "game/common/events/login_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/common/session_keys.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/login/combine_select_role_view.h"
#include "game/login/login_strings.h"
#include "game/login/login_view.h"
#include "game/login/notice_view.h"
#include "game/login/role_create_view.h"
#include "game/role/role_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gamenet/game_net.h"
#include "gameui/common/system_hint.h"
#include "gameui/view/alert.h"
#include "host/crypto.h"
#include "host/http_client.h"
#include "host/url.h"
#include "platform/agent_adapter.h"
#include "platform/agent_ms.h"
#include "platform/main_loader.h"
#include "platform/main_prober.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"
#include "platform/settings.h"
#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_255_login.h"

namespace tavo {
namespace {

constexpr int kVerifyAttempts = 4;
constexpr int kConnectAttempts = 5;
constexpr double kConnectTimeout = 3;
constexpr int kServerWithoutRoleLimit = 1501;
constexpr int kWaitingEffect = 387;
constexpr size_t kSpidLength = 3;

UserVo& User() { return GameVoManager::Instance().GetUserVo(); }

DisconnectReason ReasonOf(CloseType type) {
  switch (type) {
    using enum CloseType;
    case CT_ACTORDEL: return DisconnectReason::BeDel;
    case CT_OTHERLOGIN: return DisconnectReason::MultiLogin;
    case CT_NORMALLOGIN:
    case CT_GMKICKOUT:
    case CT_BACKSTAGEKICKOUT: return DisconnectReason::Kickout;
    default: return DisconnectReason::Normal;
  }
}

std::string VerifyUrl(const std::string& plat_name, const std::string& sid, int attempt) {
  const ParamList& params = GLOBAL_CONFIG.param_list;
  const std::string spid = plat_name.substr(0, kSpidLength);
  const std::string uid = LoginCtrl::UserIdOf(plat_name);
  const std::string time = std::to_string(Truncate(GLOBAL_CONFIG.ServerTimeNow()));
  return WithQuery(attempt % 2 == 0 && !params.verify_url2.empty() ? params.verify_url2 : params.verify_url,
                   {{"spid", spid},
                    {"uid", uid},
                    {"sid", sid},
                    {"time", time},
                    {"sign", Md5Hex(spid + uid + sid + time + SETTINGS.login_verify_key)},
                    {"device", PlatformAdapter::GetPhoneUniqueId()}});
}

std::string DeviceInfo() {
  const std::string type = PlatformAdapter::GetDeviceType();
  const std::string id = type == "a"   ? PlatformAdapter::GetPhoneUniqueIMEI()
                         : type == "i" ? PlatformAdapter::GetPhoneUniqueId()
                                       : "";
  return fmt::format("{},{},{},{}", type, id, PlatformAdapter::GetIpAddress(), PlatformAdapter::GetPhoneVsersion());
}

bool IsOperatorHost(const std::string& host) {
  std::vector<std::string> addresses = GLOBAL_CONFIG.param_list.Addresses();
  addresses.push_back("http://" + DOMAIN_NAME);
  for (const std::string& listed : SETTINGS.fetch_hosts) addresses.push_back("http://" + listed);
  return !host.empty() && std::ranges::find(addresses, host, WebHostOf) != addresses.end();
}

// A game server must not be able to send the client just anywhere. What it asks for may count or claim something on
// the operator's side, so it goes out once, as a payment does.
void OnServerReqSentHttpReq(const SCServerReqSentHttpReq& request) {
  if (request.url.empty()) return;
  const std::string host = WebHostOf(request.url);
  if (!IsOperatorHost(host)) return Log("the server asked for an address on \"{}\", which is not configured", host);
  HttpClient::Instance().RequestOnce(request.url, nullptr).Detach();
}

}  // namespace

LoginCtrl::LoginCtrl()
    : loginview_(std::make_unique<LoginView>()),
      createroleview_(std::make_unique<RoleCreateView>()),
      combine_select_role_view_(std::make_unique<CombineSelectRoleView>()),
      agent_login_view_(AgentAdapter::Instance().CreateLoginView()) {
  notice_views_.push_back(std::make_unique<NoticeView>(ViewDef("Notice"), NoticePage::Notice));
  notice_views_.push_back(std::make_unique<NoticeView>(ViewDef("UserAgreement"), NoticePage::UserAgreement));
  notice_views_.push_back(std::make_unique<NoticeView>(ViewDef("PrivacyPolicy"), NoticePage::PrivacyPolicy));
  notice_views_.push_back(std::make_unique<NoticeView>(ViewDef("AgeNotice"), NoticePage::AgeNotice));

  RegisterProtocol<SCLoginFailAck>([this](const SCLoginFailAck& ack) {
    if (!TakeAnswer(awaited_.role_list, "a refusal of the login")) return;
    Log("the login was refused, error_code:{}", static_cast<int>(ack.error_code));
    RemoveWaitingEffect();
  });
  RegisterProtocol(*this, &LoginCtrl::OnRoleListAck);
  RegisterProtocol(*this, &LoginCtrl::OnCreateRoleAck);
  RegisterProtocol(*this, &LoginCtrl::OnDelRoleAck);
  RegisterProtocol<SCDisconnectServerNotice>(
      [](const auto& notice) { GameNet::Instance().DisconnectGameServer(ReasonOf(notice.reason)); });
  RegisterProtocol<SCServerReqSentHttpReq>(OnServerReqSentHttpReq);

  Bind(AppEventType::GAME_START_COMPLETE, [this] { StartLogin(); });
  Bind(LoginEventType::GAME_SERVER_CONNECTED, [this](bool connected) { OnConnectGameServer(connected); });
  Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [this](DisconnectReason reason, bool no_quick) {
    awaited_ = {};
    OnDisconnectGameServer(reason, no_quick);
  });
  Bind(LoginEventType::END_OPENING_ANIMATION, [this] { DoOpenCreateRoleView(); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(SystemHint::LOADING_EFFECT_VISIBLE,
       [this](bool visible) { visible ? ShowWaitingEffect(true) : RemoveWaitingEffect(); });

  AgentMs::Instance().InitLimitInfo();
  AgentMs::Instance().RegisterEvents();
}

LoginCtrl::~LoginCtrl() { RemoveWaitingEffect(); }

void LoginCtrl::StartLogin() {
  IS_ON_CROSSSERVER = !SessionKey::CROSS_SERVER_INFO.Get().empty() && SessionKey::IS_RECONNECT_ING.IsTrue();
  if (!IS_ON_CROSSSERVER) SessionKey::CROSS_SERVER_INFO.Set("");

  if ((!IS_ON_CROSSSERVER && !GetIsReConnectIng()) || !loginview_->IsLoadedIndex(0)) {
    loginview_->Open();
    if (!SessionKey::HAS_OPEN_NOTICE.IsTrue() && !IS_AUDIT_VERSION) {
      SessionKey::HAS_OPEN_NOTICE.SetFlag(true);
      ViewDef("Notice").Open();
    }
  }

  if (GetIsReConnectIng()) {
    AgentAdapter::Instance().Init();
    Reconnect();
  } else {
    MainProber::Instance().Step(MainProber::STEP_AGENT_LOGIN_BEG);
    AgentLoginViewOpen();
    // By the next frame it has been drawn. The start-up figure waits for this line.
    AddDelayTimer([] { Log("the login screen is shown"); }, 0);
  }
}

// --- The channel's login

void LoginCtrl::AgentLoginViewOpen(bool only_if_loaded) {
  if (!PassPrivacyGate()) return;
  login_state_ = LOGIN_STATE_PLAT_LOGIN;
  if (!only_if_loaded || agent_login_view_->IsLoaded()) agent_login_view_->Open();
}

void LoginCtrl::AgentLoginViewOpen2() {
  login_state_ = LOGIN_STATE_PLAT_LOGIN;
  agent_login_view_->Open();
}

void LoginCtrl::AgentLoginViewClose(bool hide_only) {
  if (!hide_only) {
    agent_login_view_->Close();
  } else if (agent_login_view_->IsOpen()) {
    agent_login_view_->CloseVisible();
  }
}

bool LoginCtrl::AgentLoginViewIsOpen() const { return agent_login_view_->IsOpen(); }

std::string LoginCtrl::UserIdOf(const std::string& plat_name) {
  return plat_name.size() > kSpidLength + 1 ? plat_name.substr(kSpidLength + 1) : plat_name;
}

void LoginCtrl::LoginPlatSucc(const std::string& plat_name, const std::string& sid) {
  RequestAgreementState(2, plat_name);
  if (User().GetNowRole() > 0 || verify_request_) return;

  MainProber::Instance().Step(MainProber::STEP_AGENT_LOGIN_END);
  SessionKey::PRVE_ACCOUNT_NAME.Set(plat_name);
  login_state_ = LOGIN_STATE_SERVER_LIST;
  LoginVerifyByPhp(plat_name, sid, [this](bool ok) {
    MainProber& prober = MainProber::Instance();
    const std::string_view result = ok ? "true" : "false";
    prober.Step(MainProber::STEP_PHP_VERIFY_END, result);
    prober.Step2(MainProber::STEP2_VERIFY_END, prober.user_id, result);
    if (ok) loginview_->OnLoginPlatSucc();
  });
}

void LoginCtrl::LoginVerifyByPhp(const std::string& plat_name, const std::string& sid, VerifyCallback callback,
                                 int attempt) {
  User().plat_name = plat_name;
  MainProber& prober = MainProber::Instance();
  prober.user_id = UserIdOf(plat_name);
  prober.Step2(MainProber::STEP2_VERIFY_BEG, prober.user_id, GLOBAL_CONFIG.param_list.verify_url);

  if (sid.empty() || plat_name.size() <= kSpidLength + 1) {
    // Nothing can be asked, so the name must be one that the channel has verified.
    User().plat_is_verify = IsDevChannel() || (!plat_name.empty() && plat_name == verified_name_);
    return callback(User().plat_is_verify);
  }

  User().plat_is_verify = false;
  const auto on_reply = [=, this](const HttpResult& reply) {
    verify_request_.Cancel();
    if (reply.ok()) return OnVerifyReply(plat_name, reply.body, callback);
    attempt < kVerifyAttempts ? LoginVerifyByPhp(plat_name, sid, callback, attempt + 1) : callback(false);
  };
  verify_request_ = HttpClient::Instance().Request(VerifyUrl(plat_name, sid, attempt), on_reply);
  if (!verify_request_) on_reply({});
}

void LoginCtrl::OnVerifyReply(const std::string& plat_name, const std::string& body, const VerifyCallback& callback) {
  const Value reply = Value::ParseJson(body).value_or(Value());
  const bool ok = reply["ret"].AsInt(-1) == 0 && reply["user"]["account"].AsString() == plat_name;
  ok ? SetLoginUserData(plat_name, reply["user"]) : Log("the account was not verified");
  callback(ok);
}

void LoginCtrl::SetLoginUserData(const std::string& plat_name, const Value& user) {
  UserVo& vo = User();
  verified_name_ = vo.plat_name = plat_name;
  vo.plat_is_verify = true;
  vo.plat_account_type = user["account_type"].AsInt();
  vo.plat_fcm = user["fcm_flag"].AsInt();
  vo.plat_login_time = user["login_time"].AsInt64();
  vo.plat_session_key = user["login_sign"].AsString();

  SessionKey::PRVE_PLAT_ACCOUNT_TYPE.Set(vo.plat_account_type);
  SessionKey::PRVE_PLAT_FCM.Set(vo.plat_fcm);
  SessionKey::PRVE_PLAT_LOGIN_TIME.Set(vo.plat_login_time);
  HostAdapter::getInstance().setSecret(SessionKey::PRVE_PLAT_SESSION_KEY, vo.plat_session_key);
}

// --- The server

std::string LoginCtrl::LastLoginServerKey() { return AgentAdapter::Instance().GetPlatName() + "last_login_server"; }

void LoginCtrl::EnterServer(const ServerRecord& server) {
  User().plat_server_id = server.id;
  User().merge_id = server.merge_id;
  SessionKey::PRVE_SRVER_ID.Set(server.id);
  SessionKey::MERGE_ID.Set(server.merge_id);
  MainProber::Instance().Step(MainProber::STEP_CLICK_CONFIRM_LOGIN, User().plat_name, server.id, server.ip,
                              server.port);
  ConnectServer(server);
}

void LoginCtrl::ConnectServer(const ServerRecord& server) {
  UserVo& user = User();
  user.real_server_id = server.id;
  user.plat_server_name = server.name;
  user.open_time = user.plat_account_type == PLAT_ACCOUNT_TYPE_TEST ? 0 : server.open_time;

  GameNet& net = GameNet::Instance();
  if (net.IsGameServerConnected() || net.IsGameServerInAsyncConnect()) return;
  if (const std::string fault = ServerRecord::AddressFault(server.ip, server.port); !fault.empty()) {
    return CannotConnect(server, fault);
  }
  MainProber& prober = MainProber::Instance();
  prober.Step(MainProber::STEP_SERVER_LOGIN_BEG, user.plat_name, user.plat_server_id, server.ip, server.port);
  prober.server_id = user.plat_server_id;
  prober.Step2(MainProber::STEP2_SERVER_LOGIN_BEG, prober.user_id, prober.server_id);

  ShowWaitingEffect();
  ResetConnectCount();
  net.SetGameServerInfo(server.ip, server.port);
  if (!net.AsyncConnectGameServer(kConnectTimeout)) CannotConnect(server, "the connection cannot be started");
}

// A server that no attempt can reach: a reconnect ends and leaves the login screen, a choice is refused.
void LoginCtrl::CannotConnect(const ServerRecord& server, std::string_view why) {
  Log("cannot connect to server {} ({}:{}): {}", server.id, server.ip, server.port, why);
  RemoveWaitingEffect();
  if (GetIsReConnectIng() || IS_ON_CROSSSERVER) {
    IS_ON_CROSSSERVER = false;
    ReconnectFail();
    EndReconnect();
  } else {
    OpenFailAlert(Language::Login::ConnectGameServerFailTip);
  }
}

void LoginCtrl::OnConnectGameServer(bool connected) {
  delay_quick_reconnect_.Cancel();
  awaited_ = {};
  if (connected) {
    AgentAdapter::Instance().SelectAreaClothing(User().plat_server_id, User().GetServerLabel());
    ResetConnectCount();
    SendLoginReq();
  } else if (login_state_ != LOGIN_STATE_PLAT_LOGIN || GetIsReConnectIng()) {
    // A reconnect after a restart never leaves the first state.
    OnConnectFailed();
  }
}

void LoginCtrl::OnConnectFailed() {
  const bool quick = SessionKey::QUICK_RECONNECT.IsTrue();
  if (++game_server_connect_times_ < kConnectAttempts) {
    const std::string hint = Language::Login::ReconnectGameServer + std::to_string(game_server_connect_times_);
    if (!quick) SysMsgCtrl::ErrorRemind(hint, true);
    GameNet::Instance().AsyncConnectGameServer(kConnectTimeout);
  } else if (quick) {
    GiveUpQuickReconnect();
  } else if (IS_ON_CROSSSERVER && CrossServerCtrl::WriteWayHome()) {
    // A switch that cannot reach the cross server takes the role home again.
    Log("the cross server cannot be reached; the role goes home");
    ReStart();
  } else {
    ReconnectFail();
    OpenFailAlert(Language::Login::ConnectGameServerFailTip);
  }
  quick_reconnect_ = quick;
}

bool LoginCtrl::TakeAnswer(int& awaited, std::string_view message) {
  if (awaited <= 0) {
    Log("the server sent {} that no request asked for; it is dropped", message);
    return false;
  }
  --awaited;
  return true;
}

void LoginCtrl::SendLoginReq() {
  ++awaited_.role_list;
  const UserVo& user = User();
  const int home_merge_id = IS_ON_CROSSSERVER ? SessionKey::CROSS_BEFORE_MERGE_ID.GetInt() : 0;
  if (!IS_ON_CROSSSERVER) PlatformAdapter::SaveShareValue(LastLoginServerKey(), user.plat_server_id);
  Send(CSLoginReq{.account = user.plat_name,
                  .password = Md5Hex(SETTINGS.login_password),
                  .server_span_id = user.merge_id,
                  .server_id = home_merge_id != 0 ? home_merge_id : user.merge_id,
                  .plat_info = AgentAdapter::Instance().GetSpid(),
                  .dev_info = DeviceInfo()});
}

void LoginCtrl::SendRoleListReq() {
  ++awaited_.role_list;
  Send(CSRoleListReq{});
}

// --- The role

void LoginCtrl::OnRoleListAck(const SCRoleListAck& ack) {
  if (!TakeAnswer(awaited_.role_list, "a role list")) return;
  has_select_role_ = false;
  MainProber& prober = MainProber::Instance();
  prober.Step2(MainProber::STEP2_ROLE_LIST, prober.user_id, prober.server_id);

  UserVo& user = User();
  user.ClearRoleList();
  if (ack.role_list.empty() && !IS_ON_CROSSSERVER) return OnEmptyRoleList();

  user.account_id = ack.account_id;
  for (const RoleListEntry& role : ack.role_list) {
    user.AddRole(role);
    if (role.role_name == create_role_) user.SetNowRole(role.role_id, role.role_name);
  }

  const bool reconnecting = SessionKey::IS_RECONNECT_ING.IsTrue();
  const bool reselect = SessionKey::IS_RESELECTROLE.IsTrue();
  const RoleListEntry cached{.role_id = static_cast<uint32_t>(SessionKey::SET_NOW_ROLE.GetInt64()),
                             .role_name = SessionKey::SET_NOW_ROLE_NAME.Get()};
  if (reconnecting && !reselect && cached.role_id > 0) {
    user.SetNowRole(cached.role_id, cached.role_name);
    user.AddRole(cached);
  }

  ReconnectSuccess();
  if (!reselect && (reconnecting || user.GetNowRole() > 0)) return DoLogin();
  RemoveWaitingEffect();
  if (!IS_AUDIT_VERSION) {
    DoOpenCombineSelectRoleView();
  } else if (!ack.role_list.empty()) {
    TryEnterGameServer(ack.role_list.front());
  }
}

void LoginCtrl::OnEmptyRoleList() {
  RemoveWaitingEffect();
  // The role to come back to is gone. Left pending, the reconnect would log it in in place of the one created now.
  MainLoader::Instance().CloseReconnectView();
  ReconnectSuccess();
  if (IsLimitServerWithSpid()) return;
  IS_AUDIT_VERSION ? CreateRoleEnterGame() : DoOpenCreateRoleView();
}

bool LoginCtrl::IsPastCreateRoleDays() {
  const UserVo& user = User();
  return user.create_role_limit_day > 0 && user.open_time > 0 &&
         Truncate(GLOBAL_CONFIG.ServerTimeNow()) - user.open_time > user.create_role_limit_day * int64_t{86400};
}

bool LoginCtrl::IsLimitServerWithSpid() {
  if (User().plat_server_id == kServerWithoutRoleLimit || !IsPastCreateRoleDays()) return false;
  if (!limit_alert_) {
    limit_alert_ = std::make_unique<Alert>();
    limit_alert_->SetLocalZOrder(COMMON_CONSTS::ZORDER_MAX);
    limit_alert_->SetIsAnyClickClose(false);
    limit_alert_->SetLableString(Language::Login::Disconnect11);
  }
  limit_alert_->Open();
  GameNet::Instance().DisconnectGameServer(DisconnectReason::SilentLogin);
  return true;
}

void LoginCtrl::DoOpenCreateRoleView() {
  createroleview_->Open();
  createroleview_->OpenRoleCreate();
}

void LoginCtrl::DoOpenCombineSelectRoleView() {
  combine_select_role_view_->Open();
  combine_select_role_view_->OpenRoleSelect();
}

void LoginCtrl::CreateRoleViewReturnLogin() {
  GameNet::Instance().DisconnectGameServer(DisconnectReason::SilentLogin);
  login_state_ = LOGIN_STATE_SERVER_LIST;
  loginview_->SetLoginVisible(true);
  loginview_->SelectRolesTab();
}

void LoginCtrl::CreateRoleEnterGame() {
  const int sex = Random::Int(GameEnum::MALE, GameEnum::FEMALE);
  const int prof = Random::Int(GameEnum::ROLE_PROF_1, GameEnum::ROLE_PROF_3);
  SendCreateRole(fmt::format("{:06}", Clock::Wall() % 1'000'000), prof, sex);
}

void LoginCtrl::SendCreateRole(const std::string& name, int prof, int sex) {
  ShowWaitingEffect();
  create_role_ = fmt::format("s{}.{}", User().merge_id, name);
  ++awaited_.create_role;
  Send(CSCreateRoleReq{.name = create_role_, .sex = sex, .prof = prof, .spid = AgentAdapter::Instance().GetSpid()});
}

void LoginCtrl::OnCreateRoleAck(const SCCreateRoleAck& ack) {
  if (!TakeAnswer(awaited_.create_role, "the answer to a role creation")) return;
  if (ack.result != ERROR_DEFINITION::NOERR) {
    RemoveWaitingEffect();
    // A later role list must not enter with an older role of the name that was refused.
    create_role_.clear();
    if (const auto tip = ValueOf(Language::Login::CreateRoleResultTip, ack.result)) SysMsgCtrl::ErrorRemind(*tip, true);
    return;
  }
  SendRoleListReq();
  createroleview_->Close();
  MainProber& prober = MainProber::Instance();
  prober.role_id = ack.role_id;
  prober.Step2(MainProber::STEP2_CREATE_ROLE_END, prober.user_id, prober.server_id, prober.role_name, prober.role_id);
  RoleCtrl::Instance().ROLE_CREATED = true;
  RoleCtrl::Instance().created_name = create_role_;
}

void LoginCtrl::SendDelRoleReq(uint32_t role_id) {
  ++Instance().awaited_.del_role;
  Send(CSDelRoleReq{.role_id = role_id});
}

void LoginCtrl::OnDelRoleAck(const SCDelRoleAck& ack) {
  if (!TakeAnswer(awaited_.del_role, "the answer to a role deletion")) return;
  if (ack.result != ERROR_DEFINITION::NOERR) return;
  User().RemoveRole(ack.role_id);
  if (combine_select_role_view_->IsOpen()) combine_select_role_view_->UpdateRoleList();
}

void LoginCtrl::TryEnterGameServer(const RoleListEntry& role) {
  User().SetNowRole(role.role_id, role.role_name);
  SendLoginRoleReq();
}

void LoginCtrl::SendLoginRoleReq() {
  if (const RoleListEntry* role = User().GetNowRoleInfo()) {
    Send(CSLoginRoleReq{.account_id = User().account_id, .role_id = role->role_id});
  }
}

void LoginCtrl::DoLogin() {
  login_state_ = LOGIN_STATE_LOADING;
  RemoveWaitingEffect();
  loginview_->OpenLoading();
  SendLoginRoleReq();
}

void LoginCtrl::OnRecvMainRoleInfo() {
  has_select_role_ = true;
  combine_select_role_view_->Close();
  DoLogin();
}

void LoginCtrl::ShowWaitingEffect(bool force) {
  if (!connecting_effect_.expired()) return;
  if (!force && !loginview_->GetIsInSelectServerView() && !createroleview_->IsOpen()) return;
  RenderUnit& stage = HandleRenderUnit();
  const Vec2 centre(stage.GetWidth() / 2, stage.GetHeight() / 2);
  const auto effect = RenderUnit::CreateEffect(kWaitingEffect, nullptr, {.frame_time = 0.1f});
  effect->setName("connecting_effect");
  effect->setPosition(centre);
  connecting_effect_ = stage.GetCoreScene().getRenderGroup(GRQ_UI_UP)->addChild(effect);
}

void LoginCtrl::RemoveWaitingEffect() {
  if (const auto effect = std::exchange(connecting_effect_, {}).lock()) effect->removeFromParent();
}

}  // namespace tavo
