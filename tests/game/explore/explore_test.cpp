/*
 * Covers the treasure hunt: draws and the icons they send flying, the warehouse, the record lists,
 * the server-wide stages, the rare wheel, the exchange and the swap. Tests on Hunt mostly hand in
 * server messages themselves and then look at ExploreData, the open page and the requests sent.
 * Those on HuntPlay raise the role to level 40 and play through taps and GM commands, with the
 * sandbox answering. Model and controller are singletons reached through Instance(). A test that
 * writes a changed config file must clear ConfigManager before it opens the page, or the page
 * would draw from rows already loaded.
 */
#include <algorithm>
#include <set>

#include "base/format.h"
#include "base/text.h"
#include "base/time_util.h"
#include "config/explore_cfg.h"
#include "core/render_unit.h"
#include "engine/key_code.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_list_view.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/hud_icons.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/explore/explore_hunt_parts.h"
#include "game/explore/explore_views.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_data.h"
#include "game/widgets/draw_hold.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/turn_wheel.h"
#include "host/file_utils.h"
#include "host/files.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "protocolcommon/protocol/protocol_36_explore.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/recorded_play_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

const KnownTables kTables{DmkjConfig, NewDmkjCfg, TreasureIntegral, DreamConfig, DreamNew, LoongDmPool};

// The map that draws consume; prompts show how many are held against the draw's need.
constexpr int kMap = 6880;
constexpr int kWeapon = 2;    // base equipment, type 1
constexpr int kRing = 7901;   // type 26
constexpr int kStone = 4101;  // a material, type 106

ExploreData& Data() { return ExploreData::Instance(); }

// Runs through three neighbouring ids in turn, so a long list repeats them: entry 47, counted from
// 0, has id first_id + 2.
std::vector<XunBaoItem> Items(int count, int first_id = kStone) {
  std::vector<XunBaoItem> items;
  for (int i = 0; i < count; ++i) items.push_back({.item_id = first_id + i % 3, .item_num = 1});
  return items;
}

// Adds nothing to the recorded-play fixture and serves to name the suite.
class Hunt : public RecordedPlayTest {};

// A showcase cell's old icon fades out over 0.7 s as it starts to turn, and the new one fades in over 0.6 s.
TEST_F(Hunt, AShowcaseCellsIconFadesOutBeforeItsFlip) {
  // The cell belongs to no view here, so the test makes a root for it and takes the root down at
  // the end.
  const NodePtr stage = Node::create();
  HandleRenderUnit().AddUi(stage, 50, 50);
  BaseCell cell;
  cell.PlaceAt({.x = 100, .y = 100, .w = 90, .h = 90, .parent = stage});
  cell.SetItem(kStone, 1);
  // Taken before the flip, because GetItemIcon returns the new item's icon once the cell has
  // turned.
  const auto old_icon = cell.GetItemIcon();
  ASSERT_TRUE(old_icon);
  ExploreHunt::FlipCell(cell, ItemDataWrapper{.item_id = kStone, .num = 2}, {});
  // Half of the 0.7 s fade, so the opacity should be near 127; the tolerance of 20 leaves room for
  // the frame on which the check falls.
  Wait(0.35);
  EXPECT_NEAR(old_icon->getOpacity(), 255 / 2, 20) << "halfway through its 0.7 s";
  // Together with the 0.35 s above this makes 1.35 s, just past the 0.7 s and 0.6 s of the two
  // fades.
  Wait(1);
  ASSERT_TRUE(cell.GetItemIcon());
  EXPECT_EQ(cell.GetItemIcon()->getOpacity(), 255) << "the new item's icon has faded in";
  stage->removeFromParent();
}

// Every group of the packaged showcase fills the hunt board's eighteen cells, so that no cell stands empty while its
// group is shown.
TEST_F(Hunt, EveryShowcaseGroupFillsTheBoard) {
  const std::map<int, std::vector<Award>> groups = ExploreData::InitNewXunbao();
  ASSERT_FALSE(groups.empty());
  for (const auto& [group, prizes] : groups) {
    // Rows without an item id are not counted, since they would leave their cell empty.
    EXPECT_EQ(std::ranges::count_if(prizes, [](const Award& prize) { return prize.id > 0; }), ExploreXunbaoView::kCells)
        << "group " << group;
  }
  ViewDef("Explore#Xunbao").Open();
  // The first part lets the page open and settle; the second spans one turn of the showcase, which
  // brings up group 2.
  Wait(1.5 + ExploreXunbaoView::kShowSeconds);
  auto* page = dynamic_cast<ExploreXunbaoView*>(ViewDef("Explore#Xunbao").view_obj);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->LastShowGroup(), 2);
  // The last six cells are the telling ones: a group of twelve prizes would leave just these
  // empty.
  for (int cell = 13; cell <= ExploreXunbaoView::kCells; ++cell) {
    EXPECT_THAT(ShownPictures(*Find("cell_" + std::to_string(cell))),
                testing::Contains(testing::MatchesRegex("[0-9]+")))
        << "cell " << cell;
  }
  Shot("hunt_second_group");
}

// Creating a second singleton is reported, not refused: Instance() points to the newcomer from
// then on. The model is tried first, in a block of its own, so that it is gone before the
// controller brings another.
TEST_F(Hunt, ASecondModelOrControllerIsReportedAndTakesOver) {
  Push(SCXunBaoInfo{.xunbao_jifen = 30});
  EXPECT_EQ(Data().GetXunBaoData().bz_score, 30);
  {
    // Announces the error the next line logs, so that the log check takes it as expected.
    const ExpectedError twice("[ExploreData]:Attempt to create singleton twice!");
    ExploreData again;
    EXPECT_EQ(&ExploreData::Instance(), &again);
    EXPECT_EQ(Data().GetXunBaoData().bz_score, 0) << "the new model knows nothing yet";
  }
  // The model that took over is gone, so the new controller's own model is the only one.
  const ExpectedError twice("[ExploreCtrl]:Attempt to create singleton twice!");
  // A second controller also registers its windows and its message handlers again, and both are
  // reported besides its own error.
  const ExpectedError its_windows("[ViewManager]:Attempt to create");
  const ExpectedError its_messages("协议重复注册");
  ExploreCtrl ctrl;
  EXPECT_EQ(&ExploreCtrl::Instance(), &ctrl);
}

// The records arrive oldest first and are kept newest first, so sixty of them leave p60 in front
// and p11 at the back. The flag bool_add decides what a message does: 2 replaces the list, 1 adds
// to it and can announce, 0 empties it.
TEST_F(Hunt, WorldRecordsKeepTheFiftyNewestAndOnlyAnAddAnnounces) {
  std::vector<WorldRecordEntry> sixty;
  for (int i = 1; i <= 60; ++i) sixty.push_back({.role_name = "p" + std::to_string(i), .item_id = kStone});
  Deliver(SCXunBaoRecord{.bool_add = 2, .record_list = sixty});
  const auto& world = Data().GetXunBaoRecord().world_record_list;
  ASSERT_EQ(world.size(), 50u);
  EXPECT_EQ(world.front().role_name, "p60");
  EXPECT_EQ(world.back().role_name, "p11");
  Wait(0.3);
  EXPECT_THAT(Texts(), testing::Not(Has("恭喜p"))) << "a replaced list announces nothing";
  Deliver(SCXunBaoRecord{.bool_add = 1, .record_list = {{.role_name = "new", .item_id = kStone, .need_broadcast = 1}}});
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("恭喜new在寻宝中获得了" + ItemData::GetItemName(kStone)));
  EXPECT_EQ(Data().GetXunBaoRecord().world_record_list.size(), 50u);
  EXPECT_EQ(Data().GetXunBaoRecord().world_record_list.front().role_name, "new");
  // The list was full, so the added record pushed out p11 and p12 is now the oldest.
  EXPECT_EQ(Data().GetXunBaoRecord().world_record_list.back().role_name, "p12");
  // The message carries sixty records, and none of them is taken.
  Deliver(SCXunBaoRecord{.bool_add = 0, .record_list = sixty});
  EXPECT_TRUE(Data().GetXunBaoRecord().world_record_list.empty()) << "0 only clears";
}

// The name holds rich-text markup. It has to appear in its escaped form, or a player could put a
// picture into other players' record lists by name alone.
TEST_F(Hunt, AnotherPlayersNameInARecordIsPlainTextInItsColour) {
  const std::string name = "{image;res/x.png}坏人";
  const std::string line = WorldRecordRender::Line({.role_name = name, .item_data = {.item_id = kStone, .num = 1}});
  EXPECT_NE(line.find(RichTextUtil::Plain(name)), std::string::npos);
  EXPECT_EQ(line.find("{image;"), std::string::npos);
  EXPECT_NE(line.find(COLORSTR::BLUE), std::string::npos);
}

TEST_F(Hunt, ALockedTabLeavesTheSelectionOnTheOpenPage) {
  // A reference to the shared view definition: the two conditions are changed in place and put
  // back at the end of the test.
  ViewNode& rare = ViewDef("Explore#RareTreasure");
  // The level 1 role meets the condition for showing the tab but not the one for opening it, which
  // gives a visible, locked tab.
  const std::string open_cond = std::exchange(rare.v_open_cond, "CondId131");  // level 40
  const std::string show_cond = std::exchange(rare.v_show_cond, "CondId35");   // level 1
  ViewDef("Explore#Xunbao").Open();
  Wait(1);
  ASSERT_TRUE(Find("ph_list/item_4")) << "the locked tab shows";
  Tap("ph_list/item_4");
  Wait(1);
  EXPECT_FALSE(rare.IsOpen());
  EXPECT_TRUE(ViewDef("Explore#Xunbao").IsOpen());
  // A selected tab shows the picture btn_title_N and an unselected one btn_title_N_2, so these
  // lines tell that the selection stayed on tab 2.
  EXPECT_THAT(ShownPictures(*Find("ph_list/item_2")), testing::Contains("btn_title_2"));
  EXPECT_THAT(ShownPictures(*Find("ph_list/item_4")), testing::Contains("btn_title_4_2"));
  rare.v_open_cond = open_cond;
  rare.v_show_cond = show_cond;
}

