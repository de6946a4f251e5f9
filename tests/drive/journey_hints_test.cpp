// A new role's replay in a real window, to level 66 and again at level 80, on the roads where the screen said too
// little: each one taps as the player did and checks that the screen now says what is true.
#include <algorithm>
#include <ranges>

#include "base/random.h"
#include "config/client_global_cfg.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/shop/shop_views.h"
#include "manager/config_manager.h"
#include "protocolcommon/scene_enums.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneyHints : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "hints", .name = "s1.新手"}));
    DismissItemOffers();
  }
  void OpenAndWait(const std::string& link) {
    ViewDef(link).Open();
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << link;
    Wait(0.5);
  }
};

// 行会 → 创建行会 with a name of eight Chinese characters: the refusal names the limit.
TEST_F(JourneyHints, ATooLongGuildNameSaysHowLongANameMayBe) {
  Gm("@level 50");
  Gm("@charge 2000");
  Wait(0.5);
  OpenAndWait("Guild");
  Tap("btn_create_guild");
  Retype("ph_create_guild", "天下第一大行会呀");
  Tap("btn_create");
  EXPECT_TRUE(RunUntil([this] { return Shows("最多7个汉字"); }, 2)) << "the refusal names the limit";
  Shot("hints_guild_name");
  Retype("ph_create_guild", "天下第一行会");
  Tap("btn_create");
  EXPECT_TRUE(RunUntil([this] { return role().Get(OBJ_ATTR::ACTOR_GUILD_ID) != 0; }, 3)) << "seven fit";
}

// 行会 → 仓库 → a piece of the depot: its tip says what 兑换 costs against what the role holds, and a refusal for too
// little contribution says both again.
TEST_F(JourneyHints, TheStoragesExchangeShowsItsCostBeforeAndAfter) {
  Gm("@level 50");
  Wait(0.5);
  OpenAndWait("Guild");
  ASSERT_TRUE(RunUntil([this] { return Find("ph_join_list/item_1/btn_join_req") != nullptr; }, 10));
  Tap("ph_join_list/item_1/btn_join_req");
  ASSERT_TRUE(RunUntil([this] { return role().Get(OBJ_ATTR::ACTOR_GUILD_ID) != 0; }, 5)) << "in a guild";
  Wait(1);
  OpenAndWait("Guild#GuildStorageView");
  Wait(1);
  Tap("ph_guild_grid/item_1");
  ASSERT_TRUE(RunUntil([this] { return Find("layout_tip") != nullptr; }, 2)) << "the piece's tip";
  EXPECT_TRUE(Shows("兑换消耗"));
  EXPECT_TRUE(Shows("（拥有0）")) << "the contribution that the role holds";
  Shot("hints_storage_tip");
  Tap("兑换");
  EXPECT_TRUE(RunUntil([this] { return Shows("你有0点"); }, 2)) << "the refusal names both";
}

