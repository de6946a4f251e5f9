/*
 * Plays the consignment market as a player would, by opening its pages and tapping their widgets,
 * against a sandbox server where two bots act as the other traders. Each step is then checked in
 * up to three places: the requests that TestNet caught, the state in ConsignData, the role and the
 * bag, and the texts on screen. Where a test needs replies that the bots would not cause, it hands
 * them to the client with Deliver. The waits between a tap and its check give requests, replies
 * and views time to come through.
 */
#include "engine/widgets/x_edit_box.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_views.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_219_consign.h"
#include "sandbox/sandbox.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{ConsignmentType};

constexpr int kSword = 4;       // equipment of level 50, recommended at 8000
constexpr int kShard = 2836;    // a material, recommended at 100
constexpr int kFeather = 3477;  // a material
constexpr int kPardon = 6096;   // a function item, of the category "其他"

// Starts each test with a role of level 70 and two other players online. The bots list and buy
// through Gm commands, so the changes they make reach the client as those of other traders do.
class Market : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 70");  // trade opens at 60
    Gm("@bot s1.青锋 online");
    Gm("@bot s1.紫烟 online");
    Wait(0.5);
  }
  ConsignData& data() { return ConsignData::Instance(); }
  int64_t RedDiamonds() { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_RED_DIAMONDS); }
  // Gives the first listing of this item, or null when the market has none. The pointer leads into
  // the market's own list, so callers copy the handle or the whole listing before anything changes
  // that list.
  const ConsignListing* ListingOf(int item_id) {
    for (const ConsignListing& listing : data().GetSearchConsignItemsData().item_list) {
      if (listing.item_data.item_id == item_id) return &listing;
    }
    return nullptr;
  }
  void OpenPage(const char* link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
};

TEST_F(Market, BuyingTakesTheChosenListingEvenWhenANewOneMovesItAndPaysTheSeller) {
  Gm("@attr 94 1000");
  OpenPage("Consign#JiShi#Buy");
  EXPECT_TRUE(Shows("暂无商品")) << "an empty market says so";
  ViewDef("Consign").Close();
  Wait(0.5);
  Gm("@bot s1.青锋 consign 2836 80");
  Wait(0.5);
  OpenPage("Consign#JiShi#Buy");
  EXPECT_TRUE(Shows("卖家：s1.青锋"));
  EXPECT_TRUE(Shows("符文碎片")) << "the listing names what it sells";
  EXPECT_FALSE(Shows("暂无商品"));
  Tap("ph_items_list/item_1");
  Wait(0.2);
  // The handle is noted before the second listing arrives, because the row number will mean
  // another listing by the time the player buys.
  const int chosen = ListingOf(kShard)->item_handle;
  // Equipment sorts first: the new sword takes the first row, and the chosen shard moves down.
  Gm("@bot s1.紫烟 consign 4 500");
  Wait(0.5);
  ASSERT_TRUE(ListingOf(kSword));
  EXPECT_EQ(data().GetSearchChoiceItemDataList(ConsignData::MinConsignGetNum).front().item_data.item_id, kSword);
  Shot("consign_buy");

  sandbox::Role* seller = server().FindRole("s1.青锋");
  const int64_t seller_had = seller->Get(OBJ_ATTR::ACTOR_RED_DIAMONDS);
  TestNet net;
  Tap("btn_buy");
  Wait(0.5);
  const auto sent = net.Take<CSBuyConsignItemReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_handle, chosen) << "the listing the player chose, not the one now in its row";
  // 1000 less the price of 80 leaves 920, and the seller's balance grows by the full 80, so the
  // sale itself costs neither side a fee.
  EXPECT_EQ(RedDiamonds(), 920);
  EXPECT_EQ(seller->Get(OBJ_ATTR::ACTOR_RED_DIAMONDS), seller_had + 80);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kShard), 1);
  EXPECT_FALSE(ListingOf(kShard)) << "the listing left the market";
  EXPECT_EQ(ViewDef("Consign#JiShi#Buy").IsOpen(), true);
}

