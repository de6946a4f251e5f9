/*
 * Checks the yuanshen level, its page and the exchange of experience for yuanqi. Tests set the
 * sandbox role's attributes or push the exchange count, wait, and then read YuanShenData, RoleData
 * or the open page. A level is raised with a pill or with yuanqi, and a tap without enough of
 * either opens a window for getting more instead. The red dots follow from what the role can
 * afford, the exchanges left and the top level, so tests fix the other causes before changing one.
 */
#include "engine/widgets/x_button.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/role/role_data.h"
#include "game/yuanshen/yuanshen_ctrl.h"
#include "game/yuanshen/yuanshen_data.h"
#include "game/yuanshen/yuanshen_strings.h"
#include "game/yuanshen/yuanshen_view.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "tests/game/widgets/growth_page.h"
#include "tests/support/known_tables.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{YuanShenCfg};

constexpr int kBreakthroughPill = 6330;

class YuanShen : public GrowthPageTest {
 protected:
  // The base set-up has to come first, as the command needs a role in play. Level 70 is the lowest
  // at which the tests expect an exchange to be allowed.
  void SetUp() override {
    GrowthPageTest::SetUp();
    Gm("@level 70");
    Wait(1.5);
  }
  // Writes the level straight to the role, at no price; the wait lets the client catch up before a
  // test reads it.
  void SetLevel(int64_t value) {
    role().Set(OBJ_ATTR::ACTOR_YUANSHEN_LEVEL, value);
    Wait(0.5);
  }
  void SetYuanQi(int64_t value) {
    role().Set(OBJ_ATTR::ACTOR_YUANQI, value);
    Wait(0.5);
  }
  static YuanShenData& Data() { return YuanShenData::Instance(); }
  // A mark that is not on the page reads as unlit, just like a grey one.
  bool Lit(int mark) const {
    const NodePtr node = Find("yuanshen_mark_" + std::to_string(mark));
    return node && !node->isGrey();
  }
};

// A grade spans 11 levels and a tier ten grades, counted from level 1. For 110, 109 = 9 * 11 + 10
// gives grade 10 with 10 marks; 111 starts grade 1 of tier 1. Level 0 reads the same as level 1.
TEST_F(YuanShen, ALevelReadsAsATierAGradeAndLitMarks) {
  for (const auto& [level, tier, grade, marks] : std::vector<std::tuple<int, int, int, int>>{
           {0, 0, 1, 0}, {1, 0, 1, 0}, {11, 0, 1, 10}, {12, 0, 2, 0}, {110, 0, 10, 10}, {111, 1, 1, 0}}) {
    const YuanShenStep step = YuanShenStep::Of(level);
    EXPECT_EQ(std::tuple(step.tier, step.grade, step.marks), std::tuple(tier, grade, marks)) << level;
  }
  SetLevel((int64_t{1} << 16) | 2);
  EXPECT_EQ(YuanShenData::GetYuanShenLevel(), 2) << "the high half is not the level";
}

TEST_F(YuanShen, TheExchangeRowFollowsTheRoleLevelAndTheDaysCount) {
  EXPECT_EQ(Data().GetLeftExchangeTimes(), 3) << "the sandbox tells the count at login";
  EXPECT_TRUE(Data().IsCanExchange());
  Push(SCYuanShenExchangeTimes{.exchange_num = 5});
  // The count left is not held at zero: 3 - 5 gives -2, so callers must test for more than zero
  // rather than for non-zero.
  EXPECT_EQ(Data().GetLeftExchangeTimes(), -2);
  EXPECT_FALSE(Data().IsCanExchange());
  Push(SCYuanShenExchangeTimes{.exchange_num = 0});
  // A role below the first row still gets that row: level 65 yields minlv 70. Having a row
  // therefore does not mean that the exchange is allowed, which the last check covers.
  for (const auto& [level, minlv] : std::vector<std::pair<int, int>>{{65, 70}, {72, 70}, {78, 75}, {85, 81}}) {
    role().Set(OBJ_ATTR::CREATURE_LEVEL, level);
    Wait(0.3);
    const YuanShenExchange* row = YuanShenData::GetExchangeCfg();
    ASSERT_TRUE(row) << level;
    EXPECT_EQ(row->minlv, minlv) << level;
    EXPECT_EQ(Data().IsCanExchange(), level >= 70) << level;
  }
}

TEST_F(YuanShen, TheTopAndTheRedDot) {
  EXPECT_FALSE(YuanShenData::IsMax(1));
  EXPECT_FALSE(YuanShenData::IsMax(25));
  // The argument is the level to be reached, not the one held: a role at level 25 is at the top
  // because 26 has no price.
  EXPECT_TRUE(YuanShenData::IsMax(26)) << "its row has no price";
  // Using up the day's three exchanges leaves the pill as the only thing that can raise the count.
  Push(SCYuanShenExchangeTimes{.exchange_num = 3});
  Wait(1);
  EXPECT_EQ(Data().GetRemindNum(), 0) << "no pill, no exchange left";
  sandbox::GiveItem(server(), role(), kBreakthroughPill, 1);
  Wait(1);
  EXPECT_EQ(Data().GetRemindNum(), 1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::CanYuanShen), 1);
  // The pill is still in the bag, so only the level can bring the count to 0.
  SetLevel(25);
  EXPECT_EQ(Data().GetRemindNum(), 0) << "at the top";
}