TEST_F(Hunt, ARecordRowIsAsHighAsItsTextAndPushesTheNextDown) {
  ViewDef("Explore#Xunbao").Open();
  Wait(1);
  // The long name is sent last and therefore stands first, as the lists run from newest to oldest.
  Deliver(SCXunBaoRecord{.bool_add = 2,
                         .record_list = {{.role_name = "short", .item_id = kStone},
                                         {.role_name = "一个名字很长很长的玩家来自远方的服务器", .item_id = kStone}}});
  Wait(0.5);
  Shot("explore_record_rows");
  const NodePtr tall = Find("ph_world_records_list/item_1");
  const NodePtr low = Find("ph_world_records_list/item_2");
  ASSERT_TRUE(tall && low);
  EXPECT_GT(tall->getContentSize().height, 24) << "the long line wraps";
  // 24 is the height of a row with a single line.
  EXPECT_EQ(low->getContentSize().height, 24);
  // Y grows upwards: the second row's top may not lie above the first row's foot, give or take
  // half a pixel.
  EXPECT_LE(low->getWorldBoundingBox().Top(), tall->getWorldBoundingBox().y + 0.5f);
}

// "铁血战神 寻得 中级等级丹" is a little wider than its line: it keeps its size and wraps, and its row grows with it.
TEST_F(Hunt, ARecordALittleTooLongWrapsAtItsOwnSize) {
  ViewDef("Explore#Xunbao").Open();
  Wait(1);
  Deliver(SCXunBaoRecord{.bool_add = 2, .record_list = {{.role_name = "铁血战神", .item_id = 6211}}});
  Wait(0.5);
  const NodePtr row = Find("ph_world_records_list/item_1");
  ASSERT_TRUE(row);
  // More than 24 means that the text has taken a second line.
  EXPECT_GT(row->getContentSize().height, 24);
  const auto text = std::dynamic_pointer_cast<XRichText>(Find("ph_world_records_list/item_1/rich_explore_attr"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->getContentSize().height, row->getContentSize().height) << "the row is as tall as its text";
  Shot("hunt_record_wrapped");
}

// Rows that grow with their text still fit the list's scroll: scrolled to its end, the list shows its last row whole,
// not cut by the record box.
TEST_F(Hunt, ARecordListScrolledToItsEndShowsItsLastRowWhole) {
  ViewDef("Explore#Xunbao").Open();
  Wait(1);
  std::vector<WorldRecordEntry> records;
  // Short and long names alternate, so rows of one and of several lines mix, and the list's length
  // cannot be found from a single row height.
  for (int i = 0; i < 20; ++i) {
    records.push_back({.role_name = i % 2 ? "一个名字很长很长的玩家来自远方" : "short", .item_id = kStone});
  }
  Deliver(SCXunBaoRecord{.bool_add = 2, .record_list = records});
  Wait(0.5);
  const auto list = std::dynamic_pointer_cast<XListView>(Find("ph_world_records_list"));
  ASSERT_TRUE(list);
  list->jumpToBottom();
  Wait(0.2);
  // The last row is the record sent first, the oldest of the twenty.
  const NodePtr last = Find("ph_world_records_list/item_20");
  ASSERT_TRUE(last);
  // Both boxes are in world coordinates, where y is the lower edge and Top() the upper one.
  const Rect box = list->getWorldBoundingBox();
  const Rect row = last->getWorldBoundingBox();
  EXPECT_GE(row.y, box.y - 0.5f) << "the last row's foot lies inside the box";
  EXPECT_LE(row.Top(), box.Top() + 0.5f);
}

// The own list takes a draw in reverse, so the third item stands first. The flights leave one at a
// time from a timer: of three, two are left after 0.13 s and none after 0.43 s.
TEST_F(Hunt, ADrawPutsItsItemsFirstInReverseAndFliesEachInTurn) {
  ViewDef("Explore#Xunbao").Open();
  Wait(0.5);
  Deliver(SCNewXunBaoResult{.item_list = {{kStone, 1}, {kStone + 1, 2}, {kStone + 2, 3}}, .times = 3});
  const auto& own = Data().GetOwnRewardList();
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(own.front().item_data.item_id, kStone + 2);
  EXPECT_EQ(own.front().role_name, RoleData::Instance().GetRoleName());
  EXPECT_EQ(Data().GetNewXunBaoTimes(), 3);
  ExploreCtrl& ctrl = ExploreCtrl::Instance();
  EXPECT_EQ(ctrl.FlightsLeft(), 3);
  Wait(0.13);
  EXPECT_EQ(ctrl.FlightsLeft(), 2);
  EXPECT_FALSE(FindAll("fly_item").empty()) << "the icon flies to the warehouse tab";
  Wait(0.3);
  EXPECT_EQ(ctrl.FlightsLeft(), 0);
  EXPECT_EQ(ctrl.FlightsQueued(), 0u);
  // The next result starts a timer of its own; the 51st own record drops the oldest.
  Deliver(SCNewXunBaoResult{.item_list = Items(48), .times = 51});
  EXPECT_EQ(ctrl.FlightsLeft(), 48);
  // Three records and 48 more make 51, one above the limit.
  EXPECT_EQ(Data().GetOwnRewardList().size(), 50u);
  // The oldest record, the first item of the first draw, is gone; its second item is now the last.
  EXPECT_EQ(Data().GetOwnRewardList().back().item_data.item_id, kStone + 1);
}

TEST_F(Hunt, TheWindowSelectsThePagesTabAndItsWarehouseTabTakesTheFlights) {
  ViewDef("Explore#Storage").Open();
  Wait(1);
  ASSERT_EQ(ExploreView::TabbarGroup().size(), 4u);
  const NodePtr storage = Find("ph_list/item_3");
  ASSERT_TRUE(storage);
  EXPECT_THAT(ShownPictures(*storage), testing::Contains("btn_title_3"));
  EXPECT_THAT(ShownPictures(*Find("ph_list/item_2")), testing::Contains("btn_title_2_2"));
  // The flying icons are sent to the node found under this name, so it has to be the warehouse's
  // own tab.
  EXPECT_EQ(ViewManager::Instance().GetUiNode("Explore", "Explore#Storage").node, storage);
  EXPECT_FALSE(Visible("ph_list/item_3/remind_img"));
  // The mark appears through the message alone, while the page is open and without a new opening.
  Deliver(SCExploreStorageAddItem{.item = {.item_id = kStone, .num = 1, .series = {7}}});
  Wait(1);
  EXPECT_TRUE(Visible("ph_list/item_3/remind_img")) << "the warehouse holds an item";
  // Choosing a tab opens its page and moves the selection.
  Tap("ph_list/item_2");
  Wait(1);
  EXPECT_TRUE(ViewDef("Explore#Xunbao").IsOpen());
  EXPECT_THAT(ShownPictures(*Find("ph_list/item_2")), testing::Contains("btn_title_2"));
  EXPECT_THAT(ShownPictures(*storage), testing::Contains("btn_title_3_2"));
}

// The pages without a tab of their own belong to the draws: the draw page's tab is lit over each, and a tap on it goes
// back to the draws.
TEST_F(Hunt, APageWithoutATabLightsTheDrawPagesTab) {
  for (const char* page : {"Explore#Exchange", "Explore#Swap", "Explore#Fullserpro", "Explore#PrizeInfo"}) {
    ViewDef(page).Open();
    Wait(1);
    ASSERT_TRUE(ViewDef(page).IsOpen()) << page;
    for (int tab = 1; tab <= 4; ++tab) {
      // Tab 2 must have its selected picture and the other three their unselected one, such as
      // btn_title_3_2.
      const std::string title = tab == 2 ? "btn_title_2" : Format("btn_title_%d_2", tab);
      EXPECT_THAT(ShownPictures(*Find(Format("ph_list/item_%d", tab))), testing::Contains(title)) << page;
    }
  }
  // The tab is already lit, so the tap has to open the draw page without any change of selection.
  Tap("ph_list/item_2");
  Wait(1);
  EXPECT_TRUE(ViewDef("Explore#Xunbao").IsOpen());
  EXPECT_FALSE(ViewDef("Explore#PrizeInfo").IsOpen());
}

// A result can carry a new count for the day and no items. The count is stored and drawn, while
// the own records and the flights stay as they were.
TEST_F(Hunt, ADrawWithoutAnAwardCountsAndFliesNothing) {
  ViewDef("Explore#Xunbao").Open();
  Wait(0.5);
  Deliver(SCNewXunBaoResult{.times = 4});
  EXPECT_EQ(Data().GetNewXunBaoTimes(), 4);
  EXPECT_TRUE(Data().GetOwnRewardList().empty());
  EXPECT_EQ(ExploreCtrl::Instance().FlightsLeft(), 0);
  EXPECT_THAT(Texts(), Has("/200")) << "the day's count is drawn again";
  // The role holds no map, so the tap must stop at the client and send no request.
  Tap("btn_xunbao_1");
  EXPECT_EQ(net().Take<CSNewXunbaoReq>().size(), 0u) << "no maps: the tip";
}

TEST_F(Hunt, ResultsDuringAFlightAddTicksUpToFifty) {
  ExploreCtrl& ctrl = ExploreCtrl::Instance();
  // The second comes before the first's first tick.
  net().Deliver(SCXunBaoResult{.xunbao_item_list = Items(30), .bz_score = 300, .own_all_num = 30});
  net().Deliver(SCXunBaoResult{.xunbao_item_list = Items(40), .bz_score = 700, .own_all_num = 70});
  Wait(0.05);
  EXPECT_EQ(ctrl.FlightsLeft(), 50) << "not 70";
  EXPECT_EQ(Data().GetXunBaoData().bz_score, 700);
  // Long enough for fifty ticks, with 0.2 s to spare.
  Wait(50 * ExploreCtrl::kFlyStep + 0.2);
  EXPECT_EQ(ctrl.FlightsLeft(), 0);
  EXPECT_EQ(ctrl.FlightsQueued(), 0u) << "the twenty no tick reached are dropped";
  // A first batch flies whole, whatever its size.
  Deliver(SCXunBaoResult{.xunbao_item_list = Items(60)});
  // The limit of fifty belongs to results that join a running flight; from rest, sixty ticks are
  // set.
  EXPECT_EQ(ctrl.FlightsLeft(), 60);
}

// Follows the warehouse through its messages: the full list, a changed count, an added item, a
// move to the bag and a recycling. Entries are told apart by their series, so each message is
// matched by series and not by item id.
TEST_F(Hunt, TheWarehouseSortsByKindCircleAndLevelAndFollowsTheServer) {
  const auto item = [](int id, uint64_t series) {
    return ItemDataWrapper{.item_id = id, .num = 1, .series = {series}};
  };
  Deliver(SCWearHouseData{.storage_list = {item(kWeapon, 1), item(kRing, 2), item(kStone, 3)}});
  std::vector<int> order;
  for (const ItemDataWrapper& entry : Data().GetWearHouseAllData()) order.push_back(entry.item_id);
  // The types are 106, 26 and 1, so the highest comes first.
  EXPECT_EQ(order, (std::vector<int>{kStone, kRing, kWeapon}));
  EXPECT_EQ(ExploreData::GetRemindIndex(RemindName::ExploreStorage), 1);

  Deliver(SCExploreStorageItemNumChange{.series = {3}, .count = 7});
  // No entry has series 99: the message must not create one, as the size of 3 confirms.
  Deliver(SCExploreStorageItemNumChange{.series = {99}, .count = 7});
  EXPECT_EQ(Data().GetXBStorageList().at({3}).num, 7);
  EXPECT_EQ(Data().GetXBStorageList().size(), 3u);
  Deliver(SCExploreStorageAddItem{.item = item(kStone, 4)});
  Deliver(SCMoveToBag{});
  EXPECT_EQ(Data().GetXBStorageList().size(), 4u) << "an empty list changes nothing";
  // Series 1 and 4 leave, so 2 and 3 remain, the ring and the first stone.
  Deliver(SCMoveToBag{.item_list = {{1}, {4}}});
  EXPECT_EQ(Data().GetXBStorageList().size(), 2u);
  // Recycled out of the warehouse; the bag's own recycling leaves it alone.
  Deliver(SCEquipRecycleResult{.from_index = RecycleFrom::Bag, .item_list = {{2}}});
  EXPECT_EQ(Data().GetXBStorageList().size(), 2u);
  Deliver(SCEquipRecycleResult{.from_index = RecycleFrom::TreasureWarehouse, .item_list = {{2}}});
  EXPECT_EQ(Data().GetXBStorageList().size(), 1u);

  // An empty series in the request stands for the whole warehouse.
  ExploreCtrl::SendMovetoBagReq({});
  EXPECT_EQ(net().TakeOne<CSMovetoBagReq>().series, ItemSeries{}) << "0 takes everything out";
}

TEST_F(Hunt, TheStagesCountTheServersDrawsAndAnUnknownStageIsNoChance) {
  const std::string own = RoleData::Instance().GetRoleName();
  // Stage 3 runs from 300 to 600 draws in all. With 50 made in it the server stands at 350, the
  // stage holds 300, and the role's 30 draws give a chance of 10 percent.
  Deliver(SCWorldRewardData{
      .xb_time = 50, .index = 3, .xb_list = {{.role_name = "other", .xb_num = 5}, {.role_name = own, .xb_num = 30}}});
  EXPECT_EQ(Data().GetWorldTime(), 350);
  EXPECT_EQ(Data().GetNowTime(), 600);
  EXPECT_EQ(Data().GetIndexSubtract(), 300);
  EXPECT_EQ(Data().GetExploreTime(), (std::vector<int64_t>{100, 300, 600, 1000, 1500}));
  EXPECT_EQ(Data().GetNowIndexState(), 30);
  EXPECT_EQ(ExploreData::ChancePercent(30, Data().GetIndexSubtract()), 10);
  EXPECT_EQ(ExploreData::ChancePercent(30, 0), 0) << "before the stage's draws are known";
  // While the stage runs, its list holds the players who drew in it, here two.
  EXPECT_EQ(Data().GetTimeList(3).size(), 2u);

  // One winner for each of the five stages, named after the stage, so that a wrong pick would show
  // in the name.
  std::vector<WorldPrizeEntry> five;
  for (int stage = 1; stage <= 5; ++stage)
    five.push_back({.rew_type = stage, .role_name = "w" + std::to_string(stage)});
  // The role has draws in this message, but with the prizes of five stages given no stage is
  // running, so its state is empty and not 3.
  Deliver(SCWorldRewardData{.index = 5, .xb_list = {{.role_name = own, .xb_num = 3}}, .rew_data = five});
  EXPECT_EQ(Data().GetNowIndexState(), std::nullopt);
  ASSERT_EQ(Data().GetTimeList(5).size(), 1u);
  EXPECT_EQ(Data().GetTimeList(5).front().role_name, "w5") << "every stage drawn: the prizes";
}

TEST_F(Hunt, TheMapReminderCountsTheTiersTheBagCoversAndIgnoresMissingRows) {
  // Without maps no tier is covered.
  EXPECT_EQ(ExploreData::GetNewXunbaoRemindIndex(), 0);
  // The tiers need 1, 10 and 50 maps, so 12 maps cover two of them.
  Deliver(SCAddOneItemToBag{.equip = {.item_id = kMap, .num = 12, .series = {77}}});
  Wait(0.1);
  EXPECT_EQ(ExploreData::GetNewXunbaoRemindIndex(), 2);
  const DmkjTable none;
  // A table without rows must be read without touching a first row.
  EXPECT_EQ(ExploreData::TierRemind(&none), 0) << "no tier without rows";
  DmkjTable one_row;
  one_row.Treasure = {{.item = {kMap}, .count = 1}, {.item = {kMap}}};
  EXPECT_EQ(ExploreData::TierRemind(&one_row), 1);
}

TEST_F(Hunt, CountRewardsPutUnclaimedRowsFirstAndTheirDotLightsWhenOneIsReached) {
  // Rows 1 and 3 claimed, 60 draws against 10, 50, 100 and 200.
  Deliver(SCXunBaoBlessingInfo{.bz_score = 10, .own_rew_num = 0b101, .own_xb_num = 60});
  EXPECT_EQ(Data().GetOwnRewardState(), 1);
  std::vector<int> rows;
  for (const HuntCountReward& row : Data().GetWorldRewItem()) rows.push_back(row.index);
  // Unclaimed rows come first and both halves keep their own order, which gives 2 and 4, then 1
  // and 3.
  EXPECT_EQ(rows, (std::vector<int>{2, 4, 1, 3}));
  // Now row 4 alone is unclaimed, and its 200 draws are beyond 60.
  Deliver(SCXunBaoBlessingInfo{.own_rew_num = 0b111, .own_xb_num = 60});
  EXPECT_EQ(Data().GetOwnRewardState(), 0);
}

// Tag 1 marks slot 1, so slot n is bit n - 1: 0x7f leaves slot 8 open and 0xff leaves none. The
// dot needs both an open slot and a draw left, which is why the last record, with every slot open
// and no draws, has none.
TEST_F(Hunt, TheWheelsFlagsCountFromTheTopBitAndItsDotReadsListZero) {
  Deliver(SCRareTreasureData{.award_pools_index = 1, .award_times = 1, .award_tag = 1});
  EXPECT_TRUE(Data().GetRareTreasureData().SlotWon(1));
  EXPECT_FALSE(Data().GetRareTreasureData().SlotWon(2));
  EXPECT_EQ(Data().GetRareTreasureRemind(), 1);
  Deliver(SCRareTreasureData{.award_pools_index = 1, .award_times = 1, .award_tag = 0x7f});
  EXPECT_EQ(Data().GetRareTreasureRemind(), 1) << "slot 8 of the eight in list 0 is open";
  Deliver(SCRareTreasureData{.award_pools_index = 1, .award_times = 1, .award_tag = 0xff});
  EXPECT_EQ(Data().GetRareTreasureRemind(), 0);
  Deliver(SCRareTreasureData{.award_pools_index = 1, .award_times = 0, .award_tag = 0});
  EXPECT_EQ(Data().GetRareTreasureRemind(), 0);
}

TEST_F(Hunt, StartRequestsWaitForTheOpeningLevel) {
  net().Clear();
  ExploreCtrl::Instance().RecvMainInfoCallBack();
  EXPECT_TRUE(net().Take<CSFirstPageDataReq>().empty()) << "a level-1 role, the hunt opens at 30";
  // Level 30 is the bound itself, so the comparison has to include it.
  RoleData::Instance().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 30);
  ExploreCtrl::Instance().RecvMainInfoCallBack();
  EXPECT_EQ(net().Take<CSFirstPageDataReq>().size(), 1u);
  EXPECT_EQ(net().Take<CSReturnWarehouseDataReq>().size(), 1u);
}

