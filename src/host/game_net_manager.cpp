/*
 * Runs each connection as a small state machine that asio handlers and callers move on, and that
 * `deliver` reports from. `work` runs the asio handlers, which only record how a connect ended;
 * `poll` calls `work`, then lets each connection tell its callbacks, and finally erases those that
 * are over. Sending writes at once what the socket takes and keeps the rest for later polls.
 * Connections are shared pointers, since pending handlers hold them as well as the map.
 */
#include "host/game_net_manager.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <map>
#include <vector>

#include "base/log.h"
#include "host/host.h"
#include "protocolcommon/frame.h"

namespace tavo {
namespace {
using asio::ip::tcp;

// What a flood may take of one frame, and what may pile up for a peer that has stopped reading.
constexpr size_t kMaxBytesPerPoll = 1 << 20;
constexpr size_t kMaxUnsentBytes = 8 << 20;

}  // namespace

// Asio runs the connect. Once that is done, the socket is read and written directly, without blocking.
class GameNetManager::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(asio::io_context& io, uint32_t id) : id_(id), resolver_(io), socket_(io), deadline_(io) {}

  bool isConnecting() const { return phase_ == Phase::Connecting; }
  bool isOver() const { return phase_ == Phase::Over; }

  void connect(const std::string& host, uint16_t port, int timeout_ms) {
    deadline_.expires_after(std::chrono::milliseconds(timeout_ms));
    // The timer covers resolving and connecting together. Cancelling it runs the handler with an
    // error, which is why only a clean expiry counts as a timeout.
    deadline_.async_wait([self = shared_from_this()](std::error_code error) {
      if (!error) self->endConnect(asio::error::timed_out);
    });
    std::error_code not_numeric;
    const auto address = asio::ip::make_address(host, not_numeric);
    // A numeric address needs no name lookup and goes straight to the connect.
    if (!not_numeric) return connectTo(std::array{tcp::endpoint(address, port)});
    resolver_.async_resolve(host, std::to_string(port), [self = shared_from_this()](auto error, auto endpoints) {
      error ? self->endConnect(error) : self->connectTo(endpoints);
    });
  }

  bool send(std::span<const uint8_t> bytes) {
    if (phase_ != Phase::Up) return false;
    // New bytes go behind those still waiting, so frames leave in the order they were sent. True
    // means accepted, not yet written.
    unsent_.insert(unsent_.end(), bytes.begin(), bytes.end());
    flush();
    if (unsent_.size() <= kMaxUnsentBytes) return true;
    Log("connection {}: the server has stopped reading", id_);
    close();
    return false;
  }

  void close() {
    // The socket closes here, but the disconnect callback waits for `deliver` to find the Closed
    // phase.
    if (phase_ == Phase::Up) enter(Phase::Closed);
  }

  void abandon() { enter(Phase::Over); }

  // `callbacks` is read anew for each call, since a callback may withdraw them.
  void deliver(const std::shared_ptr<const Callbacks>& callbacks) {
    const auto notify = [&callbacks](auto member, auto... args) {
      // The local copy keeps the callbacks alive while one of them runs, even if it drops the
      // handle that holds them.
      if (const auto held = callbacks; held && *held.*member) (*held.*member)(args...);
    };
    if (phase_ == Phase::Connected || phase_ == Phase::Failed) {
      const bool ok = phase_ == Phase::Connected;
      // The phase changes before the callback, so that the connect callback can already send.
      enter(ok ? Phase::Up : Phase::Over);
      notify(&Callbacks::connect, ok, static_cast<int>(id_), ok ? id_ : kNoConnection);
    }
    if (phase_ == Phase::Up) {
      flush();
      const bool alive = read();
      // The phase is tested before each frame, so a receive callback that disconnects gets no more
      // of the frames already read.
      while (phase_ == Phase::Up) {
        const auto frame = splitter_.Next();
        if (!frame) break;
        notify(&Callbacks::receive, frame->type, id_, frame->body);
      }
      // Comes after the loop, so that whole frames which arrived before the peer left are still
      // delivered.
      if (!alive || splitter_.Broken()) close();
    }
    if (phase_ == Phase::Closed) {
      enter(Phase::Over);
      notify(&Callbacks::disconnect, id_);
    }
  }

 private:
  // Connected, Failed and Closed last until the callback has been told.
  enum class Phase { Connecting, Connected, Failed, Up, Closed, Over };

  // Leaving Connecting cancels the timer and the lookup, and a phase without a live socket closes
  // it, which also ends a pending connect. The handlers so cancelled still run later and find the
  // phase changed.
  void enter(Phase phase) {
    phase_ = phase;
    deadline_.cancel();
    resolver_.cancel();
    std::error_code ignored;
    if (phase != Phase::Connected && phase != Phase::Up) socket_.close(ignored);
  }

