// A new role's first hour, on the roads around the windows: the cross server, where the role keeps its tasks and
// mail, and the way home; the HUD's openers of the treasure hunt and the consignment market; and the item pop-up that
// waits for the windows to close. Each road is tapped as the player did and checked by what the screen shows; GM lines
// stand in for the hours of play between.
#include <optional>

#include "base/clock.h"
#include "base/direction.h"
#include "base/format.h"
#include "engine/director.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/common/color.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/escort/escort_data.h"
#include "game/mail/mail_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/task/task_data.h"
#include "gameui/board/name_board.h"
#include "protocolcommon/obj_attr.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "tests/game/login/login_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyHour : public LoginRoadTest {
 protected:
  void SetUp() override {
    LoginRoadTest::SetUp();
    ASSERT_TRUE(Play({.account = "hour", .name = "s1.远行"}));
    DismissItemOffers();
    // 黄金圣地's bosses ask for a rebirth; a role without one is turned away at the join.
    Gm("@level 80");
    Gm("@circle 1");
    Wait(0.5);
  }
  static int Scene() { return DescribeRole()["scene"].AsInt(); }
};

// The cross boss window's 黄金圣地一层 takes the role over to that scene on the cross server, which the map names; the
// exit asks whether to leave the cross server, and its 确定 brings the role home to 龙城.
TEST_F(JourneyHour, TheCrossServerNamesItsSceneAndItsExitLeadsHome) {
  ViewDef("CrossBoss#Drop#GoldBoss").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("CrossBoss#Drop#GoldBoss").IsOpen(); }, 3));
  Wait(1);
  ASSERT_TRUE(Restarts([this] { Tap("黄金圣地一层"); }));
  ASSERT_TRUE(RunUntilPlaying());
  Wait(1);
  ASSERT_TRUE(IS_ON_CROSSSERVER);
  EXPECT_EQ(Scene(), 162);
  EXPECT_TRUE(Shows("黄金圣地一层"));
  EXPECT_FALSE(Shows("龙城"));
  Tap("btn_exit_fuben");
  ASSERT_TRUE(RunUntil([this] { return Shows("确定要离开跨服，返回本服吗？"); }, 2));
  Wait(0.5);
  EXPECT_FALSE(Shows("确定要离开副本吗？"));
  Shot("hour_cross_exit");
  ASSERT_TRUE(Restarts([this] { Tap("btn_OK"); }));
  ASSERT_TRUE(RunUntilPlaying());
  Wait(1);
  EXPECT_FALSE(IS_ON_CROSSSERVER);
  EXPECT_EQ(Scene(), 2);
  EXPECT_TRUE(Shows("龙城"));
  Shot("hour_cross_home");
}

// On the cross server the role fights with what it has at home: the head bar's 战力 reads the same over there.
TEST_F(JourneyHour, OnTheCrossServerTheFightPowerIsTheRolesOwn) {
  // The head bar's figure is drawn in digit pictures; it shows the role's power as the client holds it.
  const auto shown_power = [] { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER); };
  const int64_t at_home = shown_power();
  ASSERT_GT(at_home, 0);
  ViewDef("CrossBoss#Drop#GoldBoss").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("CrossBoss#Drop#GoldBoss").IsOpen(); }, 3));
  Wait(1);
  ASSERT_TRUE(Restarts([this] { Tap("黄金圣地一层"); }));
  ASSERT_TRUE(RunUntilPlaying());
  Wait(2);
  ASSERT_TRUE(IS_ON_CROSSSERVER);
  EXPECT_EQ(shown_power(), at_home);
  // The kill-devil tokens, right of 充值 and 狂暴, keep clear of the first charge's icon.
  const NodePtr tokens = Find("tumo_num_left");
  const NodePtr first_charge = Find("ChargeFirst");
  ASSERT_TRUE(tokens && first_charge);
  EXPECT_FALSE(tokens->getWorldBoundingBox().Intersects(first_charge->getWorldBoundingBox()));
  Shot("hour_cross_power");
}

