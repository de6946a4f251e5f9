// The switch to the cross server and the way home. The cross server lists a visiting account's roles from its home
// server, so the client logs the same role in there; leaving sends it home.
#include "sandbox/cross_server.h"

#include "base/log.h"
#include "protocolcommon/protocol/protocol_225_cross_server.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"
#include "protocolcommon/protocol/protocol_255_login.h"
#include "sandbox/accounts.h"

namespace tavo::sandbox {
namespace {

struct CrossLink {
  GameServer* home = nullptr;
  GameServer* cross = nullptr;
};

// Before the login's own handler, which then lists them.
void TakeInVisitors(GameServer& cross, GameServer& home, const std::string& account_name) {
  Account& account = GetAccount(cross, account_name);
  for (const Role* visitor : GetAccount(home, account_name).roles) {
    if (!cross.FindRole(visitor->id)) account.roles.push_back(&cross.AdoptRole(*visitor));
  }
}

void SendCrossAddress(GameServer& home, Role& role) {
  GameServer* cross = CrossServerOf(home);
  if (!cross || cross->Port() == 0) return Log("[sandbox] {} asks for a cross server, and there is none", role.name);
  role.Send(
      SCCrossServerAddress{.server_id = cross->ServerId(), .server_ip = "127.0.0.1", .server_port = cross->Port()});
}

}  // namespace

void LinkCrossServer(GameServer& home, GameServer& cross) {
  home.State<CrossLink>().cross = &cross;
  cross.State<CrossLink>().home = &home;
}

GameServer* CrossServerOf(GameServer& home) { return home.State<CrossLink>().cross; }
GameServer* HomeServerOf(GameServer& cross) { return cross.State<CrossLink>().home; }

void InstallCrossServer(GameServer& server) {
  server.On<CSLoginReq>([&server](Session&, const CSLoginReq& request) {
    if (GameServer* home = HomeServerOf(server); home && !request.account.empty()) {
      TakeInVisitors(server, *home, request.account);
    }
  });
  server.On<CSJoinCrossServerReq>(
      [&server](Role& role, const CSJoinCrossServerReq&) { SendCrossAddress(server, role); });
  server.On<CSQuitCrossServerReq>([&server](Role& role, const CSQuitCrossServerReq&) {
    if (HomeServerOf(server)) role.Send(SCReturnOriginalServer{});
  });
  // Stands in for the pages that join, until they are written.
  server.Gm("crossserver", [&server](Role& role, const GmArgs&) { SendCrossAddress(server, role); });
}

}  // namespace tavo::sandbox
