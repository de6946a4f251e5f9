/*
 * Checks the wire layer in both directions: raw bytes cut into frames, frames decoded and handed
 * to registered handlers, and requests encoded or refused on the way out. The first two tests
 * drive a FrameSplitter alone; the later ones add a ProtocolPool or Send, with a TestNet in place
 * of a connection where one is needed. Refusals are read from the log, so the wording of those
 * lines is part of what is tested.
 */
#include <gmock/gmock.h>

#include "protocolcommon/protocol/protocol_0_login.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "tests/protocolcommon/hex.h"
#include "tests/support/log_check.h"
#include "tests/support/test_net.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, size_t),
                                                         void (*on_free)(const volatile void*));
#endif

namespace tavo {
namespace {

using testing::ElementsAre;

TEST(WireTest, FramesArriveWholeAndInOrderWhereverTheStreamIsCut) {
  // A frame is a little-endian 32-bit length, which counts the type and the body, then two bytes
  // of type, then the body: 04000000 0008 aabb is length 4, type 0x0800 and a body of two bytes.
  const Bytes stream = Hex("04000000 0008 aabb  02000000 0100  05000000 ff02 010203");
  for (size_t step = 1; step <= stream.size(); ++step) {
    FrameSplitter splitter;
    std::vector<std::pair<int, Bytes>> frames;
    for (size_t at = 0; at < stream.size(); at += step) {
      splitter.Append(ByteSpan(stream).subspan(at, std::min(step, stream.size() - at)));
      while (const auto frame = splitter.Next()) {
        // The body is a view, so it is copied before the next Append can move the bytes under it.
        frames.emplace_back(frame->type, Bytes(frame->body.begin(), frame->body.end()));
      }
    }
    using testing::Pair;
    EXPECT_THAT(frames, ElementsAre(Pair(0x0800, Hex("aabb")), Pair(1, Bytes{}), Pair(0x02ff, Hex("010203")))) << step;
  }
}

TEST(WireTest, AnImpossibleFrameLengthBreaksTheStream) {
  // A length below 2 cannot hold the type. 0x00100000 is still accepted: that frame is merely
  // incomplete, so Next gives nothing but the stream is not broken. One more, 0x00100001, breaks
  // it.
  const std::pair<const char*, bool> cases[] = {
      {"00000000", true}, {"01000000", true}, {"00001000", false}, {"01001000", true}, {"ffffffff", true}};
  for (const auto& [length, broken] : cases) {
    const LogCapture log;
    FrameSplitter splitter;
    splitter.Append(Hex(std::string("02000000 0100") + length + "02000000 0100"));
    EXPECT_TRUE(splitter.Next());
    EXPECT_FALSE(splitter.Next());
    // Asking a broken stream again gives nothing and logs no second line.
    EXPECT_FALSE(splitter.Next());
    EXPECT_EQ(splitter.Broken(), broken) << length;
    EXPECT_EQ(log.lines().size(), broken ? 1u : 0u);
  }
}

TEST(WireTest, ABadMessageIsLoggedAndDroppedAndTheNextArrives) {
  TestNet net;
  std::vector<int> arrived;
  HandleSet handlers;
  ProtocolPool& pool = ProtocolPool::Instance();
  handlers.Add(pool.Register<SCRestPos>([&](const auto& message) { arrived.push_back(message.pos_x); }));
  handlers.Add(pool.Register<SCEnemyGuildList>([] { ADD_FAILURE(); }));
  handlers.Add(pool.Register<SCOpenView>([] { ADD_FAILURE(); }));

  // The first body ends inside its second field, the two counts are 0x7fffffff and 0xffffffff, and
  // the text claims 0xffffffff bytes where one is left.
  const std::pair<Bytes, const char*> cases[] = {
      {MakeFrame(SCRestPos::msg_type, Hex("0100 02")), "(0, 8) is dropped: it is too short"},
      {MakeFrame(SCEnemyGuildList::msg_type, Hex("ffffff7f 01000000")), "impossible count"},
      {MakeFrame(SCEnemyGuildList::msg_type, Hex("ffffffff")), "impossible count"},
      {MakeFrame(SCOpenView::msg_type, Hex("0100 0000 ffffffff 61")), "a text is longer"},
      {MakeFrame(MakeMsgType(9, 3), {}), "====Unknow protocol:[9  3].777"},
  };
  for (const auto& [frame, line] : cases) {
    const LogCapture log;
    arrived.clear();
    net.DeliverBytes(frame);
    net.DeliverBytes(MakeFrame(SCRestPos::msg_type, Hex("0700 0800 eeee")));  // What is left over is ignored.
    EXPECT_TRUE(log.Contains(line)) << line;
    // A truncated SCRestPos that reached the handler would have put its 1 before this 7.
    EXPECT_THAT(arrived, ElementsAre(7));
  }
}

#ifdef __SANITIZE_ADDRESS__
TEST(WireTest, AMoveIsSplitDecodedAndHandledWithoutAllocating) {
  // Static, so that a lambda without captures can reach it, and per thread, so that other threads'
  // allocations are not counted.
  static thread_local int allocations = 0;
  __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                            [](const volatile void*) {});
  ProtocolPool pool;
  int moves = 0;
  const Handle handler = pool.Register<SCObjMove>([&] { ++moves; });
  const Bytes bytes = Encode(SCObjMove{}, 0);
  FrameSplitter splitter;
  splitter.Append(bytes);

  // A count above zero proves that the hooks run; the exchange then clears it, which leaves the
  // set-up out of the measurement.
  ASSERT_GT(std::exchange(allocations, 0), 0);
  for (int i = 0; i < 100; ++i) {
    const WireFrame frame = splitter.Next().value();
    // Dispatch comes before Append because the body is a view of the splitter's bytes.
    pool.Dispatch(frame.type, frame.body);
    splitter.Append(bytes);
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(moves, 100);
}
#endif

struct CSTestNotes : Protocol<CSTestNotes, 254, 254> {
  std::vector<std::string> notes;
  void Fields(auto& wire) { wire(Counted<uint8_t>(notes)); }
};

TEST(WireTest, ARequestThatDoesNotFitItsLayoutIsNotSent) {
  TestNet net;
  const ExpectedError refused("(254, 254) is not sent");
  // 256 notes overflow the one-byte count, and a text of kMaxFrameLength leaves no room for the
  // type and the counts. 255 notes just fit, hence two refusals and one message sent.
  Send(CSTestNotes{.notes = std::vector<std::string>(256)});
  Send(CSTestNotes{.notes = {std::string(kMaxFrameLength, 'x')}});
  Send(CSTestNotes{.notes = std::vector<std::string>(255)});
  EXPECT_EQ(refused.count(), 2);
  EXPECT_EQ(net.TakeOne<CSTestNotes>().notes.size(), 255u);
}

TEST(WireTest, TrafficIsTraced) {
  TestNet net;
  const LogCapture log;
  const Handle handler = ProtocolPool::Instance().Register<SCVisibleObjEnter>([] {});
  SetTraceEnabled(true);
  Send(CSHeartBeatReq{});
  net.Deliver(SCVisibleObjEnter{});
  SetTraceEnabled(false);
  // The request and the notification share the pair (0, 2), so only the prefix tells the
  // direction. The match is exact: one more line in the log fails it.
  EXPECT_THAT(log.lines(), ElementsAre("Send[0  2]", "OnRecvMsg[0  2]"));
}

}  // namespace
}  // namespace tavo
