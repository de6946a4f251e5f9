/*
 * Plays the bag window in a running client against the sandbox server: items are given on the
 * server's side, the window is opened and tapped, and the outcome is read from the server's
 * stacks, the client's bag model and the nodes on screen. Messages and views need frames to
 * arrive, so a wait stands between an action and its check. Cells are counted from 0 in the model
 * but named from 1 on screen, which the fixture's helpers translate. Tests that restart the client
 * compare by series, which stays the same across the two sessions.
 */
#include "engine/input.h"
#include "game/bag/bag_data.h"
#include "game/common/base_view.h"
#include "game/common/session_keys.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "host/util_ex.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_205_store.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using enum BagData::BagType;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kCoinBag = 352;
constexpr int kExpPill = 351;
constexpr int kBronzeSword = 2;
constexpr int kAtonement = 6096;

int kBronzeSwordIcon() { return ItemData::GetItemConfig(kBronzeSword).icon; }

class BagWindow : public PlayingTest {
 protected:
  void OpenBag() {
    // The pages and their cells are looked up by node name afterwards, so they need the time to be
    // built.
    ViewDef("MainBagView").Open();
    Wait(1.5);
  }
  // The cell that shows the stack in the current tab.
  static std::string CellOf(const ItemDataWrapper& item, BagData::BagType tab = all) {
    const BagData& bag = BagData::Instance();
    const std::optional<int> cell = bag.GetBagInfoList(tab).CellOf(bag.GetOneItemBySeries(item.series));
    // Cell 0 is the node item_1. A stack that the tab does not show gives "none", which matches no
    // node.
    return cell ? Format("ph_bag_list/item_%d", *cell + 1) : "none";
  }
  // Series -> cell, in tab all.
  static std::map<uint64_t, int> Layout() {
    // Keyed by series rather than by stack, so that a layout from before a restart can be compared
    // with one from after it.
    std::map<uint64_t, int> cells;
    for (const auto& [cell, stack] : BagData::Instance().GetBagItemDataListByBagType(all))
      cells[stack->series.value] = cell;
    return cells;
  }
  // Asks the server's role, not the client's bag, so a use counts once the server has carried it
  // out. A stack that is used up gives 0.
  int64_t Held(const ItemDataWrapper& item) {
    const ItemDataWrapper* stack = sandbox::FindStack(role(), item.series);
    return stack ? stack->num : 0;
  }
  bool HasRedDot(const std::string& tab) {
    const NodePtr dot = Find(tab + "/remind_img");
    // A missing node and a hidden one both count as no dot.
    return dot && dot->isVisible();
  }
};

TEST_F(BagWindow, ATappedItemShowsItsTipAndIsUsedThroughIt) {
  const ItemDataWrapper coins = Give(kCoinBag);
  OpenBag();
  EXPECT_THAT(Texts(), Has(Format("背包空间:%d/135", BagData::Instance().GetBagItemCount())));
  EXPECT_THAT(Texts(), Has("常用"));
  Shot("bag_page");

  // Remembered before the use: afterwards the stack is gone and its cell could no longer be looked
  // up for the last check.
  const std::string cell = CellOf(coins);
  Tap(cell);
  Wait(0.3);
  ASSERT_TRUE(Find("layout_tip"));
  Shot("bag_item_tip");
  Tap("使用");
  Wait(0.5);
  EXPECT_EQ(Held(coins), 0);
  EXPECT_EQ(BagData::Instance().GetOneItemBySeries(coins.series), nullptr);
  EXPECT_FALSE(Find(cell + "/layout_tip"));

  // A double tap uses it at once, without a tip.
  const ItemDataWrapper more = Give(kCoinBag);
  // Taken once, before the first touch, so both taps land on the same spot whatever happens to the
  // cell in between.
  const Vec2 at = Find(CellOf(more))->getWorldBoundingBox().Center();
  for (int tap = 0; tap < 2; ++tap) {
    // Raw touches, so that the two taps are 0.1 s apart.
    Input::getInstance().touchBegan(0, at);
    Input::getInstance().touchEnded(0, at);
    Wait(0.1);
  }
  Wait(0.5);
  EXPECT_EQ(Held(more), 0);
  EXPECT_FALSE(Find("layout_tip"));
}

