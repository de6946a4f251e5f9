// A new role's first hour, on the experience boss: the boss hall's 经验BOSS page, whose 挑战下一层 takes the role into
// a copy with the layer's boss, which is fought there; its fall passes the layer, and the page's 进入本层 takes the
// role into that layer again. Tapped as the player did and checked by what the screen shows and what the sandbox
// recorded.
#include "base/lookup.h"
#include "config/boss_cfg.h"
#include "game/boss/boss_data.h"
#include "game/common/auto_play.h"
#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "sandbox/inventory.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

constexpr int kScroll = 678;  // the 副本卷轴 that each layer costs

class JourneyExpBoss : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "expboss", .name = "s1.逐层"}));
    DismissItemOffers();
    Gm("@level 60");
    Wait(1);
  }
  // The button, without a scroll: the purchase box that it opens, and its 购买, as the player bought one.
  void BuyAScrollBy(const std::string& button) {
    Tap(button);
    ASSERT_TRUE(RunUntil([] { return ViewDef("NewBuyTip").IsOpen(); }, 3)) << "the purchase box of the cost";
    Tap("购买");
    ASSERT_TRUE(RunUntil([this] { return sandbox::CountItem(role(), kScroll) == 1; }, 3)) << "a scroll bought";
    EXPECT_TRUE(Shows("购买成功：获得副本卷轴×1"));
    DismissItemOffers();
    Wait(0.5);
  }
  void OpenThePage() {
    ViewDef("NewlyBossView#Wild#JinyanBoss").Open();
    ASSERT_TRUE(RunUntil([this] { return Find("btn_1") != nullptr; }, 5)) << "the experience boss page";
    Wait(0.5);
  }
  // The button, and on into the first layer's copy, where its boss stands.
  void IntoTheFirstLayer(const std::string& button) {
    Tap(button);
    ASSERT_TRUE(RunUntil([this] { return Boss() != nullptr; }, 10)) << "into the layer's copy, by its boss";
    ASSERT_TRUE(RunUntil(
        [this] {
          const NodePtr button = Find("btn_auto_fight");
          return button && CanTap(*button);
        },
        5))
        << "the loading screen has gone";
    Wait(0.5);
  }
  sandbox::Entity* Boss() {
    sandbox::World& world = sandbox::World::Of(server());
    for (sandbox::Entity* near : world.Near(sandbox::World::PlaceOf(role()), 12)) {
      if (near->AsCreature() && near->AsCreature()->monster_id == FirstBoss() && near->Hp() > 0) return near;
    }
    return nullptr;
  }
  int DropsLeft() {
    sandbox::World& world = sandbox::World::Of(server());
    int count = 0;
    for (sandbox::Entity* near : world.Near(sandbox::World::PlaceOf(role()), 20)) count += near->AsDrop() != nullptr;
    return count;
  }
  int FirstBoss() {
    const auto* row = FindAt(server().Tables().Keep(DiGongExpBossCfg).layers, 0);
    return row ? row->boss_id : 0;
  }
  static constexpr char kBossName[] = "野猪王";  // the first layer's boss
};