// Back from the cross server, the HUD's invitation icons, which the cross server drops, slide in again from the
// screen's left edge and stand in their row as before the trip. (The chat lives for the run: the restart of the trip
// starts it empty.)
TEST_F(JourneyHour, ComingHomeFromTheCrossServerTheInvitationIconsComeBackToTheirRow) {
  Gm("@time 12:00");
  Wait(10);
  const auto tip_at = [this](const char* name) {
    const NodePtr tip = Find(name);
    return tip && tip->isVisible() ? std::optional(tip->convertToWorldSpace({0, 0})) : std::nullopt;
  };
  const auto before = tip_at("tip_22");
  ASSERT_TRUE(before) << "the daily activity's icon";
  Shot("hour_cross_before");
  ViewDef("CrossBoss#Drop#GoldBoss").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("CrossBoss#Drop#GoldBoss").IsOpen(); }, 3));
  Wait(1);
  ASSERT_TRUE(Restarts([this] { Tap("黄金圣地一层"); }));
  ASSERT_TRUE(RunUntilPlaying());
  Wait(2);
  EXPECT_FALSE(tip_at("tip_22")) << "dropped on the cross server";
  Tap("btn_exit_fuben");
  ASSERT_TRUE(RunUntil([this] { return Find("btn_OK") != nullptr; }, 2));
  ASSERT_TRUE(Restarts([this] { Tap("btn_OK"); }));
  ASSERT_TRUE(RunUntilPlaying());
  Wait(15);
  Shot("hour_cross_back");
  const auto after = tip_at("tip_22");
  ASSERT_TRUE(after);
  EXPECT_NEAR(after->x, before->x, 1);
  EXPECT_NEAR(after->y, before->y, 1);
}

// A role halfway through its main chain, whose gift mail was emptied with 一键提取, goes over to the cross server:
// there it is the same role, with the task it had and the mail box as it left it, not a new role's first task and
// gift; and the task it comes home to is still the one it left.
TEST_F(JourneyHour, OnTheCrossServerTheRoleKeepsItsTasksAndItsMail) {
  const auto main_task = [] {
    const TaskInfo* task = TaskData::Instance().GetMainTaskInfo();
    return task ? task->title : "";
  };
  const auto open_mail = [this] {
    if (!Visible("Society")) Tap("img_menu");
    Wait(0.5);
    Tap("Society");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Society").IsOpen(); }, 3));
    Tap("tab_Mail");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Society#Mail").IsOpen(); }, 3));
    Wait(0.5);
  };
  const auto waiting_mails = [] {
    return std::ranges::count_if(MailData::Instance().GetMailList(),
                                 [](const MailInfo& mail) { return MailData::HasRewardWaiting(mail); });
  };
  Gm("@task 10");
  ASSERT_TRUE(RunUntil([&] { return main_task() == "收集蝠翼"; }, 3));
  open_mail();
  if (HasFatalFailure()) return;
  Tap("新手礼包");
  Wait(0.5);
  ASSERT_TRUE(Visible("img_flag_mail"));
  Tap("一键提取");
  ASSERT_TRUE(RunUntil([&] { return waiting_mails() == 0; }, 3)) << "every attachment taken";
  EXPECT_FALSE(Visible("img_flag_mail"));
  ViewManager::Instance().CloseAllView();
  Wait(0.5);

  ViewDef("CrossBoss#Drop#GoldBoss").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("CrossBoss#Drop#GoldBoss").IsOpen(); }, 3));
  Wait(1);
  ASSERT_TRUE(Restarts([this] { Tap("黄金圣地一层"); }));
  ASSERT_TRUE(RunUntilPlaying());
  Wait(3);
  ASSERT_TRUE(IS_ON_CROSSSERVER);
  EXPECT_EQ(main_task(), "收集蝠翼") << "the role's own task, not the chain's first";
  EXPECT_FALSE(Shows("初入龙城"));
  // The HUD's menu is closed on the cross server; the mail page is reached by its link there.
  ViewDef("Society#Mail").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Society#Mail").IsOpen(); }, 3));
  Wait(0.5);
  Tap("新手礼包");
  Wait(0.5);
  EXPECT_EQ(waiting_mails(), 0) << "the gift was emptied at home";
  EXPECT_FALSE(Visible("img_flag_mail"));
  Shot("hour_cross_mail");
  ViewManager::Instance().CloseAllView();
  Wait(0.5);

  Tap("btn_exit_fuben");
  ASSERT_TRUE(RunUntil([this] { return Find("btn_OK") != nullptr; }, 2));
  ASSERT_TRUE(Restarts([this] { Tap("btn_OK"); }));
  ASSERT_TRUE(RunUntilPlaying());
  Wait(1);
  EXPECT_FALSE(IS_ON_CROSSSERVER);
  EXPECT_EQ(main_task(), "收集蝠翼");
  EXPECT_TRUE(Shows("收集蝠翼"));
}

