// A new role's first hour, on the roads that must reach their end: the experience dungeon's run, which ends by itself
// after its last wave and leads to its reward; the seven-day login's two buttons and its strip; the first-pay luxury
// gift after the first payments; the daily feather dungeon, which the envoy's window offers; and the guild boss's copy,
// which its exit leaves. Each road is tapped as the player did and checked by what the screen shows and what the
// sandbox recorded; GM lines stand in for the hours of play between.
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/guild/guild_ctrl.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "game/welfare/login_reward_data.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyEnds : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "ends", .name = "s1.到头"}));
    DismissItemOffers();
    Gm("@level 80");
    Wait(0.5);
  }
  void CloseAll() {
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  }
  void OpenByIcon(const std::string& icon, const std::string& link) {
    Tap(icon);
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << icon << " opens " << link;
    Wait(0.5);
  }
  // Pays the recharge page's tiles in turn, each credited before the next.
  void Pay(std::initializer_list<const char*> tiles) {
    OpenByIcon("ZsVip#Recharge", "ZsVip#Recharge");
    for (const char* tile : tiles) {
      const int64_t gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
      Tap(std::string("ph_items_list/") + tile);
      ASSERT_TRUE(ConfirmPayment()) << tile;
      ASSERT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_GOLD) > gold; }, 5)) << tile;
      Wait(0.5);
    }
    CloseAll();
  }
  std::string Title(const std::string& button) const {
    const NodePtr node = Find(button);
    const auto shown = node ? ShownTexts(*node) : std::vector<std::string>{};
    return shown.empty() ? "" : shown.front();
  }
};

// The experience dungeon: once the fifteenth wave falls, the run is over by itself; the role leaves the dungeon and
// the reward window offers what the run earned, without a tap on 退出副本.
TEST_F(JourneyEnds, TheExperienceDungeonEndsAfterItsLastWaveAndOffersItsReward) {
  TapNpc("材料副本使者");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon").IsOpen(); }, 20)) << "the envoy's window";
  Wait(0.5);
  Tap("tab_Experience");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon#Experience").IsOpen(); }, 2));
  Wait(0.5);
  Tap("btn_fight");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ShowExpTip").IsOpen(); }, 5)) << "the run's panel";
  const int dungeon = Scene::Instance().GetSceneId();
  // The exit's prompt keeps its last character on the line before its full stop.
  Tap("退出副本");
  ASSERT_TRUE(RunUntil([this] { return Shows("确定要离开经验副本吗？奖励可在离开后领取。"); }, 2));
  const auto prompt = std::dynamic_pointer_cast<XRichText>(Find("rich_dialog"));
  ASSERT_TRUE(prompt);
  EXPECT_LT(prompt->getInnerContainerSize().height, 40) << "one line";
  Shot("ends_exp_exit_prompt");
  Tap("取消");
  Wait(0.5);
  ASSERT_TRUE(RunUntil([this] { return Shows("15/15") && Shows("0只"); }, 600)) << "the fifteen waves fall";
  Wait(1);
  Shot("ends_exp_last_wave");
  // The win panel shows the experience of the whole run in one cell, whatever the role's rebirth circle: what the
  // claim after pays at one times, five large orbs of 500万 each.
  ASSERT_TRUE(RunUntil([] { return ViewDef("PracticeWin").IsOpen(); }, 10)) << "the win panel";
  Wait(0.5);
  EXPECT_FALSE(Shows("30万") || Shows("60万") || Shows("100万")) << "no three amounts of experience";
  EXPECT_TRUE(Find("PracticeWin/ph_awards/item_1"));
  EXPECT_FALSE(Find("PracticeWin/ph_awards/item_2"));
  EXPECT_TRUE(Shows("2500万"));
  Shot("ends_exp_win");
  EXPECT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() != dungeon; }, 30)) << "the run ends by itself";
  EXPECT_TRUE(RunUntil([] { return ViewDef("ShowRewardExp").IsOpen(); }, 5)) << "the reward waits";
  Wait(2);
  EXPECT_TRUE(Shows("X5")) << "five large orbs at one times";
  Shot("ends_exp_reward");
}

// The experience dungeon left early, by the panel's 退出副本 and 确定: home again, the reward window offers what the
// run earned so far, none of its waves passed.
TEST_F(JourneyEnds, TheExperienceDungeonLeftEarlyOffersItsReward) {
  ViewDef("Dungeon#Experience").Open();
  ASSERT_TRUE(RunUntil([this] { return Find("btn_fight") != nullptr; }, 3));
  Wait(0.5);
  Tap("btn_fight");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ShowExpTip").IsOpen(); }, 5)) << "the run's panel";
  const int dungeon = Scene::Instance().GetSceneId();
  Wait(4);  // the doors of the entry have opened
  Tap("退出副本");
  ASSERT_TRUE(RunUntil([this] { return Shows("确定要离开经验副本吗？奖励可在离开后领取。"); }, 2));
  Tap("确定");
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() != dungeon; }, 10)) << "home again";
  EXPECT_TRUE(RunUntil([] { return ViewDef("ShowRewardExp").IsOpen(); }, 5)) << "the reward page";
  Wait(1);
  EXPECT_TRUE(Shows("本次挑战通过0/15波"));
  Shot("ends_exp_left_early");
}