TEST_F(Hunt, TheRarePlacesLayersOpenByHunts) {
  const auto [trove, layers] = ExploreData::GetRareplaceCfg();
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[1].openDmTms, 500);
  EXPECT_EQ(trove.LoongSceneCfg.size(), 2u);
}

TEST_F(Hunt, ExchangeRowsComeByOpenDayAndTheSwapByTheItemItTakes) {
  // Open day 5 selects the rows; the two that come back include the map at 50 points.
  const auto points = ExploreData::GetExchangeList(5);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].index, 5);
  EXPECT_EQ(points[0].item_id, kMap);
  EXPECT_EQ(points[0].score, 50);
  const auto swaps = ExploreData::GetEquipExchangeList();
  // The list is looked up by the piece given up, and a row stays out when it is meant for the
  // other sex or for a later day.
  EXPECT_TRUE(swaps.contains(7001));
  EXPECT_FALSE(swaps.contains(7002)) << "for the other sex";
  EXPECT_FALSE(swaps.contains(7003)) << "its open day has not come";
}

TEST(HuntRecycleGrades, TheDropDownSkipsGradesTheRoleCannotUseWithoutRenumbering) {
  using Row = RecycleGroup::Row;
  // Two rows carry a bar: b asks for circle 5 and d for open day 9, and both are beyond the role
  // described by the call. The rows left keep the index they came with.
  const std::vector<Row> rows{{.index = 1, .name = "a"},
                              {.index = 2, .name = "b", .circle = 5},
                              {.index = 3, .name = "c"},
                              {.index = 4, .name = "d", .open_day = 9}};
  std::vector<int> offered;
  for (const Row& row : ExploreStorageView::OfferedRows(rows, 2, 0)) offered.push_back(row.index);
  EXPECT_EQ(offered, (std::vector<int>{1, 3})) << "grade 3 stands second, and keeps its number";
}

