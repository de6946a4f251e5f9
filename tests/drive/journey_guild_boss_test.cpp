// A new role's first hour, on the guild boss: a guild founded, its boss card, and the card's 挑战, which takes the role
// to the boss's scene, where the boss is fought and its drops picked up by themselves, and out of it again by the 回城
// stone. Tapped as the player did and checked by what the screen shows and what the sandbox recorded.
#include "base/format.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "game/activity/activity_data.h"
#include "game/common/auto_play.h"
#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_strings.h"
#include "game/item/item_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

constexpr int kTown = 2;

class JourneyGuildBoss : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "guildboss", .name = "s1.惊鸿"}));
    DismissItemOffers();
    Gm("@level 40");
    Gm("@charge 1000");
    Wait(2.5);  // the guild's fetch after entering
  }
  // Founds the guild in its window, as the replay's player did, and opens its boss page.
  void FoundAndOpenTheBossPage() {
    ViewDef("Guild").Open();
    ASSERT_TRUE(RunUntil([this] { return Find("btn_create_guild") != nullptr; }, 10));
    Tap("btn_create_guild");
    Tap("ph_create_guild");
    Type("惊鸿阁");
    Tap("btn_create");
    ASSERT_TRUE(RunUntil([] { return GuildData::GetGuildName() == "惊鸿阁"; }, 10));
    Wait(1);  // the founding's float
    Tap("行会活动");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Guild#InifView#GuildBoss").IsOpen(); }, 3)) << "on its boss page";
    ASSERT_TRUE(RunUntil([this] { return Find("ph_list/item_1") != nullptr; }, 5));
    Wait(0.5);
  }
  void OpenTheBossCard() {
    Tap("ph_list/item_1");
    ASSERT_TRUE(RunUntil([] { return ViewDef("GuildBossInfo").IsOpen(); }, 3));
    Wait(0.5);
  }
  // The boss card's 挑战, and on into the boss's scene.
  void Challenge() {
    if (!ViewDef("GuildBossInfo").IsOpen()) OpenTheBossCard();
    Tap("btn_challenge");
    ASSERT_TRUE(RunUntil([] { return GuildCtrl::Instance().InTrial(); }, 10)) << "into the boss's scene";
    ASSERT_TRUE(RunUntil([this] { return Reachable("btn_exit_fuben"); }, 5)) << "the loading screen has gone";
    Wait(0.5);
  }
  bool Reachable(const std::string& name) const {
    const NodePtr node = Find(name);
    return node && CanTap(*node);
  }
  // The HUD's top icon rows, which a scene's trial folds, by one of their icons.
  bool IconRowsShown() const { return Find("Shop#Prop") != nullptr; }
  // The scene's object of that name, as the driver's dump gives it.
  static Value ObjectNamed(const std::string& name) {
    const Value objects = DescribeObjects();
    for (const Value& object : objects.Items()) {
      if (object["name"].AsString() == name) return object;
    }
    ADD_FAILURE() << "no " << name << " in the scene";
    return {};
  }
  // The envoy's name keeps a line's gap from the countdown to the scene's end with its band.
  static void ExpectTheEnvoysNameClearOfTheCountdown(const char* when) {
    Node& screen = Director::getInstance().getScene();
    const Rect name = ShownTextBox(screen, "行会BOSS使者");
    const Rect countdown = ShownPicturesBox(screen, {"vip_boss_tip", "fb_bg_101"});
    ASSERT_FALSE(name.IsEmpty() || countdown.IsEmpty()) << when;
    EXPECT_TRUE(ClearOfByALine(name, countdown)) << when;
  }
  static size_t DropsOnTheGround() { return Scene::Instance().GetObjListByType(SceneObjType::FallItem).size(); }
};

