// The channels' scripts on the verification host, and the operator's report endpoints. The sandbox stands in for
// every channel's server: it accepts any SDK login that names a user, signs orders with the operator's key, and
// checks the signatures of what the client signs itself.
#include <cctype>

#include "base/log.h"
#include "base/text.h"
#include "host/crypto.h"
#include "host/http_client.h"
#include "sandbox/sandbox.h"
#include "sandbox/web_routes.h"

namespace tavo::sandbox {
namespace {

// The keys are read once, when the routes are installed, so a later change of settings.json does
// not reach handlers that are already there.
struct Keys {
  std::string operator_sign, event_report, create_role, marlo;
};

// A missing or unreadable file falls back to a null Value instead of stopping the installation.
Keys ReadKeys(GameServer& game) {
  const Value settings = Value::ParseJson(game.Tables().ReadFile("settings.json").value_or("")).value_or(Value());
  // Filled by position, so the order must follow the members of Keys: all of them are strings, and
  // a swap would still compile.
  return {settings["operator_sign_key"].AsString(), settings["event_report_key"].AsString(),
          settings["create_role_key"].AsString(), settings["marlo_key"].AsString()};
}

// The reason goes both to the log and to the client, as msg. The HTTP status stays 200, because a
// reply made from JSON keeps the default status; only ret tells a refusal.
WebReply Refused(std::string_view why) {
  Log("sandbox: refused a channel request: {}", why);
  return Value::Object({{"ret", 1}, {"msg", why}});
}

// Without data the reply is just ret 0 and msg "ok": the member is left out, not sent as null.
WebReply Accepted(Value data = Value()) {
  Value reply = Value::Object({{"ret", 0}, {"msg", "ok"}});
  if (!data.IsNull()) reply.Set("data", std::move(data));
  return reply;
}

// Joins the values without separators, in the order given, and hashes them with the key at the
// end. With spid "7" and time "100" it hashes "7100" plus the key. An absent parameter adds
// nothing, and another order of names gives another text to sign.
std::string Signed(const WebRequest& request, std::initializer_list<const char*> keys, const std::string& key) {
  std::string text;
  for (const char* name : keys) text += request.Param(name);
  return Md5Hex(text + key);
}

// The user that an SDK login names: its id where the query carries one, else one made from its login code.
std::string LoginUser(const WebRequest& request) {
  // The first spelling that has a value wins, so uid goes before userId when both are there.
  for (const char* key : {"uid", "userId", "userID", "userid"}) {
    if (!request.Param(key).empty()) return request.Param(key);
  }
  // Hashing makes the name repeatable: the same code leads to the same user again, named "u" and
  // eight hex digits.
  for (const char* key : {"scode", "tokenKey", "token"}) {
    if (!request.Param(key).empty()) return "u" + Md5Hex(request.Param(key)).substr(0, 8);
  }
  // Verify takes the empty string as a login that names nobody.
  return {};
}

// The account joins both names, so spid "7" and uid "42" give "7_42", and login_sign is the hash
// of that text. The user stands beside ret and not under data, so Accepted does not fit here.
WebReply Verify(GameServer& game, const WebRequest& request) {
  const std::string uid = LoginUser(request);
  if (uid.empty() || request.Param("spid").empty()) return Refused("the login names no user");
  const std::string account = request.Param("spid") + "_" + uid;
  return Value::Object({{"ret", 0},
                        {"msg", "ok"},
                        {"user", Value::Object({{"uid", uid},
                                                {"account", account},
                                                {"account_type", 0},
                                                {"fcm_flag", 0},
                                                {"login_time", game.UnixTime()},
                                                {"login_sign", Md5Hex(account)},
                                                {"is_shieldingPay", false}})}});
}

// The text that the order script signs, from the order's own fields.
std::string OrderSignText(const WebRequest& request) {
  std::string text;
  // Order compares the whole text, so the sequence of the names counts. An empty field keeps its
  // name, as in "money=&roleID=5".
  for (const char* key : {"userID", "productID", "productName", "productDesc", "money", "roleID", "roleName",
                          "serverID", "serverName", "extension", "notifyUrl"}) {
    text += fmt::format("{}{}={}", text.empty() ? "" : "&", key, request.Param(key));
  }
  return text;
}

// Only the comparison uses the encoded text; the signature in the reply is taken over the plain
// text, followed by the operator's key.
WebReply Order(const Keys& keys, const WebRequest& request) {
  // The text comes percent-encoded once more than the other values, so after one decoding it is still encoded.
  if (request.Param("sign_ori") != HttpClient::UrlEncode(OrderSignText(request))) {
    return Refused("sign_ori does not match the order");
  }
  if (request.Param("extension").empty()) return Refused("the order has no extension");
  // The order id depends on the extension alone: the same extension gives the same id, "SB" and
  // ten hex digits.
  return Value::Object({{"ret", 0},
                        {"orderID", "SB" + Md5Hex(request.Param("extension")).substr(0, 10)},
                        {"extension", request.Param("extension")},
                        {"sign", Md5Hex(OrderSignText(request) + keys.operator_sign)}});
}

// Five fields must have a value, but ten are signed: a missing attach or rolelevel, for example,
// is signed as an empty string.
WebReply PaySign(const Keys& keys, const WebRequest& request) {
  for (const char* key : {"serverid", "gameguid", "cporder", "money", "roleid"}) {
    if (request.Param(key).empty()) return Refused(fmt::format("the order has no {}", key));
  }
  return Value::Object({{"ret", 0},
                        {"sign", Signed(request,
                                        {"attach", "serverid", "gameguid", "rolelevel", "cporder", "money", "roleid",
                                         "rolename", "notifyid", "productName"},
                                        keys.operator_sign)}});
}

// The text in `what` is used only when the check fails, as the reason of the refusal.
WebReply Checked(bool holds, std::string_view what) { return holds ? Accepted() : Refused(what); }

WebReply ChatPush(const WebRequest& request) {
  const auto record = Base64Decode(request.Param("data"));
  // This test has to come before the record is dereferenced below, since a failed decoding leaves
  // it empty.
  if (request.Param("game").empty() || !record) return Refused("the chat line is not Base64");
  return Checked(Split(*record, "\t").size() == 14, "the chat line does not have 14 fields");
}

// The sign is compared exactly and in upper case, so a Sign in lower-case hex does not match.
WebReply Marlo(const Keys& keys, const WebRequest& request) {
  std::string sign = Signed(request, {"user_id", "server_id", "role_id", "role_level", "type", "CPId"}, keys.marlo);
  // toupper is undefined for a negative char, hence the detour through unsigned char.
  for (char& c : sign) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return Checked(request.Param("Sign") == sign, "bad Sign");
}

}  // namespace

void InstallChannelRoutes(Sandbox& sandbox) {
  WebServer& web = sandbox.web();
  GameServer& game = sandbox.game();
  // The handlers outlive this call, so each one that needs the keys holds a share of them. The
  // game is captured by reference and must live as long as the routes may run.
  const auto keys = std::make_shared<const Keys>(ReadKeys(game));

  // The number is padded to two digits, so the folders run from /q01/ to /q37/.
  for (int channel = 1; channel <= 37; ++channel) {
    const std::string folder = fmt::format("/q{:02}/", channel);
    web.Route(folder + "login_verify.php", [&game](const WebRequest& request) { return Verify(game, request); });
    web.Route(folder + "pay.php", [](const WebRequest&) { return Accepted(); });
  }
  // These two scripts belong to one channel's folder each, so they stay outside the loop.
  web.Route("/q21/get_order.php", [keys](const WebRequest& request) { return Order(*keys, request); });
  web.Route("/q18/pay_sign.php", [keys](const WebRequest& request) { return PaySign(*keys, request); });

  // The names are listed in the order in which their values are signed, and events have a key of
  // their own.
  web.Route("/api/event.php", [keys](const WebRequest& r) {
    return Checked(
        r.Param("sign") == Signed(r, {"type", "spid", "user_id", "role_id", "server_id", "time"}, keys->event_report),
        "bad event sign");
  });
  web.Route("/api/create_role.php", [keys](const WebRequest& r) {
    return Checked(r.Param("sign") == Signed(r, {"user_id", "role_id", "server_id"}, keys->create_role),
                   "bad create-role sign");
  });
  // No limit on creating roles: a limit would only get in the way of playing here.
  web.Route("/api/ban_register.php", [keys](const WebRequest& r) -> WebReply {
    if (r.Param("sign") != Signed(r, {"spid", "time"}, keys->operator_sign)) return Refused("bad limit sign");
    return Accepted(Value::Object({{"open_day", 0}, {"level", 0}}));
  });
  // The noble VIP is open on every server here.
  web.Route("/api/vip_open.php", [keys](const WebRequest& r) -> WebReply {
    // Signed over the same fields and with the same key as the query for the register limit.
    if (r.Param("sign") != Signed(r, {"spid", "time"}, keys->operator_sign)) return Refused("bad vip sign");
    return Accepted(Value::Object({{"open", 1}}));
  });
  // This route and /api/chat_log accept whatever arrives and read no signature.
  web.Route("/api/create_role_limit.php", [](const WebRequest&) { return Accepted(); });
  web.Route("/api/chat_report.php", ChatPush);
  web.Route("/api/gm_report.php",
            [](const WebRequest& r) { return Checked(!r.Param("issue_content").empty(), "the message is empty"); });
  web.Route("/api/chat_log", [](const WebRequest&) { return Accepted(); });
  web.Route("/UserCharacter/SaveUserCharacter", [keys](const WebRequest& r) { return Marlo(*keys, r); });
}

}  // namespace tavo::sandbox