TEST_F(YuanShen, ThePageActivatesBreaksThroughAndRaisesForYuanQi) {
  OpenPage("Role#YuanShen");
  EXPECT_THAT(Texts(), Has("激  活"));
  EXPECT_FALSE(HasRedDot("btn_1"));
  EXPECT_FALSE(Lit(1));
  TestNet net;
  Tap("btn_1");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSYuanShenReq>().empty()) << "row 1 wants a pill that the bag lacks";
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen()) << "it says where to get one";
  // The window is closed so that the next tap reaches the page again.
  ViewDef("BuyTip").Close();

  sandbox::GiveItem(server(), role(), kBreakthroughPill, 1);
  Wait(1);
  const int64_t power = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER);
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(YuanShenData::GetYuanShenLevel(), 1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kBreakthroughPill), 0);
  EXPECT_GT(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER), power);

  // Level 2 costs 2000 yuanqi.
  SetYuanQi(1500);
  EXPECT_FALSE(HasRedDot("btn_1"));
  Tap("btn_1");
  Wait(1);
  EXPECT_TRUE(ViewDef("QuickUseBag").IsOpen());
  ViewDef("QuickUseBag").Close();
  // 2500 covers the price of 2000 and leaves the 500 checked below.
  SetYuanQi(2500);
  EXPECT_TRUE(HasRedDot("btn_1"));
  Shot("yuanshen_page");
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(YuanShenData::GetYuanShenLevel(), 2);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_YUANQI), 500);
  EXPECT_TRUE(Lit(1));
  EXPECT_FALSE(Lit(2));

  // 21 = 1 * 11 + 10, so level 22 is the second grade with all ten marks lit, and the next step is
  // a breakthrough.
  SetLevel(22);
  EXPECT_TRUE(Lit(10));
  Shot("yuanshen_marks");
  EXPECT_THAT(Texts(), Has("突  破")) << "level 23 opens the third grade";
  SetLevel(25);
  EXPECT_TRUE(Find("img_max_lv"));
  EXPECT_FALSE(Find("btn_1"));
  // 24 = 2 * 11 + 2: the third grade with two marks.
  EXPECT_TRUE(Lit(2) && !Lit(3));

  Tap("layout_tip");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("元神每11级为一阶"));
  EXPECT_THAT(Texts(), testing::Not(Has(Language::YuanShen::YuanShenTitle))) << "the tip shows the text alone";
}

TEST_F(YuanShen, TheExchangeGivesYuanQiForExperience) {
  // Both are stocked before the page opens, because the red dot on its link is checked at once.
  role().SetWide(OBJ_ATTR::ACTOR_EXP_L, 1000000);
  Gm("@addmoney 0 50000");
  Wait(0.5);
  OpenPage("Role#YuanShen");
  EXPECT_TRUE(HasRedDot("link_quick_buy"));
  Tap("link_quick_buy");
  Wait(1);
  EXPECT_THAT(Texts(), Has("增加2000元气"));
  EXPECT_THAT(Texts(), Has("今日还可兑换3次"));
  Shot("yuanshen_quick_buy");
  Tap("ph_buy_list/item_1/btn_buy");
  Wait(1);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_YUANQI), 2000);
  EXPECT_EQ(Data().GetLeftExchangeTimes(), 2);
  EXPECT_THAT(Texts(), Has("今日还可兑换2次"));

  // The pushed count is the number used, so 3 leaves 0. The open list has to follow without being
  // reopened.
  Push(SCYuanShenExchangeTimes{.exchange_num = 3});
  EXPECT_THAT(Texts(), Has("今日还可兑换0次"));
  EXPECT_FALSE(HasRedDot("ph_buy_list/item_1/btn_buy"));
  EXPECT_FALSE(HasRedDot("link_quick_buy"));
  EXPECT_THAT(Texts(), Has("元气丹(小)")) << "the shop sells both";
  // "购买并使用" is the longest title that the rows' buttons carry; it keeps clear of the button's rim.
  constexpr float kRim = 4;
  // The path names no item, so it finds the button of every row.
  for (const NodePtr& node : FindAll("ph_buy_list/btn_buy")) {
    const auto* button = dynamic_cast<const XButton*>(node.get());
    ASSERT_TRUE(button);
    EXPECT_LE(button->getTitleLabel()->getContentSize().width + 2 * kRim, button->getContentSize().width)
        << button->getTitleText();
  }
  // The loop would pass on an empty list, so the number of buttons is checked as well.
  EXPECT_EQ(FindAll("ph_buy_list/btn_buy").size(), 3u);
}

}  // namespace
}  // namespace tavo
