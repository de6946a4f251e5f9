// A new role's first hour, on the roads met again by a second player: each road is tapped as the player did, and
// checked by what the screen shows and what the sandbox recorded. GM lines stand in only for the hours of play between.
#include <set>

#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guaji/guaji_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "sandbox/sandbox.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyFresh : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "fresh", .name = "s1.新手"}));
    DismissItemOffers();
    Gm("@level 50");
    Wait(0.5);
  }
};

// The tower's floor and the experience dungeon: once inside, the role fights what stands there by itself, while the
// floor's or the run's timer runs, without a tap on 挂机.
TEST_F(JourneyFresh, InTheTowerAndTheExperienceDungeonTheRoleFightsByItself) {
  std::set<int> hurt;  // the monsters the role struck, on the sandbox
  sandbox::World::Of(server()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && attacker && attacker->AsRole() == &role()) hurt.insert(creature->monster_id);
  });
  const auto enter_tower = [this] {
    Tap("btn_exc");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 3));
    Wait(0.5);
    Tap("btn_fight");  // 挑  战
    ASSERT_TRUE(RunUntil([] { return ViewDef("BabelFubenInfo").IsOpen(); }, 5)) << "the floor's panel";
  };
  const auto enter_experience = [this] {
    TapNpc("材料副本使者");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon").IsOpen(); }, 20)) << "the envoy's window";
    Wait(0.5);
    Tap("tab_Experience");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon#Experience").IsOpen(); }, 2));
    Wait(0.5);
    Tap("btn_fight");
    ASSERT_TRUE(RunUntil([] { return ViewDef("ShowExpTip").IsOpen(); }, 5)) << "the run's panel";
  };
  struct Case {
    const char* road;
    std::function<void()> enter;
    int scene;
    const char* exit;
  };
  for (const Case& c :
       {Case{"tower", enter_tower, 906, "btn_exit_fuben"}, Case{"experience", enter_experience, 904, "退出副本"}}) {
    SCOPED_TRACE(c.road);
    hurt.clear();
    c.enter();
    if (HasFatalFailure()) return;
    Wait(3);  // the doors open
    EXPECT_EQ(Scene::Instance().GetSceneId(), c.scene);
    EXPECT_TRUE(RunUntil([&] { return !hurt.empty(); }, 10)) << "the role strikes without 挂机";
    EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto);
    Shot(std::string("fresh_fights_in_") + c.road);

    Tap(c.exit);
    Wait(0.3);
    if (Find("btn_OK")) Tap("btn_OK");
    ASSERT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() != c.scene; }, 10)) << "out again";
    Wait(1);
    ViewManager::Instance().CloseAllView();
    if (GuajiCache.guaji_type == GuajiType::Auto) Tap("btn_auto_fight");
    Wait(0.5);
  }
}

// The trial's 挑战BOSS: in 试炼之地 the role fights the floor's boss by itself, while the floor's clock runs, as in the
// tower.
TEST_F(JourneyFresh, InTheTrialTheRoleFightsTheBossByItself) {
  bool struck = false;
  sandbox::World::Of(server()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    if (victim.AsCreature() && attacker && attacker->AsRole() == &role()) struck = true;
  });
  Tap("btn_exc");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment").IsOpen(); }, 3));
  Wait(0.5);
  Tap("tab_Trial");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Trial#TrialChild").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_challenge");  // 挑战BOSS
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 907; }, 10)) << "试炼之地";
  Wait(3);
  EXPECT_TRUE(RunUntil([&] { return struck; }, 10)) << "the role strikes without 挂机";
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto);
  EXPECT_TRUE(RunUntil([&] { return !Shows("停止任务"); }, 2)) << "the 挑战BOSS stopped the task run";
  // The floor's panel stands in the tracker's room, which makes way for it with its online card, clear of the left
  // menu's icons.
  const NodePtr panel = Find("trial_fuben_panel");
  ASSERT_TRUE(panel && panel->isShown());
  const NodePtr tracker = Find("layout_task");
  EXPECT_TRUE(!tracker || !tracker->isShown()) << "the tracker makes way";
  EXPECT_FALSE(Shows("在线")) << "and its online card";
  const NodePtr plate = Find("layout_trial_fuben");
  ASSERT_TRUE(plate);
  for (const char* icon : {"ZsVip#Recharge", "Violent"}) {
    const NodePtr beside = Find(icon);
    ASSERT_TRUE(beside) << icon;
    EXPECT_FALSE(plate->getWorldBoundingBox().Intersects(beside->getWorldBoundingBox())) << icon << " stands beside it";
  }
  EXPECT_THAT(ShownTexts(*panel), testing::Contains(testing::HasSubstr("野猪王")));
  Shot("fresh_fights_in_trial");
}

// The boss hall's challenge while auto-battle fights the field: the role leaves the monsters around it and goes for
// 野猪王, on its own map.
TEST_F(JourneyFresh, TheBossHallsChallengeDuringAutoBattleGoesForTheBoss) {
  constexpr int kBoar = 101;  // 野猪王
  std::set<int> hurt;
  sandbox::World::Of(server()).OnHurt([&](sandbox::Entity& victim, sandbox::Entity* attacker) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && attacker && attacker->AsRole() == &role()) hurt.insert(creature->monster_id);
  });
  Gm("@teleport 1 83 40");  // 青竹林, among its bats
  ASSERT_TRUE(RunUntil([] { return Scene::Find() && Scene::Instance().GetSceneId() == 1; }, 3));
  Wait(1);
  Tap("btn_auto_fight");
  ASSERT_TRUE(RunUntil([&] { return !hurt.empty(); }, 20)) << "auto-battle fights the field";

  Tap("NewlyBossView#Wild#WildBoss");
  ASSERT_TRUE(RunUntil([] { return ViewDef("NewlyBossView#Wild#WildBoss").IsOpen(); }, 3));
  Wait(0.5);
  Tap("ph_boss_list/item_1");
  Wait(0.5);
  Tap("挑  战");
  ASSERT_TRUE(RunUntil([] { return !ViewDef("NewlyBossView").IsOpen(); }, 3)) << "the hall gives way to the walk";
  EXPECT_TRUE(RunUntil([&] { return hurt.contains(kBoar); }, 60)) << "the role fights 野猪王";
  Shot("fresh_boss_during_auto_battle");
}

}  // namespace
}  // namespace tavo
