// A role in the game whose requests are recorded as they go out, and to which a test hands server messages.
//
//   TEST_F(RecordedPlayTest, ...) { Deliver(SCLanternInfo{.level = 3}); EXPECT_EQ(net().TakeOne<CSLanternUpReq>().slot,
//   2); }
#pragma once

#include <memory>

#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {

class RecordedPlayTest : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    net_ = std::make_unique<TestNet>();
  }
  // Handed to its handler at once, then a moment of play.
  void Deliver(const auto& message) {
    net().Deliver(message);
    Wait(0.1);
  }
  TestNet& net() { return *net_; }

 private:
  std::unique_ptr<TestNet> net_;
};

}  // namespace tavo
