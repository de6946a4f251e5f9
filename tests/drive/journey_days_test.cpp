// Days four to seven of a new role's week, through the driver and by taps: a payment and what it brings, the welfare
// windows day after day, the activity hall, a boss of the boss hall, a floor of the tower, a dungeon, and a trip to the
// cross server and home. GM lines only stand in for the hours of play between: the calendar, the level, money.
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/babel/babel_data.h"
#include "game/bag/bag_data.h"
#include "game/common/base_view.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guaji/guaji_data.h"
#include "game/role/role_data.h"
#include "game/scene/draw_obj.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/inventory.h"
#include "sandbox/sandbox.h"
#include "sandbox/web_server.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyDays : public LoginTest {
 protected:
  // The role of the week, who played days one to three: level 80 by now, in the dark-iron set that the hunts of those
  // days dropped.
  void SetUp() override {
    const auto dressed = [this](sandbox::Role& role) {
      for (int piece : {4, 7005, 7013, 7023, 7033, 7043, 7053, 7063})
        sandbox::Wear(sandbox().game(), role, sandbox::NewItem(sandbox().game(), piece, 1, 1));
    };
    ASSERT_TRUE(Play({.account = "weekday", .name = "s1.行者", .prepare = dressed}));
    Gm("@level 80");
    Wait(0.5);
    DismissItemOffers();
  }
  void ToDay(int day) {
    Gm("@passday " + std::to_string(day - today_));
    today_ = day;
    Wait(0.5);
  }
  void CloseAll() {
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  }
  // Opens a HUD icon's window and waits until it is there.
  void OpenByIcon(const std::string& icon, const std::string& link) {
    Tap(icon);
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << icon << " opens " << link;
    Wait(0.5);
  }
  std::vector<std::string> VipDigits() const {
    const NodePtr digits = Find("rich_vip");
    return digits ? ShownPictures(*digits) : std::vector<std::string>{};
  }
  std::vector<std::string> FloorShown() const {
    const NodePtr level = Find("layout_babel/text_level");
    return level ? ShownPictures(*level) : std::vector<std::string>{};
  }
  // Taps the figure of the NPC of that name in the scene, as a player does to talk to it.
  void TapNpc(const std::string& name) {
    for (SceneObj* obj : Scene::Instance().GetObjListByType(SceneObjType::Npc)) {
      if (obj->GetName() != name) continue;
      const NodePtr figure = obj->GetModel().EnsureCoreNode(GRQ_SCENE_OBJ);
      return Tap(figure->convertToWorldSpace({}) + Vec2(0, 40));
    }
    ADD_FAILURE() << "no " << name << " in the scene";
  }
  static double InBag(int item_id) { return BagData::Instance().GetItemNumInBagById(item_id); }
  int64_t Gold() { return role().Get(OBJ_ATTR::ACTOR_GOLD); }

  int today_ = 1;
};

// Day four: the first payment. The first-charge window leads to the recharge page, an order is paid through the
// sandbox's payment road, the gold shows on the frame and the VIP grade on the HUD, and the first charge's day reward
// goes into the bag.
TEST_F(JourneyDays, DayFourAPaymentBringsGoldVipAndTheFirstChargeReward) {
  ToDay(4);
  const int64_t gold = Gold();
  EXPECT_THAT(VipDigits(), testing::ElementsAre("num_11_vip", "num_11_0"));
  OpenByIcon("ChargeFirst", "ChargeFirst");
  Shot("days_first_charge");
  Tap("layout_first_charge_btn");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ZsVip#Recharge").IsOpen(); }, 3));
  Wait(1);
  EXPECT_THAT(Texts(), Has("10000钻石"));
  Tap("ph_items_list/item_3");
  ASSERT_TRUE(ConfirmPayment());
  ASSERT_TRUE(RunUntil([&] { return Gold() > gold; }, 5)) << "the order is credited";
  Wait(0.5);
  const auto orders = sandbox().web().Requests("/dev/pay.php");
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].Param("amount"), "50");
  EXPECT_EQ(Gold(), gold + 10000 + 500) << "the tile's diamonds and the 额外赠送500 under them";
  EXPECT_THAT(Texts(), Has("1.06万")) << "the frame's yuanbao";
  Shot("days_recharged");
  ViewDef("ZsVip").Close();
  Wait(0.5);
  EXPECT_THAT(VipDigits(), testing::ElementsAre("num_11_vip", "num_11_6")) << "10000 gold make VIP 6";
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_VIP_GRADE), 6);

  // Back on the first-charge window, the day's reward can be taken.
  ASSERT_TRUE(ViewDef("ChargeFirst").IsOpen());
  ASSERT_TRUE(Find("layout_get_first_gift_btn"));
  const double pills = InBag(5937), stones = InBag(338);
  Tap("layout_get_first_gift_btn");
  Wait(1);
  EXPECT_EQ(InBag(5937), pills + 20) << "the first day's reward";
  EXPECT_EQ(InBag(338), stones + 3);
  EXPECT_EQ(sandbox::CountItem(role(), 5937), InBag(5937));
  Shot("days_first_charge_taken");
  // A second tap the same day credits nothing and says when to come back.
  Tap("layout_get_first_gift_btn");
  Wait(1);
  EXPECT_TRUE(Shows("明天再来领取"));
  EXPECT_EQ(InBag(5937), pills + 20);
  // The notice lies on none of the window's texts.
  const NodePtr notice = Find("明天再来领取");
  const BaseView* window = ViewDef("ChargeFirst").view_obj;
  ASSERT_TRUE(notice && window && window->GetRootNode());
  // What the player sees of it: its dark band, a little wider than its words.
  const auto* words = dynamic_cast<const XRichText*>(notice.get());
  ASSERT_TRUE(words);
  const Rect flow = notice->getNodeToWorldTransform().apply(words->getInnerContainer()->getBoundingBox());
  const Rect band{flow.x - 10, flow.y - 5, flow.width + 20, flow.height + 10};
  for (const auto& [text, box] : ShownTextBoxes(*window->GetRootNode()))
    EXPECT_FALSE(box.Intersects(band)) << "on " << text;
  Shot("days_come_tomorrow");
}