// The HUD's 珍稀夺宝 opens the rare treasure's wheel, and once the wheel's record has come the icon counts down the
// time left of its period, as the page does.
TEST_F(JourneyHour, TheRareTreasureIconOpensItsWheelAndCountsDownItsPeriod) {
  ASSERT_TRUE(Visible("Explore#RareTreasure"));
  Tap("Explore#RareTreasure");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Explore#RareTreasure").IsOpen(); }, 3));
  Wait(1);
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  // The text of the icon's own layers: its countdown, under it.
  const auto under_icon = [] {
    const MainUiIcon* icon = MainuiCtrl::GetView().FindPart<MainUiIconbar>()->GetIcon("Explore#RareTreasure");
    const std::vector<std::string> texts =
        icon ? ShownTexts(*icon->GetView().TextLayout()) : std::vector<std::string>{};
    return texts.empty() ? std::string() : texts.front();
  };
  // The days and hours that the wheel's page says, not a clock of 150 hours and more, and what they count down to.
  const std::string first = under_icon();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9]+天[0-9]+小时后结束"));
  Shot("hour_rare_treasure_icon");
}

// The HUD's right menu holds the openers of the treasure hunt and of the consignment market.
TEST_F(JourneyHour, TheRightMenuOpensTheTreasureHuntAndTheMarket) {
  for (const auto& [icon, caption] : {std::pair{"Explore", "寻宝"}, std::pair{"Consign", "藏宝阁"}}) {
    if (!Visible(icon)) Tap("img_menu");
    Wait(0.5);
    ASSERT_TRUE(Visible(icon)) << caption;
    const NodePtr opener = Find(icon);
    ASSERT_TRUE(opener) << caption;
    EXPECT_THAT(ShownPictures(*opener), testing::Contains(testing::HasSubstr("icon_"))) << caption;
    if (std::string(icon) == "Explore") Shot("hour_right_menu");
    Tap(*opener);
    EXPECT_TRUE(RunUntil([&] { return ViewDef(icon).IsOpen(); }, 3)) << caption;
    Wait(0.5);
    Shot(std::string("hour_opened_") + icon);
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
  }
}

// An item offered while a window is open comes at once, over the window, in the pop-up's own layer; closing every
// window leaves it open, and it uses the item when its countdown ends.
TEST_F(JourneyHour, TheNewItemPopUpComesOverAnOpenWindow) {
  constexpr int kBloodLotus = 5957;  // 百年雪莲, offered for use
  Tap("Equipment#StrengthMain");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Equipment#StrengthMain").IsOpen(); }, 3));
  Wait(0.5);
  Give(kBloodLotus);
  EXPECT_TRUE(RunUntil([this] { return Shows("获得新道具"); }, 2)) << "while the forge is open";
  EXPECT_TRUE(Visible("强  化"));
  Shot("hour_offer_over_forge");
  ViewManager::Instance().CloseAllView();
  Wait(0.3);
  EXPECT_TRUE(Shows("获得新道具")) << "closing the windows leaves the pop-up";
  EXPECT_TRUE(RunUntil([this] { return sandbox::CountItem(role(), kBloodLotus) == 0; }, 5)) << "used";
}

