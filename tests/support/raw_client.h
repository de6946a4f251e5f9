// A bare socket to the sandbox's game server: a second client, or one that sends what no client should.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include "protocolcommon/protocol.h"

namespace tavo {

class RawClient {
 public:
  explicit RawClient(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int on = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    EXPECT_EQ(connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ~RawClient() { close(fd_); }

  void Write(const Bytes& bytes) { EXPECT_EQ(send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes)); }
  void Send(const auto& request) { Write(Encode(request, 0)); }

  // The frames that have arrived, each whole.
  std::vector<Bytes> Receive() {
    uint8_t chunk[4096];
    ssize_t size = 0;
    while ((size = recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) splitter_.Append(chunk, size);
    closed = size == 0;
    std::vector<Bytes> frames;
    while (const auto frame = splitter_.Next()) frames.push_back(MakeFrame(frame->type, frame->body));
    return frames;
  }

  bool closed = false;

 private:
  int fd_;
  FrameSplitter splitter_;
};

// The messages of one type among whole frames, decoded.
template <class Message>
std::vector<Message> OfType(const std::vector<Bytes>& frames) {
  std::vector<Message> found;
  for (const Bytes& bytes : frames) {
    FrameSplitter splitter;
    splitter.Append(bytes.data(), bytes.size());
    const auto frame = splitter.Next();
    if (frame && frame->type == Message::msg_type && !Decode(found.emplace_back(), frame->body, 0)) found.pop_back();
  }
  return found;
}

}  // namespace tavo
