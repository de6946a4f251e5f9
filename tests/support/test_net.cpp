/*
 * Records what the client sends and dispatches what a test sends back. A send hook splits outgoing
 * bytes into type and body and keeps them in sent_ until they are taken or cleared; incoming
 * frames go through ProtocolPool to their handlers.
 */
#include "tests/support/test_net.h"

#include <gtest/gtest.h>

namespace tavo {

TestNet::TestNet() {
  if (!ProtocolPool::Find()) pool_.emplace();
  send_hook_ = AddSendHook([this](ByteSpan bytes) {
    FrameSplitter splitter;
    splitter.Append(bytes);
    // One send must hold a whole frame: value() throws otherwise.
    const WireFrame frame = splitter.Next().value();
    sent_.push_back({frame.type, {frame.body.begin(), frame.body.end()}});
  });
}

void TestNet::DeliverBytes(ByteSpan frames) {
  FrameSplitter splitter;
  splitter.Append(frames);
  while (const auto frame = splitter.Next()) ProtocolPool::Instance().Dispatch(frame->type, frame->body);
}

std::vector<MsgType> TestNet::SentTypes() const {
  std::vector<MsgType> types;
  for (const Request& request : sent_) types.push_back(request.type);
  return types;
}

void TestNet::ExpectOne(MsgType type, size_t count) {
  EXPECT_EQ(count, 1u) << "requests of the pair (" << GetSysId(type) << ", " << GetCmdId(type) << ")";
}

std::vector<Bytes> TestNet::TakeBodies(MsgType type) {
  std::vector<Bytes> bodies;
  for (const Request& request : sent_) {
    if (request.type == type) bodies.push_back(request.body);
  }
  // Requests of other types stay, in their order.
  std::erase_if(sent_, [type](const Request& request) { return request.type == type; });
  return bodies;
}

}  // namespace tavo