// The daily activities' 膜拜城主 and 护送镖车 take the role to the NPCs of the siege and of the escort.
TEST_F(JourneyHour, TheWorshipAndEscortTasksGoToTheirEnvoys) {
  for (const auto& [icon, npc] : {std::pair{"act_9", "攻城战使者"}, std::pair{"act_11", "镖局总管"}}) {
    SCOPED_TRACE(npc);
    Gm("@teleport 1");  // 青竹林, away from both
    ASSERT_TRUE(RunUntil([] { return Scene() == 1; }, 3));
    Tap("btn_act");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Activity#Fabao").IsOpen(); }, 3));
    Wait(0.5);
    // The row of the task, dragging the list up until it has come into sight.
    NodePtr go;
    for (int drags = 0; drags < 8 && !go; ++drags) {
      for (int i = 1; i <= 19 && !go; ++i) {
        const NodePtr item = Find("ph_task_list/item_" + std::to_string(i));
        if (item && std::ranges::count(ShownPictures(*item), std::string(icon)) && CanTap(*item)) {
          go = Find("ph_task_list/item_" + std::to_string(i) + "/btn_go");
        }
      }
      if (go) break;
      const NodePtr list = Find("ph_task_list");
      const Vec2 low = list->convertToWorldSpace({list->getContentSize().width / 2, 40});
      Drag(low, low + Vec2{0, 150});
      Wait(0.5);
    }
    ASSERT_TRUE(go) << icon;
    Tap(*go);
    EXPECT_TRUE(RunUntil([] { return !ViewDef("Activity").IsOpen(); }, 2));
    EXPECT_TRUE(RunUntil([] { return Scene() == 2; }, 3)) << "to the town";
    EXPECT_TRUE(RunUntil([&] { return Shows(npc); }, 3));
    Shot(std::string("hour_task_") + icon);
  }
}

