/*
 * Checks the role's rebirth circles from the rules in the model up to the page and the HUD. The
 * fixture brings the role to level 60, and each test then moves the level, the circle, the opening
 * day or the cultivation on the sandbox server and waits for the client to follow. Raising a
 * circle spends cultivation, which the exchange sells for a limited number of times a day. The
 * page answers a raise with an animation before it lights a mark, so the waits before counting
 * marks are longer than those before reading data.
 */
#include "config/level_cfg.h"
#include "game/common/remind_manager.h"
#include "game/role/role_data.h"
#include "game/zhuansheng/zhuansheng_ctrl.h"
#include "game/zhuansheng/zhuansheng_data.h"
#include "sandbox/role.h"
#include "tests/game/widgets/growth_page.h"
#include "tests/support/known_tables.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{CircleConfig};

// Keeps the ways to set cultivation and to count the lit marks, on top of the shared growth page
// fixture.
class RebirthCircle : public GrowthPageTest {
 protected:
  void SetUp() override {
    // The base must come first, since the GM command needs a role that is already playing.
    GrowthPageTest::SetUp();
    Gm("@level 60");
    Wait(1.5);
  }
  // Writes the attribute on the sandbox role, and the wait lets the client hear of it.
  void SetSoul(int64_t value) {
    role().Set(OBJ_ATTR::ACTOR_CIRCLE_SOUL, value);
    Wait(0.5);
  }
  static ZhuanshengData& Data() { return ZhuanshengData::Instance(); }
  // A mark that is not on the screen counts as unlit, so a count of 0 says something only while
  // the page is open.
  bool Lit(int mark) const {
    const NodePtr node = Find("circle_mark_" + std::to_string(mark));
    return node && !node->isGrey();
  }
  int LitMarks() const {
    int lit = 0;
    for (int mark = 1; mark <= 10; ++mark) lit += Lit(mark) ? 1 : 0;
    return lit;
  }
};

TEST_F(RebirthCircle, ChildLevelsAndTheExchangeRow) {
  // Circles run in tens and the tenth keeps its number: 10 stays 10, 11 starts again at 1, and 20
  // is 10 again. Circle 0 stays 0.
  for (const auto& [circle, child] : std::vector<std::pair<int, int>>{{0, 0}, {9, 9}, {10, 10}, {11, 1}, {20, 10}}) {
    EXPECT_EQ(ZhuanshengData::GetCirclChildLv(circle), child) << circle;
  }
  EXPECT_EQ(Data().GetLeftExchangeTimes(), 3);
  // The row is the highest one whose level the role has reached: 75 takes the row of 70. Level 50
  // is below them all and still gets the first row, 55, so there is a row to show.
  for (const auto& [level, minlv] : std::vector<std::pair<int, int>>{{50, 55}, {60, 55}, {75, 70}}) {
    role().Set(OBJ_ATTR::CREATURE_LEVEL, level);
    Wait(0.3);
    const CircleExchange* row = ZhuanshengData::GetExchangeCfg();
    ASSERT_TRUE(row) << level;
    EXPECT_EQ(row->minlv, minlv) << level;
  }
  // Four used of three gives 3 - 4 = -1. The number is not cut to 0, so a check for exactly 0
  // would miss it.
  Push(SCZhuanShengExchangeTimes{.times = 4});
  EXPECT_EQ(Data().GetLeftExchangeTimes(), -1);
  EXPECT_FALSE(Data().IsCanExchange());
}

TEST_F(RebirthCircle, ACircleThatTheServerHasNotOpenedCountsAsTheTop) {
  EXPECT_FALSE(ZhuanshengData::IsMax(0));
  Gm("@circle 2");
  Wait(0.5);
  EXPECT_TRUE(ZhuanshengData::IsMax()) << "circle 3 opens on day 30";
  SetSoul(999999);
  Gm("@addmoney 0 50000");
  // Uses up the day's exchanges, so that the reminder depends on the circle alone: 0 while circle
  // 3 is closed, 1 once day 30 opens it, with the same cultivation.
  Push(SCZhuanShengExchangeTimes{.times = 3});
  Wait(1);
  EXPECT_EQ(Data().GetRemindNum(), 0);
  Gm("@openday 30");
  Wait(2);
  EXPECT_FALSE(ZhuanshengData::IsMax());
  EXPECT_EQ(Data().GetRemindNum(), 1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::CanZhuansheng), 1);
}

