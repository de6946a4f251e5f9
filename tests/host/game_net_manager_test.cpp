/*
 * Drives the TCP client against a plain listening socket on the loopback address, with the test
 * acting as the peer. Callbacks turn each event into a short string in a shared list, and Step
 * delivers what has arrived, then hands over and empties that list. Most tests call Connect first,
 * let the peer write or close, and compare the strings of the next Step.
 */
#include "host/game_net_manager.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <utility>

#include "protocolcommon/frame.h"
#include "tests/support/test_host.h"

namespace tavo {
namespace {
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Type 0x0201 with the body "hi", then type 3 with none.
constexpr auto kTwoFrames = "\4\0\0\0\1\2hi\2\0\0\0\3\0"sv;

struct HostTcp : testing::Test {
  // Port 0 lets the system choose a free port, which getsockname reads back. The socket is bound
  // but not yet listening, so an attempt made before Connect() is refused.
  HostTcp() {
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  ~HostTcp() override {
    close(peer);
    close(listener);
  }

  void Connect(const std::string& host = "127.0.0.1") {
    listen(listener, 1);
    net.connectAsyn(host, port, 3000);
    ASSERT_THAT(Step(), ElementsAre("up"));
    peer = accept(listener, nullptr, nullptr);
    // Sends the short pieces at once instead of letting the system join them.
    const int on = 1;
    setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  void PeerSends(std::string_view bytes) { ASSERT_EQ(write(peer, bytes.data(), bytes.size()), std::ssize(bytes)); }
  std::vector<std::string> Step() {
    env.Deliver();
    return std::exchange(seen, {});
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int peer = -1;
  int port = 0;
  TestHost env;
  GameNetManager& net = GameNetManager::getInstance();
  uint32_t id = 0;
  std::vector<std::string> seen;
  std::function<void()> on_frame = [] {};
  // Declared last and so destroyed first, while the members its lambdas use still exist.
  Handle callbacks = net.setCallbacks({
      .connect =
          [this](bool ok, int, uint32_t net_id) {
            id = net_id;
            seen.push_back(ok ? "up" : "failed");
          },
      .receive =
          [this](uint16_t type, uint32_t, ByteSpan body) {
            seen.push_back(std::to_string(type) + ":" + std::string(body.begin(), body.end()));
            on_frame();
          },
      .disconnect = [this](uint32_t) { seen.push_back("down"); },
  });
};

TEST_F(HostTcp, FramesArriveWholeWhereverTheyAreSplit) {
  Connect("localhost");
  // The 14 bytes are cut at every place: 3 splits the length, 5 the type, 7 the body, and 8 falls
  // between the frames.
  for (size_t cut = 0; cut < kTwoFrames.size(); ++cut) {
    PeerSends(kTwoFrames.substr(0, cut));
    env.Deliver();
    PeerSends(kTwoFrames.substr(cut));
    EXPECT_THAT(Step(), ElementsAre("513:hi", "3:")) << cut;
  }
  EXPECT_TRUE(net.send(id, MakeFrame(3, {})));
  char sent[16];
  EXPECT_EQ(std::string_view(sent, read(peer, sent, sizeof sent)), kTwoFrames.substr(8));
}

TEST_F(HostTcp, LastFramesComeBeforeThePeersClose) {
  Connect();
  PeerSends(kTwoFrames);
  shutdown(peer, SHUT_RDWR);
  EXPECT_THAT(Step(), ElementsAre("513:hi", "3:", "down"));
  EXPECT_FALSE(net.send(id, MakeFrame(3, {})));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(HostTcp, ImpossibleLengthClosesTheConnection) {
  Connect();
  // A whole frame comes first and is still delivered; the next one claims 0x7fffffff bytes.
  PeerSends("\2\0\0\0\3\0\xff\xff\xff\x7f\1\1"sv);
  EXPECT_THAT(Step(), ElementsAre("3:", "down"));
}

TEST_F(HostTcp, DisconnectingInAHandlerDropsTheRest) {
  Connect();
  // The second frame has been sent along with the first, yet it must not reach the handler.
  on_frame = [this] { net.disconnect(id); };
  PeerSends(kTwoFrames);
  EXPECT_THAT(Step(), ElementsAre("513:hi", "down"));
}

TEST_F(HostTcp, HandlerMayWithdrawTheCallbacks) {
  Connect();
  on_frame = [this] { callbacks.Cancel(); };
  PeerSends(kTwoFrames);
  EXPECT_THAT(Step(), ElementsAre("513:hi"));
}

TEST_F(HostTcp, RefusedConnectIsReportedLater) {
  EXPECT_EQ(net.connectAsyn("", port, 1000), GameNetManager::kNoHandle);
  EXPECT_EQ(net.connectAsyn("127.0.0.1", 70000, 1000), GameNetManager::kNoHandle);
  EXPECT_NE(net.connectAsyn("127.0.0.1", port, 1000), GameNetManager::kNoHandle);
  // The refusal waits for the next delivery, so the caller is not called back from inside
  // connectAsyn.
  EXPECT_THAT(seen, IsEmpty());
  EXPECT_THAT(Step(), ElementsAre("failed"));
  EXPECT_EQ(id, GameNetManager::kNoConnection);
}

TEST_F(HostTcp, PeerThatStopsReadingIsDroppedWithoutBlocking) {
  Connect();
  const Bytes frame = MakeFrame(1, Bytes(1000000));
  int sent = 0;
  while (sent < 100 && net.send(id, frame)) ++sent;
  // At least 8 frames of a million bytes must be accepted while the peer reads nothing; the bound
  // of 100 ends the loop should none be refused.
  EXPECT_GE(sent, 8);
  EXPECT_THAT(Step(), ElementsAre("down"));
}

TEST_F(HostTcp, RestartClosesSilently) {
  Connect();
  env.host.stop();
  char byte;
  EXPECT_EQ(read(peer, &byte, 1), 0);
  EXPECT_THAT(Step(), IsEmpty());
}

}  // namespace
}  // namespace tavo
