// A new role's first hour, on the roads where money and counts change hands: the coin dungeon's sweep and the shop's
// balances after a recharge. Each road is tapped as the player did and checked by what the screen shows; GM lines
// stand in only for the hours of play between.
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/grab_red_envelope/grab_red_envelope_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/role.h"
#include "sandbox/sandbox.h"
#include "sandbox/world.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyMoney : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "money", .name = "s1.财迷"}));
    DismissItemOffers();
    Gm("@level 50");
    Wait(0.5);
  }
  // The amount that a text node of the screen shows, as the player reads it.
  std::string Shown(const std::string& name) {
    const NodePtr node = Find(name);
    const std::vector<std::string> texts = node ? ShownTexts(*node) : std::vector<std::string>{};
    return texts.empty() ? "" : texts.front();
  }
};

// The coin dungeon's sweep pays 10万 of 金币, which the top bar's 金币 then shows.
TEST_F(JourneyMoney, TheCoinDungeonsSweepShowsInTheTopBarsCoins) {
  const int64_t coins = role().Get(OBJ_ATTR::ACTOR_COIN);
  ASSERT_EQ(coins, 10000);
  TapNpc("材料副本使者");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon#Material").IsOpen(); }, 20)) << "the envoy's window";
  Wait(0.5);
  EXPECT_EQ(Shown("coin_num"), "1.00万");
  Tap("btn_go2");  // 扫 荡
  ASSERT_TRUE(RunUntil([] { return ViewDef("SweepResult").IsOpen(); }, 5)) << "the sweep's awards";
  Wait(0.3);
  Tap("btn_get_one");  // 领 取
  ASSERT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_COIN) > coins; }, 5)) << "the sandbox pays coins";
  Wait(0.5);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), coins + 100000);
  EXPECT_EQ(Shown("coin_num"), "11.00万");
  Shot("money_coin_sweep");
}

// A player after 强化石 picks 强化副本 by its name: its awards and its sweep give the strengthening stones.
TEST_F(JourneyMoney, TheStrengtheningDungeonsSweepGivesTheStonesItIsNamedFor) {
  constexpr int kStone = 4101;  // 强化石
  const double stones = BagData::Instance().GetItemNumInBagById(kStone);
  TapNpc("材料副本使者");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon#Material").IsOpen(); }, 20)) << "the envoy's window";
  Wait(0.5);
  Tap("强化副本");
  Wait(0.5);
  ASSERT_TRUE(Find("ph_cell_list"));
  EXPECT_THAT(ShownPictures(*Find("ph_cell_list")), testing::Contains(testing::HasSubstr(std::to_string(kStone))))
      << "the stone among the awards";
  Tap("btn_go2");  // 扫 荡
  ASSERT_TRUE(RunUntil([] { return ViewDef("SweepResult").IsOpen(); }, 5)) << "the sweep's awards";
  Wait(0.3);
  Tap("btn_get_one");  // 领 取
  ASSERT_TRUE(RunUntil([&] { return BagData::Instance().GetItemNumInBagById(kStone) > stones; }, 5))
      << "the sweep pays strengthening stones";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kStone), stones + 5);
}

// The forge's 自动强化 spends stones and the coins that the top bar's 金币 shows; when those run out the walk stops on
// the 金币 tip, whose 获取途径 leads to the coin dungeon.
TEST_F(JourneyMoney, TheForgeSpendsTheTopBarsCoinsAndTheirTipLeadsToTheCoinDungeon) {
  ASSERT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), 10000);
  Gm("@additem 4101 60");  // 强化石 of a few days' hunting
  Tap("Equipment#StrengthMain");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Equipment#StrengthMain#Strength").IsOpen(); }, 3));
  Wait(1);
  EXPECT_EQ(Shown("coin_num"), "1.00万");
  Tap("自动强化");
  ASSERT_TRUE(RunUntil([this] { return Shows("获取途径"); }, 20)) << "the walk stops on a tip";
  Wait(0.5);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), 0) << "ten steps of 1,000";
  EXPECT_EQ(Shown("coin_num"), "0");
  EXPECT_EQ(Shown("lbl_item_name"), "金币") << "the tip names what ran out";
  EXPECT_TRUE(Shows("每日副本"));
  Shot("money_forge_coins");
  Tap("前往");
  EXPECT_TRUE(RunUntil([] { return ViewDef("Dungeon#Material").IsOpen(); }, 3)) << "the way to more coins";
}