// Choosing a grade includes the lower ones, so grade 2 recycles the items of 1 and 2. The choice
// is saved as a setting.
TEST_F(Hunt, TheRecycleGradeIsKeptByItsIndexAndCoversTheGradesBelow) {
  const std::set<int> ids = ExploreStorageView::RecycledIds(2);
  EXPECT_TRUE(ids.contains(kWeapon)) << "grade 1";
  EXPECT_TRUE(ids.contains(10)) << "grade 2";
  EXPECT_FALSE(ids.contains(100)) << "grade 3";

  ViewDef("Explore#Storage").Open();
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("新手装备")) << "nothing saved: grade 1";
  Tap("layout_1");
  // The list unfolds in an animation, and its rows are tapped once it has ended.
  Wait(0.6);
  Tap("ph_select_list/item_2");
  Wait(0.5);
  EXPECT_EQ(SettingData::GetXunbaoRecycle(), 2);
  EXPECT_THAT(Texts(), Has("五至九转武器"));
}

// Grade 2 needs more circles than the role has, so grade 3 stands second in the drop-down.
TEST_F(Hunt, AGradeChosenBelowAHiddenOneIsSavedAndShownByItsOwnIndex) {
  const std::string file = "config/client/client_game_global_cfg.json";
  const auto text = ConfigManager::Instance().ReadFile(file);
  ASSERT_TRUE(text);
  const std::string grade_2 = R"("name": "五至九转武器", "item_id": [10, 11, 12, 13, 14], "open_day": 1, "circle": 0)";
  // Without this check a changed config text would make the replacement below do nothing.
  ASSERT_NE(text->find(grade_2), std::string::npos);
  // The inner call changes the circle within the grade's own text and the outer one puts that text
  // back into the file, so other rows with circle 0 stay untouched. The copy goes to the updated
  // data path, and the loaded tables are dropped after it.
  ASSERT_TRUE(WriteFile(FileUtils::getInstance().getUpdatedDataPath() + file,
                        ReplaceAll(*text, grade_2, ReplaceAll(grade_2, R"("circle": 0)", R"("circle": 9)"))));
  ConfigManager::Instance().Clear();
  // Circle 5 is below the 9 that grade 2 now asks for.
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 5);

  ViewDef("Explore#Storage").Open();
  Wait(0.5);
  Tap("layout_1");
  Wait(0.6);
  // The second row is now grade 3.
  Tap("ph_select_list/item_2");
  Wait(0.5);
  EXPECT_EQ(SettingData::GetXunbaoRecycle(), 3) << "not its place, 2";
  EXPECT_THAT(Texts(), Has("20-29阶衣服"));
  EXPECT_THAT(Texts(), testing::Not(Has("五至九转武器"))) << "the hidden grade is not offered";
  EXPECT_TRUE(ExploreStorageView::RecycledIds(3).contains(100));
}

TEST_F(Hunt, TheGradeDropDownIgnoresATapWhileItMovesAndIsClosedAfterTheWindowCloses) {
  ViewDef("Explore#Storage").Open();
  Wait(0.5);
  Tap("layout_1");
  // Taps again 0.1 s into the opening, while the list still moves.
  Wait(0.1);
  Tap("layout_1");
  Wait(0.6);
  // The vertical scale tells the state: 1 is open and 0 closed. A missing list gives -1, so it
  // cannot pass for a closed one.
  const auto height = [this] {
    const NodePtr list = Find("ph_select_list");
    return list ? list->getScaleY() : -1.f;
  };
  EXPECT_FLOAT_EQ(height(), 1) << "the second tap came during the opening";
  // The window is closed while the list is open, so the zero read after reopening comes from the
  // closing.
  ViewDef("Explore").Close();
  Wait(0.5);
  ViewDef("Explore#Storage").Open();
  Wait(0.5);
  EXPECT_FLOAT_EQ(height(), 0) << "closed at once with the window";
  Tap("layout_1");
  Wait(0.6);
  EXPECT_FLOAT_EQ(height(), 1) << "and opens again at the next tap";
}

TEST_F(Hunt, RecyclingSendsAtMostTheLimitOfWhatTheBagWouldRecycle) {
  std::vector<ItemDataWrapper> list;
  // Better than the worn weapon, another grade's item and one without a series go first; none is sent.
  list.push_back({.item_id = 4, .num = 1, .series = {97}});
  list.push_back({.item_id = kStone, .num = 1, .series = {98}});
  list.push_back({.item_id = 1, .num = 1});
  // Sixty pieces qualify, more than the fifty that one request may carry.
  for (uint64_t i = 1; i <= 60; ++i) list.push_back({.item_id = 1, .num = 1, .series = {i}});
  const auto series = ExploreStorageView::RecycledSeries(list, ExploreStorageView::RecycledIds(1), 50);
  ASSERT_EQ(series.size(), 50u);
  // The first series sent is 1, and fifty came back: the three passed over used up none of the
  // limit.
  EXPECT_EQ(series.front(), ItemSeries{1});
}

// Only what the grid's 750 places show is recycled: equipment sorts last, so the 751st entry stays.
TEST_F(Hunt, RecyclingLeavesWhatLiesBeyondTheGridsPlaces) {
  SCWearHouseData message;
  // The stones, a higher type than the weapon, fill the 750 places of the grid and leave the
  // weapon in place 751.
  for (uint64_t i = 1; i <= 750; ++i) message.storage_list.push_back({.item_id = kStone, .num = 1, .series = {i}});
  message.storage_list.push_back({.item_id = 1, .num = 1, .series = {9999}});
  Push(message);
  ViewDef("Explore#Storage").Open();
  Wait(1);
  EXPECT_TRUE(Shows("751/750"));
  // The weapon belongs to grade 1 and would be recycled if it stood on the grid, so the tip shows
  // that entries past place 750 are left out.
  Tap("btn_recycle");
  Wait(0.3);
  EXPECT_TRUE(Shows("未找到可回收的基础装备"));
}

TEST_F(Hunt, TheProgressMarksReachedStagesAndGivesTheChanceOfTheStage) {
  ViewDef("Explore#Fullserpro").Open();
  Wait(0.5);
  EXPECT_EQ(net().Take<CSWorldInfoReq>().size(), 1u);
  const std::string own = RoleData::Instance().GetRoleName();
  // 650 of the server's draws: stages of 100, 300 and 600 in all are reached.
  Deliver(SCWorldRewardData{.xb_time = 50, .index = 4, .xb_list = {{.role_name = own, .xb_num = 40}}});
  // Stage 4 is the current one, running from 600 to 1000 draws: three end marks show and the
  // fourth does not, and 40 of its 400 draws make 10 percent.
  EXPECT_TRUE(Visible("img_end_3"));
  EXPECT_FALSE(Visible("img_end_4"));
  EXPECT_THAT(Texts(), Has("10%")) << "40 of the stage's 400";
  EXPECT_FALSE(Visible("join_txt"));
  // The list holds another player only, so the role's chance falls to 0 and the link to the hunt
  // appears.
  Deliver(SCWorldRewardData{.index = 4, .xb_list = {{.role_name = "other", .xb_num = 40}}});
  EXPECT_TRUE(Visible("join_txt")) << "no draws of its own: the way to join";
  // The page's bottom lies under its frame: the link stands clear of it.
  const Rect page = Find("layout_progress_page")->getWorldBoundingBox();
  const Rect join = Find("join_txt")->getWorldBoundingBox();
  EXPECT_GE(join.y, page.y + 20) << "above the panel's bottom edge";
  EXPECT_NEAR(join.x + join.width / 2, page.x + page.width / 2, 2) << "under the stage's totals";
  EXPECT_THAT(Texts(), Has("0%"));

  std::vector<WorldPrizeEntry> five;
  for (int stage = 1; stage <= 5; ++stage)
    five.push_back({.rew_type = stage, .role_name = "w" + std::to_string(stage)});
  // Index 1 is the winner of stage 2, whose tab is opened further down and shows the placeholder
  // for a missing guild.
  five[1].guild_name = "";
  // Five prizes mean that each stage is drawn; the chance has no stage left to refer to and is
  // hidden.
  Deliver(SCWorldRewardData{.index = 5, .rew_data = five});
  EXPECT_THAT(Texts(), Has("所有进度已开奖"));
  EXPECT_FALSE(Visible("rich_gailv"));

  Tap("lbl_detail");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("Explore#PrizeInfo").IsOpen());
  Tap("tab_2");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("w2"));
  EXPECT_THAT(Texts(), Has("无")) << "a winner without a guild";
}

