#include <gmock/gmock.h>

#include "config/activity_points_cfg.h"
#include "engine/animate_sprite.h"
#include "engine/clipping_node.h"
#include "engine/radial_progress.h"
#include "engine/texture_cache.h"
#include "engine/widgets/x_button.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/shending/shending_ctrl.h"
#include "game/shending/shending_view.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "tests/support/known_tables.h"
#include "tests/support/recorded_play_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const KnownTables kTables{ActivityAllConfig};

class TripodPage : public RecordedPlayTest {
 protected:
  void SetUp() override {
    RecordedPlayTest::SetUp();
    Gm("@level 60");
    Wait(0.3);
  }
  void Done(int index, int times) {
    Gm("@activetask " + std::to_string(index) + " " + std::to_string(times));
    Wait(0.3);
  }
  void OpenPage() {
    ASSERT_TRUE(ViewDef("Activity#ShenDing").Open());
    Wait(1);
  }
  static ShenDingView& Page() { return *static_cast<ShenDingView*>(ViewDef("Activity#ShenDing").view_obj); }
  std::shared_ptr<XButton> Claim() { return std::dynamic_pointer_cast<XButton>(Find("btn_up")); }
};

TEST_F(TripodPage, TheButtonFollowsThePreselectedTierThroughClaims) {
  OpenPage();
  EXPECT_TRUE(ViewDef("Activity").IsOpen()) << "the page stands in the daily activity window";
  // Nothing reached: tier 1, and the button titled for a claim but disabled.
  EXPECT_EQ(Page().GetSelectedTier(), 1);
  ASSERT_TRUE(Claim());
  EXPECT_FALSE(Claim()->isEnabled());
  EXPECT_EQ(Claim()->getTitleText(), Language::Common::LingQuJiangLi);
  EXPECT_THAT(ShownTexts(*Find("hyd_score")), ElementsAre("0"));
  EXPECT_THAT(ShownTexts(*Find("txt_hyd_num1")), ElementsAre("20"));

  Done(8, 20);  // 40 points: tiers 1 and 2
  ShenDingCtrl::SendActRewReq(1);
  Wait(0.5);
  net().Take<CSReciverRewardReq>();
  EXPECT_EQ(Page().GetSelectedTier(), 2);
  EXPECT_TRUE(Claim()->isEnabled());
  EXPECT_TRUE(Visible("img_btn_falg"));
  EXPECT_TRUE(Visible("img_flag_1"));
  EXPECT_TRUE(Find("img_rew_1")->isGrey());
  EXPECT_TRUE(Visible("img_remind_2"));

  Tap("btn_up");
  Wait(0.5);
  EXPECT_EQ(net().TakeOne<CSReciverRewardReq>().rew_index, 2);
  // No tier is claimable: back to tier 1, claimed.
  EXPECT_EQ(Page().GetSelectedTier(), 1);
  EXPECT_FALSE(Claim()->isEnabled());
  EXPECT_EQ(Claim()->getTitleText(), Language::Common::YiLingQu);
  EXPECT_FALSE(Visible("img_btn_falg"));
  EXPECT_FALSE(Visible("img_remind_2"));

  // A box chosen by hand gives way to the preselected tier at the next change.
  Tap("img_rew_3");
  Wait(0.3);
  EXPECT_EQ(Page().GetSelectedTier(), 3);
  Done(1, 1);
  EXPECT_EQ(Page().GetSelectedTier(), 1);
}

// The gauge is the looping effect seen through img_vip_20 swept anticlockwise: what shows is the sweep's share.
TEST_F(TripodPage, TheGaugeRevealsItsEffectThroughAMirroredSweep) {
  OpenPage();
  const NodePtr gauge = Find("ph_progress");
  ASSERT_TRUE(gauge);
  const auto mask = std::dynamic_pointer_cast<ClippingNode>(gauge->findByName("mask"));
  ASSERT_TRUE(mask);
  const auto sweep = std::dynamic_pointer_cast<RadialProgress>(mask->getStencil());
  ASSERT_TRUE(sweep) << "the mask is the swept picture";
  EXPECT_TRUE(sweep->isReverseDirection()) << "mirrored: it runs anticlockwise";
  EXPECT_EQ(sweep->getContentSize(), TextureCache::getInstance().getFrame(ResPath::GetVipResPath("img_vip_20")).size());
  ASSERT_EQ(mask->getChildrenCount(), 1u);
  const auto glow = std::dynamic_pointer_cast<AnimateSprite>(mask->getChildren()[0]);
  ASSERT_TRUE(glow) << "the effect is inside the mask";
  EXPECT_EQ(glow->getPosition(), sweep->getPosition()) << "centred on the picture";
  // Nothing else of the effect is drawn beside the gauge, unmasked.
  int effects = 0;
  const std::function<void(const Node&)> count = [&](const Node& node) {
    if (dynamic_cast<const AnimateSprite*>(&node)) ++effects;
    for (const NodePtr& child : node.getChildren()) count(*child);
  };
  count(*gauge);
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(sweep->getPercent(), 0) << "nothing shows at 0";

  // Seven tiers of 20 to 200: 30 points lie below tier 2's 40, so 2 x 100/7 x 30/40 of the turn shows.
  Done(8, 15);
  EXPECT_NEAR(sweep->getPercent(), 2 * (100.0 / 7) * 30 / 40, 0.001);
  Shot("tripod_gauge");
  Done(8, 100);  // 200 points: the last tier exactly
  EXPECT_NEAR(sweep->getPercent(), 100, 0.001);
}

TEST_F(TripodPage, ADoneTaskShowsItsCountInGreenAndNoLink) {
  for (int index = 1; index <= std::ssize(Config(ActivityAllConfig).tasklist); ++index) {
    Done(index, Config(ActivityAllConfig).tasklist[static_cast<size_t>(index - 1)].daylimit);
  }
  Done(2, 0);  // the feather dungeon stays open, and comes first
  OpenPage();
  EXPECT_THAT(ShownTexts(*Find("ph_task_list/item_1/lbl_task")), ElementsAre("羽毛副本"));
  EXPECT_TRUE(Visible("ph_task_list/item_1/layout_operation1"));
  EXPECT_FALSE(Visible("ph_task_list/item_1/lbl_operation2"));
  EXPECT_TRUE(Visible("ph_task_list/item_1/img_bg")) << "odd rows have the strip";
  EXPECT_THAT(ShownTexts(*Find("ph_task_list/item_2/rich_count")), ElementsAre("1/1"));
  EXPECT_FALSE(Visible("ph_task_list/item_2/layout_operation1"));
  EXPECT_TRUE(Visible("ph_task_list/item_2/lbl_operation2"));
  EXPECT_FALSE(Visible("ph_task_list/item_2/img_bg"));

  // The feather dungeon's link teleports and closes the window.
  Tap("ph_task_list/item_1/link_go");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("Activity").IsOpen());
}

}  // namespace
}  // namespace tavo
