// The sandbox answers the web endpoints that the client calls on its way into the game (docs/login.md).
#include "base/timer_quest.h"
#include "game/common/view_def.h"
#include "platform/global_config.h"
#include "platform/platform.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using testing::IsEmpty;
using testing::Not;

class WebEndpoints : public LoginTest {};

TEST_F(WebEndpoints, EveryEndpointOfTheLoginRoadIsAnswered) {
  const LogCapture log;
  ASSERT_TRUE(Play());
  for (const char* link : {"Notice", "UserAgreement", "PrivacyPolicy", "AgeNotice"}) {
    ViewDef(link).Open();
    Wait(0.5);
    ViewDef(link).Close();
  }
  Wait(1);
  for (const char* path : {"/init-query.php", "/api/ban_register.php", "/api/event.php", "/api/create_role_limit.php",
                           "/api/chat_limit.php", "/api/keyword.php", "/api/notice.php", "/api/c2s/fetch_text.php"}) {
    EXPECT_THAT(sandbox().web().Requests(path), Not(IsEmpty())) << path;
  }
  EXPECT_FALSE(log.Contains("no route for"));
  // Every signed request is signed as docs/login.md says: the event report, the registration ban and the rest.
  EXPECT_FALSE(log.Contains("refused a channel request"));
}

// The game notice lasts for one run of the client: after a restart the notice window asks for it again, so what one
// client fetched never stands in for another's request.
TEST_F(WebEndpoints, ARestartedClientAsksForTheGameNoticeAgain) {
  ASSERT_TRUE(Play());
  const auto open_notice = [this] {
    ViewDef("Notice").Open();
    Wait(0.5);
    ViewDef("Notice").Close();
  };
  open_notice();
  const size_t asked = sandbox().web().Requests("/api/notice.php").size();
  ASSERT_GE(asked, 1u);
  open_notice();
  EXPECT_EQ(sandbox().web().Requests("/api/notice.php").size(), asked) << "kept for the rest of the run";

  const Handle restart = GlobalTimerQuest().AddDelayTimer(ReStart, 0);
  ASSERT_TRUE(RunUntil([] { return !GAME_START_COMPLETE; }));
  ASSERT_TRUE(RunUntil([] { return GAME_START_COMPLETE; }, 10));
  open_notice();
  EXPECT_EQ(sandbox().web().Requests("/api/notice.php").size(), asked + 1);
}

}  // namespace
}  // namespace tavo
