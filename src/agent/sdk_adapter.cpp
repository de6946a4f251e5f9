/*
 * Takes one channel from login through verification, payment and role reports to exit, reading
 * what differs between channels from a constant ChannelRow. Login asks the SDK, LoginCallback
 * turns the answer into a verification request, and OnVerifyReply stores the account and calls the
 * waiting continuation. A payment passes the row's checks, becomes a record, and goes to the SDK
 * at once or after a script has supplied an order or a signature. Answers arrive later in
 * callbacks that capture this, so their handles are members. Init comes first: it restores the
 * kept values and binds the events that the later steps rely on.
 */
#include "agent/sdk_adapter.h"

#include "agent/agent_login_view.h"
#include "agent/agent_strings.h"
#include "agent/channel_records.h"
#include "agent/channel_sdk.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "game/common/game_vo_manager.h"
#include "game/common/session_keys.h"
#include "game/common/view_def.h"
#include "game/login/login_ctrl.h"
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

constexpr char kNoUid[] = "uid为空，请联系客服";
constexpr char kPayPaused[] = "请稍候";
constexpr char kPayBusy[] = "正在支付中，请稍等...";

// An address as it may be written down: its query holds tokens and signatures.
std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find('?'))); }

// Lets a query take a field whether it came as a JSON number or as text.
std::string FieldText(const Value& record, std::string_view key) {
  const Value& value = record[key];
  return value.IsNumber() ? NumberText(value.AsDouble()) : value.AsString();
}

}  // namespace

SdkAdapter::SdkAdapter(std::shared_ptr<const ChannelRow> row) : row_(std::move(row)) {
  // A row without an exit form leaves the platform's own exit dialog in place.
  if (row_->exit != ExitForm::None) exit_dialog_ = PlatformAdapter::ReplaceExitDialog([this] { OpenExitDialog(); });
}

SdkAdapter::~SdkAdapter() = default;

std::unique_ptr<View> SdkAdapter::CreateLoginView() const {
  return std::make_unique<AgentLoginView>(row_->view, static_cast<float>(row_->logo_at),
                                          static_cast<float>(row_->button_at));
}

void SdkAdapter::Init() {
  // A second call changes nothing, so the events are not bound twice and a later login's values
  // are not replaced by stored ones.
  if (std::exchange(is_init_, true)) return;
  if (row_->login.sub_channel) {
    // The sub-channel that SetChanneId stored at an earlier login applies again before this run's
    // first login; with nothing stored, the row's spid stands in.
    const std::string agent_id = TheHost().getDataCache(SubChannelKey());
    GLOBAL_CONFIG.package_info.config.agent_id = agent_id.empty() ? row_->spid : agent_id;
  }

  // Only the one prefix that the account name begins with: an id may hold the same letters.
  const std::string account = SessionKey::PRVE_ACCOUNT_NAME.Get();
  // With the prefix "ab", the account "ab_ab_7" gives the uid "ab_7", and GetPlatName puts the
  // same account name together again.
  const std::string prefix = row_->prefix + "_";
  uid_ = account.starts_with(prefix) ? account.substr(prefix.size()) : account;
  if (row_->login.shield) {
    // The cache entry is empty when the last verified account may pay. Without the test for an
    // empty account, a player with no stored name would match that empty entry and be barred.
    is_shieldingPay_ = !account.empty() && account == TheHost().getDataCache(BarredAccountKey());
  }
  // The object has to exist before the loops fill it. KeptValue reads from it, so kept values are
  // at hand even before the SDK answers a login in this run.
  sdk_answer_ = Value::Object();
  for (const std::string& key : row_->login.keep_cache) sdk_answer_.Set(key, TheHost().getDataCache(KeptKey(key)));
  for (const std::string& key : row_->login.keep_secret) sdk_answer_.Set(key, TheHost().getSecret(KeptKey(key)));

  AgentMs::Instance().InitLocalPush();
  BindLogoutEvent();
  // Only rows with pay.wait listen for pauses, so on other channels is_doruppay_delate_ stays
  // false.
  if (row_->pay.wait) {
    pause_event_ = PlatformBinder::Instance().JsonBind("call_doruppay_delate", [this](const std::string& event) {
      DorupPay_Delate(event);
      return true;
    });
  }
  if (row_->open_play_view) {
    play_view_event_ = PlatformBinder::Instance().JsonBind("open_play_view", [](const std::string&) {
      ViewDef("ZsVip#Recharge").Open();
      return true;
    });
  }
}

void SdkAdapter::BindLogoutEvent() {
  logout_event_ = ChannelSdk::BindLogout([this] { LogoutCallback(); });
}