TEST_F(Market, AListingThatAnotherBoughtAMomentEarlierChangesNothing) {
  Gm("@attr 94 1000");
  Gm("@bot s1.青锋 consign 3477 50");
  Wait(0.5);
  OpenPage("Consign#JiShi#Buy");
  Tap("ph_items_list/item_1");
  // A copy, not a pointer: the listing is gone after the buyout, and its series and handle are
  // still needed to send the late request by hand.
  const ConsignListing listing = *ListingOf(kFeather);
  Gm("@bot s1.紫烟 buyout");
  Wait(0.5);
  EXPECT_FALSE(ListingOf(kFeather));

  TestNet net;
  Tap("btn_buy");
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSBuyConsignItemReq>().empty()) << "the chosen row went with its listing";
  // A request that crossed the other purchase: the server refuses and the market is asked again.
  ConsignCtrl::SendBuyConsignItem(listing.item_data.series, listing.item_handle);
  Wait(0.5);
  EXPECT_TRUE(Shows("该物品已被其他玩家购买"));
  EXPECT_EQ(RedDiamonds(), 1000);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kFeather), 0);
  // The refusal sets off one new search. net was made after the page had opened, so the search
  // belonging to the opening is not in this count.
  EXPECT_EQ(net.Take<CSSearchConsignItemsReq>().size(), 1u);
}

TEST_F(Market, ANewListingCountsDownFromNowAndAnOldOneReadsAsOver) {
  OpenPage("Consign#JiShi#Buy");
  TestNet net;
  net.Deliver(SCAddConsignItem{.item_info = {.item_data = {.item_id = kShard, .num = 1, .series = {77}},
                                             .item_handle = 900,
                                             .item_price = 5,
                                             .remain_time = NOW_TIME + 3600,
                                             .seller_name = "s1.小白"}});
  // This listing gives no remain_time, and with the default value the page shows it as expired.
  net.Deliver(SCAddConsignItem{.item_info = {.item_data = {.item_id = kFeather, .num = 1, .series = {78}},
                                             .item_handle = 901,
                                             .item_price = 5,
                                             .seller_name = "s1.小白"}});
  Wait(0.5);
  ASSERT_TRUE(data().FindListing(900));
  EXPECT_GT(data().FindListing(900)->remain_time, NOW_TIME + 3500) << "the seconds left become a time on the clock";
  // Half a second has passed, so a little less than 3600 seconds are left. That is 59 whole
  // minutes: the remainder is cut, not rounded up to an hour.
  EXPECT_TRUE(Shows("剩余0天0时59分"));
  EXPECT_TRUE(Shows("已过期"));
}

// A price that no seller could have set (a whole number of red diamonds from 1 to 999,999,999) is no price to show or
// to buy at: the listing is logged and left out, from a page of the market and when it appears alone.
TEST_F(Market, AListingWhosePriceIsOutOfRangeIsLeftOut) {
  Gm("@attr 94 1000");
  OpenPage("Consign#JiShi#Buy");
  const LogCapture log;
  TestNet net;
  // Each listing gets its own series from its handle. The cast is written out because a braced
  // list does not accept an int variable where a uint64_t is wanted.
  const auto listing = [](int handle, int price) {
    return ConsignListing{.item_data = {.item_id = kShard, .num = 1, .series = {static_cast<uint64_t>(handle)}},
                          .item_handle = handle,
                          .item_price = price,
                          .remain_time = 3600,
                          .seller_name = "s1.小白"};
  };
  // The prices lie on both sides of the range: -5, 0, 1,000,000,000 and the smallest int are left
  // out, and 999,999,999, the highest allowed, stays. The single listings below do the same at the
  // low end, where -1 goes and 1 stays.
  net.Deliver(
      SCSearchConsignItems{.index = 0,
                           .item_num = 5,
                           .item_list = {listing(1, -5), listing(2, 0), listing(3, 1'000'000'000),
                                         listing(4, std::numeric_limits<int>::min()), listing(5, 999'999'999)}});
  net.Deliver(SCAddConsignItem{.item_info = listing(6, -1)});
  net.Deliver(SCAddConsignItem{.item_info = listing(7, 1)});
  Wait(0.5);
  std::vector<int> handles;
  for (const ConsignListing& kept : data().GetSearchConsignItemsData().item_list) handles.push_back(kept.item_handle);
  EXPECT_THAT(handles, testing::ElementsAre(5, 7));
  EXPECT_EQ(data().GetNowConsignItemsNum(), 2);
  EXPECT_TRUE(log.Contains("out of range, and is left out"));
  EXPECT_FALSE(Shows("-5"));
  EXPECT_TRUE(Shows("999999999"));
  net.Deliver(SCDelConsignItem{.item_handle = 1});
  EXPECT_EQ(data().GetNowConsignItemsNum(), 2) << "a listing left out is not counted twice";

  Tap("ph_items_list/item_1");
  Wait(0.2);
  Tap("btn_buy");
  Wait(0.3);
  // The request goes out although the role has 1000 red diamonds and the price is 999,999,999, so
  // the balance is not what holds a purchase back on this side.
  const auto sent = net.Take<CSBuyConsignItemReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_handle, 5);
}