// Days four to seven: the welfare hall. Its sign-in page signs today when it shows, day after day, and the chest of two
// signed days opens; the online time pays the day's first reward; the seven-day login pays a day that has come.
TEST_F(JourneyDays, DaysFourToSevenTheWelfareHallSignsInDayAfterDayAndPays) {
  const auto open_sign_in = [this] {
    Tap("MainuiChildWelfare");
    Wait(0.5);
    OpenByIcon("MainuiChildWelfare/Welfare#DailyRignIn", "Welfare#DailyRignIn");
  };
  // Day four: today's cell signs by itself, for its level pill.
  ToDay(4);
  const double pills = InBag(6210);
  open_sign_in();
  EXPECT_THAT(Texts(), Has("本月累积签到次数：1"));
  EXPECT_EQ(InBag(6210), pills + 1);
  EXPECT_TRUE(Find("item_4/img_already_receive"));
  EXPECT_TRUE(Find("item_3/img_receive_stamp")) << "a missed day can be found back";
  Shot("days_sign_in");

  // Ten minutes online pay the first online reward.
  Gm("@online 600");
  Tap("在线奖励");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Welfare#OnlineReward").IsOpen(); }, 2));
  Wait(0.5);
  const double beads = InBag(351);
  Tap("ph_list/item_1/btn_get_award");
  Wait(1);
  EXPECT_EQ(InBag(351), beads + 1);
  Shot("days_online_reward");

  // The seven-day login: four days have come; the fourth pays two middle level pills.
  Tap("七日登录");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Welfare#LoginReward").IsOpen(); }, 2));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("累计登陆天数：4"));
  // The day's figure is the worth of its rewards, which the line says: not diamonds that the rows do not hold.
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"价值", "钻石"}));
  const double middle = InBag(6211);
  Tap("ph_card_list/item_4");
  Wait(0.3);
  Tap("layout_login_reward/btn_get_award");
  Wait(1);
  EXPECT_EQ(InBag(6211), middle + 2);
  EXPECT_THAT(ShownPictures(*Find("ph_card_list/item_4")), testing::Contains("stamp_1")) << "the taken stamp";
  Shot("days_login_reward");
  CloseAll();

  // Days five to seven: each day's first look signs that day, and two signed days open the first chest.
  for (int day = 5; day <= 7; ++day) {
    ToDay(day);
    open_sign_in();
    EXPECT_THAT(Texts(), Has("本月累积签到次数：" + std::to_string(day - 3))) << "day " << day;
    if (day == 5) {
      const double bags = InBag(352);
      Tap("layout_chest_1");
      ASSERT_TRUE(RunUntil([] { return ViewDef("AddSignRewardTips").IsOpen(); }, 2));
      EXPECT_THAT(Texts(), Has("本月累积签到2天可领取以下奖励"));
      Shot("days_sign_in_chest");
      Tap("领取");
      Wait(1);
      EXPECT_EQ(InBag(352), bags + 1) << "the chest of two days";
    }
    CloseAll();
  }
}