// A new guild's boss card, whose ranking nobody has entered yet, says so under 伤害排名. The challenge: in the boss's
// scene auto-battle fights the boss by itself, the panel of the boss and its reward stands in the tracker's room,
// clear of the exit and of the ground where the boss falls, the kill says what the challenge paid, and what the boss
// drops is picked up as the fight goes on.
TEST_F(JourneyGuildBoss, InTheBossSceneTheBossIsFoughtAndItsDropsPickedUpByThemselves) {
  FoundAndOpenTheBossPage();
  EXPECT_EQ(std::ranges::count(Texts(), std::string("100%")), 0) << "each card shows its HP as a bar only";
  OpenTheBossCard();
  EXPECT_TRUE(Shows(Language::Guild::NoBossDamage)) << "a new guild's boss card says why its ranking is empty";
  // The stage's two damage rewards, each its item's icon in a small frame.
  EXPECT_TRUE(Visible("hp_award_1") && Visible("hp_award_2"));
  EXPECT_FALSE(Visible("hp_award_3"));
  EXPECT_FALSE(Shows("25%"));
  Shot("guild_boss_card");
  Challenge();
  EXPECT_EQ(DescribeRole()["scene"].AsInt(), GuildData::GetGuildBossSceneId(1));
  EXPECT_FALSE(IconRowsShown()) << "the trial folds the top rows";
  EXPECT_EQ(AutoPlay::Mode(), GuajiType::Auto) << "the fight starts by itself";
  const NodePtr panel = Find("layout_trial_info"), exit = Find("btn_exit_fuben");
  ASSERT_TRUE(panel && exit);
  EXPECT_FALSE(panel->getWorldBoundingBox().Intersects(exit->getWorldBoundingBox())) << "the panel by the exit";
  EXPECT_LT(panel->getWorldBoundingBox().Right(), 300) << "in the tracker's room, at the screen's left";
  EXPECT_FALSE(Find("layout_task")) << "which the tracker gives up for it";
  ExpectTheEnvoysNameClearOfTheCountdown("on arrival");
  Shot("guild_boss_scene");

  bool struck = false;
  sandbox::World::Of(server()).OnHurt([&](sandbox::Entity&, sandbox::Entity* attacker) {
    struck = struck || (attacker && attacker->AsRole() && attacker->AsRole()->id == role().id);
  });
  ASSERT_TRUE(RunUntil([&] { return struck; }, 20)) << "auto-battle strikes the boss";
  // The fight stands apart from the envoy at the door, so that his name, the role's, the boss's and the blows'
  // numbers do not run together.
  const Value envoy = ObjectNamed("行会BOSS使者"), boss = ObjectNamed("野猪王");
  const Value fighters[] = {DescribeRole(), boss};
  for (const Value& fighter : fighters) {
    EXPECT_GE(std::max(std::abs(fighter["x"].AsInt() - envoy["x"].AsInt()),
                       std::abs(fighter["y"].AsInt() - envoy["y"].AsInt())),
              4)
        << fighter["name"].AsString() << " fights beside the envoy";
  }
  ExpectTheEnvoysNameClearOfTheCountdown("in the fight");
  Shot("guild_boss_fight");
  SetAttack(1'000'000);
  ASSERT_TRUE(RunUntil([] { return GuildData::Instance().GetGuildBossIsDeathNum() == 1; }, 30)) << "it falls";
  const Award reward = GuildData::GetGuildBossChallengeAwards(1).at(0);
  EXPECT_TRUE(Shows(Format("获得%s×%s", ItemData::GetItemConfig(reward.id).name, reward.count)))
      << "the kill says what the challenge paid";
  ASSERT_TRUE(RunUntil([] { return DropsOnTheGround() > 0; }, 3)) << "and drops its loot";
  EXPECT_TRUE(RunUntil([] { return DropsOnTheGround() == 0; }, 30)) << "its drops are picked up";
  Shot("guild_boss_after_kill");
}

