/*
 * Tests the buttons around the HUD's corners: the stone button and its choice row, automatic
 * tasks, picking up drops, the excavation icon, the trial's dot and the store button. State is set
 * by GM commands, raw touches or fired events, and read back from the small-parts view, the bag
 * and the scene. Where the server must answer, a wait or a bounded RunUntil stands between the
 * action and the check.
 */
#include <cmath>

#include "base/text.h"
#include "config/client_global_cfg.h"
#include "engine/input.h"
#include "engine/widgets/x_image.h"
#include "game/babel/babel_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/diamond_pet/diamond_pet_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "manager/config_manager.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

class CornerButtons : public PlayingTest {
 protected:
  static MainuiSmallParts& Parts() { return *MainuiCtrl::GetView().FindPart<MainuiSmallParts>(); }
  static double InBag(int item_id) { return BagData::Instance().GetItemNumInBagById(item_id); }
};

TEST_F(CornerButtons, TheStoneButtonUsesTheChosenStoneOrOffersItForSale) {
  // The list counts from 0 but the button's index from 1: stones[0] is index 1, the back-city
  // stone, and stones[1] is index 2, the random stone.
  const auto& stones = Config(CLIENT_GAME_GLOBAL_CFG).mainui_stone;
  // Empties the bag of the first stone, so the button has to turn grey and a tap has to offer the
  // purchase.
  Gm("@delitem " + std::to_string(stones[0]));
  Wait(0.5);
  ASSERT_EQ(InBag(stones[0]), 0);
  const double random = InBag(stones[1]);
  ASSERT_GT(random, 0);
  const MainUiIcon& button = Parts().GetStoneButton();
  EXPECT_EQ(Parts().GetStoneIndex(), 1) << "the back-city stone first";
  EXPECT_TRUE(button.GetIconImg()->isGrey()) << "none in the bag";
  Tap("btn_stone");
  EXPECT_TRUE(ViewDef("QuickBuy").IsOpen()) << "out of stones, it offers one";
  // The purchase window is closed before the test goes on to tap the HUD again.
  ViewDef("QuickBuy").Close();
  Wait(0.3);

  Tap("stone_arrow");
  EXPECT_TRUE(Parts().IsStoneChoiceSpread());
  Shot("hud_stone_choice");
  Tap("icon_random");
  EXPECT_FALSE(Parts().IsStoneChoiceSpread()) << "a choice folds the row";
  EXPECT_EQ(Parts().GetStoneIndex(), 2);
  EXPECT_FALSE(button.GetIconImg()->isGrey());
  EXPECT_TRUE(Shows(NumberText(random)));
  Tap("btn_stone");
  // Using a stone takes a while to show in the bag, so the count is polled for up to five seconds
  // instead of read once.
  EXPECT_TRUE(RunUntil([&] { return InBag(stones[1]) < random; }, 5)) << "the random stone was used";
}

// The count of stones is centred 30 in from the button's top-right corner.
TEST_F(CornerButtons, TheStoneCountIsCentredThirtyInFromTheTopRightCorner) {
  const auto count = std::dynamic_pointer_cast<XRichText>(Find("right_content"));
  ASSERT_TRUE(count);
  ASSERT_TRUE(Shows(NumberText(InBag(Config(CLIENT_GAME_GLOBAL_CFG).mainui_stone[0]))));
  // Takes the box of the drawn text, since the widget's own box need not be centred on the digits.
  const Rect drawn = count->getInnerContainer()->getWorldBoundingBox();
  const Rect whole = Find("btn_stone")->getWorldBoundingBox();
  EXPECT_NEAR(drawn.Center().x, whole.Right() - 30, 2);
  EXPECT_NEAR(drawn.Center().y, whole.Top() - 30, 2);
}

TEST_F(CornerButtons, MovingByTheJoystickStopsTheAutomaticTasksUntilTheButtonStartsThem) {
  Wait(0.5);
  ASSERT_TRUE(MainuiSmallParts::IsAutoTask());
  Input& input = Input::getInstance();
  // The finger goes down, moves 60 px to the right and is held for half a second, long enough for
  // the joystick to walk the role.
  input.touchBegan(1, {500, 300});
  Wait(0.2);
  input.touchMoved(1, {560, 300});
  Wait(0.5);
  input.touchEnded(1, {560, 300});
  Wait(0.3);
  EXPECT_FALSE(MainuiSmallParts::IsAutoTask());
  // The picture shows what a tap would do, not the present state: icon_auto_task while the tasks
  // are stopped, icon_unauto_task while they run. Neither name contains the other, so the
  // substring checks cannot mix them up.
  const auto picture = [&] { return Parts().FindNode<XImage>("btn_task_auto")->getTexturePath(); };
  EXPECT_THAT(picture(), testing::HasSubstr("icon_auto_task"));
  Tap("btn_task_auto");
  EXPECT_TRUE(MainuiSmallParts::IsAutoTask());
  EXPECT_THAT(picture(), testing::HasSubstr("icon_unauto_task"));
}

