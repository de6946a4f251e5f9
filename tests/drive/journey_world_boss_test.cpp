// A new role's first hour, on the world boss: in the boss's scene, where the envoy stands by the door, the countdown
// that the boss's fall starts at the top of the screen. Checked by what the screen shows.
#include "base/format.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

constexpr int kWorldBoss = 11;  // the activity
constexpr int kBossScene = 96;

class JourneyWorldBoss : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "worldboss", .name = "s1.讨伐"}));
    DismissItemOffers();
    Gm("@level 40");
    Wait(1);
  }
  static Node& Screen() { return Director::getInstance().getScene(); }
  static Rect Countdown() { return ShownPicturesBox(Screen(), {"act_world_boss_tip", "fb_bg_101"}); }
};

// The boss has fallen: the countdown to the scene's end, which holds the players for their rewards, keeps a line's gap
// from the envoy's name, so that the two never read as one line.
TEST_F(JourneyWorldBoss, TheCountdownAfterTheKillStandsClearOfTheEnvoysName) {
  Gm(Format("@activity %s %s", kWorldBoss, kBossScene));
  ASSERT_TRUE(RunUntil([] { return DescribeRole()["scene"].AsInt() == kBossScene; }, 10)) << "into the boss's scene";
  Wait(2);  // the loading screen
  EXPECT_TRUE(Countdown().IsEmpty()) << "no countdown while the boss stands";
  Gm("@bossdie");
  ASSERT_TRUE(RunUntil([] { return !Countdown().IsEmpty(); }, 5)) << "the countdown after the kill";
  const Rect name = ShownTextBox(Screen(), "世界BOSS使者");
  ASSERT_FALSE(name.IsEmpty()) << "the envoy stands in sight of the door";
  EXPECT_TRUE(ClearOfByALine(name, Countdown()));
  Shot("world_boss_countdown");
}

}  // namespace
}  // namespace tavo
