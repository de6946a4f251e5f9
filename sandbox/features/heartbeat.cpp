// Answers the heartbeat with the server's clock.
#include "protocolcommon/protocol/protocol_0_login.h"
#include "sandbox/game_server.h"

namespace tavo::sandbox {

void InstallHeartbeat(GameServer& server) {
  server.On<CSHeartBeatReq>([&server](Session& session, const CSHeartBeatReq& request) {
    session.Send(SCHeartBeatAck{.server_time = server.UnixTime(), .client_time = request.client_time});
  });
}

}  // namespace tavo::sandbox
