// What a role around level 30 meets when it plays on, tapped as a player does and checked by what the screen shows:
// the daily activity list that opens at level 30, the level pills of two bands and where to get them, and the material
// experience dungeon once its free entry is used.
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "protocolcommon/obj_attr.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyThirty : public LoginTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Play({.account = "thirty", .name = "s1.三十"})); }
  int64_t Level() { return role().Get(OBJ_ATTR::CREATURE_LEVEL); }
  int64_t Exp() { return role().attr.GetWide(OBJ_ATTR::ACTOR_EXP_L); }
  // Uses the first stack of the item by its tip's 使用, as a player does.
  void UseFromTheBag(int item_id) {
    TapInTheBag(item_id);
    Tap("使用");
    Wait(1);
  }
  // At level 31 in the afternoon, the HUD's 活动 button and the window's 活动 tab.
  void OpenTheDailyActivitiesAtThirtyOne() {
    Gm("@level 31");
    Gm("@time 15:00");
    Wait(1);
    Tap("btn_act");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Activity").IsOpen(); }, 3));
    Tap("tab_Activity");
  }
  static constexpr int kSmallPill = 6210;   // 初级等级丹, levels 1 to 29
  static constexpr int kMiddlePill = 6211;  // 中级等级丹, levels 30 to 59
};

// At level 31 the HUD's 活动 button opens 日常; its 活动 tab lists the worship that runs all day, with its hours and
// rewards, and 参加活动 takes the role to it.
TEST_F(JourneyThirty, TheDailyListAtLevelThirtyShowsTheWorshipAndJoinsIt) {
  OpenTheDailyActivitiesAtThirtyOne();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntil([] { return ViewDef("Activity#Activity").IsOpen(); }, 2));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("膜拜城主")) << "the day's activities";
  EXPECT_THAT(Texts(), Has("进行中"));
  const NodePtr time = Find("rich_activity_time");
  ASSERT_TRUE(time);
  EXPECT_THAT(ShownTexts(*time), Has("-22:0")) << "the selected row's hours";
  Shot("thirty_daily_list");
  Tap("btn_join");
  EXPECT_TRUE(RunUntil([] { return ViewDef("WangChengZhengBa#Worship").IsOpen(); }, 3)) << "参加活动 goes somewhere";
}

// 中级等级丹 at level 31 with part of the bar filled: the role is level 32 and keeps what it had earned.
TEST_F(JourneyThirty, AMiddleLevelPillKeepsTheExperienceEarned) {
  Gm("@level 31");
  Gm("@addexp 33700");
  Gm("@additem 6211 1");
  Wait(1);
  ASSERT_EQ(Level(), 31);
  ASSERT_EQ(Exp(), 33700);
  UseFromTheBag(kMiddlePill);
  ASSERT_TRUE(RunUntil([this] { return Level() == 32; }, 3));
  EXPECT_EQ(Exp(), 33700) << "the experience earned at level 31 stays";
}

// 初级等级丹 at level 32 is refused, and the refusal names the levels it is for; the pill stays in the bag.
TEST_F(JourneyThirty, ASmallLevelPillAboveItsBandSaysWhichLevelsItIsFor) {
  Gm("@level 32");
  Gm("@additem 6210 3");
  Wait(1);
  UseFromTheBag(kSmallPill);
  EXPECT_TRUE(RunUntil([this] { return Shows("初级等级丹适用于1至29级"); }, 3)) << testing::PrintToString(Texts());
  EXPECT_EQ(Level(), 32);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kSmallPill), 3);
  Shot("thirty_small_pill_refused");
}