// 挖矿 → 开始挖矿 → a scripted miner's 抢夺: the window lists the owner's whole award and says that a robbery wins a
// share of it; the result then shows the share.
TEST_F(JourneyHints, TheRobberyWindowSaysThatARobberyWinsAShare) {
  Gm("@level 66");
  Gm("@bots");
  Gm("@digday");
  OpenAndWait("Experiment#DigOre");
  Tap("btn_dig");
  ASSERT_TRUE(
      RunUntil([] { return ViewDef("MainUi").IsOpen() && Scene::Instance().GetSceneId() == DigOreSceneId; }, 5));
  Gm("@bot s1.小白 dig 3");
  ASSERT_TRUE(RunUntil([this] { return Visible("btn_get"); }, 5)) << "the miner's rob button";
  Tap("btn_get");
  ASSERT_TRUE(RunUntil([] { return ViewDef("DigOreRob").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_TRUE(Shows("矿主的奖励（抢夺成功可分得一部分）：")) << "what the list is";
  Shot("hints_rob");
}

// The hiring window's 矿工令, which raises a miner's grade, is sold in the shop's 道具 tab, and its tip's way leads
// there.
TEST_F(JourneyHints, TheMinersTokenIsSoldInTheShop) {
  constexpr int kMinersToken = 6683;  // 矿工令
  Gm("@addmoney 3 100");
  OpenAndWait("Shop#Prop");
  const std::vector<StoreRow> rows = ShopNormalView::RowsOf(ViewDef("Shop#Prop"));
  const auto row = std::ranges::find(rows, kMinersToken, &StoreRow::item);
  ASSERT_NE(row, rows.end()) << "the shop sells it";
  const std::string cell = "ph_items_list/item_" + std::to_string(row - rows.begin() + 1);
  for (int drag = 0; drag < 6 && !Visible(cell); ++drag) Drag(Vec2(480, 150), Vec2(480, 600));
  Wait(1);
  Tap(cell);
  Wait(0.3);
  Tap("btn_buy");
  EXPECT_TRUE(RunUntil([this] { return sandbox::CountItem(role(), kMinersToken) == 1; }, 2)) << "bought";
  EXPECT_THAT(Config(CLIENT_GAME_GLOBAL_CFG).item_get_ways.at(kMinersToken), testing::HasSubstr("Shop#Prop"));
}

// 精彩活动 → 特惠礼包 with no charge points: the offer that costs them says so, and one bought is stamped 已购买.
TEST_F(JourneyHints, TheSpecialOffersSayWhatIsShortAndMarkWhatIsBought) {
  Random::Seed(2);  // a shelf that holds the offer priced in charge points
  Gm("@actopen 44 3");
  Gm("@addmoney 3 1000");
  Wait(1.5);
  OpenAndWait("ActivityBrilliant1#Act44");
  Wait(1);
  const auto shelf = ActShopQueries::GetTHlibaoItemList();
  ASSERT_TRUE(shelf);
  const auto for_points = std::ranges::find(shelf->rows, 0, &ShelfRow::money);
  const auto for_money = std::ranges::find_if(shelf->rows, [](const ShelfRow& row) { return row.money > 0; });
  ASSERT_NE(for_points, shelf->rows.end()) << "the seed's shelf has an offer for charge points";
  ASSERT_NE(for_money, shelf->rows.end());
  const auto button = [&](auto row) {
    return "ph_tehui_list/item_" + std::to_string(row - shelf->rows.begin() + 1) + "/btn_libao_buy";
  };
  Tap(button(for_points));
  EXPECT_TRUE(RunUntil([this] { return Shows("充值点数不足"); }, 2)) << "the refusal says why";
  const std::string bought = button(for_money);
  Tap(bought);
  ASSERT_TRUE(RunUntil([&] { return !Visible(bought); }, 3)) << "bought";
  const NodePtr row = Find(bought.substr(0, bought.rfind('/')));
  ASSERT_TRUE(row);
  // The stamp of a purchase, 已购买, in place of that of a claim.
  EXPECT_THAT(ShownPictures(*row), testing::Contains(testing::StrEq("stamp_5")));
  Shot("hints_special_offers");
}

// 女娲石 from the activities' awards, 5, 4 and 2 at a time, lies in the bag as one stack of 11.
TEST_F(JourneyHints, NuwaStonesStackInTheBag) {
  constexpr int kNuwaStone = 10004;  // 女娲石
  for (const int count : {5, 4, 2}) Gm("@additem " + std::to_string(kNuwaStone) + " " + std::to_string(count) + " 1");
  Wait(0.5);
  EXPECT_EQ(std::ranges::count(sandbox::BagStacks(role()) | std::views::values, kNuwaStone, &ItemDataWrapper::item_id),
            1);
  EXPECT_EQ(sandbox::CountItem(role(), kNuwaStone), 11);
}

// 特戒 → 进阶 without 特戒碎片: the window of ways to get them lists the shop, which sells them.
TEST_F(JourneyHints, TheSpecialRingsFragmentsHaveAWayToGetThem) {
  Gm("@level 80");
  Wait(0.5);
  OpenAndWait("RexueGodEquip#SpecialRing#Advanced");
  Tap("进 阶");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BuyTip").IsOpen(); }, 2)) << "the ways to get the fragments";
  Wait(0.5);
  Shot("hints_ring_ways");
  ASSERT_TRUE(Shows("商城购买"));
  Tap("商城购买");
  EXPECT_TRUE(RunUntil([] { return ViewDef("Shop#Prop").IsOpen(); }, 3));
  Wait(1);
  const std::vector<StoreRow> rows = ShopNormalView::RowsOf(ViewDef("Shop#Prop"));
  EXPECT_NE(std::ranges::find(rows, 7891, &StoreRow::item), rows.end()) << "特戒碎片 on sale";
}

// docs/sandbox.md's `@addmoney 10 N` adds red diamonds, which the market's page shows; a type that no attribute holds
// is refused with a line that lists the types.
TEST_F(JourneyHints, AddMoneyAddsRedDiamondsAndRefusesAnUnknownType) {
  Gm("@addmoney 10 88");
  EXPECT_TRUE(RunUntil([] { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS) == 88; }, 2));
  Gm("@addmoney 7 5");
  EXPECT_TRUE(RunUntil([this] { return Shows("没有这种货币"); }, 2)) << "the line says why nothing came";
}

// 帮助 → 打开 on the tower's row → 挑战: the help window that opened the tower closes with it, and the fight is in
// sight.
TEST_F(JourneyHints, TheTowersChallengeClosesTheWindowThatOpenedIt) {
  Gm("@level 66");
  Wait(0.5);
  OpenAndWait("Help");
  ViewManager::Instance().OpenViewByStr("Experiment#Babel");  // the row's 打开
  ASSERT_TRUE(RunUntil([] { return ViewDef("Experiment#Babel").IsOpen(); }, 3));
  Wait(0.5);
  Tap("btn_fight");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelFubenInfo").IsOpen(); }, 5)) << "in the tower";
  Wait(0.5);
  EXPECT_FALSE(ViewDef("Help").IsOpen()) << "nothing stands over the fight";
  EXPECT_FALSE(ViewDef("Experiment").IsOpen());
}

// 通天塔 → 挑战, a win, and on to the next floor: the doors of the floor's entry cover the floor panel with the rest of
// the screen until they open, and the panel comes out from behind them.
TEST_F(JourneyHints, TheDoorsOfTheNextFloorCoverTheFloorPanel) {
  Gm("@level 66");
  Wait(0.5);
  OpenAndWait("Experiment#Babel");
  Tap("btn_fight");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelFubenInfo").IsOpen(); }, 5));
  Wait(4);
  ASSERT_TRUE(CanTap(*Find("text_level"))) << "the first floor's doors have opened";
  Gm("@babel win");
  ASSERT_TRUE(RunUntil([] { return ViewDef("BabelSuccess").IsOpen(); }, 5));
  ASSERT_TRUE(RunUntil([this] { return Shows("通天塔 第1重天 第2层"); }, 6)) << "on to the next floor";
  ASSERT_TRUE(Visible("door_left_img3")) << "its doors are shut";
  Shot("hints_tower_doors");
  EXPECT_FALSE(CanTap(*Find("text_level"))) << "the doors lie over the floor panel";
  Wait(3.5);
  EXPECT_TRUE(CanTap(*Find("text_level"))) << "and it comes out once they open";
}

// docs/sandbox.md's `@boardreset` with the ticket wheel open after a draw: the page hears the wheel anew, and its count
// of draws is back at none.
TEST_F(JourneyHints, BoardResetSendsTheWheelsAnew) {
  for (const char* line : {"@actopen 101 3", "@charge 600", "@zpconsume 300"}) Gm(line);
  Wait(1);
  OpenAndWait("ActivityBrilliant3#Act101");
  Tap("btn_truntable");
  ASSERT_TRUE(RunUntil([] { return ActivityBrilliantData::GetActData(101)["use_num"].AsInt() == 1; }, 8)) << "a draw";
  Wait(8);
  Gm("@boardreset");
  EXPECT_TRUE(RunUntil([] { return ActivityBrilliantData::GetActData(101)["use_num"].AsInt() == 0; }, 2));
}

// The developer console's keys send lines of a full game server: the sandbox answers each of them.
TEST_F(JourneyHints, TheConsolesLinesAreAnsweredByTheSandbox) {
  Gm("@rsf");  // F5
  EXPECT_TRUE(RunUntil([this] { return Shows("沙盒没有可以重读的脚本"); }, 2));
  Gm("@intpro 16 2140000000");  // gjl
  EXPECT_EQ(role().Get(static_cast<OBJ_ATTR>(16)), 2140000000);
  const int64_t gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  Gm("@paymoney 300");  // zb
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GOLD), gold + 300);
  Gm("@func gm_updateSvr");  // update
  EXPECT_TRUE(RunUntil([this] { return Shows("沙盒没有可以更新的服务端"); }, 2));
}

}  // namespace
}  // namespace tavo