// The office's 获取战魂 names 护送镖车: its 前往 walks the role to 镖局总管, whose talk offers the escort and opens the
// escort window, where the escort starts.
TEST_F(JourneyHour, TheOfficeLeadsToTheEscortMasterWhoStartsAnEscort) {
  if (!Visible("DeifyMain")) Tap("img_menu");
  Wait(0.5);
  Tap("DeifyMain");
  ASSERT_TRUE(RunUntil([] { return ViewDef("DeifyMain").IsOpen(); }, 3));
  Wait(0.5);
  Tap("door_modal/act_btn");  // the door over the page of a role without an office
  Wait(2);
  EXPECT_TRUE(Shows("获取战魂"));
  const NodePtr go = Find("ph_list/item_2/btn_go");
  ASSERT_TRUE(go);
  EXPECT_TRUE(Shows("完成{color;1eff00;护送镖车}") || Shows("完成护送镖车"));
  Shot("hour_office_ways");
  Tap(*go);
  ASSERT_TRUE(RunUntil([this] { return Shows("镖局总管"); }, 5)) << "the way leads to him";
  Wait(1);
  TapNpc("镖局总管");
  ASSERT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 3)) << "his talk";
  Wait(0.5);
  EXPECT_TRUE(Shows("镖局总管"));
  EXPECT_TRUE(Shows("今天还可护送3次。"));
  Shot("hour_escort_master");
  // The button counts down the seconds before it presses itself.
  const std::vector<std::string> texts = Texts();
  const auto offer = std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("护送镖车("); });
  ASSERT_NE(offer, texts.end()) << "the talk offers the escort";
  Tap(*offer);
  ASSERT_TRUE(RunUntil([] { return ViewDef("Escort").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_FALSE(ViewDef("NpcDialog").IsOpen());
  EXPECT_TRUE(Shows("3次")) << "escorts left";
  EXPECT_TRUE(Shows("普通护送时间")) << "at ten, before the escort's hour";
  Shot("hour_escort_window");
  Tap("btn_common");
  ASSERT_TRUE(RunUntil([this] { return Shows("当前不在护送活动时间内，护送奖励不会翻倍，是否继续护送？"); }, 2));
  Tap("btn_OK");
  EXPECT_TRUE(RunUntil([] { return ActivityData::IsEscorting(); }, 3)) << "an escort started";
  EXPECT_FALSE(ViewDef("Escort").IsOpen());
  EXPECT_EQ(EscortData::Instance().GetEscortLeftTimes(), 2);
  // On its route the escort goes on, the tracker making way; a flight off the route loses the cart, which says so,
  // and the tracker comes back.
  Gm("@teleport 1");
  ASSERT_TRUE(RunUntil([] { return Scene() == 1; }, 3));
  Wait(1);
  EXPECT_TRUE(ActivityData::IsEscorting());
  EXPECT_FALSE(Visible("layout_task"));
  Gm("@teleport 2");
  ASSERT_TRUE(RunUntil([] { return Scene() == 2; }, 3));
  EXPECT_TRUE(RunUntil([this] { return Shows("离开了护送路线，镖车已丢失"); }, 3));
  EXPECT_FALSE(ActivityData::IsEscorting());
  EXPECT_TRUE(RunUntil([this] { return Visible("layout_task"); }, 3)) << "the tracker is back";
}

// 镖局接头人 in 落霞谷, whom the activity window names as the escort's entrance, offers the escort as 镖局总管 does. An
// escort started by him sets off for its cart in 青竹林 rather than staying to talk to him.
TEST_F(JourneyHour, TheEscortsContactInTheValleyOffersTheEscortToo) {
  Gm("@teleport 3 100 22");
  ASSERT_TRUE(RunUntil([this] { return Scene() == 3 && Shows("镖局接头人"); }, 5));
  Wait(1);
  TapNpc("镖局接头人");
  ASSERT_TRUE(RunUntil([] { return ViewDef("NpcDialog").IsOpen(); }, 5)) << "his talk";
  Wait(0.5);
  EXPECT_TRUE(Shows("今天还可护送3次。"));
  const std::vector<std::string> texts = Texts();
  const auto offer = std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("护送镖车("); });
  ASSERT_NE(offer, texts.end()) << "the talk offers the escort";
  Tap(*offer);
  ASSERT_TRUE(StartsAnEscort());
  EXPECT_TRUE(RunUntil([] { return Scene() == 1; }, 60)) << "off to the cart";
  EXPECT_FALSE(ViewDef("NpcDialog").IsOpen());
}

