/*
 * Plays one long story on the list of nearby roles, with a second role set down in the sandbox
 * world beside the player. The list is opened, its attack-only filter is switched off and on, the
 * other role becomes attackable, and a tap on its row makes it the target. The steps build on one
 * another: the last pick needs the levels, the filter and the attack mode set before it.
 */
#include "game/mainui/mainui_near.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guaji/guaji_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "sandbox/accounts.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/scene_objects.h"

namespace tavo {
namespace {

class NearbyList : public PlayingTest {};

TEST_F(NearbyList, ListsThePlayersNearbyAndMakesThePickedOneTheTarget) {
  Gm("@teleport 1 52 30");
  sandbox::Role& other = sandbox::CreateAccountRole(server(), "other", "s1.青鸾", 2, 1);
  ASSERT_TRUE(sandbox::World::Of(server()).Teleport(other, {{1}, {49, 28}}));
  Wait(1);
  Tap("btn_aim");
  ASSERT_TRUE(Find("layout_near"));
  EXPECT_FALSE(Find("near_list/item_1")) << "a novice may attack nobody";
  Tap("check_only_atk");
  ASSERT_TRUE(Find("near_list/item_1")) << "unticked, it lists everybody";
  EXPECT_TRUE(Shows("青鸾"));
  Role& shadow = AddRoleNearMe({1, 1});
  shadow.GetVo().is_shadow = 1;
  Wait(1);
  EXPECT_FALSE(Find("near_list/item_2")) << "but no shadow copy";
  Scene::Instance().DeleteObj(shadow.GetObjId());
  Shot("nearby_list");

  // Grown out of the novice's protection, and in the mode that attacks everybody, the other is an enemy.
  Gm("@level 80");
  // The command above raises the player's own role, so the other one is raised directly in the
  // sandbox.
  other.Set(OBJ_ATTR::CREATURE_LEVEL, 80);
  Tap("check_only_atk");
  Tap("layout_state");
  Tap("atk_mode_3");
  Wait(0.5);
  ASSERT_TRUE(Find("near_list/item_1"));
  MoveCache.task_id = 1001;  // the role was on its way to a task
  Tap("near_list/item_1");
  Wait(0.3);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto);
  EXPECT_EQ(MoveCache.task_id, 0) << "a pick from the list lets go of the task being walked to";
  EXPECT_TRUE(Shows("s1.青鸾")) << "the other role's head shows";
  Shot("target_head_role");
  // The pick switched auto mode on; it is stopped before the list is closed.
  GuajiCtrl::SetGuajiType(GuajiType::None);

  Tap("btn_near_close");
  EXPECT_FALSE(Find("layout_near"));
}

}  // namespace
}  // namespace tavo
