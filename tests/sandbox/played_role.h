// A game server with every feature, one role on it and a bare client that plays it, for the sandbox's own tests.
#pragma once

#include <gtest/gtest.h>

#include "protocolcommon/protocol/protocol_202_chat.h"
#include "sandbox/accounts.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "tests/support/raw_client.h"

namespace tavo::sandbox {

// A pair that no feature uses: it lets the client play the role without the login road.
struct CSTestPlay : Protocol<CSTestPlay, 254, 240> {};

struct PlayedRole : testing::Test {
  static constexpr int64_t kStartTime = 1'700'000'000;

  PlayedRole() {
    server.On<CSTestPlay>([this](Session& session, const CSTestPlay&) { server.Enter(session, role); });
    client.Send(CSTestPlay{});
    Step();
  }

  // Runs the server and gathers what the client got.
  std::vector<Bytes> Step(double seconds = 0) {
    server.Update(seconds);
    return client.Receive();
  }
  std::vector<Bytes> Gm(std::string_view line) {
    EXPECT_TRUE(server.RunGm(role, line)) << line;
    return Step();
  }
  // Sends the request and gathers the answers.
  std::vector<Bytes> Ask(const auto& request) {
    client.Send(request);
    return Step();
  }
  // The answers of one kind to a request.
  template <class Answer>
  std::vector<Answer> AskFor(const auto& request) {
    return OfType<Answer>(Ask(request));
  }
  // The series of the role's first stack of an item.
  ItemSeries Stack(int item_id) {
    for (const auto& [series, stack] : BagStacks(role)) {
      if (stack.item_id == item_id) return series;
    }
    ADD_FAILURE() << "no " << item_id << " in the bag";
    return {};
  }
  // The hints among what the client got.
  static std::vector<std::string> Tips(const std::vector<Bytes>& got) {
    std::vector<std::string> tips;
    for (const SCSystemTipsMsg& tip : OfType<SCSystemTipsMsg>(got)) tips.push_back(tip.content);
    return tips;
  }
  uint32_t Id(const char* name) { return server.FindRole(name)->id; }

  GameServer server{{.start_time = kStartTime}};
  Role& role = CreateAccountRole(server, "tester", "s1.试玩", 1, 0);
  RawClient client{server.Port()};
};

}  // namespace tavo::sandbox