void SdkAdapter::Login(LoginContinuation continuation) {
  // Some channels let a press during a verification name the continuation that the verification calls.
  if (row_->login.keep_callback_when_busy) login_callback_ = continuation;
  // A pending verification blocks a second SDK login. OnVerifyReply cancels the handle on success
  // and failure alike, which opens the way again.
  if (verify_request_) return SysMsgCtrl::ErrorRemind(row_->busy, true);
  login_callback_ = std::move(continuation);
  sdk_login_ = ChannelSdk::Login([this](const std::string& answer) { LoginCallback(answer); });
}

// Works through the SDK's answer in a fixed order: check it, keep the values the row names, settle
// the sub-channel, then build the verification query. Returning early leaves the continuation
// uncalled and the player not signed in.
void SdkAdapter::LoginCallback(const std::string& sdk_answer) {
  const Value answer = Value::ParseJson(sdk_answer).value_or(Value());
  if (!answer.IsObject()) return Log("channel {}: the SDK's login answer is not a JSON object", row_->spid);
  // All needed keys are checked before anything is stored, so an incomplete answer leaves the
  // values of the previous login untouched.
  for (const std::string& key : row_->login.needs) {
    if (!answer.Has(key)) return Log("channel {}: the SDK's login answer has no \"{}\"", row_->spid, key);
  }
  // Both loops update sdk_answer_ for this run and the host's storage for the next. They differ in
  // the store, and Init has to read each key from the same store that is written here.
  for (const std::string& key : row_->login.keep_cache) {
    sdk_answer_.Set(key, answer[key].AsString());
    TheHost().setDataCache(KeptKey(key), answer[key].AsString());
  }
  for (const std::string& key : row_->login.keep_secret) {
    sdk_answer_.Set(key, answer[key].AsString());
    TheHost().setSecret(KeptKey(key), answer[key].AsString());
  }
  if (row_->login.sub_channel) SetChanneId(FieldText(answer, "sdk"));

  RecordContext context = Context();
  // The context points at the local answer, so it must not be kept beyond this function. The query
  // text is finished before the request leaves.
  context.answer = &answer;
  std::vector<std::pair<std::string_view, std::string>> query;
  for (const RecordField& field : row_->login.query) {
    const Value value = SourceValue(context, field.source);
    query.emplace_back(field.key, value.IsNumber() ? NumberText(value.AsDouble()) : value.AsString());
  }
  const std::string url = WithQuery(ScriptUrl("login_verify.php"), query);
  if (!row_->login.log.empty()) Log("{}{}", row_->login.log, WithoutQuery(url));
  verify_request_ = HttpClient::Instance().Request(url, std::bind_front(&SdkAdapter::OnVerifyReply, this));
}

// Accepts the account only when the transfer succeeded, ret is the number 0 and the user has a
// uid. Any other reply leaves uid_ and the stored account as they were, and the continuation is
// not called.
void SdkAdapter::OnVerifyReply(const HttpResult& result) {
  // This comes before the early returns: Login takes a set handle for a running verification and
  // would go on refusing presses after a failed reply.
  verify_request_.Cancel();
  const bool logs = row_->login.fail_logs;
  if (!result.ok() || result.body.empty()) {
    if (logs) Log("verify_callback, fail:size<=0");
    return;
  }
  const Value reply = Value::ParseJson(result.body).value_or(Value());
  const Value& user = reply["user"];
  // A missing ret fails the number test, as does a ret sent as the text "0"; AsInt is read only
  // after that test.
  if (!reply["ret"].IsNumber() || reply["ret"].AsInt(-1) != 0 || !user.IsObject() || user["uid"].AsString().empty()) {
    if (logs) Log("verify_callback, fail");
    return;
  }

  // Set before anything below calls GetPlatName, which builds the account name from it. With the
  // prefix "ab" and the uid "7", the barred entry, the login data and the continuation all get
  // "ab_7".
  uid_ = user["uid"].AsString();
  if (row_->login.shield) {
    is_shieldingPay_ = user["is_shieldingPay"] == Value(true);
    // The empty text matters as much as the name: it clears the entry when the new account may
    // pay.
    TheHost().setDataCache(BarredAccountKey(), is_shieldingPay_ ? GetPlatName() : "");
  }
  LoginCtrl::Instance().SetLoginUserData(GetPlatName(), user);
  // The login data is stored first, so the continuation can rely on it. The local copy keeps the
  // function alive while it runs, even if it calls Login or SwitchAccount and so replaces
  // login_callback_.
  if (const LoginContinuation continuation = login_callback_) continuation(GetPlatName());
  if (row_->login.float_button) ChannelSdk::ShowFloatButton();
}

