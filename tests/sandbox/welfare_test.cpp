#include <gmock/gmock.h>

#include <memory>

#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

struct WelfareOnline : PlayedRole {
  // Plays the role on a client of its own, as a client that starts again does, and answers the online time that the
  // role's entry sends it.
  int64_t EnterAgain() {
    playing = std::make_unique<RawClient>(server.Port());
    playing->Send(CSTestPlay{});
    server.Update(0);
    const std::vector<SCOnlineRewardInfo> sent = OfType<SCOnlineRewardInfo>(playing->Receive());
    EXPECT_EQ(sent.size(), 1u);
    return sent.empty() ? -1 : sent.back().online_all_time;
  }
  // Closes the client that plays the role; the server finds it gone at its next step.
  void Leave() {
    playing.reset();
    server.Update(0);
  }
  std::unique_ptr<RawClient> playing;
};

// A role that comes back within a minute, as a client that restarts does, never left the world: its online time goes
// on from its login, so that the online rewards count down on the clock of that login. A longer absence is not online.
TEST_F(WelfareOnline, AComebackWithinAMinuteGoesOnFromTheLoginAndALongerAbsenceDoesNot) {
  Step(10);
  EXPECT_EQ(EnterAgain(), 10) << "the first client gave way at once";
  Step(5);
  Leave();
  server.Update(30);
  EXPECT_EQ(EnterAgain(), 45) << "away for half a minute: 15 online, and 30 of a restart";
  Leave();
  server.Update(600);
  EXPECT_EQ(EnterAgain(), 45) << "away for ten minutes";
}

}  // namespace
}  // namespace tavo::sandbox