TEST_F(CornerButtons, ThePickButtonWalksToTheNearestDropOrSaysThereIsNone) {
  Wait(0.5);
  Tap("btn_pick");
  EXPECT_TRUE(Shows("附近没有可拾取的物品"));
  // The message is still rising when it appears; its place is compared only once it has moved
  // clear.
  Wait(0.6);
  // The refusal rises clear of the buttons of the HUD's right column, the tapped one among them.
  const Rect refusal = Find("附近没有可拾取的物品")->getWorldBoundingBox();
  for (const char* button : {"btn_pick", "btn_bag", "btn_task_auto", "btn_aim", "btn_auto_fight"}) {
    const NodePtr node = Parts().FindNode(button);
    ASSERT_TRUE(node) << button;
    EXPECT_FALSE(refusal.Intersects(node->getWorldBoundingBox())) << button;
  }
  Gm("@dropitem 7001");
  Wait(1);
  // Makes sure that there is one drop to fetch, or the empty list after the tap would prove
  // nothing.
  ASSERT_EQ(Scene::Instance().GetFallItemList().size(), 1u);
  Tap("btn_pick");
  Wait(3);
  EXPECT_TRUE(Scene::Instance().GetFallItemList().empty()) << "walked there and picked it up";
  EXPECT_TRUE(BagData::Instance().GetItemNumInBagById(7001) > 0);
}

// The icon stands while any corpse waits to be excavated.
TEST_F(CornerButtons, TheExcavateIconShowsWhileACorpseWaits) {
  Wait(0.5);
  const NodePtr icon = Parts().GetExcavateBossIcon();
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->isShown());
  // Two corpses with different ids are added, so that deleting one tells a set of waiting ids from
  // a plain on and off switch.
  GlobalEventSystem().Fire(OtherEventType::EXCAVATE_BOSS, ObjId{9001}, std::string("add"));
  GlobalEventSystem().Fire(OtherEventType::EXCAVATE_BOSS, ObjId{9002}, std::string("add"));
  EXPECT_TRUE(icon->isShown());
  Shot("hud_excavate_icon");
  Tap(*icon);
  EXPECT_TRUE(icon->isShown()) << "with no corpse in reach a tap does nothing";
  GlobalEventSystem().Fire(OtherEventType::EXCAVATE_BOSS, ObjId{9001}, std::string("delete"));
  EXPECT_TRUE(icon->isShown()) << "one still waits";
  GlobalEventSystem().Fire(OtherEventType::EXCAVATE_BOSS, ObjId{9002}, std::string("delete"));
  EXPECT_FALSE(icon->isShown());
}

// Below the trial's gate (20), whose own record would answer for the dot first.
TEST_F(CornerButtons, TheTrialDotWaitsForTheTower) {
  // At level 19 the tower's data alone decides the dot.
  Gm("@level 19");
  Wait(0.5);
  const NodePtr dot = Parts().FindNode("img_shilian_red");
  ASSERT_TRUE(dot);
  EXPECT_TRUE(dot->isVisible()) << "shown until the tower first says";
  // The event is fired by hand with no change behind it: it makes the dot be worked out again from
  // what the tower holds.
  GlobalEventSystem().Fire(BABEL_EVENET::DATA_CHANGE);
  EXPECT_FALSE(dot->isVisible()) << "nothing to sweep, draw or try";
  EXPECT_FALSE(Parts().FindNode("btn_gmshop")->isVisible()) << "no store activity";
}

// The store button follows the store activity, and opens its window.
TEST_F(CornerButtons, TheStoreButtonShowsWhileTheStoreIsOpen) {
  // Asks for the node's own visibility, because the button exists in the view even while the store
  // is closed.
  const auto shown = [] { return Parts().FindNode("btn_gmshop")->isVisible(); };
  Wait(0.5);
  EXPECT_FALSE(shown());
  Gm("@actopen 37 3");
  Wait(1.5);
  ASSERT_TRUE(shown());
  Shot("hud_store_button");
  Tap("btn_gmshop");
  EXPECT_TRUE(RunUntil([] { return ViewDef("GmShopView").IsOpen(); }, 2));
  ViewDef("GmShopView").Close();
  // Closing the activity must hide the button again without the player doing anything.
  Gm("@actclose 37");
  Wait(1.5);
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace tavo