// Translates the SDK's own sub-channel id through the row's table. An id that the table lacks
// falls back to the spid, and the result is stored where Init looks for it.
void SdkAdapter::SetChanneId(const std::string& sdk) {
  const std::string* const mapped = FindIn(row_->channel_ids, sdk);
  const std::string& agent_id = mapped ? *mapped : row_->spid;
  GLOBAL_CONFIG.package_info.config.agent_id = agent_id;
  TheHost().setDataCache(SubChannelKey(), agent_id);
}

void SdkAdapter::Logout() { ChannelSdk::Logout(); }

void SdkAdapter::OnClickBackLogin() {
  // On this road the answer comes as an ordinary sign-out event and LogoutCallback handles it. On
  // the other, the login button's action runs in its place.
  if (row_->logout.back == BackLogin::Logout) return ChannelSdk::Logout();
  // The bridge keeps one handler a name, so the answer takes the sign-out event's place for once; binding it again
  // afterwards keeps later sign-outs, and the restarts that wait for them, working.
  relogin_ = PlatformBinder::Instance().JsonCall("call_agent_logout", "", "", [this](const std::string&) {
    AgentLoginView::OnClickBtnLogin();
    BindLogoutEvent();
    return false;
  });
}

// Without the direct restart, the game restarts only once the SDK reports the sign-out and
// LogoutCallback allows it.
void SdkAdapter::OnClickRestartGame() {
  if (row_->logout.restart == RestartGame::Restart) return ReStart();
  ChannelSdk::Logout();
}

void SdkAdapter::LogoutCallback() {
  Log("channel {}: the SDK has signed out", row_->spid);
  uid_.clear();
  // With the login view open there is no running session to tear down, so the restart is left out
  // unless the row insists on it.
  if (row_->logout.always_restarts || !LoginCtrl::Instance().AgentLoginViewIsOpen()) ReStart();
}

void SdkAdapter::SwitchAccount(LoginContinuation continuation) {
  if (!row_->switch_account) return;
  // OnVerifyReply calls whatever login_callback_ holds when the reply arrives, so a later Login
  // replaces this continuation with its own.
  login_callback_ = std::move(continuation);
  ChannelSdk::Logout();
}

void SdkAdapter::EnterUserCenter() {
  if (row_->user_centre) ChannelSdk::OpenUserCenter();
}

void SdkAdapter::ShowFloatButton() {
  if (row_->login.float_button) ChannelSdk::ShowFloatButton();
}

void SdkAdapter::OpenPage(std::string_view page, const char* call) {
  // The row's page list is the switch: a page that it does not name is ignored without a message.
  if (std::ranges::find(row_->pages, page) != row_->pages.end()) PlatformBinder::Instance().JsonCall(call);
}

void SdkAdapter::VoucherPanel() {
  if (std::ranges::find(row_->pages, "VoucherPanel") == row_->pages.end()) return;
  Log("AgentAdapter:VoucherPanel");
  PlatformBinder::Instance().JsonCall("call_VoucherPanel");
}

void SdkAdapter::SelectServer(int server_id, const std::string& server_name,
                              std::function<void(const std::string&)> done) {
  if (std::ranges::find(row_->pages, "SelectServer") == row_->pages.end()) return;
  const Value param = Value::Object({{"server_id", server_id}, {"server_name", server_name}});
  select_server_ = PlatformBinder::Instance().JsonCall("select_server", param.ToJson(), "",
                                                       [done = std::move(done)](const std::string& answer) {
                                                         if (done) done(answer);
                                                         return false;
                                                       });
}

// The pause ends `delate_time` seconds after the event. One without a positive time holds the payments until a later
// pause with a time has run out, and leaves the end of a running one as it was.
void SdkAdapter::DorupPay_Delate(const std::string& event) {
  const Value pause = Value::ParseJson(event).value_or(Value());
  const Value& seconds = pause["delate_time"];
  if (!seconds.IsNumber()) return Log("channel {}: a payment pause without a delate_time: {}", row_->spid, event);
  // Set before the length is looked at, so a pause of 0 seconds still holds payments although no
  // timer starts.
  is_doruppay_delate_ = true;
  if (seconds.AsDouble() <= 0) return;
  pause_timer_ = GlobalTimerQuest().AddDelayTimer(
      [this] {
        is_doruppay_delate_ = false;
        pause_timer_.Cancel();
      },
      seconds.AsDouble());
}

