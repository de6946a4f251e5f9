/*
 * Carries bytes over non-blocking loopback TCP, so the server's loop never waits for a peer.
 * Receive feeds a FrameSplitter, Queue only appends to outbox_, and Flush writes what the socket
 * takes and leaves the rest for a later call. Read and write errors close the connection, except
 * would_block, which normally just ends the call.
 */
#include "sandbox/tcp.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "base/log.h"

namespace tavo::sandbox {
namespace {

using asio::ip::tcp;

// A client that lets this much pile up has stopped reading.
constexpr size_t kMaxOutbox = 16 * kMaxFrameLength;

}  // namespace

struct TcpConnection::Socket : tcp::socket {
  explicit Socket(tcp::socket socket) : tcp::socket(std::move(socket)) {}
};

TcpConnection::TcpConnection(std::unique_ptr<Socket> socket) : socket_(std::move(socket)) {
  asio::error_code error;
  socket_->set_option(tcp::no_delay(true), error);
  socket_->non_blocking(true, error);
  // A socket that still blocks would stall Receive and Flush.
  if (error) Close();
}

// Defaulted here because unique_ptr needs the complete Socket to delete it.
TcpConnection::~TcpConnection() = default;

bool TcpConnection::IsOpen() const { return socket_->is_open(); }

void TcpConnection::Close() {
  asio::error_code ignored;
  socket_->close(ignored);
}

void TcpConnection::Receive(FrameSplitter& splitter) {
  std::array<uint8_t, 16384> chunk;
  // Bounded, so that one client that floods the server cannot hold up the others.
  for (size_t total = 0; IsOpen() && total < kMaxFrameLength;) {
    asio::error_code error;
    const size_t size = socket_->read_some(asio::buffer(chunk), error);
    if (error == asio::error::would_block) return;
    // The peer's orderly close also arrives here, as an end-of-file error.
    if (error) return Close();
    splitter.Append(chunk.data(), size);
    total += size;
  }
}

void TcpConnection::Queue(ByteSpan bytes) { outbox_.insert(outbox_.end(), bytes.begin(), bytes.end()); }

void TcpConnection::Flush() {
  while (IsOpen() && !outbox_.empty()) {
    asio::error_code error;
    const size_t size = socket_->write_some(asio::buffer(outbox_), error);
    // With a full outbox, would_block falls through to the next line and closes the connection.
    if (error == asio::error::would_block && outbox_.size() < kMaxOutbox) return;
    if (error) return Close();
    // A write may take only part: 300 of 1000 bytes leaves 700 at the front for the next round.
    outbox_.erase(outbox_.begin(), outbox_.begin() + static_cast<ptrdiff_t>(size));
  }
}

struct TcpListener::Acceptor {
  asio::io_context io;
  // Declared after io, which it is built on and must not outlive.
  tcp::acceptor acceptor{io};
};

TcpListener::TcpListener(int port) : acceptor_(std::make_unique<Acceptor>()) {
  try {
    acceptor_->acceptor = tcp::acceptor(acceptor_->io, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
    acceptor_->acceptor.non_blocking(true);
    // For port 0 the system picks a free one, so the real number is read back.
    port_ = acceptor_->acceptor.local_endpoint().port();
  } catch (const asio::system_error& error) {
    ErrorLog("[sandbox] cannot listen on port {}: {}", port, error.what());
  }
}

TcpListener::~TcpListener() = default;

std::unique_ptr<TcpConnection> TcpListener::Accept() {
  if (port_ == 0) return nullptr;
  asio::error_code error;
  tcp::socket socket = acceptor_->acceptor.accept(error);
  // Having no client waiting ends here too, as would_block.
  if (error) return nullptr;
  return std::make_unique<TcpConnection>(std::make_unique<TcpConnection::Socket>(std::move(socket)));
}

}  // namespace tavo::sandbox