// The game clock starts over with a restarted client: a tap of the client before, at the same reading of the clock,
// is no first half of a double tap.
TEST_F(BagWindow, ATapBeforeARestartMakesNoDoubleTapWithTheFirstAfterIt) {
  const ItemDataWrapper coins = Give(kCoinBag);
  // Lets the clock run ahead first, so that the restarted client can be in the bag again before
  // its own clock reaches the time of this tap.
  Wait(10);
  OpenBag();
  const double tapped_at = NOW_TIME;
  Tap(CellOf(coins));
  Wait(0.5);
  ASSERT_TRUE(Find("layout_tip"));

  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  ReStart();
  Frame();
  ASSERT_TRUE(RunUntilPlaying());
  OpenBag();
  ASSERT_LT(NOW_TIME, tapped_at) << "the clock reads less than at the first tap";
  // Waits for the very reading of the first tap. Had the old tap time been kept, the difference
  // would now be close to nothing and the tap would use the item.
  ASSERT_TRUE(RunUntil([&] { return NOW_TIME >= tapped_at; }, 20));
  Tap(CellOf(coins));
  Wait(0.5);
  EXPECT_TRUE(Find("layout_tip"));
  // The tip alone could also show after a use; the server still holding 1 shows that nothing was
  // used.
  EXPECT_EQ(Held(coins), 1);
}

TEST_F(BagWindow, TheRecycleAndStorageTabsAskForTheirPrivilegeCard) {
  OpenBag();
  Tap("回收");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("激活白银特权后可随时回收装备"));
  EXPECT_FALSE(ViewDef("MainBagView#Recycle").IsOpen());
  EXPECT_TRUE(ViewDef("MainBagView#BagView").IsOpen());
  Shot("bag_privilege_alert");
  // Going to the recycler closes the whole bag, so it has to be opened again for the storage tab.
  Tap("前往回收员");
  Wait(0.3);
  EXPECT_FALSE(ViewDef("MainBagView").IsOpen());

  OpenBag();
  Tap("仓库");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("激活黄金特权后可随时打开仓库"));
  EXPECT_FALSE(ViewDef("MainBagView#Storage").IsOpen());

  // The warehouse keeper opens it without the card.
  Tap("激活特权");
  Wait(0.3);
  // Opened directly and not through its tab: the card is asked for when the tab is tapped, not by
  // the page itself.
  ViewDef("MainBagView#Storage").Open();
  Wait(1);
  EXPECT_TRUE(ViewDef("MainBagView#Storage").IsOpen());
}

TEST_F(BagWindow, TabsFilterTheGridAndItemsToUseLightTheirRedDots) {
  Gm("@level 10");
  const ItemDataWrapper sword = Give(kBronzeSword);
  OpenBag();
  ASSERT_TRUE(BagData::Instance().HasItem(kExpPill)) << "a new role carries experience pills";
  // The pills show in the first and third tabs, all items and goods, and light both; the equipment
  // tab between them stays dark.
  EXPECT_TRUE(HasRedDot("tab_1"));
  EXPECT_FALSE(HasRedDot("tab_2"));
  EXPECT_TRUE(HasRedDot("tab_3"));
  Tap("装备");
  Wait(0.5);
  // The sword's place is counted within the equipment tab, so it is in the first cell there
  // whatever its place among all items.
  EXPECT_EQ(CellOf(sword, equip), "ph_bag_list/item_1");
  EXPECT_TRUE(Find("ph_bag_list/item_1"));
  Shot("bag_equip_tab");

  Tap("道具");
  Wait(0.5);
  EXPECT_EQ(CellOf(sword, prop), "none");
  Gm(Format("@delitem %d", kExpPill));
  // Both kinds are taken away before the dots are expected to go out.
  Gm("@delitem 522");
  Wait(0.5);
  EXPECT_FALSE(HasRedDot("tab_1"));
  EXPECT_FALSE(HasRedDot("tab_3"));
}