TEST_F(Market, TheFiltersAndTheSortFollowTheChosenRows) {
  TestNet net;
  const auto listing = [](int handle, int item_id) {
    return ConsignListing{.item_data = {.item_id = item_id, .num = 1, .type = ItemData::GetItemConfig(item_id).type},
                          .item_handle = handle,
                          .item_price = 10,
                          .remain_time = NOW_TIME + 100};
  };
  net.Deliver(SCSearchConsignItems{.index = 0, .item_num = 2, .item_list = {listing(1, kShard), listing(2, kFeather)}});
  // A reply with index 0 starts the list anew and a later index adds to it, so the count is 2 + 2
  // = 4. Handle 3 is used twice on purpose, for the deletion below.
  net.Deliver(SCSearchConsignItems{.index = 1, .item_num = 2, .item_list = {listing(3, kSword), listing(3, kShard)}});
  EXPECT_EQ(data().GetNowConsignItemsNum(), 4);
  const auto handles = [](const std::vector<ConsignListing>& rows) {
    std::vector<int> list;
    for (const ConsignListing& row : rows) list.push_back(row.item_handle);
    return list;
  };
  EXPECT_EQ(handles(data().GetSearchChoiceItemDataList(100)), (std::vector{1, 2, 3, 3})) << "no re-sort but at 50";
  EXPECT_EQ(handles(data().GetSearchChoiceItemDataList(50)).front(), 3) << "equipment first";
  // Two listings carry this handle and one of them goes, which takes the count from 4 to 3.
  data().DelConsignItem(3);
  EXPECT_EQ(data().GetNowConsignItemsNum(), 3);
  data().DelConsignItem(42);
  EXPECT_EQ(data().GetNowConsignItemsNum(), 3) << "an unknown handle changes nothing";

  // Sets the filters back, delivers the same four listings and applies a single filter, then
  // counts the rows that are left. As each call starts from the beginning, the expectations below
  // do not depend on their order.
  const auto chosen = [&](std::string_view kind, int index, int count) {
    data().InitChoiceData();
    net.Deliver(SCSearchConsignItems{
        .index = 0,
        .item_num = 4,
        .item_list = {listing(1, kShard), listing(2, kSword), listing(3, kFeather), listing(4, kPardon)}});
    data().SetNowChoiceData(kind, index);
    return data().GetSearchChoiceItemDataList(count).size();
  };
  EXPECT_EQ(chosen("type", 2, 100), 1u) << "the equipment category";
  EXPECT_EQ(chosen("type", 3, 100), 2u) << "the materials";
  EXPECT_EQ(chosen("type", 5, 100), 1u) << "the other kinds: neither equipment, nor material, nor medicine";
  EXPECT_EQ(chosen("level", 3, 100), 3u) << "level 70 keeps the items without a level and drops the sword of 50";
  EXPECT_EQ(chosen("level", 4, 100), 0u) << "a circle step drops every item without a circle";
  EXPECT_EQ(chosen("profession", 2, 100), 0u) << "a profession drops the items without one";
  // The count is also a limit: four listings are in the market, and two rows are asked for and
  // returned.
  EXPECT_EQ(chosen("type", 1, 2), 2u);

  // Equipment goes before the rest; two listings of which none beats what the role wears compare equal both ways.
  const ConsignListing sword = listing(5, kSword), shard = listing(6, kShard), feather = listing(7, kFeather);
  EXPECT_TRUE(data().SortConsignData(sword, shard));
  EXPECT_FALSE(data().SortConsignData(shard, sword));
  // False both ways means equal. If each went before the other, the comparison would contradict
  // itself and no sort could rely on it.
  EXPECT_FALSE(data().SortConsignData(shard, feather) || data().SortConsignData(feather, shard));

  net.Deliver(SCSearchConsignItems{.index = 0});
  EXPECT_EQ(data().GetNowConsignItemsNum(), 0);
  EXPECT_FALSE(ConsignData::GetItemSellerIsMe(nullptr));
}