// The kept function reads sdk_answer_ through this, so a context must not outlive the adapter.
RecordContext SdkAdapter::Context() const {
  return {.row = row_.get(), .uid = uid_, .plat_name = GetPlatName(), .kept = [this](std::string_view key) {
            return KeptValue(key);
          }};
}

std::string SdkAdapter::KeptValue(std::string_view key) const { return sdk_answer_[key].AsString(); }

std::string SdkAdapter::ScriptUrl(std::string_view script) const {
  // A row that asks for the second host still gets the ordinary one while the settings leave the
  // second empty.
  const std::string& host = row_->host == "second" && !SETTINGS.second_verify_host.empty() ? SETTINGS.second_verify_host
                                                                                           : SETTINGS.verify_host;
  return fmt::format("http://{}/{}/{}", host, row_->spid, script);
}

void SdkAdapter::Pay(const PayRequest& request) { StartPay(request, false); }

void SdkAdapter::PayGift(const PayRequest& request) {
  if (row_->pay.gift) StartPay(request, true);
}

// Runs the checks in the row's order and stops at the first that fails, so the player sees one
// message at most. A check that the row leaves out is not made, whatever the flags say.
bool SdkAdapter::PassesPayChecks() {
  for (const std::string& check : row_->pay.checks) {
    if (check == "shield" && is_shieldingPay_) {
      SysMsgCtrl::ErrorRemind(row_->pay.shield_text);
      return false;
    }
    // The pause has no check name of its own: it counts only on rows that list "shield" and also
    // set pay.wait.
    if (check == "shield" && row_->pay.wait && is_doruppay_delate_) {
      SysMsgCtrl::ErrorRemind(kPayPaused);
      return false;
    }
    if (check == "uid" && uid_.empty()) {
      SysMsgCtrl::ErrorRemind(kNoUid);
      return false;
    }
    // This check refuses without a message, unlike the others.
    if (check == "records" && !GameVoManager::Find()) return false;
  }
  return true;
}

void SdkAdapter::StartPay(const PayRequest& request, bool gift) {
  const bool passed = PassesPayChecks();
  // A payment that got past the pause ends it.
  if (row_->pay.wait && passed) {
    // The flag can still be set here when the row does not list "shield", as no other check looks
    // at it. The timer goes with it, so it cannot fire into a later pause.
    is_doruppay_delate_ = false;
    pause_timer_.Cancel();
  }
  if (!passed) return;
  // The signing flow has a single handle and takes one payment at a time. The order flow keeps a
  // list, so its requests may overlap.
  if (row_->pay.flow == PayFlow::SignRequest && sign_request_) return SysMsgCtrl::ErrorRemind(kPayBusy, true);

  // The order id is built from the context, so the payment, gift flag and callback address go in
  // first, and the record comes last. The context holds only a pointer to the request; the flows
  // that wait for a script therefore carry the finished record by value.
  RecordContext context = Context();
  context.pay = &request;
  context.gift = gift;
  context.callback_url = ScriptUrl(row_->pay.script);
  context.order = BuildOrderId(context);
  Value record = BuildRecord(context, row_->pay.fields, gift ? row_->pay.gift_fields : std::map<std::string, Value>{});

  switch (row_->pay.flow) {
    case PayFlow::Direct: return HandToSdk(record, gift);
    case PayFlow::OrderRequest: return RequestOrder(std::move(record));
    case PayFlow::SignRequest: return RequestSign(std::move(record));
  }
}

// The order script signs; the client holds no key. It gets the text to sign percent-encoded once more than the rest.
void SdkAdapter::RequestOrder(Value record) {
  const std::string notify_url = ScriptUrl(row_->pay.script);
  std::string sign_text;
  // The separator is left out while the text is empty. A userID of "7" and a productID of "3"
  // start it as "userID=7&productID=3", and notifyUrl closes it. The query below repeats the same
  // keys, so the two lists must change together.
  for (const char* key : {"userID", "productID", "productName", "productDesc", "money", "roleID", "roleName",
                          "serverID", "serverName", "extension"}) {
    sign_text += fmt::format("{}{}={}", sign_text.empty() ? "" : "&", key, FieldText(record, key));
  }
  sign_text += "&notifyUrl=" + notify_url;
  // Set before the callback copies the record, because the SDK receives this field too.
  record.Set("signType", "md5");

  std::vector<std::pair<std::string_view, std::string>> query;
  for (const char* key : {"userID", "productID", "productName", "productDesc", "money", "roleID", "roleName",
                          "serverID", "serverName", "extension"}) {
    query.emplace_back(key, FieldText(record, key));
  }
  query.emplace_back("notifyUrl", notify_url);
  query.emplace_back("signType", "md5");
  // The encoding turns the "&" between the pairs into "%26", so the whole text travels as one
  // parameter.
  query.emplace_back("sign_ori", HttpClient::UrlEncode(sign_text));

  // The entry is made before the request because the callback needs its place to remove it. A list
  // keeps that place valid while other orders are added or removed.
  auto& pending = order_requests_.emplace_back();
  const auto place = std::prev(order_requests_.end());
  pending = HttpClient::Instance().RequestOnce(
      WithQuery(ScriptUrl(row_->pay.order_script), query), [this, place, record](const HttpResult& result) mutable {
        order_requests_.erase(place);  // Ends this callback's owner last of all: nothing below touches it.
        const Value reply = result.ok() ? Value::ParseJson(result.body).value_or(Value()) : Value();
        // The order id must have content, while extension need only be present and may be empty.
        if (!reply.IsObject() || reply["orderID"].AsString().empty() || !reply.Has("extension")) {
          return Log("channel {}: the order script gave no order, so nothing is paid", row_->spid);
        }
        record.Set("orderID", reply["orderID"].AsString());
        record.Set("extension", reply["extension"].AsString());
        HandToSdk(record, false);
      });
}

