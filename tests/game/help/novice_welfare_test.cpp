#include "config/novice_welfare_cfg.h"
#include "engine/animate_sprite.h"
#include "engine/node.h"
#include "game/common/view_def.h"
#include "game/bag/bag_data.h"
#include "game/charge_reward/charge_reward_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_data.h"
#include "manager/config_manager.h"
#include "tests/gallery/gallery.h"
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

// The sandbox offers the gift once: the choice gives the outfit of the role's sex and the rewards with it, and the
// server answers it taken from then on, at the next login too.
TEST_F(NoviceWelfare, TheServerOffersTheGiftUntilItIsTakenAndTellsItTakenAfter) {
  const auto gift = FindConfig(NewActorWelfareCfg);
  ASSERT_TRUE(gift && !gift->selawards.empty() && gift->selawards[0].size() == 2);
  const auto sex = static_cast<size_t>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_SEX));
  const int body = gift->selawards[0][0].id.at(sex), weapon = gift->selawards[0][1].id.at(sex);
  const auto held = [](int item_id) { return BagData::Instance().GetItemNumInBagById(item_id); };
  const double bodies = held(body), weapons = held(weapon), pills = held(5937);
  EXPECT_FALSE(ViewDef("NoviceWelfare").IsOpen()) << "a test's new role meets no offer at its login";
  Gm("@novicegift");
  Wait(1);
  ASSERT_TRUE(ViewDef("NoviceWelfare").IsOpen()) << "offered while untaken";
  Tap("btn_reward");
  Wait(0.5);
  EXPECT_FALSE(ViewDef("NoviceWelfare").IsOpen());
  EXPECT_EQ(held(body), bodies + 1);
  EXPECT_EQ(held(weapon), weapons + 1);
  EXPECT_EQ(held(5937), pills + 20) << "the rewards that come with the choice";
  Gm("@novicegift");
  Wait(1);
  EXPECT_FALSE(ViewDef("NoviceWelfare").IsOpen()) << "taken: the server answers so";
  ChargeRewardCtrl::SendNoviceRewardReq(1);
  Wait(0.5);
  EXPECT_EQ(held(body), bodies + 1) << "not given twice";
  ASSERT_TRUE(Reopen());
  EXPECT_FALSE(ViewDef("NoviceWelfare").IsOpen());
}

// The gift is offered at a role's first login: the picture is of a new role, in plain clothes at level 1, as the
// server offers it. The role of every other picture took it when it was made, yesterday, and hears it taken.
class NewcomerAtFirstLogin : public Gallery {
 protected:
  void SetUp() override { ASSERT_TRUE(Play()); }
};

GALLERY_OF(NoviceWelfare, NewcomerAtFirstLogin) {
  Gm("@novicegift");
  Wait(1);
}

}  // namespace
}  // namespace tavo
