/*
 * Sets up the sandbox's web endpoints and answers the init query, from which the client learns the
 * other addresses. A small table holds the routes with fixed or simple answers, and the remaining
 * routes come from one installer for each topic. InitReply puts its answer together anew at each
 * query, from the web server's addresses and the game's present state.
 */
#include "sandbox/web_routes.h"

#include "sandbox/calendar.h"
#include "sandbox/sandbox.h"

namespace tavo::sandbox {
namespace {

WebReply Accept(Sandbox&, const WebRequest&) { return Value::Object({{"ret", 0}}); }

// Every limit is off.
WebReply ChatLimit(Sandbox&, const WebRequest&) { return Value::Object({{"ret", 0}, {"data", Value::Object()}}); }

WebReply InitQuery(Sandbox& sandbox, const WebRequest&) { return InitReply(sandbox); }

// Plain function pointers of one signature, so a handler that needs no sandbox still takes it.
constexpr std::pair<const char*, WebReply (*)(Sandbox&, const WebRequest&)> kRoutes[] = {
    {"/init-query.php", InitQuery},
    {"/api/report", Accept},
    {"/api/error_report", Accept},
    {"/api/chat_limit.php", ChatLimit},
};

// The addresses come from Url, which carries the port that the server really listens on.
Value ParamList(Sandbox& sandbox) {
  return Value::Object({
      {"init_url", sandbox.InitUrl()},
      {"report_url", sandbox.web().Url("/api/report")},
      {"verify_url", sandbox.web().Url("/api/verify.php")},
      {"notice_query_url", sandbox.web().Url("/api/notice.php")},
      {"event_url", sandbox.web().Url("/api/event.php")},
      {"create_role_url", sandbox.web().Url("/api/create_role.php")},
      {"gm_report_url", sandbox.web().Url("/api/gm_report.php")},
      {"chat_report_url", sandbox.web().Url("/api/chat_report.php")},
      {"upload_url", sandbox.web().Url("/")},
      {"client_ip", "127.0.0.1"},
      {"switch_list", Value::Object({{"open_chongzhi", true}, {"error_screen", true}, {"log_print", true}})},
  });
}

// There is one server, so it is both the whole list and the last one visited.
Value ServerInfo(GameServer& game) {
  const Value server = Value::Object({
      {"id", game.ServerId()},
      {"name", "苍云古道"},
      {"ip", "127.0.0.1"},
      {"port", game.Port()},
      {"flag", 1},
      {"open_time", OpenTime(game)},
      {"ahead_time", 0},
  });
  return Value::Object({
      {"server_time", game.UnixTime()},
      {"last_server", game.ServerId()},
      {"server_list", Value::Array(std::vector{server})},
  });
}

}  // namespace

// A later route replaces an earlier one with the same path. The login and the channel routes both
// name /q01/login_verify.php and its siblings, so the channels' handler stands as long as it is
// installed second.
void InstallWebRoutes(Sandbox& sandbox) {
  // std::ref is needed because bind_front would otherwise copy the sandbox.
  for (const auto& [path, handler] : kRoutes) sandbox.web().Route(path, std::bind_front(handler, std::ref(sandbox)));
  InstallPortraitRoutes(sandbox);
  InstallSoundRoutes(sandbox);
  InstallLoginRoutes(sandbox);
  InstallChannelRoutes(sandbox);
  InstallPayRoutes(sandbox);
  InstallGiftCodeRoutes(sandbox);
}

// The sandbox holds no signing key, so it offers no update.
Value InitReply(Sandbox& sandbox) {
  const Value version = Value::Object({{"version", 1}});
  return Value::Object({
      {"param_list", ParamList(sandbox)},
      {"server_info", ServerInfo(sandbox.game())},
      {"version_info", Value::Object({{"package_info", version}, {"assets_info", version}, {"update_data", ""}})},
  });
}

}  // namespace tavo::sandbox