void SdkAdapter::RequestSign(Value record) {
  std::vector<std::pair<std::string_view, std::string>> query;
  for (const char* key : {"attach", "serverid", "gameguid", "rolelevel", "cporder", "money", "roleid", "rolename",
                          "notifyid", "productName"}) {
    query.emplace_back(key, FieldText(record, key));
  }
  sign_request_ = HttpClient::Instance().RequestOnce(
      WithQuery(ScriptUrl(row_->pay.script), query), [this, record](const HttpResult& result) mutable {
        // Cleared before the reply is judged, so a failed signature does not leave StartPay
        // answering that a payment is running.
        sign_request_.Cancel();
        const Value reply = result.ok() ? Value::ParseJson(result.body).value_or(Value()) : Value();
        // An order without its signature would only be refused later, by the SDK.
        if (!reply.IsObject() || reply["sign"].AsString().empty())
          return SysMsgCtrl::ErrorRemind(Language::Agent::PayFailed);
        record.Set("gamesign", reply["sign"].AsString());
        // Naming the field here keeps the signature out of the log; the SDK still gets it.
        HandToSdk(record, false, "gamesign");
      });
}

void SdkAdapter::HandToSdk(const Value& record, bool gift, std::string_view masked) {
  // A gift payment on a row without a gift_log is logged under the ordinary marker.
  const std::string& marker = gift && row_->pay.gift_log ? *row_->pay.gift_log : row_->pay.log;
  // The mask goes into a copy, since the SDK must receive the real value.
  Value logged = record;
  if (!masked.empty()) logged.Set(masked, "***");
  if (!row_->pay.also_log.empty()) Log("{}{}", row_->pay.also_log, logged.ToJson());
  Log("{}{}", marker, logged.ToJson());
  ChannelSdk::Pay(record.ToJson());
}

// Takes 0 for a new role, 1 for role data and 2 for a level-up. A null entry in kinds means that
// the channel does not send that report, though the number may already have been logged by then.
void SdkAdapter::SubmitInfo(int report) {
  const ReportForm& form = row_->report;
  if (!form.log_type.empty()) Log("{}{}", form.log_type, report);
  const Value& kind = form.kinds[report];
  if (kind.IsNull() || !GameVoManager::Find()) return;
  RecordContext context = Context();
  context.report = report;
  const std::string json = BuildRecord(context, form.fields).ToJson();
  // Rows with twice send the same JSON through both calls, this one first.
  if (form.twice) ChannelSdk::SubmitExtendData(json);
  PlatformBinder::Instance().JsonCall(form.call, json);
  if (form.log) Log("{}{}", *form.log, json);
}

// Asks the SDK first, and "true" ends the game. After any other answer, SdkOnly stops here, while
// the other forms ask the player. If the player agrees, AlertEnd ends the game directly; the
// remaining form tells the SDK first and ends on its answer, whatever that says.
void SdkAdapter::OpenExitDialog() {
  sdk_exit_ = ChannelSdk::Exit([this](const std::string& answer) {
    if (answer == "true") return TheHost().endGame();
    if (row_->exit == ExitForm::SdkOnly) return;
    exit_question_ = PlatformAdapter::AskToExit([this] {
      if (row_->exit == ExitForm::AlertEnd) return TheHost().endGame();
      sdk_exit_ = ChannelSdk::Ask("call_agent_exit", "true", [](const std::string&) { TheHost().endGame(); });
    });
  });
}

}  // namespace tavo
