// The client's one connection to a game server. It turns the host's callbacks into events and into calls of the
// registered message handlers, and watches for silence on phones and tablets. What follows a connect or a disconnect
// is for login to decide.
#pragma once

#include <optional>
#include <string>

#include "base/listener.h"
#include "gamenet/disconnect_reason.h"
#include "protocolcommon/protocol_pool.h"

namespace tavo {

class GameNet : public Singleton<GameNet>, private Listener {
 public:
  static constexpr const char* kSecondSingletonLog = "[GameNet] attempt to create singleton twice!";

  // Needs the host, the runner, the event bus and the timers.
  GameNet();
  ~GameNet();

  void SetGameServerInfo(std::string host, int port);

  // True when a connect was started; GAME_SERVER_CONNECTED then follows. It is refused while connected, and while
  // another is pending unless `replace_pending` gives that one up.
  bool AsyncConnectGameServer(double timeout_seconds, bool replace_pending = false);

  // Closes the connection, and GAME_SERVER_DISCONNECTED follows with the reason. A pending connect is given up.
  void DisconnectGameServer(DisconnectReason reason = DisconnectReason::Normal);

  bool IsGameServerConnected() const { return is_connected_; }
  bool IsGameServerInAsyncConnect() const { return async_handle_.has_value(); }
  // GameNetManager::kNoConnection when there is none.
  uint32_t GetGameServerNetId() const { return net_id_; }

  // The round trip in seconds, as the heartbeat measures it. It holds for ten seconds; with none it reads 10.
  void SetDelayTime(double seconds);
  double GetDelayTime() const { return delay_time_; }

 private:
  struct Address {
    std::string host;
    int port;
  };

  void OnConnect(bool ok, int handle, uint32_t net_id);
  void OnReceive(MsgType type, uint32_t net_id, ByteSpan body);
  void OnDisconnect(uint32_t net_id);
  void Update(double now);

  // Only the first network has one.
  std::optional<ProtocolPool> pool_;
  std::optional<Address> address_;
  std::optional<int> async_handle_;
  uint32_t net_id_;
  bool is_connected_ = false;
  bool is_enter_role_suc_ = false;
  DisconnectReason disconnect_reason_ = DisconnectReason::Normal;
  double last_recv_time_ = 0;
  double show_reconnect_time_ = 0;
  std::optional<double> enter_background_time_;
  double delay_time_;
  Handle delay_reset_;
};

}  // namespace tavo