  void connectTo(const auto& endpoints) {
    if (!isConnecting()) return;
    asio::async_connect(socket_, endpoints, [self = shared_from_this()](std::error_code error, const tcp::endpoint&) {
      self->endConnect(error);
    });
  }

  void endConnect(std::error_code error) {
    // The timeout and the connect can both finish; the first one decides, and the later one stops
    // here.
    if (!isConnecting()) return;
    // Without this, `read` and `flush` would wait for the peer and hold up the frame.
    if (!error) socket_.non_blocking(true, error);
    if (!error) socket_.set_option(tcp::no_delay(true), error);
    if (error) Log("connection {} failed: {}", id_, error.message());
    enter(error ? Phase::Failed : Phase::Connected);
  }

  // A dead peer is left for read to find, so that its last frames still arrive.
  void flush() {
    if (unsent_.empty()) return;
    std::error_code ignored;
    const size_t count = socket_.write_some(asio::buffer(unsent_), ignored);
    // The socket may take only part, or nothing on an error; what it did not take stays in front
    // for the next flush.
    unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<ptrdiff_t>(count));
  }

  // Answers whether the peer is still there.
  bool read() {
    std::array<uint8_t, 16384> chunk;
    for (size_t total = 0; total < kMaxBytesPerPoll;) {
      std::error_code error;
      const size_t count = socket_.read_some(asio::buffer(chunk), error);
      // Would-block means only that nothing more has come yet; any other error, the end of the
      // stream included, means the peer is gone.
      if (error) return error == asio::error::would_block;
      splitter_.Append(chunk.data(), count);
      total += count;
    }
    // The limit is reached after 64 full chunks (64 * 16384 = 1 << 20); the rest waits in the
    // socket for the next poll.
    return true;
  }

  uint32_t id_;
  Phase phase_ = Phase::Connecting;
  tcp::resolver resolver_;
  tcp::socket socket_;
  asio::steady_timer deadline_;
  FrameSplitter splitter_;
  std::vector<uint8_t> unsent_;
};

// `io` is declared first and so destroyed last, because the sockets, timers and resolvers of the
// connections need it until they are gone.
struct GameNetManager::State {
  asio::io_context io;
  std::map<uint32_t, std::shared_ptr<Connection>> connections;
  uint32_t last_id = 0;
  std::shared_ptr<const Callbacks> callbacks;
};

GameNetManager& GameNetManager::getInstance() { return Host::Instance().net(); }

GameNetManager::GameNetManager() : state_(std::make_unique<State>()) {}

GameNetManager::~GameNetManager() = default;

Handle GameNetManager::setCallbacks(Callbacks callbacks) {
  state_->callbacks = std::make_shared<const Callbacks>(std::move(callbacks));
  return OnCancel([this, weak = std::weak_ptr(state_->callbacks)] {
    // The weak pointer tells whether these callbacks are still the ones set, so dropping an old
    // handle does not withdraw newer ones. Once the manager is gone the lock fails and `this` is
    // not touched.
    if (const auto mine = weak.lock(); mine && mine == state_->callbacks) state_->callbacks.reset();
  });
}

int GameNetManager::connectAsyn(const std::string& host, int port, int timeout_ms) {
  if (host.empty() || port <= 0 || port > UINT16_MAX) return kNoHandle;
  // Ids count up from 1, and the same number serves as the handle and as the net id.
  const uint32_t id = ++state_->last_id;
  const auto& connection = state_->connections[id] = std::make_shared<Connection>(state_->io, id);
  connection->connect(host, static_cast<uint16_t>(port), timeout_ms);
  return static_cast<int>(id);
}

void GameNetManager::disconnect(uint32_t net_id) {
  if (const auto found = state_->connections.find(net_id); found != state_->connections.end()) found->second->close();
}

bool GameNetManager::send(uint32_t net_id, std::span<const uint8_t> frame) {
  const auto found = state_->connections.find(net_id);
  return found != state_->connections.end() && found->second->send(frame);
}

void GameNetManager::poll() {
  work();
  // Callbacks may add connections, which the map bears; they are looked at in the next frame.
  const uint32_t last_id = state_->last_id;
  // If the last id was 5 and a callback connects number 6, the loop may reach 6 but skips it.
  // Erasing waits until after the loop, so no callback removes the entry being visited.
  for (const auto& [id, connection] : state_->connections) {
    if (id <= last_id) connection->deliver(state_->callbacks);
  }
  std::erase_if(state_->connections, [](const auto& entry) { return entry.second->isOver(); });
}

bool GameNetManager::work() {
  // Once asio has run out of work it counts as stopped, and `poll` would do nothing without a
  // restart.
  state_->io.restart();
  state_->io.poll();
  return std::ranges::any_of(state_->connections, [](const auto& entry) { return entry.second->isConnecting(); });
}

void GameNetManager::reset() {
  // The entries stay in the map, marked as over, until the next `poll` erases them.
  for (const auto& [id, connection] : state_->connections) connection->abandon();
}

}  // namespace tavo