// A started cart sets out in 青竹林 and is on screen; the role follows it there from the town. Its area reports count:
// away from it the escort reads 2, and the bar's 传送镖车 takes the role to it, 寻找镖车 follows it again. Through
// 落霞谷 it reaches 镖局接头人, whose hand-in pays its quality's awards and says what it paid, and the escort ends.
TEST_F(JourneyHour, TheCartIsFollowedToItsEndAndHandedInForItsAwards) {
  const auto own_cart = [] {
    for (Monster* monster : Scene::Instance().GetMonsterList())
      if (monster->IsMainRoleBiaoche()) return monster;
    return static_cast<Monster*>(nullptr);
  };
  const auto role_tile = [] { return Tile{DescribeRole()["x"].AsInt(), DescribeRole()["y"].AsInt()}; };
  Gm("@escortview");
  ASSERT_TRUE(StartsAnEscort());
  EXPECT_EQ(ActivityData::GetActivityID(), std::optional<int>(DAILY_ACTIVITY_TYPE::YA_SONG))
      << "the escort's record came";
  EXPECT_TRUE(ActivityData::IsAutoYabiao()) << "following the cart";
  ASSERT_TRUE(RunUntil([&] { return Scene() == 1 && own_cart(); }, 20)) << "the role walks to its cart";
  EXPECT_TRUE(RunUntil([this] { return Shows("远行的普通镖车"); }, 5)) << "the cart is on screen";
  EXPECT_TRUE(Shows("镖车：普通镖车(20000/20000)"));
  Wait(2);
  Shot("hour_escort_cart");
  // The escort's panel stands clear of the bar's buttons and of the icons above them.
  std::map<std::string, Rect> boxes;
  const Value nodes = DescribeNodes();
  for (const Value& node : nodes.Items()) {
    boxes[node["name"].AsString()] =
        Rect(node["x"].AsDouble(), node["y"].AsDouble(), node["width"].AsDouble(), node["height"].AsDouble());
  }
  ASSERT_TRUE(boxes.contains("layout_task_panel"));
  for (const char* name : {"escort_bar_1", "escort_bar_2", "escort_bar_3", "ZsVip#Recharge", "Violent"}) {
    ASSERT_TRUE(boxes.contains(name)) << name;
    EXPECT_FALSE(boxes[name].Intersects(boxes["layout_task_panel"])) << name;
  }

  // Away from the cart the escort reads 2; the bar's teleport brings the role back to it.
  const Tile cart_at = own_cart()->GetLogicPos();
  Gm(Format("@teleport 1 %d %d", cart_at.x - 12, cart_at.y));
  ASSERT_TRUE(RunUntil([] { return ActivityData::GetEscortState() == 2; }, 5)) << "the report away from the cart";
  ActivityCtrl::StopAutoEscort();
  Tap("escort_bar_2");
  ASSERT_TRUE(RunUntil([this] { return Shows("确定传送到镖车旁边吗？"); }, 2));
  Tap("btn_OK");
  const auto by_cart = [&] {
    return own_cart() && GameMath::GetStepDistance(role_tile(), own_cart()->GetLogicPos()) <= 6;
  };
  EXPECT_TRUE(RunUntil(by_cart, 5)) << "传送镖车 takes the role to it";
  // Left standing, the role sees its cart go on until it is out of the area, and wait there.
  Wait(8);
  const Tile stopped = own_cart()->GetLogicPos();
  Wait(3);
  EXPECT_EQ(own_cart()->GetLogicPos(), stopped) << "the cart waits for its escorter";
  Tap("escort_bar_3");
  EXPECT_TRUE(ActivityData::IsAutoYabiao()) << "寻找镖车 follows the cart again";
  EXPECT_TRUE(RunUntil([] { return ActivityData::GetEscortState() == 1; }, 5)) << "back by the cart";

  // On through the door to 落霞谷, where 镖局接头人 takes the cart in.
  ASSERT_TRUE(RunUntil([this] { return Shows("镖车已安全抵达，辛苦少侠了！"); }, 150)) << "the cart reaches its end";
  EXPECT_EQ(Scene(), 3);
  EXPECT_TRUE(Shows("交镖可获得：初级等级丹×2、小喇叭×1"));
  EXPECT_FALSE(ActivityData::IsAutoYabiao());
  Wait(0.5);
  Shot("hour_escort_hand_in");
  const int64_t pills = sandbox::CountItem(role(), 6210);
  Tap("交镖");
  EXPECT_TRUE(RunUntil([this] { return Shows("获得初级等级丹×2"); }, 3)) << "says what it paid";
  EXPECT_EQ(sandbox::CountItem(role(), 6210), pills + 2);
  EXPECT_FALSE(ActivityData::IsEscorting());
  EXPECT_FALSE(own_cart()) << "the cart is handed in";
  EXPECT_TRUE(RunUntil([this] { return Visible("layout_task"); }, 3)) << "the tracker is back";
  Shot("hour_escort_paid");
}

