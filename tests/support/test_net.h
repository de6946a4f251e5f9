// Plays the game server for controllers, without sockets. Messages still go through their real encoding.
//
//   TestNet net;
//   LanternCtrl ctrl;
//   net.Deliver(SCLanternInfo{.level = 3});
//   EXPECT_EQ(net.TakeOne<CSLanternUpReq>().slot, 2);
//
// Made before the controllers, it brings a message pool of its own. Made while the whole client runs, it uses
// GameNet's, and the requests that it records still reach the connection.
#pragma once

#include <optional>
#include <vector>

#include "base/log.h"
#include "protocolcommon/protocol_pool.h"

namespace tavo {

class TestNet {
 public:
  TestNet();
  TestNet(const TestNet&) = delete;

  // Hands the notification to its handler before it returns.
  template <NotificationMessage Message>
  void Deliver(const Message& message) {
    DeliverBytes(Encode(message, NOW_TIME));
  }
  // The same for any number of whole frames.
  void DeliverBytes(ByteSpan frames);

  // Removes and returns the recorded requests of one class, oldest first.
  template <RequestMessage Message>
  std::vector<Message> Take() {
    std::vector<Message> messages;
    for (const Bytes& body : TakeBodies(Message::msg_type)) {
      if (!Decode(messages.emplace_back(), body, NOW_TIME)) ErrorLog("a request does not decode as it was written");
    }
    return messages;
  }

  // The same when exactly one must have been sent; the test fails otherwise.
  template <RequestMessage Message>
  Message TakeOne() {
    std::vector<Message> messages = Take<Message>();
    ExpectOne(Message::msg_type, messages.size());
    return messages.empty() ? Message{} : messages.back();
  }

  // The types of the recorded requests, oldest first: `ElementsAre(CSFooReq::msg_type, CSBarReq::msg_type)`.
  std::vector<MsgType> SentTypes() const;
  void Clear() { sent_.clear(); }

 private:
  struct Request {
    MsgType type;
    Bytes body;
  };

  static void ExpectOne(MsgType type, size_t count);
  std::vector<Bytes> TakeBodies(MsgType type);

  std::optional<ProtocolPool> pool_;
  std::vector<Request> sent_;
  Handle send_hook_;
};

}  // namespace tavo
