// The sandbox answers the web endpoints that the client calls on its way into the game (docs/login.md).
#include "game/common/view_def.h"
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

}  // namespace
}  // namespace tavo
