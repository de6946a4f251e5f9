/*
 * Serves HTTP from one background thread that polls the listener and the open connections
 * together. The constructor has the port before it starts the thread, so Url works as soon as the
 * object exists. The thread records request lines under the mutex that Count takes, and the
 * destructor stops and joins it.
 */
#include "tests/support/silent_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace tavo {

SilentServer::SilentServer(bool answer_once, std::string body) : answer_once_(answer_once), body_(std::move(body)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener_, 16);
  socklen_t size = sizeof address;
  // Binding to port 0 let the system choose, so the real port has to be read back.
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

SilentServer::~SilentServer() {
  stop_ = true;
  // The thread still polls the listener, so it must end before the close. The 10 ms poll timeout
  // lets it notice stop_ soon.
  thread_.join();
  close(listener_);
}

std::string SilentServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int SilentServer::Count(const std::string& part) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::ranges::count_if(targets_, [&](const std::string& target) { return target.find(part) != target.npos; }));
}

void SilentServer::Run() {
  struct Connection {
    int fd;
    int served = 0;
    std::string read;
  };
  std::vector<Connection> connections;
  int answered = 0;
  while (!stop_) {
    // fds[0] is the listener and fds[i] belongs to connections[i - 1]. A connection accepted below
    // goes to the end, so the pairs hold, and it is first polled in the next round.
    std::vector<pollfd> fds{{listener_, POLLIN, 0}};
    for (const Connection& connection : connections) fds.push_back({connection.fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), 10) <= 0) continue;
    if (fds[0].revents & POLLIN) connections.push_back({accept(listener_, nullptr, nullptr)});
    for (size_t i = 1; i < fds.size(); ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      Connection& connection = connections[i - 1];
      char bytes[4096];
      const ssize_t got = recv(connection.fd, bytes, sizeof bytes, 0);
      if (got <= 0) {
        // Closed connections are only marked with -1 here, since erasing one inside the loop would
        // shift the pairs. The sweep after the loop removes them.
        close(std::exchange(connection.fd, -1));
        continue;
      }
      connection.read.append(bytes, static_cast<size_t>(got));
      // One read may bring part of a request or several, so each header block is taken once its
      // blank line is there, and the rest stays for later.
      for (size_t end; connection.fd >= 0 && (end = connection.read.find("\r\n\r\n")) != std::string::npos;) {
        const std::string line = connection.read.substr(0, connection.read.find("\r\n"));
        connection.read.erase(0, end + 4);
        {
          const std::lock_guard lock(mutex_);
          targets_.push_back(line);
        }
        // `served` counts per connection and `answered` over all of them. With answer_once, a
        // second connection's first request finds `served` 0 but `answered` 1, and is closed
        // without a reply.
        if (connection.served++ > 0 || (answer_once_ && answered++ > 0)) {
          close(std::exchange(connection.fd, -1));
        } else {
          const std::string reply =
              "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) + "\r\n\r\n" + body_;
          send(connection.fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
      }
    }
    std::erase_if(connections, [](const Connection& connection) { return connection.fd < 0; });
  }
  for (const Connection& connection : connections) close(connection.fd);
}

}  // namespace tavo
