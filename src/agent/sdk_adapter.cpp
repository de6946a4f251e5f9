#include "agent/sdk_adapter.h"

#include "agent/agent_login_view.h"
#include "agent/channel_sdk.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "game/common/game_vo_manager.h"
#include "game/login/login_controller.h"
#include "game/login/session_keys.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "host/http_client.h"
#include "host/url.h"
#include "platform/agent_ms.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"
#include "platform/platform_binder.h"
#include "platform/settings.h"

namespace tavo {
namespace {

HostAdapter& TheHost() { return HostAdapter::getInstance(); }

// What a role report and an order both say of the role.
Value RoleFields(int server_id, int64_t role_id, const std::string& role_name) {
  const MainRoleVo& role = GameVoManager::Instance().GetMainRoleVo();
  return Value::Object({
      {"server_id", std::to_string(server_id)},
      {"server_name", GameVoManager::Instance().GetUserVo().GetServerLabel()},
      {"role_name", role_name},
      {"role_id", std::to_string(role_id)},
      {"user_level", std::to_string(role.attr.Get(OBJ_ATTR::CREATURE_LEVEL))},
      {"vip_level", std::to_string(role.attr.Get(OBJ_ATTR::ACTOR_VIP_GRADE))},
      {"gold", role.attr.Get(OBJ_ATTR::ACTOR_GOLD)},
      {"party_name", role.guild_name},
  });
}

}  // namespace

SdkAdapter::SdkAdapter(ChannelTraits traits)
    : traits_(std::move(traits)), exit_dialog_(PlatformAdapter::ReplaceExitDialog([this] { OpenExitDialog(); })) {}

std::unique_ptr<View> SdkAdapter::CreateLoginView() const { return std::make_unique<AgentLoginView>(); }

void SdkAdapter::Init() {
  if (std::exchange(is_init_, true)) return;
  const std::string agent_id = TheHost().getDataCache(SubChannelKey());
  GLOBAL_CONFIG.package_info.config.agent_id = agent_id.empty() ? traits_.spid : agent_id;

  const std::string account = SessionKey::PRVE_ACCOUNT_NAME.Get();
  const std::string prefix = traits_.spid + "_";
  uid_ = account.starts_with(prefix) ? account.substr(prefix.size()) : account;
  is_shieldingPay_ = !account.empty() && account == TheHost().getDataCache(BarredAccountKey());

  AgentMs::Instance().InitLocalPush();
  logout_event_ = ChannelSdk::BindLogout([this] { LogoutCallback(); });
}

void SdkAdapter::Login(LoginContinuation continuation) {
  login_callback_ = std::move(continuation);
  if (verify_request_) return SysMsgCtrl::ErrorRemind("正在登录验证中，请稍等...", true);
  sdk_login_ = ChannelSdk::Login(
      [this](const std::string& answer) { LoginCallback(Value::ParseJson(answer).value_or(Value())); });
}

void SdkAdapter::LoginCallback(const Value& sdk_answer) {
  if (!sdk_answer.Has("uid") || !sdk_answer.Has("token") || !sdk_answer.Has("sdk")) {
    return Log("the SDK's login answer is incomplete");
  }
  SetChanneId(sdk_answer["sdk"].AsString());
  Verify(WithQuery(ScriptUrl("login_verify.php"), {{"spid", traits_.spid},
                                                   {"uid", sdk_answer["uid"].AsString()},
                                                   {"token", sdk_answer["token"].AsString()},
                                                   {"device", PlatformAdapter::GetPhoneUniqueId()},
                                                   {"sdk", sdk_answer["sdk"].AsString()}}));
}

std::string SdkAdapter::ScriptUrl(std::string_view script) const {
  return fmt::format("http://{}/{}/{}", SETTINGS.verify_host, traits_.spid, script);
}

void SdkAdapter::Verify(std::string url) {
  verify_request_ = HttpClient::Instance().Request(std::move(url), std::bind_front(&SdkAdapter::OnVerifyReply, this));
}

void SdkAdapter::OnVerifyReply(const HttpResult& result) {
  verify_request_.Cancel();
  if (!result.ok()) return Log("verify_callback, fail:size<=0");
  const Value reply = Value::ParseJson(result.body).value_or(Value());
  const Value& user = reply["user"];
  if (reply["ret"].AsInt(-1) != 0 || user["uid"].AsString().empty()) return Log("verify_callback, fail");

  uid_ = user["uid"].AsString();
  is_shieldingPay_ = user["is_shieldingPay"] == Value(true);
  TheHost().setDataCache(BarredAccountKey(), is_shieldingPay_ ? GetPlatName() : "");
  LoginController::Instance().SetLoginUserData(GetPlatName(), user);
  if (const LoginContinuation continuation = login_callback_) continuation(GetPlatName());
}

void SdkAdapter::SetChanneId(const std::string& sdk) {
  const std::string* const mapped = FindIn(traits_.channelIds, sdk);
  const std::string& agent_id = mapped ? *mapped : traits_.spid;
  GLOBAL_CONFIG.package_info.config.agent_id = agent_id;
  TheHost().setDataCache(SubChannelKey(), agent_id);
}

void SdkAdapter::Logout() { ChannelSdk::Logout(); }

void SdkAdapter::LogoutCallback() {
  uid_.clear();
  if (!LoginController::Instance().AgentLoginViewIsOpen()) ReStart();
}

void SdkAdapter::Pay(const PayRequest& request) {
  if (is_shieldingPay_) return SysMsgCtrl::ErrorRemind("充值失败，请联系游戏客服");
  if (GameVoManager::Find()) ChannelSdk::Pay(MakeOrder(request).ToJson());
}

Value SdkAdapter::MakeOrder(const PayRequest& request) const {
  const std::string order_id = fmt::format("{}_{}_{}_{}_{}_{}", request.server_id, traits_.spid, uid_, Clock::Wall(),
                                           request.goods_type, request.role_id);
  const std::string goods_name = ValueOf(traits_.goods_names, request.goods_type).value_or(traits_.other_goods_name);
  Value order = RoleFields(request.server_id, request.role_id, request.role_name);
  order.Set("order_id", order_id);
  order.Set("goods_id", "1");
  order.Set("goods_name", goods_name);
  order.Set("goods_desc", goods_name);
  order.Set("quantifier", traits_.quantifier);
  order.Set("count", std::llround(request.amount * traits_.unit_factor));
  order.Set("price", 1.0 / traits_.unit_factor);
  order.Set("amount", request.amount);
  order.Set("callback_url", ScriptUrl("pay.php"));
  order.Set("extras", order_id);
  return order;
}

void SdkAdapter::SubmitInfo(ReportType type) {
  GameVoManager* const records = GameVoManager::Find();
  if (!records) return;
  const UserVo& user = records->GetUserVo();
  Value report = RoleFields(user.plat_server_id, user.GetNowRole(), records->GetMainRoleVo().name);
  report.Set("RoleCreateTime", std::to_string(records->GetMainRoleVo().create_time));
  report.Set("sub_type", static_cast<int>(type));
  PlatformBinder::Instance().JsonCall("send_user_info", report.ToJson());
}

void SdkAdapter::OpenExitDialog() {
  sdk_exit_ = ChannelSdk::Exit([this](const std::string& answer) {
    if (answer == "true") return TheHost().endGame();
    exit_question_ = PlatformAdapter::AskToExit([this] {
      sdk_exit_ = ChannelSdk::Ask("call_agent_exit", "true", [](const std::string&) { TheHost().endGame(); });
    });
  });
}

}  // namespace tavo
