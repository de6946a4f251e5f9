#include "core/render_unit.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/node_name.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene_effects.h"
#include "game/tip/tip_ctrl.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

constexpr int kSmallPill = 5937;
constexpr int kExpPill = 351;
constexpr int kCoinBag = 352;

class FlyEffects : public PlayingTest {
 protected:
  // The flying nodes on the UI layer whose name starts so.
  static std::vector<NodePtr> Flying(std::string_view prefix) {
    std::vector<NodePtr> found;
    for (const NodePtr& child : HandleRenderUnit().GetUiNode()->getChildren()) {
      if (child->getName().starts_with(prefix)) found.push_back(child);
    }
    return found;
  }
  static BagCtrl& Ctrl() { return BagCtrl::Instance(); }
};

TEST_F(FlyEffects, OnlyTheLastTwelveGainsFlyOneAfterAnother) {
  Wait(2);  // what the login brought has flown
  ASSERT_TRUE(Flying("fly_item").empty());
  Ctrl().PlayAnimationOnGetItem(kCoinBag);
  for (int gain = 0; gain < 12; ++gain) Ctrl().PlayAnimationOnGetItem(kExpPill);
  int most = 0;
  int launched = 0;
  size_t before = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Wait(1.0 / 60);
    const size_t now = Flying("fly_item").size();
    if (now > before) launched += static_cast<int>(now - before);
    EXPECT_LE(now - std::min(now, before), 1u) << "one icon a step";
    before = now;
    most = std::max(most, static_cast<int>(now));
    for (const NodePtr& icon : Flying("fly_item")) {
      EXPECT_THAT(ShownPictures(*icon), testing::ElementsAre(std::to_string(kExpPill)))
          << "the thirteenth from the end was dropped";
    }
  }
  EXPECT_EQ(launched, 12);
  EXPECT_GE(most, 11) << "a step is at least 0.06 s, and each icon flies 0.8 s";
  Wait(1);
  EXPECT_TRUE(Flying("fly_item").empty()) << "icons leave on arrival";
}

// The HUD drops into place as it opens again (112 px): an icon that set off meanwhile lands on the bag button where the
// button comes to rest, not where it stood as the icon set off.
TEST_F(FlyEffects, AGainThatFliesWhileTheHudDropsLandsOnTheBagButtonAtRest) {
  Wait(2);
  MainuiCtrl::GetView().SetCovered(true);
  MainuiCtrl::GetView().SetCovered(false);
  Wait(1.0 / 60);
  ASSERT_GT(MainuiCtrl::GetView().StillToDrop().y, 50) << "dropping";
  Ctrl().PlayAnimationOnGetItem(kExpPill);
  Vec2 last;
  bool flew = false;
  for (int frame = 0; frame < 90; ++frame) {
    Wait(1.0 / 60);
    for (const NodePtr& icon : Flying("fly_item")) {
      last = icon->getPosition();
      flew = true;
    }
  }
  ASSERT_TRUE(flew);
  ASSERT_EQ(MainuiCtrl::GetView().StillToDrop(), Vec2()) << "at rest";
  const NodePtr bag = ViewManager::Instance().GetUiNode("MainUi", "btn_Bag").node;
  ASSERT_TRUE(bag);
  const Vec2 button = bag->convertToWorldSpace({});
  // Seen a frame before it lands, of some 50 in its flight.
  EXPECT_NEAR(last.x, button.x, 15);
  EXPECT_NEAR(last.y, button.y, 15);
}

TEST_F(FlyEffects, UsingAPotionFromItsTipSendsSparklesToTheRoleBar) {
  Wait(2);
  const ItemRef pills = BagData::Instance().GetOneItem(kSmallPill);
  ASSERT_TRUE(pills);
  const int64_t held = pills->num;
  TipCtrl::OpenItem(*pills, EquipTip::FROM_BAG);
  Wait(0.3);
  Tap("使用");
  Wait(0.3);
  ASSERT_EQ(BagData::Instance().GetItemNumInBagById(kSmallPill), held - 1);
  EXPECT_TRUE(Ctrl().IsFlyingEff());
  EXPECT_EQ(Flying("fly_eff_").size(), 8u);
  Shot("use_sparkles");

  int landed = 0;
  Ctrl().StartFlyEff(NodeName::MainuiRoleExp, {}, BagCtrl::kFlyEffectId, 3, [&] { ++landed; });
  Wait(2);
  EXPECT_EQ(landed, 0) << "a run asked for while one flies is ignored";
  EXPECT_FALSE(Ctrl().IsFlyingEff()) << "the last piece to land ends the run";
  EXPECT_TRUE(Flying("fly_eff_").empty());

  // A rise of the same stack plays nothing.
  Gm(Format("@additem %d 1", kSmallPill));
  Wait(0.3);
  EXPECT_FALSE(Ctrl().IsFlyingEff());

  Ctrl().StartFlyEff("NoSuchNode");
  EXPECT_FALSE(Ctrl().IsFlyingEff()) << "no target, no run";
  Ctrl().StartFlyEff(NodeName::MainuiRoleExp, {}, BagCtrl::kFlyEffectId, 3, [&] { ++landed; });
  EXPECT_EQ(Flying("fly_eff_").size(), 3u);
  Wait(2);
  EXPECT_EQ(landed, 3) << "once a piece";
}

// A full window hides the HUD: a gain, a used potion's sparkles and a picked drop's sparkles would cross the window
// towards buttons that are not there, so none of them flies until the window closes.
TEST_F(FlyEffects, NothingFliesToTheHudThatAFullWindowHides) {
  Wait(2);
  const auto ui_nodes = [] { return HandleRenderUnit().GetUiNode()->getChildren().size(); };
  ViewDef("Role#RoleInfoList").Open();
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance().IsBackRenderHeld(); }, 3)) << "the HUD is covered";
  Wait(1);
  const size_t before = ui_nodes();
  Ctrl().PlayAnimationOnGetItem(kExpPill);
  Ctrl().StartFlyEff(NodeName::MainuiRoleExp);
  SceneEffects::FlyToRolePhoto();
  Wait(0.2);
  EXPECT_TRUE(Flying("fly_item").empty());
  EXPECT_FALSE(Ctrl().IsFlyingEff());
  EXPECT_EQ(ui_nodes(), before) << "nothing crosses the window";
  Shot("fly_behind_a_window");

  ViewManager::Instance().CloseAllView();
  ASSERT_TRUE(RunUntil([] { return !ViewManager::Instance().IsBackRenderHeld(); }, 3));
  Wait(1);
  Ctrl().PlayAnimationOnGetItem(kExpPill);
  Ctrl().StartFlyEff(NodeName::MainuiRoleExp);
  Wait(0.2);
  EXPECT_EQ(Flying("fly_item").size(), 1u) << "with the HUD back, a gain flies again";
  EXPECT_TRUE(Ctrl().IsFlyingEff());
}

}  // namespace
}  // namespace tavo