TEST_F(Hunt, TheItemShowFramesTheWinByItsKind) {
  // Kind 2 takes frame 2. Kind 5, further down, takes frame 3 and the picture luck_type_3.
  ExploreCtrl::OpenItemShow({.item_id = kStone, .num = 3}, 2, false);
  Wait(1);
  ASSERT_TRUE(ViewDef("ItemShow").IsOpen());
  EXPECT_TRUE(Visible("layout_bg_2"));
  EXPECT_FALSE(Visible("layout_bg_1"));
  EXPECT_FALSE(Visible("layout_bg_3"));
  // The window grows as it opens; a scale of 1 means that this has ended.
  EXPECT_EQ(Find("layout_item_show")->getScale(), 1);
  // A second win while the first is shown: its frame, and the grow again.
  ExploreCtrl::OpenItemShow({.item_id = kStone, .num = 3}, 5, false);
  Wait(0.1);
  // Just 0.1 s after the second win the scale is below 1 again, so the growing started anew in the
  // open window.
  EXPECT_LT(Find("layout_item_show")->getScale(), 1);
  Wait(1);
  EXPECT_TRUE(Visible("layout_bg_3"));
  EXPECT_FALSE(Visible("layout_bg_2"));
  EXPECT_THAT(ShownPictures(*Find("layout_item_show")), testing::Contains("luck_type_3"));
  EXPECT_THAT(Texts(), Has(ItemData::GetItemName(kStone)));
  Shot("explore_item_show");
}

// A row asks for points and for an item, and both must be there. The prices are checked on rows
// made by hand first, and then on the page with the packaged rows.
TEST_F(Hunt, AnExchangeRowCostsItsPointsAndItsItemAndAnUnknownItemLocksIt) {
  const HuntExchange one{.item_id = kStone, .num = 10, .score = 100, .index = 1, .consume = {{.id = kMap, .count = 1}}};
  EXPECT_EQ(ExploreExchangeView::CostText(one).value_or("").find("×"), std::string::npos) << "a count of 1";
  HuntExchange five = one;
  five.consume[0].count = 5;
  EXPECT_NE(ExploreExchangeView::CostText(five).value_or("").find("× 5"), std::string::npos);
  HuntExchange unknown = one;
  unknown.consume[0].id = 999999;
  // The cost of an item without a config row cannot be written, and the empty result tells the
  // page to lock the row.
  EXPECT_EQ(ExploreExchangeView::CostText(unknown), std::nullopt);

  Deliver(SCAddOneItemToBag{.equip = {.item_id = kMap, .num = 1, .series = {77}}});
  Wait(0.1);
  // One map and 100 points pay the first row exactly. A point less fails on the points, and a need
  // of five maps fails on the map.
  EXPECT_TRUE(ExploreExchangeView::CanPay(one, 100));
  EXPECT_FALSE(ExploreExchangeView::CanPay(one, 99));
  EXPECT_FALSE(ExploreExchangeView::CanPay(five, 100));

  Deliver(SCXunBaoInfo{.xunbao_jifen = 100});
  ViewDef("Explore#Exchange").Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has("宝藏积分：100"));
  EXPECT_TRUE(Enabled("ph_exchange_list/item_1/btn_duihuan"));
  EXPECT_FALSE(Enabled("ph_exchange_list/item_2/btn_duihuan")) << "300 points";
  EXPECT_THAT(Texts(), Has("10")) << "the award's own count";
  Tap("ph_exchange_list/item_1/btn_duihuan");
  const auto sent = net().TakeOne<CSExchangeItemReq>();
  // The request names the kind of exchange and the row's index.
  EXPECT_EQ(sent.exc_type, 1);
  EXPECT_EQ(sent.exc_index, 1);
  // Spent elsewhere: every row is weighed again.
  Deliver(SCExchangeResult{.xb_score = 0});
  EXPECT_FALSE(Enabled("ph_exchange_list/item_1/btn_duihuan"));
}

TEST_F(Hunt, TheExtremeHuntDrawsByTierAndLocksBelowItsNobleLevel) {
  ViewDef("Explore#Extreme").Open();
  Wait(1);
  auto* page = dynamic_cast<ExploreExtremeView*>(ViewDef("Explore#Extreme").view_obj);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Visible("layout_open")) << "a role of no noble grade, against 2";
  EXPECT_FALSE(Visible("layout_xb_btn"));
  EXPECT_EQ(std::ranges::count(Texts(), std::string("暂无记录")), 2) << "both record lists, before any record";
  EXPECT_THAT(Texts(), Has("藏宝图:0/1"));
  net().Clear();
  // Nine maps are enough for the first tier, which needs 1, and one short of the second, which
  // needs 10.
  Deliver(SCAddOneItemToBag{.equip = {.item_id = kMap, .num = 9, .series = {77}}});
  Wait(0.1);
  EXPECT_THAT(Texts(), Has("藏宝图:9/1"));
  // Called directly, because the draw buttons are hidden from a role below the page's noble level.
  page->OnClickXunBaoHandler(1);
  auto sent = net().TakeOne<CSXunbaoReq>();
  EXPECT_EQ(sent.type_index, 1);
  EXPECT_EQ(sent.is_replace, 0);
  // The tip offers the draw's whole step of ten maps, not the single one that is missing: 10 at 20
  // each cost 200.
  page->OnClickXunBaoHandler(2);
  Wait(0.5);
  EXPECT_TRUE(net().Take<CSXunbaoReq>().empty()) << "9 of 10 maps: a tip instead";
  ASSERT_TRUE(ViewDef("QuickTip").IsOpen()) << "a shop sells the maps: the quick purchase";
  EXPECT_EQ(Find("lbl_num")->getShownText(), "10") << "from the step";
  EXPECT_EQ(Find("label_cost")->getShownText(), "200") << "at the bound yuanbao row's price";
  // Closes the purchase tip along with the page. The pointer to the page is used again after the
  // reopening, so the view object has to survive this.
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  ViewDef("Explore#Extreme").Open();
  Wait(1);
  // Ticks the box that lets the currency replace missing maps; the third tier then goes out with
  // nine maps against 50.
  Tap("layout_checkbox");
  page->OnClickXunBaoHandler(3);
  sent = net().TakeOne<CSXunbaoReq>();
  EXPECT_EQ(sent.type_index, 3);
  EXPECT_EQ(sent.is_replace, 1) << "ticked: the currency pays";
}

// The held count is red while it is below the need: 5 of 10 is, 5 of 1 is not, and 50 of 50 is
// enough and stays plain.
TEST_F(Hunt, AMapPromptShowsTheHeldCountInRedBelowItsNeed) {
  const DmkjTable& table = *FindConfig(NewDmkjCfg);  // 1, 10 and 50 maps
  EXPECT_EQ(ExploreXunbaoView::PromptText(1, 5, table), "藏宝图:5/1");
  EXPECT_EQ(ExploreXunbaoView::PromptText(2, 5, table), "藏宝图:{color;ff2828;5}/10");
  EXPECT_EQ(ExploreXunbaoView::PromptText(3, 50, table), "藏宝图:50/50");
}

TEST_F(Hunt, TheDayCountTurnsRedAtTheCapThatHeldCardsRaise) {
  ViewDef("Explore#Xunbao").Open();
  Wait(1);
  EXPECT_EQ(ExploreXunbaoView::DayCap(), 200);
  // Cards 1 and 3 add 10 and 30.
  Deliver(SCPrivilegeInfo{.v1_sign = 1, .v3_sign = 1});
  // The base of 200 grows by the 10 and 30 of the two cards held.
  EXPECT_EQ(ExploreXunbaoView::DayCap(), 240);
  // Element 1 of the line is the used count. When it is missing, the default colour comes back,
  // and the comparison below fails.
  const auto used_colour = [&] {
    auto rich = std::dynamic_pointer_cast<XRichText>(Find("rich_1"));
    const XRichElementText* used = rich ? rich->getTextElement(1) : nullptr;
    return used ? used->style.color : Color4B{};
  };
  // 239 is the last count below the cap and still green; 240 reaches the cap and is red.
  Deliver(SCNewXunBaoResult{.times = 239});
  EXPECT_THAT(Texts(), Has("239/240"));
  EXPECT_EQ(used_colour(), WithAlpha(Rgb(std::stoul(COLORSTR::GREEN, nullptr, 16))));
  Deliver(SCNewXunBaoResult{.times = 240});
  EXPECT_THAT(Texts(), Has("240/240"));
  EXPECT_EQ(used_colour(), WithAlpha(Rgb(std::stoul(COLORSTR::RED, nullptr, 16))));
}

// A showcase of eighteen prizes in its first group and twelve in its second.
TEST_F(Hunt, TheDrawPagesShowcaseTurnsToItsNextGroupEveryTenSeconds) {
  std::string rows;
  // The pairs give the group and its number of prizes; each prize becomes one row of the config
  // table.
  for (const auto& [group, prizes] : {std::pair{1, 18}, std::pair{2, 12}}) {
    for (int k = 0; k < prizes; ++k) {
      rows +=
          Format(R"({"openServerDay": 1, "showGroup": %d, "id": %d, "count": 1, "bind": 0},)", group, kStone + k % 3);
    }
  }
  // Takes off the last comma, which would make the JSON array invalid.
  rows.pop_back();
  // Written to the updated data path, from where the reload after Clear() takes it in place of the
  // packaged table.
  ASSERT_TRUE(WriteFile(FileUtils::getInstance().getUpdatedDataPath() + "config/server/config/dmkj/DreamNew.json",
                        "[" + rows + "]"));
  ConfigManager::Instance().Clear();
  ViewDef("Explore#Xunbao").Open();
  Wait(1.5);
  auto* page = dynamic_cast<ExploreXunbaoView*>(ViewDef("Explore#Xunbao").view_obj);
  ASSERT_TRUE(page);
  // An icon is a picture named by its number.
  EXPECT_EQ(page->LastShowGroup(), 1);
  EXPECT_THAT(ShownPictures(*Find("cell_18")), testing::Contains(testing::MatchesRegex("[0-9]+")));
  Wait(ExploreXunbaoView::kShowSeconds);
  EXPECT_EQ(page->LastShowGroup(), 2);
  // Group 2 has twelve prizes, so cell 12 is the last with an icon.
  EXPECT_THAT(ShownPictures(*Find("cell_12")), testing::Contains(testing::MatchesRegex("[0-9]+")));
  // Cell 13 had an icon in the first group; the turn has to clear it, not just leave it alone.
  EXPECT_THAT(ShownPictures(*Find("cell_13")), testing::Not(testing::Contains(testing::MatchesRegex("[0-9]+"))))
      << "a short group leaves the rest empty";
  Wait(ExploreXunbaoView::kShowSeconds);
  EXPECT_EQ(page->LastShowGroup(), 1) << "back to the first";
}