// The experience dungeon's last wave: what its last kill leaves on the ground, far from the role, is not lost when the
// run leaves the dungeon by itself; it flies to the role and lands in the bag before the role is home.
TEST_F(JourneyEnds, TheExperienceDungeonsLastDropsFlyToTheRoleBeforeItLeaves) {
  constexpr int kStone = 5001;  // 1级生命魂石, which no monster drops.
  const double stones = BagData::Instance().GetItemNumInBagById(kStone);
  sandbox::World& world = sandbox::World::Of(server());
  world.OnKilled([&](sandbox::Entity& victim, sandbox::Entity*) {
    if (victim.place.map.fb_id == 0 || FubenCtrl::Data().GetCurBoNum() < 15) return;
    for (sandbox::Entity* other : world.Near(victim.place, 100)) {
      if (other != &victim && other->AsCreature() && other->Hp() > 0) return;
    }
    const sandbox::Place& at = sandbox::World::PlaceOf(role());
    world.DropItem({at.map, at.tile + Tile{20, 0}}, kStone);  // far off, yet within the role's sight
  });
  TapNpc("材料副本使者");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon").IsOpen(); }, 20)) << "the envoy's window";
  Wait(0.5);
  Tap("tab_Experience");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon#Experience").IsOpen(); }, 2));
  Wait(0.5);
  Tap("btn_fight");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ShowExpTip").IsOpen(); }, 5)) << "the run's panel";
  const int dungeon = Scene::Instance().GetSceneId();
  ASSERT_TRUE(RunUntil([] { return ViewDef("PracticeWin").IsOpen(); }, 600)) << "the fifteen waves fall";
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() != dungeon; }, 30)) << "the run ends by itself";
  Wait(1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kStone), stones + 1) << "the last kill's drop came along";
}

// The experience dungeon's ten minutes: a run whose waves still stand when its time is up ends there, as after its last
// wave, and its reward window offers what the waves beaten so far earned.
TEST_F(JourneyEnds, TheExperienceDungeonEndsWhenItsTenMinutesRunOut) {
  // A role that strikes for next to nothing and cannot fall, so that the first wave outlasts the run.
  SetAttack(0);
  role().Set(OBJ_ATTR::CREATURE_PHYSICAL_DEFENCE_MIN, 1000000);
  role().Set(OBJ_ATTR::CREATURE_PHYSICAL_DEFENCE_MAX, 1000000);
  TapNpc("材料副本使者");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon").IsOpen(); }, 20)) << "the envoy's window";
  Wait(0.5);
  Tap("tab_Experience");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon#Experience").IsOpen(); }, 2));
  Wait(0.5);
  Tap("btn_fight");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ShowExpTip").IsOpen(); }, 5)) << "the run's panel";
  const int dungeon = Scene::Instance().GetSceneId();
  Wait(590);
  EXPECT_EQ(Scene::Instance().GetSceneId(), dungeon) << "still within its time";
  EXPECT_TRUE(Shows("1/15")) << "the first wave still stands";
  EXPECT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() != dungeon; }, 40)) << "the time ends the run";
  EXPECT_TRUE(RunUntil([] { return ViewDef("ShowRewardExp").IsOpen(); }, 5)) << "the reward waits";
  Wait(2);
  Shot("ends_exp_time_up");
}

// The seven-day login on the day of a first payment: either button pays all that the day owes and says what came,
// the 1/1 counts the extra reward taken, a day not come yet says so, and the strip's arrows move it.
TEST_F(JourneyEnds, TheSevenDayLoginsButtonsPayTheDayAndItsArrowsMoveTheStrip) {
  Pay({"item_1"});
  Tap("MainuiChildWelfare");
  Wait(0.5);
  OpenByIcon("MainuiChildWelfare/Welfare#DailyRignIn", "Welfare#DailyRignIn");
  Tap("七日登录");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Welfare#LoginReward").IsOpen(); }, 2));
  Wait(0.5);
  EXPECT_EQ(Title("layout_login_reward/btn_recharge"), "领取奖励");
  const int64_t diamonds = role().Get(OBJ_ATTR::ACTOR_GOLD);
  Tap("layout_login_reward/btn_recharge");
  // Each row of day 1 gives 88 diamonds.
  EXPECT_TRUE(RunUntil([this] { return Shows("获得钻石×176"); }, 2)) << "both rows of day 1, told as one";
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), diamonds + 176);
  const LoginRewardData& data = LoginRewardData::Instance();
  EXPECT_EQ(data.GetLoginRewardFlag(1), 2) << "the login reward";
  EXPECT_EQ(data.GetLoginRechargeFlag(1), 2) << "the first charge's extra reward";
  EXPECT_THAT(Texts(), Has("每日首充领取额外奖励（1/1）"));
  Shot("ends_seven_day_taken");

  // Day two, which the page chose by itself, has not come.
  Tap("layout_login_reward/btn_get_award");
  EXPECT_TRUE(RunUntil([this] { return Shows("登录天数不足"); }, 2));

  const auto strip = std::dynamic_pointer_cast<XScrollView>(Find("ph_card_list"));
  ASSERT_TRUE(strip);
  strip->jumpToLeft();
  Wait(0.5);
  const float left = strip->getInnerPosition().x;
  Tap("img_right");
  Wait(1);
  EXPECT_LT(strip->getInnerPosition().x, left) << "the right arrow moves the strip on";
  Tap("img_left");
  Wait(1);
  EXPECT_FLOAT_EQ(strip->getInnerPosition().x, left) << "the left arrow moves it back";
}