TEST_F(RebirthCircle, ThePageRaisesTheCircleWhenTheCultivationCoversIt) {
  OpenPage("Role#ZhuanSheng");
  EXPECT_EQ(LitMarks(), 0);
  TestNet net;
  // With no cultivation the tap opens the bag for it instead of asking the server.
  Tap("btn_1");
  Wait(1);
  EXPECT_TRUE(net.Take<CSZhuanShengReq>().empty());
  EXPECT_TRUE(ViewDef("QuickUseBag").IsOpen());
  ViewDef("QuickUseBag").Close();

  // The first circle costs 10000, so 5000 of these must be left after the raise.
  SetSoul(15000);
  EXPECT_TRUE(HasRedDot("btn_1"));
  const int64_t power = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER);
  Shot("zhuansheng_page");
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(RoleData::Instance().GetCircle(), 1);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE_SOUL), 5000);
  EXPECT_GT(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER), power);
  Wait(3);
  EXPECT_EQ(LitMarks(), 1) << "the animation lights the first mark";

  // Circle 3 waits for the thirtieth day: the page says so over what it will cost, and raises nothing.
  Gm("@circle 2");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("3转将于开服第30天开放"));
  EXPECT_THAT(Texts(), Has("开服第30天开放"));
  EXPECT_THAT(Texts(), Not(Has("已达最高转生")));
  EXPECT_THAT(Texts(), Not(Has("已达最高等级")));
  EXPECT_FALSE(Find("btn_1"));
  std::string held_of_needed;  // the digit pictures "num_1_<digit>", with "num_1_10" between the two numbers
  // Joins the pictures back into text: "num_1_5" gives "5" and "num_1_10" gives the slash. The
  // slash must be tested first, or it would be read as the number 10.
  for (const std::string& picture : ShownPictures(*Find("rich_2"))) {
    held_of_needed += picture == "num_1_10" ? "/" : picture.substr(picture.rfind('_') + 1);
  }
  EXPECT_EQ(held_of_needed, "5000/40000");
  Shot("zhuansheng_waits_for_its_day");
  Wait(3);
  EXPECT_EQ(LitMarks(), 2);

  Gm("@openday 30");
  Wait(1);
  EXPECT_TRUE(Find("btn_1")) << "the day has come";
  EXPECT_THAT(Texts(), Not(Has("3转将于开服第30天开放")));
  // Circle 3 is the last, so this time the page names the top and not a day to wait for.
  Gm("@circle 3");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("已达最高转生"));
  EXPECT_THAT(Texts(), Has("已达最高等级"));
  EXPECT_FALSE(Find("btn_1"));
}

TEST_F(RebirthCircle, SeveralCirclesAtOnceLightTheMarksOneAtATime) {
  OpenPage("Role#ZhuanSheng");
  Gm("@openday 30");
  Gm("@circle 3");
  // Soon after the jump the animation is running and no mark is lit; the ten seconds below leave
  // room for three in turn.
  Wait(0.3);
  EXPECT_EQ(LitMarks(), 0);
  EXPECT_TRUE(Find("circle_upgrade"));
  Wait(10);
  EXPECT_EQ(LitMarks(), 3);
  Gm("@circle 1");
  Wait(0.5);
  EXPECT_EQ(LitMarks(), 1) << "a fall redraws at once";
}

TEST_F(RebirthCircle, TheExchangeIsClosedBelowItsLevelAndUnsoldItemsStayListed) {
  Gm("@level 52");
  Wait(1);
  OpenPage("Role#ZhuanSheng");
  Tap("link_quick_buy");
  Wait(1);
  EXPECT_THAT(Texts(), Has("55级以上开放"));
  // Below level 55 the item and its gain are still listed, only without a button.
  EXPECT_FALSE(Find("ph_buy_list/item_1/btn_buy"));
  EXPECT_THAT(Texts(), Has("增加50000修为"));
  Shot("zhuansheng_quick_buy");

  Gm("@level 60");
  role().SetWide(OBJ_ATTR::ACTOR_EXP_L, 1000000);
  Gm("@addmoney 0 50000");
  Wait(1);
  Push(SCZhuanShengExchangeTimes{.times = 0});  // the list follows the day's count, not the role's level
  EXPECT_TRUE(HasRedDot("ph_buy_list/item_1/btn_buy"));
  Tap("ph_buy_list/item_1/btn_buy");
  Wait(1);
  // One exchange brings 3000 from an empty start, and two of the day's three remain.
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE_SOUL), 3000);
  EXPECT_THAT(Texts(), Has("今日还可兑换2次"));
}

TEST_F(RebirthCircle, TheHudInvitesTheRoleAtTheCirclesLevelAndLeadsToThePage) {
  EXPECT_FALSE(Find("tip_42"));
  Gm("@level 300");  // circle 0, whose position the exchange table does not fill
  Wait(2);
  ASSERT_TRUE(Find("tip_42"));
  Tap("tip_42");
  Wait(1.5);
  EXPECT_TRUE(ViewDef("Role#ZhuanSheng").IsOpen());
  EXPECT_THAT(Texts(), Has("1转后等级上限提升至75级")) << "from level 300 the page tells the caps";
  // The invitation shows at level 300 and is gone one level above it, so both sides of the border
  // are checked.
  Gm("@level 301");
  Wait(2);
  EXPECT_FALSE(Find("tip_42"));
}

}  // namespace
}  // namespace tavo