// The currency that the top bar calls 钻石 keeps that name on the roads that spend or pay it: a speaker line without
// the diamonds for it, and the online rewards' weekly amounts.
TEST_F(JourneyMoney, TheSpeakerAndTheOnlineRewardsNameTheDiamondsAsTheTopBarDoes) {
  Gm("@attr 93 5");  // fewer diamonds than a speaker line costs
  Tap("chat_strip");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Chat").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_horn");
  ASSERT_TRUE(RunUntil([this] { return Find("edit_contentbg_0") != nullptr; }, 3)) << "the speaker's box";
  Tap("edit_contentbg_0");
  Type("收购强化石");
  Tap("btn_send");
  ASSERT_TRUE(RunUntil([this] { return Shows("钻石发送"); }, 3)) << "the price, asked";
  EXPECT_FALSE(Shows("元宝"));
  Tap("btn_OK");
  EXPECT_TRUE(RunUntil([this] { return Shows("钻石不足"); }, 3)) << "the refusal names the diamonds";
  EXPECT_FALSE(Shows("元宝不足"));
  Shot("money_speaker_short");
  ViewManager::Instance().CloseAllView();
  Wait(0.5);

  Tap("MainuiChildWelfare");  // 福利, and its 签到
  Wait(0.5);
  Tap("Welfare#DailyRignIn");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Welfare").IsOpen(); }, 3));
  Wait(0.5);
  Tap("tab_OnlineReward");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Welfare#OnlineReward").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_TRUE(Shows("上周钻石："));
  EXPECT_TRUE(Shows("本周钻石："));
  ViewDef("Welfare#FindRes").Open();  // no tab leads to it
  ASSERT_TRUE(RunUntil([] { return ViewDef("Welfare#FindRes").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_TRUE(Shows("钻石全部找回"));
  EXPECT_FALSE(Shows("元宝"));
  Shot("money_findres_words");
}

// The shop after a recharge: 购买 that the diamonds cannot pay leads to the recharge page, a payment there, and back
// in the shop the balance at its foot reads what 拥有 and the top bar read.
TEST_F(JourneyMoney, AfterARechargeTheShopsBalancesReadTheNewAmount) {
  ASSERT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), 100);
  Tap("Shop#Prop");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Shop#Prop").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_EQ(Shown("lbl_yuanbao_num"), "100");
  Tap("经验珠(大)");
  Wait(0.3);
  Tap("购 买");
  ASSERT_TRUE(RunUntil([this] { return Shows("前往充值"); }, 2));
  Tap("前往充值");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ZsVip#Recharge").IsOpen(); }, 3));
  Wait(0.5);
  Tap("ph_items_list/item_1");  // 2000钻石, 额外赠送20
  ASSERT_TRUE(ConfirmPayment());
  ASSERT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_GOLD) > 100; }, 5)) << "the payment";
  Wait(0.5);
  ViewDef("ZsVip").Close();
  ASSERT_TRUE(RunUntil([] { return !ViewDef("ZsVip").IsOpen(); }, 2));
  Wait(0.5);
  ASSERT_TRUE(ViewDef("Shop#Prop").IsOpen()) << "the shop stayed beneath";
  const std::string gold = std::to_string(role().Get(OBJ_ATTR::ACTOR_GOLD));
  EXPECT_EQ(Shown("yb_num"), gold) << "the top bar";
  EXPECT_EQ(Shown("lbl_have_price"), gold) << "拥有";
  EXPECT_EQ(Shown("lbl_yuanbao_num"), gold) << "the shop's foot";
  Shot("money_shop_after_recharge");
}

// The diamond tasks count what the role did: 提升等级 its level, 学习技能 the skills it has learned (a new role's
// four), 拜访村长 a talk with 村长 after the task's own link took it there, and 击杀BOSS the boss that the boss hall's
// challenge sent it to kill.
TEST_F(JourneyMoney, TheDiamondTasksCountTheLevelTheVisitAndTheBoss) {
  constexpr int kBoar = 101;  // 野猪王
  bool boar_killed = false;
  sandbox::World::Of(server()).OnKilled([&](sandbox::Entity& victim, sandbox::Entity* killer) {
    const SCVisibleObjEnter* creature = victim.AsCreature();
    if (creature && killer && killer->AsRole() == &role() && creature->monster_id == kBoar) boar_killed = true;
  });
  const auto open_tasks = [this] {
    Tap("ZsTaskView");
    ASSERT_TRUE(RunUntil([] { return ViewDef("ZsTaskView").IsOpen(); }, 3));
    Wait(0.5);
  };
  open_tasks();
  EXPECT_TRUE(Visible("ph_list_1/item_1/btn_rew")) << "提升等级 is done at level 50";
  EXPECT_TRUE(Visible("ph_list_1/item_2/btn_rew")) << "学习技能 is done with the four skills learned";
  EXPECT_THAT(ShownTexts(*Find("ph_list_1/item_3")), testing::Contains("(0/1)"));
  Tap("ph_list_1/item_3/lbl_task_link");  // 寻找村长
  Wait(1);
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  TapNpc("村长");
  ASSERT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 20)) << "the talk with 村长";
  ViewManager::Instance().CloseAllView();
  Wait(0.5);

  // The hours of growth that a quick kill asks for.
  SetAttack(1000000);
  Tap("NewlyBossView#Wild#WildBoss");
  ASSERT_TRUE(RunUntil([] { return ViewDef("NewlyBossView#Wild#WildBoss").IsOpen(); }, 3));
  Wait(0.5);
  Tap("ph_boss_list/item_1");
  Wait(0.5);
  Tap("挑  战");
  ASSERT_TRUE(RunUntil([&] { return boar_killed; }, 180)) << "the role kills 野猪王";
  Wait(1);

  open_tasks();
  EXPECT_TRUE(Visible("ph_list_1/item_3/btn_rew")) << "拜访村长 done";
  EXPECT_THAT(ShownTexts(*Find("ph_list_1/item_4")), testing::Contains("(1/2)")) << "击杀BOSS";
  Shot("money_diamond_tasks_counted");
}

