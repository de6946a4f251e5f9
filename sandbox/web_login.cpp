// The web endpoints of the login road. Every account is accepted.
#include "host/crypto.h"
#include "sandbox/accounts.h"
#include "sandbox/sandbox.h"
#include "sandbox/web_routes.h"

namespace tavo::sandbox {
namespace {

// The key names the member that carries the payload, "user" or "data", since the client's queries
// expect it in different places.
WebReply Success(const char* key, Value value) {
  return Value::Object({{"ret", 0}, {"msg", "ok"}, {key, std::move(value)}});
}

// Nothing is looked up or refused. The account is made from the query as it stands, so spid "7"
// with uid "42" gives "7_42", and login_sign is the hash of that text.
WebReply VerifiedUser(const GameServer& game, const WebRequest& request) {
  const std::string account = request.Param("spid") + "_" + request.Param("uid");
  return Success("user", Value::Object({{"uid", request.Param("uid")},
                                        {"account", account},
                                        {"account_type", 0},
                                        {"fcm_flag", 0},
                                        {"login_time", game.UnixTime()},
                                        {"login_sign", Md5Hex(account)},
                                        {"is_shieldingPay", false}}));
}

// Lists the account's roles with their attributes as they are at the time of the query, so a level
// gained in play shows at the next one. An account without roles gets an empty list and still ret
// 0.
WebReply Roles(GameServer& game, const WebRequest& request) {
  Value rows = Value::Array();
  // The user_id of the query is the key under which the accounts are kept.
  for (const Role* role : GetAccount(game, request.Param("user_id")).roles) {
    rows.Push(Value::Object({{"server_id", game.ServerId()},
                             {"src_server_id", game.ServerId()},
                             {"role_name", role->name},
                             {"level", role->Get(OBJ_ATTR::CREATURE_LEVEL)},
                             {"circle", role->Get(OBJ_ATTR::ACTOR_CIRCLE)},
                             {"job", role->Get(OBJ_ATTR::ACTOR_PROF)},
                             {"sex", role->Get(OBJ_ATTR::ACTOR_SEX)}}));
  }
  return Success("data", rows);
}

// The client makes a line break of a backslash and an "n".
WebReply Page(std::string_view content) {
  // The client gets a list even for a single text: data is an array that holds one object with the
  // content.
  return Success("data", Value::Array(std::vector{Value::Object({{"content", content}})}));
}

// The game notice: the notes of the latest update, in runs of coloured text, which the welfare window shows again.
constexpr char kNotice[] =
    "<font color='#ffd700' size='24'>版本更新公告</font>\\n"
    "<font color='#ffffff' size='20'>亲爱的勇士：本服已于今日06:00完成版本更新，内容如下。</font>\\n"
    "<font color='#ffff00' size='22'>新增内容</font>\\n"
    "<font color='#ffffff' size='20'>1. 新增活动“步步登高”：掷骰前行，赢取积分兑换好礼。</font>\\n"
    "<font color='#ffffff' size='20'>2. 新增“连续充值”活动，达标天数越多，奖励越丰厚。</font>\\n"
    "<font color='#ffff00' size='22'>问题修复</font>\\n"
    "<font color='#ffffff' size='20'>1. 修复了行会BOSS伤害排行偶尔不刷新的问题。</font>\\n"
    "<font color='#ffffff' size='20'>2. 修复了断线重连后背包显示异常的问题。</font>\\n"
    "<font color='#1eff00' size='20'>欢迎加入官方玩家交流群：685210347，与众多勇士一同畅聊。</font>";

// By the query's type, from 1: the user agreement, the privacy policy and the age notice.
constexpr const char* kTexts[] = {
    R"(一、本游戏仅供测试与体验。游戏内的充值均为模拟，不收取任何真实费用。\n二、请文明游戏，不要使用违法或冒犯他人的名字与言论。\n三、请妥善保管您的账号。)",
    R"(我们重视您的隐私。\n\n一、为了让您登录游戏，我们会使用您的账号名称和一个随机生成的设备标识。\n二、这些信息只会发送到您所连接的服务器，不会提供给第三方。\n三、继续游戏即表示您已阅读并同意本政策。)",
    R"(一、本游戏是一款角色扮演类游戏，适用于年满16周岁的用户，建议未成年人在家长的监护下使用。\n二、游戏的背景和人物均为虚构。\n三、请合理安排游戏时间。)",
};

WebReply FetchText(const WebRequest& request) {
  // A type that is absent or not a number becomes 0, which the range check below turns away.
  const int type = ToInt(request.Param("type")).value_or(0);
  // Types count from 1 and the array from 0: type 1 reads kTexts[0], type 3 reads kTexts[2], and 4
  // is refused. ssize is signed, so the comparison with an int stays signed too.
  if (type < 1 || type > std::ssize(kTexts)) return Value::Object({{"ret", 1}});
  return Page(kTexts[type - 1]);
}

}  // namespace

// The handlers keep a reference to the game, so it must live as long as the web server may call
// them.
void InstallLoginRoutes(Sandbox& sandbox) {
  WebServer& web = sandbox.web();
  GameServer& game = sandbox.game();
  const auto verify = [&game](const WebRequest& request) { return VerifiedUser(game, request); };
  const auto roles = [&game](const WebRequest& request) { return Roles(game, request); };

  web.Route("/api/verify.php", verify);
  // The channels share one handler here; the range must match the folders that the channel routes
  // use.
  for (int channel = 1; channel <= 37; ++channel) web.Route(fmt::format("/q{:02}/login_verify.php", channel), verify);
  // Only here does 1 mean success: the account has accepted the agreement.
  web.Route("/api/user/check_state.php", [](const WebRequest&) -> WebReply { return Value::Object({{"ret", 1}}); });
  // Both addresses answer with the same list of roles.
  web.Route("/api/user/get_roles.php", roles);
  web.Route("/api/check_server.php", roles);
  web.Route("/api/c2s/fetch_text.php", FetchText);
  web.Route("/api/keyword.php", [](const WebRequest&) {
    // Each row is itself an array of a word and a number, so one row still takes two nested
    // arrays.
    return Success("data", Value::Array(std::vector{Value::Array({"盗号", 1})}));
  });
  web.Route("/api/notice.php", [](const WebRequest&) { return Page(kNotice); });
}

}  // namespace tavo::sandbox