// Day five: the activity hall. The daily window's activity list, then a page of every kind of activity window that the
// HUD offers, as the operator runs them; the charge target's rewards are taken, and with them the red dots go.
TEST_F(JourneyDays, DayFiveTheActivityWindowsShowTheirPagesAndATakenRewardTakesItsRedDot) {
  ToDay(5);
  OpenByIcon("btn_act", "Activity");
  Tap("tab_Activity");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Activity#Activity").IsOpen(); }, 2));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("世界BOSS")) << "the day's activities";
  Shot("days_activity_hall");
  CloseAll();

  // The operator runs an activity in each window besides the two that the calendar opens.
  for (const char* act : {"73", "95", "97", "92"}) Gm(std::string("@actopen ") + act);
  Gm("@charge 10000");  // what day four's payment counted towards the charge target
  Wait(1);
  struct Kind {
    std::string window;
    std::string page;  // its tab, and a text of the page
    std::string shows;
  };
  const Kind kinds[] = {
      {"ActivityBrilliant1", "重复充值", "已领取：0/5次"},  {"ActivityBrilliant2", "三档充值", "15元"},
      {"ActivityBrilliant3", "摇钱树", "剩余次数：3/3 次"}, {"ActivityBrilliant4", "珍宝阁", "全部购买"},
      {"ActivityBrilliant5", "限时直购", "6元购买"},        {"ActivityBrilliant11", "充值达标", "（50/50元）"}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.window);
    OpenByIcon("MainUi/" + kind.window, kind.window);
    Wait(0.5);
    EXPECT_THAT(Texts(), Has(kind.page));
    EXPECT_THAT(Texts(), Has(kind.shows));
    Shot("days_" + kind.window);
    if (kind.window != "ActivityBrilliant11") CloseAll();
  }

  // The charge target: every tier is reached, and taking them all takes the window's red dot and the HUD's.
  ASSERT_TRUE(ViewDef("ActivityBrilliant11").IsOpen());
  const double pills = InBag(5937);
  for (int tier = 0; tier < 4; ++tier) {
    ASSERT_TRUE(Shows("领取奖励")) << "tier " << tier + 1;
    Tap("领取奖励");
    Wait(0.8);
  }
  EXPECT_FALSE(Shows("领取奖励"));
  EXPECT_EQ(InBag(5937), pills + 5) << "the first tier's potions";
  EXPECT_FALSE(Find("ph_list_view/item_1/remind_img")) << "the page's tab";
  Shot("days_charge_target_taken");
  CloseAll();
  EXPECT_FALSE(Find("MainUi/ActivityBrilliant11/remind_flag")) << "the HUD's icon";
  EXPECT_TRUE(Find("MainUi/ActivityBrilliant2/remind_flag")) << "another window still has a reward waiting";
}

// Day five: a boss. The boss hall lists the field bosses; the challenge button flies to the boar king's field and walks
// to it, the role fights it by itself, and what it drops is picked up. The hall then counts down to its return.
TEST_F(JourneyDays, DayFiveABossOfTheHallIsFoughtKilledAndItsDropPickedUp) {
  ToDay(5);
  OpenByIcon("NewlyBossView#Wild#WildBoss", "NewlyBossView#Wild#WildBoss");
  EXPECT_THAT(Texts(), Has("野猪王"));
  EXPECT_THAT(Texts(), Has("魔令:"));
  EXPECT_THAT(Texts(), Has("5/5"));
  Shot("days_boss_hall");
  const double shards = InBag(2836);
  Tap("btn_enter");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == 1; }, 10)) << "the boar king's field";
  // The role walks up to it and fights it by itself, and picks up what falls.
  EXPECT_TRUE(RunUntil([&] { return InBag(2836) >= shards + 5; }, 300)) << "the boss's rune shards, picked up";
  EXPECT_GT(RoleData::Instance().GetHp(), 0);
  Shot("days_boss_killed");

  OpenByIcon("NewlyBossView#Wild#WildBoss", "NewlyBossView#Wild#WildBoss");
  // The boar king waits for its return at the end of the list.
  const NodePtr last = Find("ph_boss_list/item_4");
  ASSERT_TRUE(last);
  EXPECT_THAT(ShownTexts(*last), testing::Contains("野猪王"));
  EXPECT_THAT(ShownTexts(*last), testing::Not(testing::Contains("已刷新")));
  Shot("days_boss_hall_after");
  CloseAll();
}