TEST_F(Hunt, TheExtremeShowcaseCyclesItsGroupsAndReopensOnTheNext) {
  ViewDef("Explore#Extreme").Open();
  Wait(1);
  auto* page = dynamic_cast<ExploreExtremeView*>(ViewDef("Explore#Extreme").view_obj);
  ASSERT_TRUE(page);
  // The warrior's table has two groups.
  EXPECT_EQ(page->LastShowGroup(), 1);
  // The extra half second lets the flip come to its end, so that the page no longer counts as
  // changing.
  Wait(ExploreXunbaoView::kShowSeconds + 0.5);
  EXPECT_EQ(page->LastShowGroup(), 2);
  EXPECT_FALSE(page->IsChangingShow());
  Wait(ExploreXunbaoView::kShowSeconds);
  EXPECT_EQ(page->LastShowGroup(), 1) << "back to the first";
  // Closed while group 1 shows, the page goes on with group 2 when it opens. Its pointer stays in
  // use, so the view object must keep both itself and the last group through the closing.
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  ViewDef("Explore#Extreme").Open();
  Wait(1);
  EXPECT_EQ(page->LastShowGroup(), 2) << "reopening goes on with the next";
}

// The warrior's showcase with an empty second group.
TEST_F(Hunt, TheExtremeShowcaseGoesOnPastAnEmptyGroup) {
  std::string rows;
  // Group 2 gets no rows, which leaves a gap between 1 and 3.
  for (int group : {1, 3}) {
    for (int id : {kStone, kStone + 1}) {
      rows +=
          Format(R"({"openServerDay": 1, "prof": 1, "showGroup": %d, "id": %d, "count": 1, "bind": 0},)", group, id);
    }
  }
  rows.pop_back();
  ASSERT_TRUE(WriteFile(FileUtils::getInstance().getUpdatedDataPath() + "config/server/config/dmkj/DreamConfig.json",
                        "[" + rows + "]"));
  ConfigManager::Instance().Clear();
  ViewDef("Explore#Extreme").Open();
  Wait(1);
  auto* page = dynamic_cast<ExploreExtremeView*>(ViewDef("Explore#Extreme").view_obj);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->LastShowGroup(), 1);
  Wait(ExploreXunbaoView::kShowSeconds);
  // The gap still takes a turn of its own: the group counts as shown, with nothing to flip.
  EXPECT_EQ(page->LastShowGroup(), 2);
  EXPECT_FALSE(page->IsChangingShow()) << "an empty group starts no flip";
  // The two waits add up to one turn and 0.1 s, so the check falls early in the flip to group 3,
  // while the page still counts as changing.
  Wait(ExploreXunbaoView::kShowSeconds - 0.5);
  Wait(0.6);
  EXPECT_EQ(page->LastShowGroup(), 3) << "and does not freeze the showcase";
  EXPECT_TRUE(page->IsChangingShow());
  Wait(ExploreXunbaoView::kShowSeconds);
  // After the highest group the showcase wraps round to the first.
  EXPECT_EQ(page->LastShowGroup(), 1);
}

TEST_F(Hunt, TheExtremeRecordListsStandInFrontOfTheirWells) {
  // Gives the own list and the world list some rows, so that their first row can be looked for.
  Deliver(SCXunBaoResult{.xunbao_item_list = Items(2), .own_all_num = 2});
  Deliver(SCXunBaoRecord{.bool_add = 1, .record_list = {{.role_name = "别人", .item_id = kStone}}});
  ViewDef("Explore#Extreme").Open();
  Wait(1);
  for (const char* list : {"ph_world_records_list", "ph_my_records_list"}) {
    const NodePtr view = Find(list);
    ASSERT_TRUE(view) << list;
    // Nothing drawn after the list covers its middle.
    const Vec2 middle = view->getBoundingBox().Center();
    // Siblings are drawn in the order of this list, so what stands after the list view lies in
    // front of it.
    const auto siblings = view->getParent()->getChildren();
    // The view is a child of the parent asked, so the search finds it and the step past it stays
    // within the list or at its end.
    for (auto it = std::ranges::find(siblings, view) + 1; it < siblings.end(); ++it) {
      EXPECT_FALSE((*it)->isVisible() && (*it)->getBoundingBox().Contains(middle))
          << list << " is drawn behind " << (*it)->getName();
    }
    EXPECT_TRUE(Visible(std::string(list) + "/item_1"));
  }
}

// Eight slots lie 45 degrees apart, with slot 1 at 27 and slot 8 at 27 + 7 × 45 = 342. A spin
// makes nine full turns, 3240 degrees, and then the rest of the way: from 0 to slot 1 that makes
// 3267.
TEST(HuntRareTreasureWheel, ThePointerMakesNineTurnsAndTheWayToTheWonSlot) {
  const auto rest = [](int slot) {
    return WheelSlotAngle(slot, ExploreData::kWheelSlots, ExploreRareTreasureView::kPointerRest);
  };
  EXPECT_DOUBLE_EQ(rest(1), 27);
  EXPECT_DOUBLE_EQ(rest(8), 342);
  const WheelLanding first = LandWheel(0, rest(1));
  EXPECT_DOUBLE_EQ(TotalDegrees(first.steps), 3267);
  // The way beyond the nine turns costs time of its own: 27 degrees add 1.74 × 27 / 900, about
  // 0.05 s, to the 4.24 s.
  EXPECT_NEAR(TotalSeconds(first.steps), 4.24 + 1.74 * 27 / 900, 1e-9);
  // Landing where the pointer already rests adds no way, yet still makes the nine turns.
  const WheelLanding same = LandWheel(rest(8), rest(8));
  EXPECT_DOUBLE_EQ(TotalDegrees(same.steps), 9 * 360);
  EXPECT_NEAR(TotalSeconds(same.steps), 4.24, 1e-9);
}

TEST_F(Hunt, TheRareWheelWithEverySlotWonLightsNothingAndNoDrawLeftStillAsks) {
  ViewDef("Explore#RareTreasure").Open();
  Wait(1);
  // A missing button or mark reads as unlit, so the first check, which wants the dot lit, also
  // proves that both exist.
  const auto dot = [this] {
    const NodePtr node = Find("btn_start");
    const NodePtr mark = node ? node->findByName<Node>("remind_img") : nullptr;
    return mark && mark->isVisible();
  };
  Deliver(SCRareTreasureData{.end_time = 5, .award_pools_index = 1, .award_times = 2, .award_tag = 0x7f});
  EXPECT_TRUE(dot()) << "slot 8 is open";
  // Four draws are left, but the tag marks all eight slots, and the dot follows the open slots
  // too.
  Deliver(SCRareTreasureData{.end_time = 5, .award_pools_index = 1, .award_times = 4, .award_tag = 0xff});
  EXPECT_THAT(Texts(), Has("奖励已全部获得"));
  EXPECT_FALSE(dot()) << "whatever the draws left";
  // Slots are open again and no draws are left: the tap is still passed on, and the button is not
  // held.
  Deliver(SCRareTreasureData{.end_time = 5, .award_pools_index = 1, .award_times = 0});
  net().Clear();
  Tap("btn_start");
  EXPECT_EQ(net().Take<CSRareTreasureReq>().size(), 1u);
  EXPECT_TRUE(Enabled("btn_start")) << "with no draws left the server's answer decides";
}

TEST(HuntRareTreasurePeriod, ItEndsAsItsDayBegins) {
  // Takes the part of a day off a fixed time and adds twelve hours, which gives noon in UTC
  // whenever the test runs.
  const int64_t noon = 1'700'000'000 - 1'700'000'000 % 86400 + 12 * 3600;
  // The rest of the day is asked of TimeUtil and not put at twelve hours, because the day's end
  // need not fall on midnight UTC.
  const int64_t to_midnight = TimeUtil::NowDayTimeEnd(noon) - noon;
  EXPECT_EQ(ExploreData::RarePeriodLeft(noon, 8, 7), to_midnight) << "the period's last day";
  // The period ends as day 10 begins. On day 7 that leaves the rest of today and the whole days 8
  // and 9.
  EXPECT_EQ(ExploreData::RarePeriodLeft(noon, 10, 7), to_midnight + 2 * 86400);
}

// The record's end_time is a day counted from the server's opening, not a clock time. An end two
// days ahead gives a caption, and an end equal to today is already over.
TEST_F(Hunt, TheRareTreasuresIconCountsDownWhileItsPeriodRuns) {
  EXPECT_EQ(HudIcons::CaptionOf("Explore#RareTreasure"), "") << "before any record";
  Deliver(SCRareTreasureData{.end_time = OtherData::GetOpenServerDays() + 2, .award_pools_index = 1});
  EXPECT_NE(HudIcons::CaptionOf("Explore#RareTreasure"), "");
  Deliver(SCRareTreasureData{.end_time = OtherData::GetOpenServerDays(), .award_pools_index = 1});
  EXPECT_EQ(HudIcons::CaptionOf("Explore#RareTreasure"), "") << "over";
}

