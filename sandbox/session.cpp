#include "sandbox/session.h"

#include "sandbox/game_server.h"
#include "sandbox/tcp.h"

namespace tavo::sandbox {

Session::Session(GameServer& server, std::unique_ptr<TcpConnection> connection)
    : server_(server), connection_(std::move(connection)) {}

Session::~Session() = default;

void Session::SendBytes(ByteSpan bytes) {
  // The handler of a reply may count on the attribute changes that came before it.
  if (role_) role_->SendAttrChanges();
  for (const auto& tap : server_.sent_taps_) tap(bytes);
  connection_->Queue(bytes);
}

double Session::Now() const { return server_.Now(); }

}  // namespace tavo::sandbox