TEST_F(BagWindow, BoughtGridsBeyondTheUsualCountAreShownAndUsable) {
  role().Set(OBJ_ATTR::ACTOR_BAG_BUY_GRID_COUNT, 20);
  Wait(0.2);
  // 135 usual cells and the 20 bought.
  EXPECT_EQ(BagData::GetBagGridNum(), 155);
  Gm("@clearbag");
  // Each sword takes a cell of its own, so 150 of them fill the 135 usual cells and 15 of the
  // bought ones.
  sandbox::GiveItem(server(), role(), kBronzeSword, 150);
  Wait(0.5);
  ASSERT_EQ(BagData::Instance().GetBagItemCount(), 150);
  OpenBag();
  EXPECT_THAT(Texts(), Has("背包空间:150/155"));
  // The last page holds cells 135 to 179, of which 154 is the last open one.
  Drag(Vec2(640, 200), Vec2(640, 600));
  Drag(Vec2(640, 200), Vec2(640, 600));
  Drag(Vec2(640, 200), Vec2(640, 600));
  Wait(1);
  EXPECT_TRUE(Find("ph_bag_list/item_150"));
  Shot("bag_bought_grids");
}

// Another page (the gem page, the storage's tidy button) may sort the bag while this page is open under it.
TEST_F(BagWindow, ASortMadeElsewhereRedrawsTheGrid) {
  // Matches pictures by the icon number in their names, which tells which item a cell is showing.
  const auto icon = HasSubstr(std::to_string(ItemData::GetItemConfig(kExpPill).icon));
  Gm("@clearbag");
  sandbox::GiveItem(server(), role(), kAtonement, 1);
  sandbox::GiveItem(server(), role(), kExpPill, 1);
  Wait(0.5);
  // Removing the first item leaves a gap in cell 0 with the pill behind it in cell 1, so the sort
  // has something to move.
  Gm(Format("@delitem %d 1", kAtonement));
  Wait(0.5);
  OpenBag();
  ASSERT_TRUE(Find("ph_bag_list/item_2"));
  ASSERT_THAT(ShownPictures(*Find("ph_bag_list/item_2")), Contains(icon));
  // Called on the model and not through the page's button, so the page can learn of it from the
  // model alone.
  BagData::Instance().SortAllBagList();
  Wait(0.3);
  EXPECT_THAT(ShownPictures(*Find("ph_bag_list/item_1")), Contains(icon));
  EXPECT_THAT(ShownPictures(*Find("ph_bag_list/item_2")), Not(Contains(icon)));
}

// The server may give more than the bag holds, or the capacity may shrink: what lies beyond it stays in sight.
TEST_F(BagWindow, StacksBeyondTheCapacityStayInSight) {
  Gm("@clearbag");
  sandbox::GiveItem(server(), role(), kBronzeSword, 137);
  Wait(0.5);
  ASSERT_EQ(BagData::GetBagGridNum(), 135);
  OpenBag();
  EXPECT_THAT(Texts(), Has("背包空间:137/135"));
  for (int drag = 0; drag < 3; ++drag) Drag(Vec2(640, 200), Vec2(640, 600));
  Wait(1);
  // Nodes 136 and 137 are the two cells beyond the 135 open ones. Each must show the sword and not
  // the picture of a closed cell.
  for (const char* cell : {"ph_bag_list/item_136", "ph_bag_list/item_137"}) {
    ASSERT_TRUE(Find(cell)) << cell;
    EXPECT_THAT(ShownPictures(*Find(cell)), Not(Contains(HasSubstr("cell_unopen")))) << cell;
    EXPECT_THAT(ShownPictures(*Find(cell)), Contains(HasSubstr(std::to_string(kBronzeSwordIcon())))) << cell;
  }

  Shot("bag_beyond_capacity");

  // Freed cells below do not hide them; once tidied into those, the cells beyond close again.
  Gm(Format("@delitem %d 2", kBronzeSword));
  Wait(0.5);
  ASSERT_TRUE(Find("ph_bag_list/item_137"));
  EXPECT_THAT(ShownPictures(*Find("ph_bag_list/item_137")), Not(Contains(HasSubstr("cell_unopen"))));
  Tap("btn_storage_cleanup");
  Wait(0.5);
  for (int drag = 0; drag < 3; ++drag) Drag(Vec2(640, 200), Vec2(640, 600));
  Wait(1);
  ASSERT_TRUE(Find("ph_bag_list/item_136"));
  EXPECT_THAT(ShownPictures(*Find("ph_bag_list/item_136")), Contains(HasSubstr("cell_unopen")));
}