TEST_F(Hunt, TheRareWheelSpinsToItsSlotAndEveryRecordRedrawsThePage) {
  ViewDef("Explore#RareTreasure").Open();
  Wait(1);
  EXPECT_EQ(net().Take<CSFirstPageDataReq>().size(), 1u) << "asked at every opening";
  auto* page = dynamic_cast<ExploreRareTreasureView*>(ViewDef("Explore#RareTreasure").view_obj);
  ASSERT_TRUE(page);
  // The answer to the page's own request answers no draw, yet brings the draws left and the hunt count.
  Deliver(SCRareTreasureData{.end_time = 5, .award_pools_index = 1, .explore_times = 120, .award_times = 2});
  EXPECT_THAT(Texts(), Has("剩余次数：2"));
  EXPECT_THAT(Texts(), Has("120"));
  EXPECT_FALSE(page->IsSpinning());

  Tap("btn_start");
  EXPECT_EQ(net().Take<CSRareTreasureReq>().size(), 1u);
  // The button is held from the tap until the spin has ended, so a second draw cannot go out in
  // between.
  EXPECT_FALSE(Enabled("btn_start"));
  // Tag 1 << 2 marks slot 3, in step with award_index 3. The player's name carries markup to test
  // the escaping.
  Deliver(SCRareTreasureData{.end_time = 5,
                             .award_pools_index = 1,
                             .record_list = {{.role_name = "{image;x}别人", .item_id = 6522, .item_num = 1}},
                             .explore_times = 120,
                             .award_times = 1,
                             .award_tag = 1 << 2,
                             .award_index = 3});
  EXPECT_TRUE(page->IsSpinning());
  EXPECT_THAT(Texts(), Has("剩余次数：2")) << "the spin draws the news when it stops";
  // By the wheel test's figures slot 3 rests at 27 + 2 × 45 = 117 degrees, so a spin from 0 takes
  // about 4.47 s and is over by now.
  Wait(5);
  EXPECT_FALSE(page->IsSpinning());
  EXPECT_TRUE(Enabled("btn_start"));
  EXPECT_THAT(Texts(), Has("剩余次数：1"));
  EXPECT_THAT(Texts(), Has("image;x}别人")) << "the name as text, no picture";

  // A refused draw: no answer, and the button comes back when the hold lapses.
  Tap("btn_start");
  EXPECT_FALSE(Enabled("btn_start"));
  // No answer comes for this draw, so the hold has to end by its own time limit; the half second
  // goes past it.
  Wait(DrawHold::kNoResultSeconds + 0.5);
  EXPECT_TRUE(Enabled("btn_start"));
}

TEST_F(Hunt, TheRareWheelsRewardRowsClaimWhenReachedAndOtherwiseLeadToTheHunt) {
  ViewDef("Explore#RareTreasure").Open();
  Wait(1);
  // Bit 0 marks row 1 as claimed, which moves it to the end of the list.
  Deliver(SCXunBaoBlessingInfo{.own_rew_num = 0b1, .own_xb_num = 60});
  // Rows 2 (50 draws, reachable), 3, 4, then the claimed row 1.
  EXPECT_THAT(Texts(), Has("领取"));
  // The first place holds row 2, and the request carries that row's index and not its place.
  Tap("ph_pro_reward_list/item_1/btn_rew");
  EXPECT_EQ(net().TakeOne<CSOwnNumRewardReq>().rew_index, 2);
  // Row 3 is not reached with 60 draws, so its button opens the hunt page and sends no claim.
  Tap("ph_pro_reward_list/item_2/btn_rew");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("Explore#Extreme").IsOpen()) << "row 3 needs 100";
  EXPECT_TRUE(net().Take<CSOwnNumRewardReq>().empty());
}

// Plays against the sandbox. Level 40 lies above the hunt's opening level of 30, so its pages and
// draws are available from the start.
class HuntPlay : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 40");
    Wait(0.5);
  }
  // Counts the entries by series, not the number of items stacked in them.
  size_t Warehouse() { return ExploreData::Instance().GetXBStorageList().size(); }
};

// The others hunt while the role is away, so that the server's records have rows before its first draw; a GM hunt
// is the role's own, with the maps given for it.
TEST_F(HuntPlay, TheServersRecordsNameOtherHuntersAndAGmHuntIsTheRolesOwn) {
  ViewDef("Explore#Extreme").Open();
  Wait(1);
  // A reference to the live list, so the count taken after the hunt reads the new rows.
  const auto& world = ExploreData::Instance().GetXunBaoRecord().world_record_list;
  ASSERT_FALSE(world.empty());
  EXPECT_TRUE(std::ranges::none_of(world, [](const HuntRecord& record) {
    return record.role_name == RoleData::Instance().GetRoleName();
  })) << "no draw of the role's yet";
  const size_t others = world.size();
  EXPECT_EQ(std::ranges::count(Texts(), std::string("暂无记录")), 1) << "the own list only";
  // Tier 2 draws ten times, which explains each 10 below.
  Gm("@explore hunt 2");
  Wait(1);
  EXPECT_THAT(Texts(), testing::Not(Has("暂无记录")));
  EXPECT_EQ(Warehouse(), 10u);
  EXPECT_EQ(ExploreData::Instance().GetOwnRewardList().size(), 10u);
  // Holds as long as the others have at most 40 rows, since the list keeps no more than fifty.
  EXPECT_EQ(world.size(), others + 10);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kMap), 0) << "the maps given are spent";
}

// Walks one role through the ways to pay for a draw: with maps, with too few maps, with the
// currency for those missing, and with a map bought in the tip. The counts build on each other, so
// the order of the steps matters.
TEST_F(HuntPlay, ADrawTakesItsMapsAndFillsTheWarehouseAndTheRecords) {
  Give(kMap, 5);
  ViewDef("Explore#Xunbao").Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has("藏宝图:5/1"));
  EXPECT_THAT(Texts(), Has("暂无记录")) << "the own list before the first draw";
  Tap("btn_xunbao_1");
  Wait(1);
  EXPECT_EQ(Warehouse(), 1u);
  EXPECT_EQ(ExploreData::Instance().GetOwnRewardList().size(), 1u);
  EXPECT_EQ(ExploreData::Instance().GetNewXunBaoTimes(), 1);
  EXPECT_THAT(Texts(), Has("藏宝图:4/1"));
  EXPECT_THAT(Texts(), Has(RoleData::Instance().GetRoleName() + " 寻得 ")) << "the own list and the world's";
  EXPECT_THAT(Texts(), testing::Not(Has("暂无记录"))) << "both lists have rows";
  EXPECT_GE(FindAll("ph_my_records_list/item_1").size(), 1u);
  // Both lists' rows draw in front of every back panel of the page.
  std::vector<std::string> order;
  // Notes panels and rows in the order of the walk. Returning false for a hidden node leaves out
  // what lies beneath it.
  Find("layout_xunbao")->walk([&](Node& node) {
    if (!node.isVisible()) return false;
    const auto* image = dynamic_cast<XImage*>(&node);
    if (image && image->getTexturePath().find("img9_well") != std::string::npos) order.push_back("panel");
    if (node.getShownText().find(" 寻得 ") != std::string::npos) order.push_back("row");
    return true;
  });
  ASSERT_EQ(std::ranges::count(order, "row"), 2);
  // The place of the first row equals the number of panels just when the panels all come before
  // it: with two panels and then the rows, both are 2.
  EXPECT_EQ(std::ranges::find(order, "row") - order.begin(), std::ranges::count(order, "panel"));

  // Too few maps: the quick-buy tip, no draw; with the box ticked the yuanbao pay for the missing six.
  Tap("btn_xunbao_2");
  Wait(1);
  EXPECT_EQ(Warehouse(), 1u);
  EXPECT_TRUE(ViewDef("QuickTip").IsOpen());
  ViewDef("QuickTip").Close();
  Wait(0.5);
  Gm("charge 1000");
  // Ticked, the same button draws ten times with the four maps held and pays for the rest.
  Tap("layout_checkbox");
  Tap("btn_xunbao_2");
  Wait(1);
  // One entry from the first draw and ten from this one.
  EXPECT_EQ(Warehouse(), 11u);
  EXPECT_EQ(ExploreData::Instance().GetNewXunBaoTimes(), 11);

  // The tip sells the missing map for yuanbao, the draw type's step at a time.
  Tap("layout_checkbox");
  Tap("btn_xunbao_1");
  Wait(1);
  ASSERT_TRUE(ViewDef("QuickTip").IsOpen());
  EXPECT_EQ(Find("lbl_num")->getShownText(), "1");
  EXPECT_EQ(Find("label_cost")->getShownText(), "20");
  Tap("btn_OK");
  Wait(1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kMap), 1);
}

TEST_F(HuntPlay, AServerSpinWinsItsSlotIntoTheWarehouseAndCountsToThePeriodsEnd) {
  Gm("@explore spins 1");
  // Sets the end two days ahead. The period stops as that day begins, so one whole day and the
  // rest of today remain, shown as one day.
  Gm("@rareperiod " + std::to_string(OtherData::GetOpenServerDays() + 2));
  Wait(0.5);
  ViewDef("Explore#RareTreasure").Open();
  Wait(1);
  EXPECT_THAT(Texts(), Has("活动倒计时：1天")) << "the sandbox names the period's end day";
  Tap("btn_start");
  // Leaves time for the sandbox's answer and the full spin, after which the button is free again.
  Wait(5.5);
  // Also a reference: the slot won is copied before the next tap, so that a changed record would
  // be noticed.
  const auto& data = ExploreData::Instance().GetRareTreasureData();
  ASSERT_GE(data.award_index, 1);
  EXPECT_TRUE(data.SlotWon(data.award_index));
  EXPECT_EQ(Warehouse(), 1u) << "the prize waits in the warehouse";
  EXPECT_TRUE(Enabled("btn_start"));
  EXPECT_THAT(Texts(), Has("剩余次数：0"));
  EXPECT_GE(FindAll("ph_record_list/item_1").size(), 1u);
  // No spin left: the server answers with a hint alone, and the button stays.
  const int won = data.award_index;
  Tap("btn_start");
  Wait(1);
  EXPECT_TRUE(Enabled("btn_start"));
  EXPECT_EQ(ExploreData::Instance().GetRareTreasureData().award_index, won);
}

