/*
 * Gathers account, role and device facts into web requests, and schedules the device's local
 * notices. Game events bound in RegisterEvents, and direct calls from elsewhere, lead to methods
 * that read the current adapter and the game's value objects, give up quietly or with a log line
 * when something they need is absent, and pass a finished address to Send, which ignores the
 * answer. The three requests whose answers matter keep their handles in members instead. Addresses
 * and keys come from GLOBAL_CONFIG and SETTINGS, and a report with a configurable address is off
 * while that address is empty.
 */
#include "agent/operator_reports.h"

#include "agent/agent_strings.h"

#include <algorithm>
#include <cctype>

#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "game/common/common_strings.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_vo_manager.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/zs_vip/zs_vip_data.h"
#include "host/crypto.h"
#include "host/http_client.h"
#include "host/url.h"
#include "platform/agent_adapter.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "platform/platform_adapter.h"
#include "platform/platform_binder.h"
#include "platform/settings.h"

namespace tavo {
namespace {

using Query = std::vector<std::pair<std::string_view, std::string>>;

// These three give an empty string while no adapter exists, so a report can be built at any time;
// an empty spid matches none of the channel lists below.
std::string Spid() { return AgentAdapter::Find() ? AgentAdapter::Instance().GetSpid() : ""; }
std::string PlatName() { return AgentAdapter::Find() ? AgentAdapter::Instance().GetPlatName() : ""; }
std::string OpenId() { return AgentAdapter::Find() ? AgentAdapter::Instance().GetOpenId() : ""; }

// Null while there is no GameVoManager, so callers must test the pointer. It points into the live
// object: use it at once and don't carry it into a callback.
const UserVo* User() { return GameVoManager::Find() ? &GameVoManager::Instance().GetUserVo() : nullptr; }
const MainRoleVo* MainRole() { return GameVoManager::Find() ? &GameVoManager::Instance().GetMainRoleVo() : nullptr; }

// The path must bring its own leading slash, since nothing is put between it and the host.
std::string Backend(std::string_view path) { return fmt::format("http://{}{}", DOMAIN_NAME, path); }

// Where the time is both signed and sent, take it once into a local: two calls may straddle a
// second, and the signature would then not match the time beside it.
std::string Now() { return std::to_string(Clock::Wall()); }

// A chat text may hold the separators of the record that carries it.
std::string Field(std::string_view text) {
  std::string field(text);
  for (char& c : field) {
    // One space for one separator, so "a\tb" becomes "a b" and the length stays. Going byte by
    // byte is harmless to UTF-8, whose multi-byte characters hold no byte in the ASCII range.
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return field;
}

std::string ChatTypeName(int code) {
  static constexpr std::array kNames{"世界", "阵营", "仙盟", "组队", "私聊", "同屏", "喇叭"};
  // Codes count from 1, the array from 0: code 1 gives 世界 and 7 gives 喇叭. A code outside the list,
  // such as 0 or 8, goes out as its own digits.
  return code >= 1 && code <= std::ssize(kNames) ? kNames[code - 1] : std::to_string(code);
}

template <class T>
std::string OptionalText(const std::optional<T>& value) {
  // An absent value becomes an empty text, which keeps it apart from a real 0 and still fills its
  // column.
  return value ? fmt::format("{}", *value) : "";
}

}  // namespace

// No callback is given, so the caller never learns of a failure. What must not arrive twice goes
// through RequestOnce instead, as in ContactGm.
void OperatorReports::Send(const std::string& url) { HttpClient::Instance().Request(url); }

void OperatorReports::RegisterEvents() {
  Bind(OtherEventType::CREATE_ROLE_SUCC, [this] { OnCreateRoleSucc(); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(OtherEventType::MAIN_ROLE_LEVEL_CHANGE, [this] { OnMainRoleLevelChange(); });
  Bind(OtherEventType::MAIN_ROLE_CHANGE_NAME, [this](const std::string& name) { OnMainRoleChangeName(name); });
}

// Neither report needs a channel test here, because each makes its own before it sends.
void OperatorReports::OnRecvMainRoleInfo() {
  ReportToMarlo("login");
  ReportToPelkanLoginInfo();
}

void OperatorReports::ReportEvent(int event_type) {
  const std::string& url = GLOBAL_CONFIG.param_list.event_url;
  if (url.empty()) return Log("请设置上报事件地址");
  const UserVo* const user = User();
  if (!user) return;
  const std::string type = std::to_string(event_type), spid = Spid(), account = PlatName();
  const std::string role = std::to_string(user->GetNowRole()), server = std::to_string(user->plat_server_id);
  const std::string time = Now();
  // The parts are joined without separators, so their order is part of the contract: the receiver
  // has to join the same texts in the same order to get the same hash. The key goes last and is
  // not sent as a parameter.
  const std::string sign = Md5Hex(type + spid + account + role + server + time + SETTINGS.event_report_key);
  Send(WithQuery(url, {{"type", type},
                       {"spid", spid},
                       {"user_id", account},
                       {"role_id", role},
                       {"server_id", server},
                       {"time", time},
                       {"sign", sign}}));
}

void OperatorReports::ReportCreateRoleMsg(const std::string& role_name) {
  const std::string& url = GLOBAL_CONFIG.param_list.create_role_url;
  if (url.empty()) return Log("创角成功上报信息事件地址不正确");
  const UserVo* const user = User();
  const MainRoleVo* const role = MainRole();
  // Both are needed: the user gives the account, server and role id, the main role gives sex and
  // job. The name comes from the caller, not from the main role.
  if (!user || !role) return;
  const std::string role_id = std::to_string(user->GetNowRole()), server = std::to_string(user->plat_server_id);
  const std::string sign = Md5Hex(user->plat_name + role_id + server + SETTINGS.create_role_key);
  Send(WithQuery(url, {{"user_id", user->plat_name},
                       {"role_id", role_id},
                       {"role_name", role_name},
                       {"server_id", server},
                       {"sex", std::to_string(role->attr.Get(OBJ_ATTR::ACTOR_SEX))},
                       {"job", std::to_string(role->attr.Get(OBJ_ATTR::ACTOR_PROF))},
                       {"sign", sign}}));
  static constexpr std::array kCentralMail{"q54", "q59", "q18"};
  // Listed channels make a second request, with the spid in its path. It is reached only when the
  // first report had its address and its data.
  if (std::ranges::find(kCentralMail, Spid()) != kCentralMail.end()) {
    Send(WithQuery(fmt::format("https://{}/api/send_cmail/{}", SETTINGS.central_host, Spid()),
                   {{"role_id", role_id}, {"server_id", server}, {"type", "1"}}));
  }
}

void OperatorReports::ReportCreateRoleInfo(int64_t role_id) {
  // Stays empty on platforms other than Android, iOS and Mac; the report is sent all the same,
  // with an empty device.
  std::string device;
  if (PLATFORM == Platform::Android) {
    device = PlatformAdapter::GetPhoneUniqueIMEI();
  } else if (IsIos() || PLATFORM == Platform::Mac) {
    device = PlatformAdapter::GetPhoneUniqueId();
  }
  Send(WithQuery(Backend("/api/create_role_limit.php"),
                 {{"plat_id", Spid()}, {"role_id", std::to_string(role_id)}, {"device", device}}));
}

void OperatorReports::InitLimitInfo() {
  const std::string spid = Spid(), time = Now();
  const std::string url = WithQuery(
      Backend("/api/ban_register.php"),
      {{"spid", spid}, {"time", time}, {"sign", Md5Hex(spid + time + SETTINGS.operator_sign_key)}, {"type", "0"}});
  // The handle is kept in a member because it owns the callback: letting go of it would end the
  // wait for the answer.
  limit_request_ = HttpClient::Instance().Request(url, [](const HttpResult& result) {
    const Value reply = result.ok() ? Value::ParseJson(result.body).value_or(Value()) : Value();
    const Value& data = reply["data"];
    // A failed request or unreadable JSON has become an empty Value by now, and the fallback of -1
    // makes a missing result code count as a refusal. The manager is looked up again because it
    // may have gone while the request was under way. On any of these the limits keep their former
    // values.
    if (reply["ret"].AsInt(-1) != 0 || !data.IsObject() || !GameVoManager::Find()) return;
    // The backend may write a number as a number or as text: 3 and "3" both give 3, and text that
    // is no number gives 0.
    const auto number = [](const Value& value) {
      if (value.IsNumber()) return value.AsInt();
      return ToInt(value.AsString()).value_or(0);
    };
    UserVo& user = GameVoManager::Instance().GetUserVo();
    user.create_role_limit_day = number(data["open_day"]);
    user.create_role_limit_level = number(data["level"]);
  });
}

void OperatorReports::SVIPInfoRequest() {
  const std::string spid = Spid(), time = Now();
  const std::string url =
      WithQuery(Backend("/api/vip_open.php"),
                {{"spid", spid}, {"time", time}, {"sign", Md5Hex(spid + time + SETTINGS.operator_sign_key)}});
  svip_request_ = HttpClient::Instance().Request(url, [](const HttpResult& result) {
    const Value reply = result.ok() ? Value::ParseJson(result.body).value_or(Value()) : Value();
    if (reply["ret"].AsInt(-1) != 0 || !reply["data"].IsObject()) return Log("[AgentMs] vip_open.php: no data");
    // The model may not exist when the answer comes; the answer is then dropped, and nothing asks
    // again by itself.
    if (ZsVipData::Find()) ZsVipData::Instance().SetSVipInfo(reply["data"]);
  });
}

// Plans a week ahead: two notices on each of seven days, a third on three of them, and one more
// two days from now, 18 in all. Delays are in seconds from the moment of the call.
void OperatorReports::InitLocalPush() {
  constexpr int kDay = 86400, kWeek = 7 * kDay;
  PlatformBinder& bridge = PlatformBinder::Instance();
  // Must come before the new notices are created, or it would take them away too; it also keeps
  // repeated calls from adding to an older plan.
  bridge.JsonCall("call_agent_clear_all_notification");
  std::string title = AgentAdapter::Find() ? AgentAdapter::Instance().GetGameName() : "";
  if (!AgentAdapter::Find()) title = Language::Common::GameName[0];

  // Numbers count from 1 and pick the text at number - 1, so Language::Push::Content needs at
  // least four entries.
  const auto notify = [&](int id, int number, int64_t delay) {
    const Value notice = Value::Object({{"type", "week"},
                                        {"id", id},
                                        {"title", title},
                                        {"content", Language::Push::Content[number - 1]},
                                        {"delay", delay}});
    bridge.JsonCall("call_agent_create_local_notification", notice.ToJson());
  };
  const Date now = ToDate(Clock::Wall());
  const int64_t since_midnight = now.hour * 3600 + now.min * 60 + now.sec;
  // Noon, 19:00 and 19:30 as seconds from now. They turn negative once the hour has passed: at
  // 13:00 the first is 43200 - 46800 = -3600.
  const int64_t bases[] = {43200 - since_midnight, 68400 - since_midnight, 70200 - since_midnight};
  for (int i = 0; i < 7; ++i) {
    // The walk begins with today and wraps, so that day is the weekday on which the notice falls:
    // from weekday 5, i = 3 gives day 1.
    const int day = (now.weekday + i) % 7;
    for (int number = 1; number <= 3; ++number) {
      // The third notice belongs to days 2, 4 and 6 only.
      if (number == 3 && day != 2 && day != 4 && day != 6) continue;
      int64_t delay = bases[number - 1] + int64_t{i} * kDay;
      // Only today's entries can be zero or less. An hour already past moves to the same weekday
      // next week: -3600 becomes 601200, which is 13:00 now to noon in seven days.
      if (delay <= 0) delay += kWeek;
      // The id is made from weekday and number, so a notice keeps its id whatever day the plan is
      // made: day 3, number 2 is always 586302.
      notify(586000 + day * 100 + number, number, delay);
    }
  }
  // The one-off notice stands outside the weekday scheme: days end at 6, so no id from the loop
  // reaches 586804.
  notify(586804, 4, 2 * kDay);
}

void OperatorReports::ContactGm(const std::string& subject, const std::string& content) {
  const std::string& url = GLOBAL_CONFIG.param_list.gm_report_url;
  const UserVo* const user = User();
  const MainRoleVo* const role = MainRole();
  if (url.empty() || !user || !role) return;
  // The keys are views, not copies, so they must be literals or outlive the query; the values are
  // strings that it owns.
  const Query query = {
      {"zone_id", Spid()},        {"server_id", std::to_string(user->plat_server_id)},
      {"user_id", PlatName()},    {"role_id", std::to_string(user->GetNowRole())},
      {"role_name", role->name},  {"role_level", std::to_string(role->attr.Get(OBJ_ATTR::CREATURE_LEVEL))},
      {"role_gold", "0"},         {"role_scene", std::to_string(role->scene_id)},
      {"issue_subject", subject}, {"issue_content", content}};
  // A complaint sent again would be filed twice.
  gm_request_ = HttpClient::Instance().RequestOnce(WithQuery(url, query), [](const HttpResult& result) {
    const Value reply = result.ok() ? Value::ParseJson(result.body).value_or(Value()) : Value();
    // The type is tested first, so an answer without a numeric ret, or no answer at all, counts as
    // not sent whatever AsInt would make of it.
    const bool sent = reply["ret"].IsNumber() && reply["ret"].AsInt() == 0;
    SysMsgCtrl::ErrorRemind(sent ? Language::Setting::SendSucc : Language::Setting::SendFail);
  });
}

std::optional<std::string> OperatorReports::GetTovanInfo(const std::string& spid) {
  static constexpr std::array kChannels{"q53", "q57", "dev"};
  // One side is a std::string, so the texts are compared; searching this array for a const char*
  // would compare addresses.
  if (std::ranges::find(kChannels, spid) == kChannels.end()) return std::nullopt;
  return SETTINGS.tovan_app_id;
}

void OperatorReports::ReportChatMsgToTovan(const ChatReport& line) {
  if (tovan_dropped_) return;
  const auto app_id = GetTovanInfo(Spid());
  if (!app_id) {
    // The flag is never cleared, so the first line from an unlisted channel settles it for this
    // object. An empty spid counts as unlisted too, so the adapter must exist before the first
    // chat line is reported.
    tovan_dropped_ = true;
    return;
  }
  Send(WithQuery(fmt::format("http://{}/api/chat_log", SETTINGS.tovan_host),
                 {{"app_id", *app_id},
                  {"ip_addr", PlatformAdapter::GetIpAddress()},
                  {"plat_id", Spid()},
                  {"device_id", PlatformAdapter::GetPhoneUniqueId()},
                  {"server_id", std::to_string(line.server_id)},
                  {"role_id", std::to_string(line.role_id)},
                  {"user_id", PlatName()},
                  {"role_level", std::to_string(line.level)},
                  {"role_gold", std::to_string(line.gold)},
                  {"chat_type", std::to_string(line.channel_type)},
                  {"chat_msg", line.text},
                  {"chat_role", line.target_role_name},
                  {"chat_time", Now()},
                  {"role_name", line.role_name}}));
}

std::string OperatorReports::ChatPushRecord(const ChatReport& line) {
  // The fields have no names, so position is their only meaning: there are 14, and adding,
  // dropping or moving one shifts the rest for the reader. Texts go through Field, since a single
  // tab inside one would do the same; numbers cannot hold a tab.
  const std::vector<std::string> fields = {
      Field(Spid()),
      Field(PlatformAdapter::GetPhoneUniqueId()),
      Field(PlatName()),
      std::to_string(line.server_id),
      std::to_string(line.role_id),
      Field(line.role_name),
      std::to_string(line.level),
      std::to_string(line.gold),
      std::to_string(line.channel_type),
      Field(line.text),
      OptionalText(line.target_role_id),
      std::to_string(line.vip_grade),
      Field(line.target_role_name),
      OptionalText(line.target_level),
  };
  // An absent target still takes up its columns: without a target id two tabs stand side by side,
  // and without a target level the record ends in a tab.
  return Join(fields, "\t");
}

void OperatorReports::PushChatMsg(const ChatReport& line) {
  const std::string& url = GLOBAL_CONFIG.param_list.chat_report_url;
  if (url.empty()) return;
  // Base64 carries the tabs and any non-ASCII text of the record as plain ASCII in one parameter.
  Send(WithQuery(url, {{"game", "tavo"}, {"data", Base64Encode(ChatPushRecord(line))}}));
}

// No channel has a game code at that service yet, so these two never go out.
std::optional<std::string> OperatorReports::IsPelkanGame(const std::string&) { return std::nullopt; }

std::optional<std::string> OperatorReports::IsPelkanKey(const std::string& spid) {
  // FindIn gives a pointer, null for a spid without a key; the key is copied out, so the caller
  // doesn't depend on the settings' storage.
  if (const std::string* key = FindIn(SETTINGS.pelkan_keys, spid)) return *key;
  return std::nullopt;
}

void OperatorReports::ReportChatAndMailMsgToPelkan(const std::string& message_id, const std::string& sender,
                                                   const std::string& receiver, int server_id, int chat_type,
                                                   const std::string& body, const std::string& genre) {
  const std::string spid = Spid();
  const auto game = IsPelkanGame(spid);
  const auto key = IsPelkanKey(spid);
  // Both are needed, the game code as a parameter and in the signature, the key in the signature
  // alone; with either absent nothing is sent.
  if (!game || !key) return;
  const std::string uid = OpenId(), time = Now();
  Send(WithQuery(fmt::format("http://{}/mobilechat.php", SETTINGS.pelkan_host),
                 {{"genre", genre},
                  {"game", *game},
                  {"uid", uid},
                  {"mid", message_id},
                  {"time", time},
                  {"chat", time},
                  {"uame", sender},
                  {"mame", receiver},
                  {"server", std::to_string(server_id)},
                  {"type", ChatTypeName(chat_type)},
                  {"body", body},
                  {"sign", Md5Hex(*game + uid + time + *key)}}));
}

void OperatorReports::ReportToPelkanLoginInfo() {
  const UserVo* const user = User();
  // Asks for the game code only, not the key: this request goes to the operator's own backend and
  // carries no signature.
  if (!IsPelkanGame(Spid()) || !user) return;
  Send(WithQuery(Backend("/api/pelkan_info.php"), {{"plat_id", Spid()},
                                                   {"user_id", OpenId()},
                                                   {"role_id", std::to_string(user->GetNowRole())},
                                                   {"server_id", std::to_string(user->plat_server_id)}}));
}

// Makes no channel test, so choosing when to call it is up to the caller. Only the account and the
// spid are read here; the role's data and the type go out as given.
void OperatorReports::ReportUrl(int server_id, const std::string& role_name, int64_t role_id, int role_level,
                                int64_t create_time, int type) {
  Send(WithQuery(Backend("/q15/report_event.php"), {{"user_id", PlatName()},
                                                    {"plat_id", Spid()},
                                                    {"server_id", std::to_string(server_id)},
                                                    {"role_name", role_name},
                                                    {"role_id", std::to_string(role_id)},
                                                    {"role_level", std::to_string(role_level)},
                                                    {"create_time", std::to_string(create_time)},
                                                    {"type", std::to_string(type)}}));
}

bool OperatorReports::IsMarlo(const std::string& spid) {
  static constexpr std::array kChannels{"q12", "q15", "q58", "q31"};
  return std::ranges::find(kChannels, spid) != kChannels.end();
}

void OperatorReports::ReportToMarlo(const std::string& type, const std::string& role_name) {
  const UserVo* const user = User();
  const MainRoleVo* const role = MainRole();
  // The main role may be missing, unlike the user: the level is then 0 and the name empty, unless
  // the caller gave one.
  if (!IsMarlo(Spid()) || !user) return;
  const std::string account = PlatName(), server = std::to_string(user->plat_server_id);
  const std::string role_id = std::to_string(user->GetNowRole());
  const std::string level = std::to_string(role ? role->attr.Get(OBJ_ATTR::CREATURE_LEVEL) : 0);
  // A name from the caller wins over the stored one; the rename event uses this to report the name
  // it was handed.
  const std::string name = !role_name.empty() ? role_name : role ? role->name : "";
  const std::string cp_id = "1";
  std::string sign = Md5Hex(account + server + role_id + level + type + cp_id + SETTINGS.marlo_key);
  // Only the finished hash is put in capitals, "9af" to "9AF"; doing so to the input would change
  // the hash itself. The lambda takes an unsigned char because toupper is undefined for negative
  // values.
  std::ranges::transform(sign, sign.begin(), [](unsigned char c) { return std::toupper(c); });
  Send(WithQuery(fmt::format("http://{}/UserCharacter/SaveUserCharacter", SETTINGS.marlo_host), {{"user_id", account},
                                                                                                 {"CPSeriesId", "prul"},
                                                                                                 {"server_id", server},
                                                                                                 {"role_id", role_id},
                                                                                                 {"role_name", name},
                                                                                                 {"role_level", level},
                                                                                                 {"create_time", Now()},
                                                                                                 {"type", type},
                                                                                                 {"CPId", cp_id},
                                                                                                 {"Sign", sign}}));
}

}  // namespace tavo