TEST_F(Market, ListingTakesTheItemAndWithdrawingReturnsIt) {
  const ItemDataWrapper shard = Give(kShard, 3);
  // The third argument makes the item bound, which is what keeps it out of the list below.
  const ItemDataWrapper bound = Give(kFeather, 1, 1);
  const auto listable = ConsignData::GetBagItemDataList();
  EXPECT_TRUE(std::ranges::none_of(listable, [&](const auto& item) { return item.series == bound.series; }))
      << "a bound item is never offered";
  OpenPage("Consign#JiShi#Sell");
  EXPECT_TRUE(Shows("暂无寄售物品"));
  ConsignCtrl::InputSellItem(shard);
  Wait(1);
  EXPECT_TRUE(ConsignShelvesTips::Instance().IsOpen());
  EXPECT_TRUE(Visible("txt_consume_level")) << "a material asks for no level and says so";
  EXPECT_TRUE(Shows("需要0级"));
  ConsignCtrl::InputSellItem(Give(kSword));
  Wait(0.5);
  EXPECT_TRUE(Shows("需要50级")) << "a piece of level 50 says what it asks for";
  ConsignCtrl::InputSellItem(shard);
  Wait(0.5);
  EXPECT_TRUE(Shows("需要0级")) << "the level line follows the item shown";
  // Ten digits are typed and the box keeps the first nine, so 1234567890 becomes 123456789 and a
  // notice says why.
  Retype("edit_price", "1234567890");
  Wait(0.3);
  EXPECT_TRUE(Shows("最多输入9位数字"));
  EXPECT_EQ(ConsignShelvesTips::Instance().PriceText(), "123456789");
  // The letters are dropped and the digits close up, so 12ab3 becomes the price 123 that the
  // listing carries below.
  Retype("edit_price", "12ab3");
  Wait(0.3);
  Shot("consign_shelves");
  TestNet net;
  Tap("btn_OK");
  Wait(1);
  ASSERT_EQ(net.Take<CSConsignItemReq>().size(), 1u);
  EXPECT_FALSE(ConsignShelvesTips::Instance().IsOpen());
  ASSERT_EQ(data().GetMyConsignItemsData().item_list.size(), 1u);
  EXPECT_EQ(data().GetMyConsignItemsData().item_list[0].item_price, 123);
  // The whole stack of three went into one listing and left the bag at once; withdrawing it
  // further down brings back all three.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kShard), 0);
  EXPECT_TRUE(Shows("123"));

  Tap("ph_my_consign_pos/item_1");
  Tap("btn_unshelves_item");
  Wait(1);
  EXPECT_EQ(net.Take<CSCancelConsignItemReq>().at(0).operation, 0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kShard), 3);
  EXPECT_TRUE(data().GetMyConsignItemsData().item_list.empty());
}

