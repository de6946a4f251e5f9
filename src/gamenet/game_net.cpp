#include "gamenet/game_net.h"

#include <utility>

#include "base/log.h"
#include "base/timer_quest.h"
#include "game/common/events/app_event_type.h"
#include "game/common/events/login_event_type.h"
#include "host/game_net_manager.h"
#include "host/host_adapter.h"
#include "platform/platform.h"
#include "protocolcommon/answer_guard.h"

namespace tavo {
namespace {

constexpr int kRunnerPriority = 6;

// All in seconds.
constexpr double kUnknownDelay = 10;
constexpr double kDelayLifetime = 10;
constexpr double kSilenceBeforeTip = 30;
constexpr double kSilenceBeforeDisconnect = 60;
constexpr double kTipInterval = 1;

GameNetManager& Manager() { return GameNetManager::getInstance(); }

}  // namespace

GameNet::GameNet() : net_id_(GameNetManager::kNoConnection), delay_time_(kUnknownDelay) {
  // A second one has been reported, and must not take the connection from the first.
  if (Find() != this) return;

  pool_.emplace();
  Own(Manager().setCallbacks({.connect = std::bind_front(&GameNet::OnConnect, this),
                              .receive = std::bind_front(&GameNet::OnReceive, this),
                              .disconnect = std::bind_front(&GameNet::OnDisconnect, this)}));
  Own(AddSendHook([this](ByteSpan frame) { Manager().send(net_id_, frame); }));
  AddRunObj([this](double now, double) { Update(now); }, kRunnerPriority);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { is_enter_role_suc_ = true; });
  Bind(AppEventType::ENTER_BACKGROUND, [this] { enter_background_time_ = NOW_TIME; });
}

GameNet::~GameNet() { DisconnectGameServer(); }

void GameNet::SetGameServerInfo(std::string host, int port) { address_ = {std::move(host), port}; }

bool GameNet::AsyncConnectGameServer(double timeout_seconds, bool replace_pending) {
  if (replace_pending) async_handle_.reset();
  if (is_connected_ || async_handle_) {
    Log("重复连接游戏服");
    return false;
  }
  if (!address_) {
    Log("Please set game server info before async connect!");
    return false;
  }
  const int handle = Manager().connectAsyn(address_->host, address_->port, static_cast<int>(timeout_seconds * 1000));
  if (handle == GameNetManager::kNoHandle) {
    Log("ConnectAsyn failed in GameNet:AsyncConnectRoleServer");
    return false;
  }
  async_handle_ = handle;
  return true;
}

void GameNet::DisconnectGameServer(DisconnectReason reason) {
  async_handle_.reset();
  if (!is_connected_) return;
  is_connected_ = false;
  is_enter_role_suc_ = false;
  disconnect_reason_ = reason;
  Manager().disconnect(net_id_);
}

void GameNet::SetDelayTime(double seconds) {
  delay_time_ = seconds;
  delay_reset_ = GlobalTimerQuest().AddDelayTimer([this] { delay_time_ = kUnknownDelay; }, kDelayLifetime);
}

void GameNet::OnConnect(bool ok, int handle, uint32_t net_id) {
  if (handle != async_handle_) return Manager().disconnect(net_id);
  async_handle_.reset();
  // A connection that was given up for its silence is still open, and this is the last chance to close it.
  Manager().disconnect(std::exchange(net_id_, net_id));
  is_connected_ = ok;
  last_recv_time_ = NOW_TIME;
  Log("Async Connect to game server Ret: status {}  net_id:{}", ok, net_id);
  Fire(LoginEventType::GAME_SERVER_CONNECTED, ok);
}

void GameNet::OnReceive(MsgType type, uint32_t net_id, ByteSpan body) {
  if (net_id != net_id_) return;
  last_recv_time_ = NOW_TIME;
  pool_->Dispatch(type, body);
}

void GameNet::OnDisconnect(uint32_t net_id) {
  const DisconnectReason reason = std::exchange(disconnect_reason_, DisconnectReason::Normal);
  if (net_id != net_id_) return;
  is_connected_ = false;
  is_enter_role_suc_ = false;
  net_id_ = GameNetManager::kNoConnection;
  // What waited for an answer from the old connection waits no more: the next tap is the player's own.
  answer_guard::Clear();
  Log("disconnect from role server!");
  Fire(LoginEventType::GAME_SERVER_DISCONNECTED, reason, false);
}

void GameNet::Update(double now) {
  // Time in the background is not silence.
  if (const auto since = std::exchange(enter_background_time_, std::nullopt)) {
    last_recv_time_ = std::min(now, last_recv_time_ + now - *since);
  }
  if (!IS_IOS_OR_ANDROID || !is_connected_ || !is_enter_role_suc_) return;

  const double silence = now - last_recv_time_;
  if (silence <= kSilenceBeforeTip || now <= show_reconnect_time_ + kTipInterval) return;
  if (silence > kSilenceBeforeDisconnect) {
    last_recv_time_ = now;
    DisconnectGameServer();
  } else if (HostAdapter::getInstance().getDataCache("QUICK_RECONNECT") != "true") {
    show_reconnect_time_ = now;
    Fire(LoginEventType::NET_UNSTABLE);
  } else {
    // A quick reconnect is under way: let its next try start, without an event that would start another.
    is_connected_ = false;
  }
}

}  // namespace tavo