// 参加活动 → 膜拜: the worship, open from level 30, pays in a level pill a role of its level can use, where it paid
// in 初级等级丹, which a role past 29 is refused.
TEST_F(JourneyThirty, TheWorshipPaysInAPillTheRoleCanUse) {
  Gm("@siege 青龙会");  // a siege has given the castle its lord
  OpenTheDailyActivitiesAtThirtyOne();
  if (HasFatalFailure()) return;
  Wait(0.5);
  Tap("btn_join");
  ASSERT_TRUE(RunUntil([] { return ViewDef("WangChengZhengBa#Worship").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_worship");
  Wait(1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kSmallPill), 0);
  ASSERT_GT(BagData::Instance().GetItemNumInBagById(kMiddlePill), 0) << "the pill of the band from 30 to 59";
  ViewDef("WangChengZhengBa").Close();
  Wait(0.5);
  UseFromTheBag(kMiddlePill);
  EXPECT_TRUE(RunUntil([this] { return Level() == 32; }, 3)) << "the pill lifts the role";
}

// 角色 → 等级 → 使用等级丹 with no 中级等级丹 left: 获取道具 lists the ways that pay in it, where its 获取途径 was an
// empty box. 膜拜城主 opens the day's activities on their 活动 tab, and 护送镖车 asks, then flies the role to the
// escort's NPC, where the escort's way flew it to the world boss.
TEST_F(JourneyThirty, UsingALevelPillWithNoneLeftListsWhereItComesFrom) {
  Gm("@level 41");
  Wait(1);
  const auto ways_of_the_pill = [this] {
    Tap("Role");  // 角色, among the top icons
    ASSERT_TRUE(RunUntil([] { return ViewDef("Role").IsOpen(); }, 3));
    Tap("tab_Level");  // 等级
    ASSERT_TRUE(RunUntil([] { return ViewDef("Role#Level").IsOpen(); }, 2));
    Wait(0.5);
    Tap("btn_1");  // 使用等级丹
    ASSERT_TRUE(RunUntil([] { return ViewDef("BuyTip").IsOpen(); }, 2)) << "获取道具";
    Wait(0.5);
  };
  ways_of_the_pill();
  if (HasFatalFailure()) return;
  EXPECT_THAT(Texts(), AllOf(Has("中级等级丹"), Has("获取途径"), Has("膜拜城主"), Has("活跃度奖励"), Has("护送镖车")));
  Shot("thirty_pill_ways");
  Tap("膜拜城主");
  EXPECT_TRUE(RunUntil([] { return ViewDef("Activity#Activity").IsOpen(); }, 3)) << "the day's activities";
  EXPECT_FALSE(ViewDef("Role").IsOpen());

  ViewDef("Activity").Close();
  Wait(0.5);
  ways_of_the_pill();
  if (HasFatalFailure()) return;
  Tap("护送镖车");
  ASSERT_TRUE(RunUntil([this] { return Shows("是否立即传送前往？"); }, 2));
  Tap("确定");
  ASSERT_TRUE(RunUntil([] { return DescribeRole()["scene"].AsInt() == 3; }, 10)) << "落霞谷";
  Wait(0.5);
  const Value role_at = DescribeRole();
  bool near = false;
  const Value objects = DescribeObjects();
  for (const Value& object : objects.Items()) {
    if (object["name"].AsString() != "镖局接头人") continue;
    near = std::abs(object["x"].AsInt() - role_at["x"].AsInt()) <= 12 &&
           std::abs(object["y"].AsInt() - role_at["y"].AsInt()) <= 12;
  }
  EXPECT_TRUE(near) << "beside 镖局接头人, at " << role_at["x"].AsInt() << "," << role_at["y"].AsInt();
}

// 材料副本 → 经验副本 → 扫荡 → 领取: with the free entry used, the cost line names what a further sweep costs and
// 扫 荡 stays for it, where the page read a bare "消耗：" over a button that led nowhere.
TEST_F(JourneyThirty, TheMaterialExperienceDungeonNamesTheCostOfItsNextSweep) {
  Gm("@level 40");
  Wait(0.5);
  ViewDef("Dungeon#Material").Open();
  Wait(1);
  Tap("经验副本");
  Wait(0.5);
  Tap("btn_go2");  // 扫 荡
  ASSERT_TRUE(RunUntil([] { return ViewDef("SweepResult").IsOpen(); }, 5)) << "the sweep's awards";
  Wait(0.3);
  Tap("btn_get_one");  // 领 取
  ASSERT_TRUE(RunUntil([] { return !ViewDef("SweepResult").IsOpen(); }, 3));
  Wait(1);
  const NodePtr cost = Find("rich_consume");
  ASSERT_TRUE(cost);
  const std::vector<std::string> shown = ShownTexts(*cost);
  EXPECT_THAT(shown, Has("30")) << "what the next sweep costs";
  EXPECT_FALSE(ShownPictures(*cost).empty()) << "the icon of what it costs";
  EXPECT_TRUE(Enabled("btn_go2")) << "a bought sweep is left";
  Shot("thirty_material_exp_cost");
}

}  // namespace
}  // namespace tavo
