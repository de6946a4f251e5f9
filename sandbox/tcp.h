// The sandbox's sockets. Nothing here blocks or calls back: the server polls them in its own order,
// which keeps a run repeatable.
#pragma once

#include <memory>

#include "protocolcommon/frame.h"

namespace tavo::sandbox {

class TcpConnection {
 public:
  struct Socket;

  explicit TcpConnection(std::unique_ptr<Socket> socket);
  ~TcpConnection();

  bool IsOpen() const;
  void Close();

  // Moves whatever has arrived into the splitter. The end of the stream closes the connection.
  void Receive(FrameSplitter& splitter);

  void Queue(ByteSpan bytes);
  // Writes as much of the queue as the peer takes now.
  void Flush();

 private:
  std::unique_ptr<Socket> socket_;
  Bytes outbox_;
};

// Listens on the loopback address.
class TcpListener {
 public:
  // Port 0 takes any free port. A failure is logged and leaves Port() at 0.
  explicit TcpListener(int port);
  ~TcpListener();

  int Port() const { return port_; }

  // The next client that is waiting, if any. It must not outlive the listener.
  std::unique_ptr<TcpConnection> Accept();

 private:
  struct Acceptor;
  std::unique_ptr<Acceptor> acceptor_;
  int port_ = 0;
};

}  // namespace tavo::sandbox