// The first-pay luxury gift's first row is bought at its price, which its line and its button both name: a small
// payment leaves its button on the recharge road; once the payments reach 30 yuan day 1 is taken, and the button,
// greyed, names the price again.
TEST_F(JourneyEnds, TheLuxuryGiftsFirstRowIsBoughtAtThePriceItsPageNames) {
  Pay({"item_1"});
  OpenByIcon("icon_112", "FirstPayLuxuryGift");  // 豪礼
  EXPECT_THAT(Texts(), Has("充值30元，连续领取"));
  EXPECT_EQ(Title("btn_charge1"), "充值30元") << "10 yuan paid";
  CloseAll();
  Pay({"item_2"});
  OpenByIcon("icon_112", "FirstPayLuxuryGift");
  EXPECT_EQ(Title("btn_charge1"), "领取奖励");
  Shot("ends_luxury_paid");
  Tap("btn_charge1");
  EXPECT_TRUE(RunUntil([this] { return Shows("获得钻石×1000"); }, 2));
  EXPECT_FALSE(ViewDef("ZsVip#Recharge").IsOpen());
  EXPECT_EQ(Title("btn_charge1"), "充值30元") << "taken: the button names the row's price again";
  EXPECT_FALSE(Find("btn_charge1") && std::dynamic_pointer_cast<XButton>(Find("btn_charge1"))->isEnabled());
  Shot("ends_luxury_taken");
}

// 日常 → 羽毛副本 → 前往 sets the role down by the material dungeons' envoy, whose window offers the feather dungeon.
TEST_F(JourneyEnds, TheDailyFeatherDungeonIsInTheEnvoysWindow) {
  OpenByIcon("btn_act", "Activity#Fabao");
  Tap("ph_task_list/item_2/btn_go");
  ASSERT_TRUE(RunUntil([] { return !ViewDef("Activity").IsOpen(); }, 2));
  Wait(2);
  TapNpc("材料副本使者");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon").IsOpen(); }, 20)) << "the envoy's window";
  Wait(0.5);
  EXPECT_TRUE(Shows("羽毛副本"));
  Tap("羽毛副本");
  Wait(0.5);
  Shot("ends_feather_dungeon");
  const double feathers = BagData::Instance().GetItemNumInBagById(3477);
  Tap("扫 荡");
  Wait(1);
  if (Find("领 取")) Tap("领 取");
  Wait(1);
  EXPECT_GT(BagData::Instance().GetItemNumInBagById(3477), feathers) << "the sweep pays feathers";
}

// The guild boss's challenge takes the role into a copy of the boss's scene, which the guild boss activity of the
// evening shares; outside that activity the bar's 退出 → 确定 leaves the copy, where it sent nothing and the role
// stayed until the countdown ran out.
TEST_F(JourneyEnds, TheGuildBossCopysExitLeavesIt) {
  role().State<SCChargeInfoData>().charge_gold_sum = 1000;  // a founder's charge
  GuildCtrl::Instance().CreateGuild(0, "到头阁");
  ASSERT_TRUE(RunUntil([this] { return role().Get(OBJ_ATTR::ACTOR_GUILD_ID) != 0; }, 3)) << "a guild of its own";
  const int home = Scene::Instance().GetSceneId();
  GuildCtrl::Instance().SendGuildEvent(1, 0);  // 挑战 on the guild boss page
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetFuBenId() > 0; }, 10)) << "in the boss's copy";
  ASSERT_TRUE(RunUntil([this] { return CanTap(*Find("btn_exit_fuben")); }, 5));
  Tap("btn_exit_fuben");
  Wait(0.3);
  Shot("ends_guild_boss_exit");
  Tap("btn_OK");
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetFuBenId() == 0; }, 10)) << "out of the copy";
  EXPECT_EQ(Scene::Instance().GetSceneId(), home);
}

}  // namespace
}  // namespace tavo