// Below the level that runs the main task by itself, the run's attempt comes whenever the role stands between two
// strokes; its walk to the task's NPC would stop the fight in a scene that has no way out to him. The challenge holds
// the run: auto-battle goes on until the boss falls.
TEST_F(JourneyGuildBoss, TheFightGoesOnUntilTheBossFallsWhateverTheTaskRunWants) {
  GuideCtrl::Instance().SetForceStopTask(false);  // as a new player's game has it
  ASSERT_TRUE(GuideCtrl::IsAutoTask()) << "the level runs the main task by itself";
  FoundAndOpenTheBossPage();
  Challenge();
  ASSERT_EQ(AutoPlay::Mode(), GuajiType::Auto);
  const MainRole& me = Scene::Instance().GetMainRole();
  int attempts = 0;
  const auto fallen = [] { return GuildData::Instance().GetGuildBossIsDeathNum() == 1; };
  for (int frame = 0; frame < 60 * 10 && !fallen(); ++frame) {  // the role, on its own, falls first after 12 s
    if (me.IsStand() && me.IsAtkEnd()) {
      GuideCtrl::Instance().AutoTaskNow();
      ++attempts;
    }
    Wait(1.0 / 60);
    ASSERT_EQ(AutoPlay::Mode(), GuajiType::Auto) << "after " << frame << " frames";
  }
  EXPECT_GT(attempts, 0);
  SetAttack(1'000'000);
  EXPECT_TRUE(RunUntil(fallen, 30)) << "the boss falls";
}

// The 回城 stone, the way out that the replay's player took: back in 龙城 the top icon rows, which the trial folded,
// are unfolded again, as after the tower and the dungeons.
TEST_F(JourneyGuildBoss, TheTownStoneLeavesTheBossSceneAndTheTopRowsComeBack) {
  FoundAndOpenTheBossPage();
  Challenge();
  Tap("btn_stone");
  ASSERT_TRUE(RunUntil([this] { return DescribeRole()["scene"].AsInt() == kTown; }, 10)) << "home by the stone";
  Wait(1);
  EXPECT_TRUE(IconRowsShown()) << "the top rows are back";
  Shot("guild_boss_back_in_town");
}

// With an escort running, the task run, which would walk the role off to the main task's monsters whenever it stands
// beside its cart, leaves the role to the escort: the role follows its cart until the escort ends.
TEST_F(JourneyGuildBoss, TheTaskRunLeavesTheRoleToTheEscortWhileItRuns) {
  GuideCtrl::Instance().SetForceStopTask(false);  // as a new player's game has it
  ASSERT_TRUE(GuideCtrl::IsAutoTask()) << "the level runs the main task by itself";
  Gm("@escortview");
  ASSERT_TRUE(StartsAnEscort());
  ASSERT_TRUE(ActivityData::IsAutoYabiao());
  for (int frame = 0; frame < 60 * 30; ++frame) {
    if (Scene::Instance().GetMainRole().IsStand()) GuideCtrl::Instance().AutoTaskNow();
    Wait(1.0 / 60);
    ASSERT_TRUE(ActivityData::IsAutoYabiao()) << "still following the cart after " << frame << " frames";
  }
  EXPECT_TRUE(ActivityData::IsEscorting());
  EXPECT_EQ(ActivityData::GetEscortState(), 1) << "by the cart";
}

// A challenge taken during an escort leaves the escort's route for the boss's scene: the cart is lost, and the player,
// once the boss's scene is on screen, reads why the escort bar is gone.
TEST_F(JourneyGuildBoss, AChallengeDuringAnEscortSaysTheCartIsLost) {
  Gm("@escortview");
  ASSERT_TRUE(StartsAnEscort());
  FoundAndOpenTheBossPage();
  Challenge();
  EXPECT_FALSE(ActivityData::IsEscorting());
  EXPECT_TRUE(RunUntil([this] { return Shows("离开了护送路线，镖车已丢失"); }, 1)) << "the notice is on screen";
  Shot("guild_boss_escort_lost");
}

}  // namespace
}  // namespace tavo
