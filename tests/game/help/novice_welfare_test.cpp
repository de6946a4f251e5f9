#include "config/novice_welfare_cfg.h"
#include "engine/animate_sprite.h"
#include "engine/node.h"
#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{NewActorWelfareCfg};

class NoviceWelfare : public LoginTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Play({.auto_task = true})); }
};

TEST_F(NoviceWelfare, ItCountsDownPicksByItselfAndLeadsToTheFirstGuide) {
  ViewDef("NoviceWelfare").Open();
  Wait(1);
  ASSERT_TRUE(ViewDef("NoviceWelfare").IsOpen());
  EXPECT_FALSE(GuideCtrl::IsAutoTask()) << "the automatic tasks stop while it is open";
  EXPECT_THAT(Texts(), Has("后自动获取"));
  EXPECT_THAT(Texts(), Has("15秒")) << "15 right after it opens";
  EXPECT_TRUE(Find("ph_gift_list/item_3"));
  EXPECT_FALSE(Find("ph_gift_list/item_4")) << "the reward of the other sex is not shown";
  int effects = 0;
  for (const NodePtr& child : Find("layout_novice")->getChildren())
    effects += std::dynamic_pointer_cast<AnimateSprite>(child) != nullptr;
  EXPECT_EQ(effects, 2) << "the title's and the pet's";
  Shot("novice_welfare");
  Wait(14.2);
  EXPECT_FALSE(ViewDef("NoviceWelfare").IsOpen());
  EXPECT_EQ(GuideCtrl::Instance().guide_id(), 1);
  EXPECT_FALSE(GuideCtrl::IsAutoTask()) << "the stop outlives the window";
}

TEST_F(NoviceWelfare, TheButtonClaimsAndCloses) {
  ViewDef("NoviceWelfare").Open();
  Wait(1);
  Tap("btn_reward");
  Wait(0.2);
  EXPECT_FALSE(ViewDef("NoviceWelfare").IsOpen());
  EXPECT_EQ(GuideCtrl::Instance().guide_id(), 1);
}

}  // namespace
}  // namespace tavo