// Two tiles of the recharge page paid within one second are both credited: each order has its own id.
TEST_F(JourneyHour, TwoPaymentsWithinASecondAreBothCredited) {
  Tap("ZsVip#Recharge");
  ASSERT_TRUE(RunUntil([] { return ViewDef("ZsVip#Recharge").IsOpen(); }, 3));
  Wait(0.5);
  const int64_t gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  const int64_t before = Clock::Wall();
  ASSERT_TRUE(RunUntil([&] { return Clock::Wall() != before; }, 2)) << "at the start of a second";
  const int64_t second = Clock::Wall();
  // Each payment asks on its page; the taps come without the usual pause, so that both are paid within the second, but
  // each a double tap's time after the one before, which would otherwise be taken for its second tap.
  std::optional<double> last_tap;
  const auto quick_tap = [&](const std::string& target) {
    const auto clock = [] { return Director::getInstance().getScene().getClock(); };
    if (last_tap) RunUntil([&] { return clock() >= *last_tap + Input::kDoubleTapSeconds; }, 1);
    const NodePtr node = Find(target);
    ASSERT_TRUE(node) << target;
    const Vec2 at = node->getWorldBoundingBox().Center();
    Touch(TouchPhase::Began, at);
    Touch(TouchPhase::Ended, at);
    last_tap = clock();
    Frame();
  };
  const auto page_open = [this] { return Find("确认支付") != nullptr; };
  for (const char* tile : {"ph_items_list/item_1", "ph_items_list/item_2"}) {
    quick_tap(tile);
    ASSERT_TRUE(RunUntil(page_open, 0.3)) << tile;
    quick_tap("确认支付");
    ASSERT_TRUE(RunUntil([&] { return !page_open(); }, 0.3)) << tile;
  }
  ASSERT_EQ(Clock::Wall(), second) << "both within one second";
  EXPECT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_GOLD) == gold + 2020 + 4100; }, 5))
      << role().Get(OBJ_ATTR::ACTOR_GOLD) - gold;
  EXPECT_FALSE(Shows("支付失败"));
  Shot("hour_two_payments");
}

// The colour of the first run of text over the object's head that holds `part`, as it is drawn.
std::optional<Color4B> DrawnNameColor(const SceneObj& obj, const std::string& part) {
  const NameBoard* board = obj.GetNameBoard();
  if (!board) return std::nullopt;
  std::vector<NodePtr> nodes{board->GetRootNode()};
  while (!nodes.empty()) {
    const NodePtr node = nodes.back();
    nodes.pop_back();
    if (const auto line = std::dynamic_pointer_cast<XRichText>(node)) {
      for (int i = 0; i < line->getElementCount(); ++i) {
        const XRichElementText* text = line->getTextElement(i);
        if (text && text->text.find(part) != std::string::npos) return text->style.color;
      }
    }
    for (const NodePtr& child : node->getChildren()) nodes.push_back(child);
  }
  return std::nullopt;
}

// A boss that fights beside the role wears its name in a colour of its own, so that the two names do not read as one;
// a common monster's stays white. The colours are those the names are drawn in.
TEST_F(JourneyHour, ABossNameHasAColourOfItsOwnBesideTheRole) {
  Gm("@monster 102");  // 黑风狼王
  Gm("@monster 1");
  const auto color_of = [](int monster_id, const std::string& name) -> std::optional<Color4B> {
    for (const Monster* monster : Scene::Instance().GetMonsterList()) {
      if (monster->GetMonsterId() == monster_id) return DrawnNameColor(*monster, name);
    }
    return std::nullopt;
  };
  ASSERT_TRUE(RunUntil([&] { return color_of(102, "黑风狼王").has_value(); }, 3)) << "the boss's name is drawn";
  const std::optional<Color4B> own = DrawnNameColor(Scene::Instance().GetMainRole(), "远行");
  ASSERT_TRUE(own) << "the role's name is drawn";
  const Color4B boss = *color_of(102, "黑风狼王");
  for (const Color4B white : {Color4B{255, 255, 255, 255}, WithAlpha(COLOR3B::WHITE)}) {
    EXPECT_NE(boss, white) << "the boss";
  }
  EXPECT_NE(boss, *own) << "the boss beside the role";
  // A common monster shows its name only when it is picked out, and not in the boss's colour.
  if (const std::optional<Color4B> common = color_of(1, "野鸡")) {
    EXPECT_NE(*common, boss) << "a common monster";
  }
  Wait(0.5);
  Shot("hour_boss_beside_role");
}

}  // namespace
}  // namespace tavo