// Day six: the tower. The trial window's tower page offers the first floor; the fight takes the role into the floor,
// where it beats the floor's boss, the win window lists the drops, and taking them leads home, where the page offers
// the second floor.
TEST_F(JourneyDays, DaySixAFloorOfTheTowerIsWonAndTheNextOneOffered) {
  ToDay(6);
  OpenByIcon("btn_exc", "Experiment");
  Tap("tab_Babel");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 2));
  Wait(0.5);
  EXPECT_THAT(FloorShown(),
              testing::ElementsAre("img_num1_di", "img_num1_1", "img_num1_chong", "img_num1_1", "img_num1_cen"));
  Shot("days_tower");
  Tap("btn_fight");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelFubenInfo").IsOpen(); }, 5)) << "the floor's panel";
  EXPECT_THAT(Texts(), Has("通天塔 第1重天 第1层"));
  const int home = 2;
  EXPECT_NE(Scene::Instance().GetSceneId(), home);
  Wait(1);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto) << "the floor is fought without 挂机";
  Shot("days_tower_fight");
  // The win box counts down to the next floor by itself, so it is looked for from the fight's first blows on.
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelSuccess").IsOpen(); }, 120)) << "the floor's boss beaten";
  Wait(0.5);
  EXPECT_EQ(BabelData::GetTongguangLevel(), 1);
  Shot("days_tower_won");
  Tap("layout_receive");
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance().GetSceneId() == home; }, 10)) << "taking the drops leads home";
  Wait(1);
  if (GuajiCache.guaji_type == GuajiType::Auto) Tap("btn_auto_fight");

  OpenByIcon("btn_exc", "Experiment");
  Tap("tab_Babel");
  Wait(1);
  EXPECT_THAT(FloorShown(),
              testing::ElementsAre("img_num1_di", "img_num1_1", "img_num1_chong", "img_num1_2", "img_num1_cen"))
      << "the second floor";
  Shot("days_tower_next");
  CloseAll();
}

// Day six: a dungeon. The material dungeons' envoy in town leads to the daily dungeons; the experience dungeon's run
// takes the role in, where it beats wave after wave, and leaving it brings the reward, which is taken.
TEST_F(JourneyDays, DaySixTheExperienceDungeonIsEnteredClearedAndLeftWithItsReward) {
  ToDay(6);
  TapNpc("材料副本使者");
  ASSERT_TRUE(RunUntil([this] { return ViewDef("Dungeon").IsOpen() || Shows("每日副本"); }, 20)) << "the envoy";
  if (!ViewDef("Dungeon").IsOpen()) Tap("每日副本");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon").IsOpen(); }, 3));
  Wait(0.5);
  Tap("tab_Experience");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Dungeon#Experience").IsOpen(); }, 2));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("剩余次数：2/2"));
  Shot("days_dungeon");
  Tap("btn_fight");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ShowExpTip").IsOpen(); }, 5)) << "the dungeon's panel";
  EXPECT_THAT(Texts(), Has("1/15"));
  Wait(1);
  EXPECT_EQ(GuajiCache.guaji_type, GuajiType::Auto) << "the waves are fought without 挂机";
  ASSERT_TRUE(RunUntil([this] { return Shows("15/15") && Shows("0只"); }, 500)) << "fifteen waves";
  Shot("days_dungeon_cleared");
  // The last wave ends the run, and the role leaves by itself.
  ASSERT_TRUE(RunUntil([] { return ViewDef("ShowRewardExp").IsOpen(); }, 10)) << "the reward on the way out";
  Wait(1);
  EXPECT_EQ(Scene::Instance().GetSceneId(), 2);
  EXPECT_THAT(Texts(), Has("本次挑战通过15/15波"));
  Shot("days_dungeon_reward");
  const double beads = InBag(6028);
  Tap("领 取");
  ASSERT_TRUE(RunUntil([] { return !ViewDef("ShowRewardExp").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_EQ(InBag(6028), beads + 5) << "the S score's five big experience beads, once";
}

// Day seven: a trip to the cross server and home. At the battle's hour the six-world battle's entrance takes the role
// over to the cross server, where the same role plays; the exit button brings it home, where its gold, level and bag
// are as they were.
TEST_F(JourneyDays, DaySevenTheCrossServerAndHomeWithTheRoleIntact) {
  ToDay(7);
  Gm("@time 20:05");
  const int64_t gold = Gold();
  const int level = DescribeRole()["level"].AsInt();
  const double potions = InBag(5937);
  const uint32_t id = role().id;

  // The battle window has no HUD icon of its own: other windows lead to it.
  ViewDef("CrossBattle#Entrance").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("CrossBattle#Entrance").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("人界"));
  Shot("days_cross_entrance");
  Tap("进入战场");
  ASSERT_TRUE(RunUntil(OnTheCrossServer, 30)) << "over to the cross server";
  Wait(2);
  EXPECT_TRUE(sandbox().cross().FindRole(id) && sandbox().cross().FindRole(id)->GetSession()) << "the same role";
  EXPECT_EQ(DescribeRole()["level"].AsInt(), level);
  ASSERT_TRUE(Find("btn_exit_fuben")) << "the way home";
  Shot("days_cross_server");

  ASSERT_TRUE(LeaveTheCrossServer()) << "home again";
  Wait(2);
  EXPECT_TRUE(role().GetSession()) << "logged in at home";
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(DescribeRole()["level"].AsInt(), level);
  EXPECT_EQ(InBag(5937), potions);
  EXPECT_FALSE(Find("btn_exit_fuben")) << "the town at home shows no exit";
  Shot("days_cross_home");
}

}  // namespace
}  // namespace tavo