TEST_F(HuntPlay, AFullWarehouseRefusesTheDrawAndThePageWorksOn) {
  Give(kMap, 2);
  Gm("explore fill");
  ViewDef("Explore#Xunbao").Open();
  Wait(1);
  // Asks for the contents once more, so that the model holds the filled warehouse before it is
  // counted.
  ExploreCtrl::SendReturnWarehouseDataReq();
  Wait(0.5);
  ASSERT_EQ(Warehouse(), ExploreStorageView::kPlaces);
  Tap("btn_xunbao_1");
  Wait(1);
  // The refused draw added nothing, and the page must not count an item on its own.
  EXPECT_EQ(Warehouse(), ExploreStorageView::kPlaces) << "the warehouse holds what the server says";
  EXPECT_TRUE(Enabled("btn_xunbao_1"));
  // Taking everything out empties it, as far as the bag has room.
  ExploreCtrl::SendMovetoBagReq({});
  Wait(1);
  EXPECT_LT(Warehouse(), ExploreStorageView::kPlaces);
  Tap("btn_xunbao_1");
  Wait(1);
  // One map of the two is gone: the refused draw cost nothing, and the second draw took its map.
  EXPECT_THAT(Texts(), Has("藏宝图:1/1"));
}

TEST_F(HuntPlay, TheConsolesOpenWordShowsItemOneWithTheLuckFrame) {
  // The letters are sent as key codes, since the codes of capital letters equal their characters
  // here.
  for (const char c : std::string_view("OPEN")) Key(static_cast<KeyCode>(c));
  Wait(1);
  ASSERT_TRUE(ViewDef("ItemShow").IsOpen());
  EXPECT_TRUE(Visible("layout_bg_3"));
  EXPECT_THAT(ShownPictures(*Find("layout_item_show")), testing::Contains("luck_type_1"));
  EXPECT_THAT(Texts(), Has(ItemData::GetItemName(1)));
}

// The stage's list names the role's guild beside its draws, as it names the scripted players' guilds.
TEST_F(HuntPlay, TheStageListsTheRolesDrawsUnderItsGuild) {
  Gm("@bots");
  GuildCtrl::SubmitJoinGuildReq(1);
  // The guild's name arrives with the server's answer; hunting before that could list the draws
  // without a guild.
  ASSERT_TRUE(RunUntil([] { return !GuildData::Instance().GetGuildInfo().guild_name.empty(); }, 5));
  Gm("@explore hunt 2");
  ViewDef("Explore#Fullserpro").Open();
  Wait(1);
  const std::vector<ExploreData::StageRow> rows =
      ExploreData::Instance().GetTimeList(ExploreData::Instance().GetWoeldList().index);
  // Searches the rows by role name; the check after it guards the reads through the iterator.
  const auto own = std::ranges::find(rows, RoleData::Instance().GetRoleName(), &ExploreData::StageRow::role_name);
  ASSERT_NE(own, rows.end());
  // A hunt of tier 2 counts as ten draws for the stage.
  EXPECT_EQ(own->xb_num, 10);
  EXPECT_EQ(own->guild_name, GuildData::Instance().GetGuildInfo().guild_name);
}

TEST_F(HuntPlay, OnceTheWorldDrawsEveryStageAllFiveShowAsDrawn) {
  // The five stages end at 1500 draws in all, so 2000 pass the last one.
  Gm("@explore world 2000");
  ViewDef("Explore#Fullserpro").Open();
  Wait(1);
  for (int stage = 1; stage <= ExploreData::kStages; ++stage) {
    EXPECT_TRUE(Visible("img_end_" + std::to_string(stage))) << stage;
  }
  EXPECT_THAT(Texts(), Has("所有进度已开奖"));
  EXPECT_FALSE(Visible("rich_gailv"));
  EXPECT_EQ(ExploreData::Instance().GetTimeList(5).size(), 1u) << "the last stage lists its winner";
}

TEST_F(HuntPlay, TheCurrentStageRanksItsPlayersByTheirDraws) {
  // 150 draws pass the first stage's 100, so the stage asked for is taken from the model and not
  // assumed.
  Gm("@explore world 150");
  Wait(0.5);
  const int stage = ExploreData::Instance().GetWoeldList().index;
  std::vector<int> draws;
  for (const ExploreData::StageRow& row : ExploreData::Instance().GetTimeList(stage)) draws.push_back(row.xb_num);
  ASSERT_GE(draws.size(), 2u);
  // With std::greater the check wants the most draws first and allows equal counts side by side.
  EXPECT_TRUE(std::ranges::is_sorted(draws, std::greater{})) << testing::PrintToString(draws);
}

TEST_F(Hunt, TheShownOffItemsAreThirteenAtMost) {
  const auto items = ExploreData::GetDreamData();
  EXPECT_FALSE(items.empty());
  EXPECT_LE(items.size(), 13u);
}

TEST_F(HuntPlay, TheSwapRefusesA26thChoiceUntilOneIsLetGo) {
  // Gives one more than the 26 needed, because the role may put one on.
  for (int i = 0; i < 27; ++i) Give(7001);
  DismissItemOffers();
  ViewDef("Explore#Swap").Open();
  Wait(1);
  auto* page = dynamic_cast<ExploreSwapView*>(ViewDef("Explore#Swap").view_obj);
  ASSERT_TRUE(page);
  ASSERT_GE(BagData::Instance().GetItemNumInBagById(7001), 26) << "one may have been put on";
  const auto choose = [this](int cell) {
    Tap("ph_grid_1/item_" + std::to_string(cell));
    Wait(0.1);
  };
  for (int cell = 1; cell <= 25; ++cell) choose(cell);
  // A piece costs 50 points, so 25 of them make 1250.
  EXPECT_EQ(page->NeedScore(), 25 * 50);
  const NodePtr grid = Find("ph_grid_1");
  ASSERT_TRUE(grid);
  const Vec2 centre = grid->convertToWorldSpace({grid->getContentSize().width / 2, grid->getContentSize().height / 2});
  // The grid shows 25 cells at a time; dragging up brings the page with cell 26.
  Drag(centre, centre + Vec2{0, 300});
  Wait(1);
  choose(26);
  EXPECT_EQ(page->NeedScore(), 25 * 50) << "the 26th is refused";
  EXPECT_THAT(Texts(), Has("单次兑换最多25件"));
  Drag(centre, centre - Vec2{0, 300});
  Wait(1);
  // A tap on a chosen piece lets it go, which makes room for one more.
  choose(3);
  EXPECT_EQ(page->NeedScore(), 24 * 50);
  Drag(centre, centre + Vec2{0, 300});
  Wait(1);
  choose(26);
  EXPECT_EQ(page->NeedScore(), 25 * 50) << "one let go, the 26th is taken";
  EXPECT_FALSE(page->CanSwap());
  // The role has no points, so the button answers with the shortage and trades nothing.
  Tap("btn_1");
  Wait(1);
  EXPECT_THAT(Texts(), Has("宝藏积分不足"));
}

// A full page is followed by an empty one: 24 pieces fit in 25 cells with one to spare, while 25
// pieces already take 50.
TEST(HuntSwapGrid, ThereIsAlwaysAnEmptyCell) {
  EXPECT_EQ(ExploreSwapView::GridCells(0), 25);
  EXPECT_EQ(ExploreSwapView::GridCells(24), 25);
  EXPECT_EQ(ExploreSwapView::GridCells(25), 50);
}

TEST_F(HuntPlay, TheSwapPricesTheChosenPiecesAndTradesThemForPoints) {
  for (int i = 0; i < 3; ++i) Give(7001);
  DismissItemOffers();
  ViewDef("Explore#Swap").Open();
  Wait(1);
  auto* page = dynamic_cast<ExploreSwapView*>(ViewDef("Explore#Swap").view_obj);
  ASSERT_TRUE(page);
  Tap("ph_grid_1/item_1");
  Tap("ph_grid_1/item_2");
  Wait(0.2);
  // Two pieces at 50 points each.
  EXPECT_EQ(page->NeedScore(), 100);
  EXPECT_FALSE(page->CanSwap()) << "no points yet";
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(ExploreData::Instance().GetXunBaoData().bz_score, 0);
  // A potion changes nothing chosen; points come, and the next choice weighs them.
  Give(6210);
  DismissItemOffers();
  Gm("explore points 100");
  Wait(0.5);
  // Points that arrive do not weigh the choices again by themselves here; the tap on an empty cell
  // brings the recount.
  Tap("ph_grid_1/item_4");
  Wait(0.2);
  EXPECT_EQ(page->NeedScore(), 100) << "an empty cell only recounts";
  EXPECT_TRUE(page->CanSwap()) << "exactly the points";
  Tap("btn_1");
  Wait(1.5);
  EXPECT_EQ(ExploreData::Instance().GetXunBaoData().bz_score, 0);
  // Each piece given up came back as one piece of the other kind, and the 100 points are spent.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(7003), 2);
  EXPECT_EQ(page->NeedScore(), 0) << "the bag's change cleared the choices";
}

}  // namespace

// The lucky win's show as the desktop developer tool's "open" command opens it, which alone opens it: its record is the
// starting weapon at 999.
GALLERY(ItemShow) { ExploreCtrl::OpenItemShow({.item_id = 1, .num = 999, .is_bind = 1}, 3, false); }

// The swap as the player uses it: a piece of the bag chosen, what it gives and its price beside it.
class GalleryOfTheSwap : public Gallery {};

TEST_F(GalleryOfTheSwap, Walk) {
  // More points than one piece costs, so the page is shown with a swap that can be paid.
  Gm("@explore points 500");
  Give(7001);
  Give(1484);
  DismissItemOffers();
  Walk("Explore.Swap", [this] {
    ViewDef("Explore#Swap").Open();
    Wait(1);
    const auto* page = dynamic_cast<ExploreSwapView*>(ViewDef("Explore#Swap").view_obj);
    // Taps just when nothing is chosen: on a repeated run, a second tap would let the piece go
    // again.
    if (page && page->NeedScore() == 0) Tap("ph_grid_1/item_1");
  });
}

}  // namespace tavo