// The player types a price and taps 上架, with no Enter between: 售出可得 reads the typed price as it is typed, the
// listing goes out at it, and a price that the tap cut to nine digits is shown, with its notice, before the next tap
// lists it.
TEST_F(Market, TheProceedsFollowTheTypedPriceAndACutPriceIsShownBeforeItIsListed) {
  const auto sale = [this] {
    const auto text = std::dynamic_pointer_cast<XText>(Find("txt_sale_price"));
    return text ? text->getString() : "";
  };
  // Empties the box and types without ending the entry, so whatever the page or the tap on the
  // button then uses has to come from the text as typed.
  const auto type_the_price = [this](const char* typed) {
    Tap("edit_price");
    std::dynamic_pointer_cast<XEditBox>(Find("edit_price"))->setText("");
    Type(typed);
    Wait(0.3);
  };
  OpenPage("Consign#JiShi#Sell");
  TestNet net;
  ConsignCtrl::InputSellItem(Give(kShard, 1));
  Wait(1);
  EXPECT_EQ(sale(), "100") << "the recommended price at first";
  type_the_price("50");
  EXPECT_EQ(sale(), "50");
  Tap("btn_OK");
  Wait(1);
  auto sent = net.Take<CSConsignItemReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_price, 50);
  EXPECT_FALSE(ConsignShelvesTips::Instance().IsOpen());

  ConsignCtrl::InputSellItem(Give(kFeather, 1));
  Wait(1);
  type_the_price("99999999999");
  EXPECT_EQ(sale(), "999999999") << "what the nine digits bring";
  // Eleven digits were typed, so this first tap just cuts the price to 999,999,999 and shows it.
  // The dialog stays open and nothing is sent; the second tap, with the price now on view, lists
  // the item.
  Tap("btn_OK");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSConsignItemReq>().empty()) << "nothing listed at a price the player has not seen";
  EXPECT_TRUE(ConsignShelvesTips::Instance().IsOpen());
  EXPECT_TRUE(Shows("最多输入9位数字"));
  EXPECT_EQ(ConsignShelvesTips::Instance().PriceText(), "999999999");
  EXPECT_EQ(sale(), "999999999");
  Shot("consign_shelves_cut");
  Tap("btn_OK");
  Wait(1);
  sent = net.Take<CSConsignItemReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_price, 999'999'999);
  EXPECT_FALSE(ConsignShelvesTips::Instance().IsOpen());
}

TEST_F(Market, TheServerRefusesAPriceOutOfRangeABoundItemAndAnEleventhListing) {
  const ItemDataWrapper shard = Give(kShard, 1);
  const ItemDataWrapper bound = Give(kFeather, 1, 1);
  // The first values outside the range at either end, 0 and 1,000,000,000. The request is sent
  // without the dialog, so it is the server's own check that answers.
  for (const int64_t price : {0LL, 1'000'000'000LL}) {
    ConsignCtrl::SendConsignItemReq(shard.series, price);
    Wait(0.3);
    EXPECT_TRUE(Shows("价格须在1到999999999红钻之间"));
  }
  ConsignCtrl::SendConsignItemReq(bound.series, 10);
  Wait(0.3);
  EXPECT_TRUE(Shows("绑定物品不能寄售"));
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kShard), 1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kFeather), 1);
  EXPECT_EQ(data().GetResult(), 0);

  // The dialog refuses the eleventh itself and stays open.
  TestNet net;
  // The reply gives a count of 10 and no rows, and the count alone is enough for the dialog to
  // hold the player's places for full.
  net.Deliver(SCGetMyConsignItems{.item_num = 10});
  ConsignCtrl::InputSellItem(shard);
  Wait(1);
  Tap("btn_OK");
  Wait(0.3);
  EXPECT_TRUE(Shows("最多只能同时寄售10件物品"));
  EXPECT_TRUE(ConsignShelvesTips::Instance().IsOpen());
  EXPECT_TRUE(net.Take<CSConsignItemReq>().empty());
}

// --- Red diamonds

