#include "game/mainui/mainui_joystick.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class Hud : public PlayingTest {
 protected:
  static Tile RoleTile() { return Scene::Instance().GetMainRole().GetServerPos(); }
};

TEST_F(Hud, LaysOutOverTheWorld) {
  Wait(1);
  EXPECT_TRUE(Find("joystick"));
  Shot("hud_1380");
}

TEST_F(Hud, TheMapCornerNamesTheSceneAndFollowsTheRole) {
  Wait(0.5);
  EXPECT_FALSE(Scene::Instance().GetSceneName().empty());
  EXPECT_TRUE(Shows(Scene::Instance().GetSceneName()));
  const Tile before = RoleTile();
  const Vec2 from = {500, 300};
  Drag(from, from + Vec2(60, 0), 1.0);
  Wait(1);
  const Tile after = RoleTile();
  EXPECT_GT(after.x, before.x);
  EXPECT_TRUE(Shows(std::to_string(after.x) + "," + std::to_string(after.y)));
}

TEST_F(Hud, TheJoystickStepsOutsideItsDeadZoneOnly) {
  Wait(0.5);
  const Tile start = RoleTile();
  MainuiJoystick::OnJoystickCallback(JoystickEvent::Update, {4, 4});
  Wait(0.5);
  EXPECT_EQ(RoleTile(), start) << "inside the dead zone";
  MainuiJoystick::OnJoystickCallback(JoystickEvent::Update, {0, -30});
  Wait(0.6);
  EXPECT_EQ(RoleTile().y, start.y - 1);
  MainuiJoystick::OnJoystickCallback(JoystickEvent::Ended, {0, -30});
  Wait(0.6);
  EXPECT_EQ(RoleTile().y, start.y - 1) << "a release stops the role";
}

}  // namespace
}  // namespace tavo