// The red envelopes hold the 钻石 that their cards and records name: 红包 on the HUD, a tap on the envelope and 领取
// pay the first-charge envelope into the top bar's diamonds, not the bound ones, and say so; then the day's first
// tier likewise. The icon's dot stays while an envelope can be taken and goes once none can, until today's recharge
// reaches the next tier.
TEST_F(JourneyMoney, TheRedEnvelopesPayTheDiamondsTheyNameAndSaySo) {
  Gm("@charge 100");  // the first charge, short of the second tier's 600
  Wait(1);
  const auto gold = [this] { return role().Get(OBJ_ATTR::ACTOR_GOLD); };
  const int64_t bound = role().Get(OBJ_ATTR::ACTOR_BIND_GOLD);
  ASSERT_TRUE(Visible("icon_53/remind_flag")) << "the first-charge envelope waits";
  const auto take = [&](const std::string& card) {
    const int64_t before = gold();
    Tap("btn_open_develope");
    ASSERT_TRUE(RunUntil([] { return ViewDef("GrapRobRedEnvelopeTip").IsOpen(); }, 3));
    Wait(0.5);
    const GrabRedEnvelopeData& data = GrabRedEnvelopeData::Instance();
    const int64_t amount = data.GetIsFirstCharge() == 1 ? data.GetCanGetZuanSHi() : data.GetGrapRedEnvlope();
    ASSERT_GT(amount, 0);
    EXPECT_THAT(Texts(), Has("钻石")) << "the card names the diamonds";
    if (!card.empty()) Shot(card);
    Tap("领取");
    ASSERT_TRUE(RunUntil([&] { return gold() > before; }, 5)) << "the envelope pays diamonds";
    EXPECT_EQ(gold(), before + amount);
    EXPECT_TRUE(RunUntil([&] { return Shows("获得钻石×" + std::to_string(amount)); }, 3)) << "the word of what came";
    EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_BIND_GOLD), bound) << "no bound diamonds";
    Wait(0.5);
  };
  Tap("icon_53");  // 红包
  ASSERT_TRUE(RunUntil([] { return ViewDef("GrapRobRedEnvelope").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_TRUE(Shows("首充红包："));
  take("money_red_envelope_first");
  EXPECT_THAT(Texts(), Has("抢到了100钻石红包")) << "the record";
  EXPECT_TRUE(Visible("icon_53/remind_flag")) << "the day's first tier asks a recharge of 1";
  take("");
  Shot("money_red_envelope_taken");
  EXPECT_FALSE(Visible("icon_53/remind_flag")) << "the next tier asks 600 of today's recharge";
  Gm("@charge 600");
  EXPECT_TRUE(RunUntil([this] { return Visible("icon_53/remind_flag"); }, 3)) << "today's recharge reaches it";
}

// The boss hall names the level that a boss asks of its challenger: 黑风狼王, of level 45, asks for 40, not for 1.
TEST_F(JourneyMoney, TheBossHallAsksTheChallengerForALevelNearTheBosses) {
  Tap("NewlyBossView#Wild#WildBoss");
  ASSERT_TRUE(RunUntil([] { return ViewDef("NewlyBossView#Wild#WildBoss").IsOpen(); }, 3));
  Wait(0.5);
  Tap("ph_boss_list/item_2");
  Wait(0.5);
  EXPECT_THAT(ShownTexts(*Find("lbl_boss_name")), testing::Contains("黑风狼王"));
  EXPECT_THAT(ShownTexts(*Find("rich_lv_need")), testing::Contains(testing::HasSubstr("40级")));
  Shot("money_wolf_condition");
}

}  // namespace
}  // namespace tavo