TEST_F(Market, TheWebListIsSortedByIdAndAPaidRowCreditsRedDiamondsWithThePopup) {
  ConsignCtrl& ctrl = ConsignCtrl::Instance();
  EXPECT_EQ(data().GetRechargeCfg().size(), 13u) << "the shipped list until a reply";
  const auto reply = [&ctrl](const std::string& body) { ctrl.RechargeCfgCallback(body, std::ssize(body)); };
  reply(R"({"data": {"recharge_list": []}})");
  EXPECT_EQ(data().GetRechargeCfg().size(), 13u) << "an empty reply leaves the shipped list";
  reply("not json");
  // A body that came with a failed status (the transfer's size is -1 then) is not read.
  ctrl.RechargeCfgCallback(R"({"data": {"recharge_list": [{"id": 9, "money": 9, "gold": 9}]}})", -1);
  EXPECT_EQ(data().GetRechargeCfg().size(), 13u);
  // The numbers come both as strings and as plain numbers, and both are read. Sorted by id the
  // rows are 1, 2, 3, so the first tile costs 10 and brings 20000, and the second is the one
  // priced at 2000000.
  reply(R"({"data": {"recharge_list": [{"id": "3", "money": "30", "gold": 60000},
      {"id": 1, "money": 10, "gold": 20000}, {"id": "2", "money": 2000000, "gold": 1}]}})");
  ASSERT_EQ(data().GetRechargeCfg().size(), 3u);
  EXPECT_EQ(data().GetRechargeCfg()[0].id, 1);
  EXPECT_EQ(data().GetRechargeCfg()[2].id, 3);

  OpenPage("Consign#RedDrill");
  EXPECT_TRUE(Shows("20000红钻"));
  const int64_t gold_had = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD);
  Tap("ph_red_zuan_list/item_1");
  EXPECT_TRUE(Find("ph_red_zuan_list/item_1/img_select")) << "the grid marks the tapped row";
  ASSERT_TRUE(ConfirmPayment());
  // Waits up to five seconds for the pop-up. Running out of time is not noticed here but by the
  // ASSERT_TRUE on the same view below.
  RunUntil([] { return ViewDef("RedDrilleTip").IsOpen(); }, 5);
  EXPECT_EQ(RedDiamonds(), 20000);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD), gold_had) << "the tile promises no diamonds";
  EXPECT_FALSE(Shows("充值成功")) << "nor says any";
  ASSERT_TRUE(ViewDef("RedDrilleTip").IsOpen());
  Shot("consign_red_gain");
  Tap(Vec2{10, 10});
  Wait(0.5);
  EXPECT_FALSE(ViewDef("RedDrilleTip").IsOpen());

  // A price beyond any the channel takes is refused: nothing is credited and nothing pops up.
  Tap("ph_red_zuan_list/item_2");
  Wait(2);
  EXPECT_EQ(RedDiamonds(), 20000);
  EXPECT_FALSE(ViewDef("RedDrilleTip").IsOpen());
  EXPECT_EQ(ViewDef("Consign#RedDrill").IsOpen(), true);
}

TEST_F(Market, TheExchangeGoesInWholeUnitsThatTheRedDiamondsPay) {
  Gm("@attr 94 250");  // 100 red diamonds a unit
  Wait(0.3);
  ASSERT_TRUE(ViewDef("RedDrilleTip").IsOpen()) << "a rise opens the pop-up";
  EXPECT_EQ(ConsignCtrl::Instance().GainShown(), 250);
  ViewDef("RedDrilleTip").Close();
  ViewDef("RedDrillExchange").Open();
  Wait(1);
  RedDrillExchangePage& page = RedDrillExchangePage::Instance();
  Tap("btn_zuan_add");
  Tap("btn_zuan_add");
  EXPECT_EQ(page.SelectNum(), 2) << "a third unit is beyond the red diamonds";
  EXPECT_TRUE(Shows("250/200"));
  Shot("consign_exchange");
  const int64_t gold = RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD);
  Tap("btn_use_drill");
  Wait(0.5);
  EXPECT_EQ(RedDiamonds(), 50);
  // Two units cost 200 and bring 20, so a unit gives 10. The 50 left over pay for no further unit,
  // and the tap below therefore leaves the count at 1.
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD), gold + 20);
  EXPECT_EQ(page.SelectNum(), 1) << "the change of balance starts the units again";
  EXPECT_FALSE(ViewDef("RedDrilleTip").IsOpen()) << "a fall opens no pop-up";
  Tap("btn_zuan_add");
  EXPECT_EQ(page.SelectNum(), 1);
}

// Opens the pop-up directly with a gain of 60, so it can be seen without a purchase.
GALLERY(RedDrilleTip) { ConsignCtrl::OpenRedDrilleTip(60); }

}  // namespace

// Three shards put up for sale.
GALLERY(ConsignShelvesTips) { ConsignCtrl::InputSellItem(Give(kShard, 3)); }

}  // namespace tavo