TEST_F(BagWindow, TheOrderOfTheGridSurvivesARestart) {
  Give(kCoinBag);
  Give(kAtonement);
  OpenBag();
  const std::map<uint64_t, int> arrived = Layout();
  Tap("btn_storage_cleanup");
  Wait(0.3);
  const std::map<uint64_t, int> tidied = Layout();
  // If tidying moved nothing, the comparison after the restart would pass even without a saved
  // order.
  ASSERT_NE(tidied, arrived);
  const std::string file = BagData::GetBagIndexFilePath();
  // The order has to be on disk before the client goes down, since the new one can take it from
  // nowhere else.
  ASSERT_TRUE(UtilEx::readText(file));

  SessionKey::IS_RECONNECT_ING.SetFlag(true);
  ReStart();
  Frame();
  ASSERT_TRUE(RunUntilPlaying());
  Wait(1);
  EXPECT_EQ(Layout(), tidied);
}

TEST_F(BagWindow, ThePersonalShopSellsThePopularItems) {
  role().Set(OBJ_ATTR::ACTOR_GOLD, 123'456'789);
  ViewDef("MainBagView#PerShop").Open();
  Wait(1.5);
  // 123,456,789 in units of a hundred million, cut to two decimals.
  EXPECT_THAT(Texts(), Has("1.23亿")) << "this page shortens the money";
  Shot("bag_personal_shop");
  const double potions = BagData::Instance().GetItemNumInBagById(5937);
  ASSERT_TRUE(Find("ph_shop_item_list/item_1/btn_bag_buy"));
  Tap("ph_shop_item_list/item_1/btn_bag_buy");
  Wait(0.5);
  // One purchase of the first row brings ten potions.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(5937), potions + 10);
  EXPECT_EQ(ViewDef("MainBagView#PerShop").view_obj->OnGetUiNode("BagShop2").node,
            Find("ph_shop_item_list/item_2/btn_bag_buy"));
  // A row that the shop does not have gives a null node.
  EXPECT_EQ(ViewDef("MainBagView#PerShop").view_obj->OnGetUiNode("BagShop99").node, nullptr);
}

TEST_F(BagWindow, AShortOfBindGoldPurchaseShowsTheWaysToItAndIsStillSent) {
  role().Set(OBJ_ATTR::ACTOR_BIND_GOLD, 0);
  ViewDef("MainBagView#PerShop").Open();
  Wait(1.5);
  for (int drag = 0; drag < 4; ++drag) Drag({600, 150}, {600, 600});
  Wait(0.5);
  const NodePtr stone = Find("ph_shop_item_list/item_13");
  ASSERT_TRUE(stone);
  EXPECT_THAT(ShownTexts(*stone), Contains("50")) << "a transfer stone row counts fifty uses, whatever it sells";
  Shot("bag_personal_shop_stones");

  // Made after the page is up, so that the tap's purchase request is caught here and can be read.
  TestNet net;
  Tap("ph_shop_item_list/item_13/btn_bag_buy");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen()) << "the ways to get bind gold";
  const auto sent = net.Take<CSBuyItemFromStore>();
  ASSERT_EQ(sent.size(), 1u) << "the server refuses what the role cannot pay";
  // Row 13 is sent under its shop id 113 and not under its place in the list.
  EXPECT_EQ(std::tuple(sent[0].buy_id, sent[0].buy_count, sent[0].auto_use), std::tuple(113, 1, 0));
}

}  // namespace
}  // namespace tavo