// 挑战下一层 spends a scroll and a challenge and takes the role into a copy of the boss scene with the first layer's
// boss, a few steps off, in 经验地宫; the layer is not passed yet. The fight starts by itself, as in the other boss
// copies, with no tap on 挂机; the boss falls, which passes the layer and says so, and drops its loot; the copy is won:
// the way out is shown, and the auto-battle, its loot picked up, stops rather than roam the empty copy. Back on the
// page the layer reads passed and its button 进入本层, which enters the layer's copy again, for the second challenge of
// the day.
TEST_F(JourneyExpBoss, TheChallengeIsFoughtInTheLayersCopyAndPassesTheLayerAtTheBossesFall) {
  const int home = DescribeRole()["scene"].AsInt();
  OpenThePage();
  EXPECT_TRUE(Shows("挑战下一层"));
  Shot("exp_boss_page_before");
  BuyAScrollBy("挑战下一层");
  IntoTheFirstLayer("挑战下一层");
  EXPECT_NE(DescribeRole()["scene"].AsInt(), home) << "in the boss scene";
  EXPECT_TRUE(Shows(kBossName)) << "its boss stands there";
  EXPECT_EQ(sandbox::CountItem(role(), kScroll), 0) << "the layer's cost is paid";
  EXPECT_EQ(BossData::GetJinyanBossData().times, 1) << "and a challenge";
  EXPECT_EQ(BossData::GetJinyanBossData().old_layer, 0) << "the layer is not passed before the fight";
  Shot("exp_boss_scene");

  EXPECT_TRUE(Shows("经验地宫")) << "the map box names the layer's scene";
  EXPECT_EQ(AutoPlay::Mode(), GuajiType::Auto) << "auto-battle starts on arrival";
  SetAttack(1'000'000);
  ASSERT_TRUE(RunUntil([] { return BossData::GetJinyanBossData().old_layer == 1; }, 30)) << "the boss falls";
  EXPECT_TRUE(Shows("地宫一层已通关")) << "the kill says that the layer is passed";
  EXPECT_TRUE(RunUntil([this] { return Shows("退出副本"); }, 2)) << "the copy is won, and the way out is shown";
  ASSERT_TRUE(RunUntil([] { return AutoPlay::Mode() == GuajiType::None; }, 20))
      << "the drops picked up, the auto-battle stops rather than roam the empty copy";
  EXPECT_EQ(DropsLeft(), 0) << "its loot is picked up first";
  Shot("exp_boss_after_kill");

  Tap("btn_exit_fuben");
  Tap("确定");
  ASSERT_TRUE(RunUntil([&] { return DescribeRole()["scene"].AsInt() == home; }, 10)) << "out again";
  Wait(61);      // the wait between challenges
  SetAttack(1);  // so that the boss still stands when the copy is looked at
  OpenThePage();
  Tap("ph_list/item_1");
  EXPECT_TRUE(Shows("进入本层")) << "the passed layer";
  BuyAScrollBy("进入本层");
  IntoTheFirstLayer("进入本层");
  EXPECT_TRUE(Shows(kBossName)) << "the passed layer's boss stands again in its copy";
  EXPECT_EQ(BossData::GetJinyanBossData().times, 2);
  EXPECT_EQ(sandbox::CountItem(role(), kScroll), 0);
}

// A new role's own strength, with the potions that a new player's game buys by itself: the fight lasts, with pauses
// between strokes in which the role stands. Below the level that runs the main task by itself, the run's attempt then
// comes, and its walk to the task's NPC would stop the fight in a copy that has no way out to him: the auto-battle goes
// on until the boss has fallen.
TEST_F(JourneyExpBoss, TheAutoBattleGoesOnUntilTheBossFallsWhateverTheTaskRunWants) {
  GuideCtrl::Instance().SetForceStopTask(false);  // as a new player's game has it
  ASSERT_TRUE(GuideCtrl::IsAutoTask()) << "the level runs the main task by itself";
  Gm("@additem 5938 10");
  OpenThePage();
  BuyAScrollBy("挑战下一层");
  IntoTheFirstLayer("挑战下一层");
  ASSERT_EQ(AutoPlay::Mode(), GuajiType::Auto);
  const MainRole& me = Scene::Instance().GetMainRole();
  int attempts = 0;
  for (int frame = 0; frame < 60 * 120 && BossData::GetJinyanBossData().old_layer == 0; ++frame) {
    // The attempt is due whenever the role stands between strokes.
    if (me.IsStand() && me.IsAtkEnd()) {
      GuideCtrl::Instance().AutoTaskNow();
      ++attempts;
    }
    Wait(1.0 / 60);
    ASSERT_EQ(AutoPlay::Mode(), GuajiType::Auto)
        << "after " << frame << " frames, with the boss at " << (Boss() ? Boss()->Hp() : 0);
  }
  EXPECT_GT(attempts, 0);
  EXPECT_EQ(BossData::GetJinyanBossData().old_layer, 1) << "the boss falls";
  EXPECT_TRUE(Shows("地宫一层已通关"));
}

}  // namespace
}  // namespace tavo
