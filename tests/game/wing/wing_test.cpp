/*
 * Tests the wing system from its level arithmetic to its pages. SC messages delivered by hand
 * build up the state in WingData, and the tests read it back directly or through the reminders
 * counted from it. The page tests set the scene with GM commands, tap nodes by name, then check
 * the CS requests that went out and the state that followed. Effects take time to arrive, so the
 * helpers of the fixture wait after what they do, or, for reminders, before they read.
 */
#include "config/wing_cfg.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_data.h"
#include "game/common/common_strings.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/guide/guide_ctrl.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/wing/wing_ctrl.h"
#include "game/wing/wing_data.h"
#include "game/wing/wing_strings.h"
#include "game/wing/wing_views.h"
#include "platform/platform.h"
#include "protocolcommon/protocol/protocol_208_wing.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

const KnownTables kTables{SwingJobLevelCfg, SwingLevelConfig, ImageMagicWing, SwingMentalMethodCfg};

// Some ids are reached by offset: kBreeze + 2 is the material of the third illusion.
constexpr int kFeather = 3477, kPages = 3413, kPlume = 5811, kCrest = 5812, kShadow = 7311, kBreeze = 5821;
// First and Second are orders within a kind. In the calls below breakers are kind 1 and guards
// kind 2.
constexpr int kFirstBreaker = 5831, kSecondBreaker = 5832, kFirstGuard = 5834, kFirstWind = 5837;

// Cuts a path down to its file name without the extension: a/num_5_10.png gives num_5_10. Without
// a slash rfind returns npos, and npos + 1 wraps to 0, so the whole string is the name; without a
// dot substr up to npos keeps all of it.
std::string Tail(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

class Wing : public PlayingTest {
 protected:
  void WingLevel(int level) {
    Gm("@winglevel " + std::to_string(level));
    Wait(0.5);
  }
  void Open(const std::string& link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
  // The wait comes before the read, so a call right after Give or Deliver sees the new count and
  // not the old one.
  int Remind(const std::string& name) {
    Wait(1);
    return RemindManager::Instance().GetRemind(name);
  }
};

TEST(WingLevels, ElevenStarsAStageAndTheStageIsSpokenInNumerals) {
  // From level 1 on, the stage is (level - 1) / 11 + 1 and the star the remainder: 22 gives 21 /
  // 11 + 1 = 2 and star 10. Level 0 has no place of its own and reads like level 1.
  for (const auto& [level, stage, star] :
       std::vector<std::tuple<int, int, int>>{{0, 1, 0}, {1, 1, 0}, {11, 1, 10}, {12, 2, 0}, {22, 2, 10}, {23, 3, 0}}) {
    EXPECT_EQ(WingData::GetWingJie(level), std::pair(stage, star)) << level;
  }
  // The pictures follow the spoken number. A ten stands alone up to 19, so 15 is 10 and 5, but
  // after a hundred it takes its 1, so 110 is 1, 100, 1, 10. An empty tens place is spoken as 0,
  // as in 101.
  for (const auto& [stage, names] :
       std::vector<std::pair<int, std::vector<std::string>>>{{1, {"1"}},
                                                             {10, {"10"}},
                                                             {11, {"10", "1"}},
                                                             {20, {"2", "10"}},
                                                             {100, {"1", "100"}},
                                                             {101, {"1", "100", "0", "1"}},
                                                             {15, {"10", "5"}},
                                                             {105, {"1", "100", "0", "5"}},
                                                             {110, {"1", "100", "1", "10"}}}) {
    std::vector<std::string> expected;
    for (const std::string& name : names) expected.push_back("num_5_" + name);
    expected.push_back("num_5_jie");
    std::vector<std::string> got;
    for (const std::string& path : WingChildView::StagePaths(stage)) got.push_back(Tail(path));
    EXPECT_EQ(got, expected) << stage;
  }
  EXPECT_EQ(WingData::GetViceEquipSlot(3, 1), -1);
  EXPECT_EQ(WingData::GetViceEquipSlot(1, 5), -1);
  // Two groups of four places: the first place of group 2 follows sub-slots 0 to 3 and is 4. A
  // third group or a fifth place gives -1.
  EXPECT_EQ(WingData::GetViceEquipSlot(2, 1), 4);
}

TEST_F(Wing, TheMessagesKeepWhatTheyDoNotName) {
  TestNet net;
  ItemDataWrapper plume{.item_id = kPlume, .num = 1};
  ItemDataWrapper crest{.item_id = kCrest, .num = 1};
  ItemDataWrapper shadow{.item_id = kShadow, .num = 1};
  net.Deliver(SCWingEquipInfo{.equip_list = {plume, shadow}, .up_equip_index = 0});
  net.Deliver(SCWingEquipInfo{.equip_list = {crest}, .up_equip_index = 0});
  EXPECT_TRUE(WingData::GetViceEquip(0)) << "a list does not remove what it leaves out";
  EXPECT_TRUE(WingData::GetViceEquip(1));
  EXPECT_TRUE(WingData::GetWingHhIndex(kShadow));
  EXPECT_FALSE(WingData::GetWingHhIndex(std::nullopt));
  // The message names no slot, which counts as 0. Position 0 of the shadow wings is a different
  // place and must not be emptied with it.
  net.Deliver(SCWingEquipTakeOff{});
  EXPECT_FALSE(WingData::GetViceEquip(0)) << "no slot is sub-slot 0";
  EXPECT_TRUE(WingData::GetYinYiEquip(0)) << "never a shadow wing";

  // Levels by position; a shorter list leaves the rest at 0, and the next list replaces the whole.
  std::vector<int> levels(31, 0);
  // One list carries both sorts of wing: shadow wings from position 0 and the vice pieces from
  // position 30, so levels[30] belongs to sub-slot 0.
  levels[0] = 3;
  levels[30] = 2;
  net.Deliver(SCWingEquipLevels{.list = levels});
  EXPECT_EQ(WingData::GetYinYiKeyinLv(0), 3);
  EXPECT_EQ(WingData::GetViceKeyinLv(0), 2);
  EXPECT_EQ(WingData::GetViceKeyinLv(1), 0);
  EXPECT_EQ(WingData::GetViceEquip(1)->keyin_lv, 0);
  net.Deliver(SCWingEquipLevels{.list = {1}});
  EXPECT_EQ(WingData::GetViceKeyinLv(0), 0);

  // Twelve illusion levels fill types 1 and 2; type 3 keeps its own.
  net.Deliver(SCWingHuanhuaSlot{.type = 3, .slot = 2, .level = 4});
  // Six levels a type, in order: the first six are all at least 1, which completes type 1, while
  // type 2 has zeros left.
  net.Deliver(SCWingHuanhuaAll{.type = 2, .list = {1, 1, 1, 1, 1, 1, 0, 2, 0, 0, 0, 0}});
  EXPECT_TRUE(WingData::IsHuanhuaComplete(1));
  EXPECT_FALSE(WingData::IsHuanhuaComplete(2));
  EXPECT_EQ(WingData::GetWingHuanhuaList(2)[1], 2);
  // The slot message counts from 1 and the list from 0, so slot 2 is found at index 1.
  EXPECT_EQ(WingData::GetWingHuanhuaList(3)[1], 4);
  EXPECT_EQ(WingData::GetWingHuanhuaType(), 2);
  // What no table knows is kept out: a slot past six, a type without a file, a level past the 38 positions.
  net.Deliver(SCWingHuanhuaSlot{.type = 99, .slot = 9, .level = 3});
  EXPECT_FALSE(WingData::GetWingHuanhuaLevels(99));
  net.Deliver(SCWingHuanhuaWorn{.type = 99});
  // Sub-slot 7 is position 30 + 7 = 37, the last one kept. The entries at 38 and 39 are dropped
  // without spoiling the rest of the list.
  net.Deliver(SCWingEquipLevels{.list = std::vector<int>(40, 1)});
  EXPECT_EQ(WingData::GetViceKeyinLv(7), 1);
  WingLevel(1);
  Open("Wing#Huanhua");
  EXPECT_THAT(Texts(), Has("幻化属性"));
  EXPECT_TRUE(Enabled("btn_1")) << "type 1 is complete, and wearing it takes the unknown one off";

  // A slot that the whole list did not name stores nothing, but is announced.
  int announced = 0;
  Handle listening = WingData::Instance().AddEventListener(WingData::XINFA_CHANGE, [&announced] { ++announced; });
  // Used as a slot number below, the size is one past the last slot.
  const size_t slots = WingData::GetWingXinfaData().size();
  net.Deliver(SCWingXinfaSlot{.slot = static_cast<int>(slots), .item_id = kFirstBreaker, .xinfa_lv = 1});
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(WingData::GetWingXinfaData().size(), slots);
  EXPECT_FALSE(WingData::GetXinfaInlayByStype(1));
}

TEST_F(Wing, AXinfaSlotThatChangesKindForgetsTheOldKind) {
  TestNet net;
  // Two slots, the first with a breaker at level 1 and the second empty. Messages count slots from
  // 0, but GetXinfaInlayByStype answers from 1, so slot 0 is reported as 1.
  net.Deliver(SCWingXinfaAll{.list = {{kFirstBreaker, 1}, {0, 0}}});
  EXPECT_EQ(WingData::GetXinfaInlayByStype(1), 1);
  // The slot now holds a guard, without having been emptied: the breaker's kind is free again.
  net.Deliver(SCWingXinfaSlot{.slot = 0, .item_id = kFirstGuard, .xinfa_lv = 1});
  EXPECT_EQ(WingData::GetXinfaInlayByStype(2), 1);
  EXPECT_FALSE(WingData::GetXinfaInlayByStype(1));
  // Asks for kind 1 at order 1 in slot 2. A leftover entry for the breaker would make this fail,
  // as the kind would still seem to sit in slot 1.
  EXPECT_TRUE(WingData::XinfaCanInlay(1, 1, 2));

  // In its own slot a kind gives way only to a higher order.
  EXPECT_TRUE(WingData::XinfaCanInlay(2, 2, 1));
  EXPECT_FALSE(WingData::XinfaCanInlay(2, 1, 1));
  Wait(0.3);
  EXPECT_THAT(Texts(), Has(Language::Wing::Text_8));
  // The guard sits in slot 1, so slot 2 refuses a second one even at order 3, and with a different
  // message from the refusal before.
  EXPECT_FALSE(WingData::XinfaCanInlay(2, 3, 2));
  Wait(0.3);
  EXPECT_THAT(Texts(), Has(Language::Wing::Text_7));
  EXPECT_FALSE(WingData::XinfaCanInlay(std::nullopt, 1, 2));
}

// A worn shadow wing's dot reads its level: a new list of levels counts it again with no bag change.
TEST_F(Wing, AWornShadowWingsDotFollowsItsLevel) {
  Gm("@level 30");
  WingLevel(1);
  TestNet net;
  const int position = ItemData::GetItemConfig(kShadow).stype.value_or(-1);
  // The position indexes the level list below, where a -1 would fall outside the vector, so the
  // test has to end here if the item has none.
  ASSERT_GE(position, 0);
  net.Deliver(SCWingEquipInfo{.equip_list = {ItemDataWrapper{.item_id = kShadow, .num = 1}}, .up_equip_index = 0});
  net.Deliver(SCWingEquipLevels{.list = std::vector<int>(38, 0)});
  const std::span<const WingGrowthLevel> rows = WingData::GetShadowLevels(position);
  ASSERT_GE(rows.size(), 2U);
  // The role's starting coin covers the money of the first level.
  for (const Consume& cost : rows[0].consumes) {
    if (cost.IsItem()) Give(cost.id, static_cast<int>(cost.count.value_or(0)));
  }
  EXPECT_EQ(Remind(RemindName::Yingyi), 1) << "the first level is paid for";
  std::vector<int> top(38, 0);
  // rows[0] is the price of the first level, so a wing whose level equals the number of rows has
  // no row left to pay for.
  top[position] = static_cast<int>(rows.size());
  net.Deliver(SCWingEquipLevels{.list = top});
  EXPECT_EQ(Remind(RemindName::Yingyi), 0) << "at the top nothing is left to raise";
}

TEST_F(Wing, RemindersCountWhatCanBeDoneNow) {
  Gm("@level 30");
  WingLevel(1);
  // An unworn shadow wing counts from its second item in the bag.
  TestNet net;
  // Zeros at all 38 positions give the counts a known start.
  net.Deliver(SCWingEquipLevels{.list = std::vector<int>(38, 0)});
  EXPECT_EQ(Remind(RemindName::Yingyi), 0);
  Give(kShadow);
  EXPECT_EQ(Remind(RemindName::Yingyi), 0) << "one is not enough";
  Give(kShadow);
  EXPECT_EQ(Remind(RemindName::Yingyi), 1);
  EXPECT_GE(RemindManager::Instance().GetRemindGroup("FashionView"), 1) << "the appearance window's dot";

  // The third illusion is offered from the seventh day, but its material counts before that as well.
  net.Deliver(SCWingHuanhuaAll{.list = std::vector<int>(18, 0)});
  EXPECT_EQ(Remind(RemindName::WingHuanhua), 0);
  Give(kBreeze + 2);
  EXPECT_THAT(WingData::GetWingHuanhuaTypeList(), Not(Contains(3)));
  EXPECT_EQ(Remind(RemindName::WingHuanhua), 1);

  // A piece that beats the empty slot, but not on a cross server.
  EXPECT_EQ(Remind(RemindName::WingViceEquip), 0);
  // The first reminder value of 0 above shows that it is this piece that raises the count.
  const ItemDataWrapper plume = Give(kPlume);
  DismissItemOffers();
  EXPECT_EQ(Remind(RemindName::WingViceEquip), 1);
  EXPECT_TRUE(WingData::GetIsBettertWingEquip(plume));
  IS_ON_CROSSSERVER = true;
  EXPECT_FALSE(WingData::GetIsBettertWingEquip(plume));
  // The flag is global and outlives the test.
  IS_ON_CROSSSERVER = false;
}

TEST_F(Wing, TheDoorOpensOnActivation) {
  Open("Wing");
  // The wing has no level yet, so the door must be there; the rest of the test has nothing to tap
  // without it.
  ASSERT_TRUE(Visible("door_modal"));
  // It lies over the window's pages at its place in the window, in its own size.
  EXPECT_EQ(Find("door_modal")->getPosition(), Vec2(617, 343));
  EXPECT_EQ(Find("door_modal")->getContentSize(), Size(1141, 649));
  EXPECT_EQ(Find("door_modal")->getScaleX(), 1);
  Shot("wing_locked");
  Tap("door_modal/act_btn");
  Wait(2);
  EXPECT_EQ(WingData::GetWingLevel(), 1);
  EXPECT_FALSE(Visible("door_modal"));
  EXPECT_THAT(Texts(), Has("2阶0星开启")) << "the first xinfa slot";
  ViewDef("Wing").Close();
  Wait(0.5);
  Open("Wing");
  EXPECT_FALSE(Visible("door_modal"));
}

TEST_F(Wing, AutomaticRaisingStopsWhenShortAndGoesOnBehindAClosedPage) {
  WingLevel(5);
  Give(kFeather, 6);  // two a level in the first stage
  TestNet net;
  Open("Wing#WingChild");
  Tap("btn_3");
  // The button reads Text_23 while it is raising and Text_22 when it is not.
  EXPECT_THAT(Texts(), Has(Language::Wing::Text_23));
  Wait(1.5);
  // Six feathers at two a level pay for three raises, from 5 to 8, hence three requests. The next
  // tick cannot pay, sends nothing and ends the raising.
  EXPECT_EQ(net.Take<CSWingUpgradeReq>().size(), 3u);
  EXPECT_EQ(WingData::GetWingLevel(), 8);
  EXPECT_THAT(Texts(), Has(Language::Wing::Text_22)) << "stopped at the first tick that sent nothing";
  Shot("wing_child");

  // Closing the page leaves it raising; the next showing reads 自动升级 all the same, and a tap stops it.
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  // A large stock, so that the raising is ended by the tap and not by running short.
  Give(kFeather, 400);
  Open("Wing#WingChild");
  Tap("btn_3");
  Wait(0.1);
  // Discards what was sent so far: the next Take must see requests made after the page closed.
  net.Take<CSWingUpgradeReq>();
  ViewDef("Wing").Close();
  Wait(0.5);
  EXPECT_FALSE(net.Take<CSWingUpgradeReq>().empty()) << "closing does not stop it";
  Open("Wing#WingChild");
  EXPECT_THAT(Texts(), Has(Language::Wing::Text_22));
  Tap("btn_3");
  // Drops the requests sent up to the tap, so that anything found after the wait would be a raise
  // that went on in spite of it.
  net.Take<CSWingUpgradeReq>();
  Wait(1);
  EXPECT_TRUE(net.Take<CSWingUpgradeReq>().empty()) << "a tap on the next showing stops it";
}

// Raising without feathers offers them to buy, and the tip's 获取途径 names where else they come from: the 珍宝 shop
// that sells them and the feather dungeon among the daily dungeons.
TEST_F(Wing, RaisingWithoutFeathersNamesTheWaysToGetThem) {
  WingLevel(5);
  Open("Wing#WingChild");
  Tap("btn_1");
  ASSERT_TRUE(RunUntil([] { return ViewDef("NewBuyTip").IsOpen(); }, 3)) << "the feathers' purchase";
  Wait(0.5);
  EXPECT_TRUE(Shows("神羽"));
  EXPECT_TRUE(Shows("商城购买"));
  EXPECT_TRUE(Shows("每日副本"));
  Shot("wing_feather_ways");
  Tap("商城购买");
  EXPECT_TRUE(RunUntil([] { return ViewDef("Shop#Bind_yuan").IsOpen(); }, 3)) << "the shop tab that sells them";
}

TEST_F(Wing, TheGodGroupHasItsOwnFrameAndTheViceGroupThePiecesQuality) {
  Gm("@level 80");
  WingLevel(25);
  Give(kPlume);
  // The pop-up for the new piece is cleared away, or it would lie over the page that is tapped
  // below.
  DismissItemOffers();
  const ItemRef plume = BagData::Instance().GetOneItem(kPlume);
  ASSERT_TRUE(plume);
  EXPECT_GT(GuideCtrl::Instance().CanShowKeyEquipView(*plume), 0) << "the pop-up offers a piece for an empty sub-slot";
  // A piece is put on by its series, not by its item id. Taking begin() needs at least one in the
  // bag, which the ASSERT above has made sure of.
  WingCtrl::SendEquipmentShenyu(BagData::Instance().GetSeriesByItemId(kPlume).begin()->first);
  Wait(0.5);
  ASSERT_TRUE(WingData::GetViceEquip(0));
  // plume was fetched before it was put on, so this compares the piece with itself in the slot.
  // Equal is not better, and the pop-up has nothing to offer.
  EXPECT_FALSE(ItemData::GetWingEquipTip(0, *plume, ItemType::itWingEquip)) << "a piece does not beat its equal";
  EXPECT_EQ(GuideCtrl::Instance().CanShowKeyEquipView(*plume), 0);
  Open("Wing#WingChild");
  // Finds the cell anew at each call and dereferences it unchecked, so the page that holds it must
  // be open.
  const auto frame_of = [this](const std::string& cell) { return ShownPictures(*Find(cell)); };
  EXPECT_THAT(frame_of("ph_cell_1"), Contains(StartsWith("cell_quality_")));
  EXPECT_THAT(frame_of("ph_cell_2"), Contains("cell_100"));
  // btn_2 turns the same cells over to the god group, and a second tap turns them back. In the
  // vice group a worn piece has the frame of its quality and an empty cell has cell_100; in the
  // god group both cells have cell_115.
  Tap("btn_2");
  Wait(0.3);
  for (const char* cell : {"ph_cell_1", "ph_cell_2"}) {
    EXPECT_THAT(frame_of(cell), Contains("cell_115")) << cell;
  }
  Tap("btn_2");
  Wait(0.3);
  EXPECT_THAT(frame_of("ph_cell_1"), Contains(StartsWith("cell_quality_")));
  EXPECT_THAT(frame_of("ph_cell_1"), Not(Contains("cell_115")));
}

// The shipped pieces sit on sub-slots 0 to 7; pieces from sub-slot 11 up belong to the new wing system.
TEST_F(Wing, ThePopUpOffersAPieceOfTheNewWingSystemOnlyOnceItIsOpen) {
  // Copies the plume's record under an item id of its own and changes nothing but stype, so the
  // pieces differ only in their sub-slot. The series are made up and need only be distinct.
  const auto piece = [](int stype, uint64_t series) {
    ItemConfig record = ItemData::GetItemConfig(kPlume);
    record.stype = stype;
    const int item_id = ItemData::Instance().AddVirtualItemConfig(std::move(record));
    return ItemDataWrapper{.item_id = item_id, .num = 1, .type = ItemType::itWingEquip, .series = {series}};
  };
  const ItemDataWrapper old_slot = piece(10, 9001), new_slot = piece(11, 9002), further = piece(12, 9003);
  ASSERT_FALSE(WingData::GetNewWingIsOpen()) << "no wing yet";
  const auto offered = [](const ItemDataWrapper& item) { return GuideCtrl::Instance().CanShowKeyEquipView(item); };
  EXPECT_GT(offered(old_slot), 0) << "sub-slot 10 is no part of it";
  // An offer needs a better piece and an open system. The first is shown to hold here, so the 0 on
  // the next line must come from the second.
  EXPECT_TRUE(ItemData::GetWingEquipTip(11, new_slot, ItemType::itWingEquip)) << "it beats the empty sub-slot";
  EXPECT_EQ(offered(new_slot), 0) << "but the new wing system is closed";
  EXPECT_EQ(offered(further), 0);

  WingLevel(1);
  ASSERT_TRUE(WingData::GetNewWingIsOpen());
  EXPECT_GT(offered(new_slot), 0);
  EXPECT_GT(offered(further), 0);
}

TEST_F(Wing, TheTopLevelHidesTheRaise) {
  // Level 66 is stage 6, star 10, as 65 / 11 is 5 with a remainder of 10. Nothing lies above it,
  // so the labels for the top take the place of the two buttons.
  WingLevel(66);
  Open("Wing#WingChild");
  EXPECT_FALSE(Visible("btn_1"));
  EXPECT_FALSE(Visible("btn_3"));
  EXPECT_TRUE(Visible("lbl_top"));
  EXPECT_TRUE(Visible("lbl_next_top"));
}

TEST_F(Wing, ALockedXinfaSlotNamesItsStageAndStar) {
  // Level 12 is stage 2, star 0, where the first xinfa slot opens. The second and third are still
  // locked, and a tap on them names what they wait for: a stage with a star for one, a stage alone
  // for the other.
  WingLevel(12);
  Open("Wing#Xinfa");
  Tap("ph_list/item_2");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("翅膀3阶1星开启"));
  Tap("ph_list/item_3");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("翅膀4阶开启"));
}

TEST_F(Wing, ReplacingTakesTheOldXinfaOffFirst) {
  WingLevel(12);
  Give(kFirstBreaker);
  Give(kFirstWind);
  Give(kSecondBreaker);
  Open("Wing#Xinfa");
  // An empty slot opens the window at once; the list puts the higher order first.
  Tap("ph_list/item_1");
  Wait(1);
  ASSERT_TRUE(ViewDef("WingXinfaReplace").IsOpen());
  Shot("wing_xinfa_replace");
  // No row is tapped first, so btn_1 takes the choice at the top: kSecondBreaker, although it was
  // given last.
  Tap("btn_1");
  Wait(1);
  EXPECT_EQ(WingData::GetWingXinfaSlot(1).item_id, kSecondBreaker);

  // Another kind in a filled slot: confirmed, the old one comes off and the new one goes in, in that order.
  Gm("@addmoney 1 100000");
  TestNet net;
  WingCtrl::Instance().OpenWingXinfaReplace(1);
  Wait(1);
  Tap("ph_list/item_2");
  Tap("btn_1");
  Wait(0.5);
  Tap(Language::Common::Confirm);
  Wait(1);
  std::vector<MsgType> sent;
  // Other requests may go out in the same time. The two kinds in question are picked out in the
  // order they were sent, since the order is what the test is about.
  for (const MsgType type : net.SentTypes()) {
    if (type == CSWingXinfaRemoveReq::msg_type || type == CSWingXinfaInlayReq::msg_type) sent.push_back(type);
  }
  EXPECT_EQ(sent, (std::vector<MsgType>{CSWingXinfaRemoveReq::msg_type, CSWingXinfaInlayReq::msg_type}));
  EXPECT_EQ(WingData::GetWingXinfaSlot(1).item_id, kFirstWind);
  ViewDef("WingXinfaReplace").Close();
  Wait(0.5);
  Shot("wing_xinfa_inlay");

  // The preview lists every xinfa of the tables by order.
  Open("Wing#Xinfa#Preview");
  EXPECT_TRUE(Shows(ItemData::GetItemConfig(kFirstBreaker).name));
  EXPECT_TRUE(Shows(ItemData::GetItemConfig(kSecondBreaker).name));
  Shot("wing_xinfa_preview");
}

TEST_F(Wing, AXinfaAtALevelNoRowKnowsIsNeitherTakenOffNorReplaced) {
  WingLevel(12);
  Give(kFirstGuard);
  TestNet net;
  // Delivered by hand because level 99 is beyond the rows of the table.
  net.Deliver(SCWingXinfaAll{.list = {{kFirstBreaker, 99}, {0, 0}}});
  Open("Wing#Xinfa");
  EXPECT_TRUE(Visible("lbl_top")) << "no row above it either";
  Tap("btn_3");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has(Language::Common::SysTip_2));
  WingCtrl::Instance().OpenWingXinfaReplace(1);
  Wait(1);
  Tap("btn_1");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("WingXinfaReplace").IsOpen());
  // A replacement starts with the removal. When that is refused the new xinfa must not be sent
  // either, and the window stays open with the old one in its slot.
  EXPECT_TRUE(net.Take<CSWingXinfaRemoveReq>().empty());
  EXPECT_TRUE(net.Take<CSWingXinfaInlayReq>().empty());
  EXPECT_EQ(WingData::GetWingXinfaSlot(1).item_id, kFirstBreaker);
}

TEST_F(Wing, SynthesisTakesThreeOfTheChosenOrder) {
  WingLevel(12);
  for (int i = 0; i < 3; ++i) Give(kFirstBreaker);
  Give(kSecondBreaker);
  TestNet net;
  Open("Wing#Xinfa#Synthetic");
  // No xinfa is inlaid, so btn_1 has no kind to go by and answers with a message. The three are
  // picked by hand instead.
  Tap("btn_1");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has(Language::Wing::Text_12)) << "nothing of an inlaid kind";
  // Three taps on the first row have to pick three separate items, which is why the series in the
  // request are compared below: the same item must not be counted twice.
  for (int i = 1; i <= 3; ++i) Tap("ph_consume_list/item_1");
  Shot("wing_xinfa_synthetic");
  Tap("btn_2");
  Wait(1);
  const auto sent = net.Take<CSWingXinfaSyntheticReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The breaker of the second order was in the bag as well, but the request is for the order of
  // the three that were picked.
  EXPECT_EQ(sent[0].order, 1);
  EXPECT_NE(sent[0].series_1, sent[0].series_2);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kSecondBreaker), 1);
}

TEST_F(Wing, AnIllusionIsWornOnlyWhenComplete) {
  WingLevel(1);
  Give(kBreeze, 30);
  Open("Wing#Huanhua");
  // An incomplete illusion leaves the button disabled; it comes on after the sixth slot.
  EXPECT_FALSE(Enabled("btn_1"));
  TestNet net;
  for (int slot = 1; slot <= 6; ++slot) {
    Tap("slot_" + std::to_string(slot));
    Wait(1);
    Tap("btn_1");
    Wait(0.5);
    // The selection frame has to fit its slot, with 8 units to spare for its border. Hidden frames
    // are passed over, as their size says nothing about the slot that is chosen.
    for (const NodePtr& frame : FindAll("img_select")) {
      if (!frame->isShown()) continue;
      EXPECT_LE(frame->getWorldBoundingBox().width, frame->getParent()->getWorldBoundingBox().width + 8)
          << "the frame is the slot's";
    }
    if (slot == 6) {
      // The attribute table is as tall as its 26-high rows and stands centred on its spot.
      const NodePtr table = Find("ph_attr_scroll");
      ASSERT_TRUE(table);
      // Items are named from 1, so the loop stops at the first missing name with rows holding the
      // number found.
      int rows = 0;
      while (Find("ph_attr_scroll/item_" + std::to_string(rows + 1))) ++rows;
      ASSERT_GT(rows, 0);
      // The table grows up to five rows and then keeps its height: 3 rows make 78, and 7 rows make
      // 130 like 5.
      EXPECT_FLOAT_EQ(table->getContentSize().height, 26.0f * static_cast<float>(std::min(rows, 5)));
      EXPECT_EQ(table->getAnchorPoint(), Vec2(0.5, 0.5));
      Shot("wing_huanhua_upgrade");
    }
    Tap("btn_close_window");
    Wait(0.5);
  }
  // One raise in each of the six slots, and a level of 1 everywhere is enough to make the type
  // complete.
  EXPECT_EQ(net.Take<CSWingHuanhuaUpgradeReq>().size(), 6u);
  EXPECT_TRUE(WingData::IsHuanhuaComplete(1));
  EXPECT_TRUE(Enabled("btn_1"));
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(WingData::GetWingHuanhuaType(), 1);
  Shot("wing_huanhua");
  Tap("btn_1");
  Wait(0.5);
  // Two requests have gone out by now, one to wear the type and one to take it off. The last is
  // the one to read, and its type 0 stands for none.
  EXPECT_EQ(net.Take<CSWingHuanhuaReq>().back().type, 0) << "the worn type comes off";
}

TEST_F(Wing, TheEngravingListsTheWornPiecesOfItsGroup) {
  Gm("@level 30");
  WingLevel(25);
  Give(3170, 20);
  Wait(1);
  Give(kPlume);
  DismissItemOffers();
  Open("Wing#WingChild");
  // With nothing worn yet, a tap on the cell leads to the choice of a piece.
  Tap("ph_cell_1");
  Wait(1);
  EXPECT_TRUE(ViewDef("ReplaceEquip").IsOpen()) << "an empty cell offers the bag's pieces";
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  WingCtrl::SendEquipmentShenyu(BagData::Instance().GetSeriesByItemId(kPlume).begin()->first);
  Wait(0.5);
  ASSERT_TRUE(WingData::GetViceEquip(0));
  EXPECT_EQ(Remind(RemindName::WingKeyinVice), 1) << "the piece just put on can be engraved";
  Open("Wing#Keyin#GodEquip");
  EXPECT_THAT(Texts(), testing::Not(Has("翎羽")));
  // The god group wears nothing: an empty list, and 提升 shows with an empty title.
  EXPECT_FALSE(Find("ph_list/item_1")) << "no row";
  EXPECT_TRUE(Visible("btn_1"));
  // The cast is unchecked and relies on btn_1 being an XButton; the line above has shown that the
  // node exists.
  EXPECT_EQ(std::static_pointer_cast<XButton>(Find("btn_1"))->getTitleText(), "");
  Shot("wing_keyin_empty");
  Open("Wing#Keyin#ViceEquip");
  EXPECT_THAT(Texts(), Has("翎羽"));
  EXPECT_TRUE(Find("ph_list/item_1"));
  TestNet net;
  Tap("btn_1");
  Wait(0.5);
  // The request counts sub-slots from 0, so the piece in the list's item_1 goes out as 0.
  EXPECT_EQ(net.TakeOne<CSWingEquipKeyinReq>().equip_slot, 0);
  EXPECT_EQ(WingData::GetViceKeyinLv(0), 1);
  Shot("wing_keyin");
}

TEST_F(Wing, AShadowWingIsActivatedRaisedAndShownFromItsPage) {
  TestNet net;
  Open("Fashion#WingPreview");
  ASSERT_TRUE(ViewDef("Fashion#WingPreview").IsOpen());
  EXPECT_THAT(Texts(), Has(Language::Wing::PreviewActivate));
  EXPECT_THAT(Texts(), Has(Language::Common::NoActivate));
  // A wing that is not activated has no appearance to put on, so that button stays hidden until
  // there is one.
  EXPECT_FALSE(Visible("btn_huanhua"));
  Tap("btn_update");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSShadowWingPutOnReq>().empty()) << "none in the bag: the ways to get it";
  ViewManager::Instance().CloseAllView();
  Wait(0.5);

  const ItemDataWrapper shadow = Give(kShadow);
  DismissItemOffers();
  Open("Fashion#WingPreview");
  Tap("btn_update");
  Wait(1);
  // The request must carry the series of the very item that was given.
  EXPECT_EQ(net.TakeOne<CSShadowWingPutOnReq>().series, shadow.series);
  ASSERT_TRUE(WingData::GetYinYiEquip(0));
  EXPECT_THAT(Texts(), Has(Language::Wing::PreviewUpgrade));
  Gm("@addmoney 1 100000");
  Give(3170, 2);
  Tap("btn_update");
  Wait(0.5);
  // The same wing goes by two numbers: the raise sends the preview index, which is 1 here, and the
  // appearance request further down sends the position, which is 0. Mixing them up would address
  // the neighbouring wing.
  EXPECT_EQ(net.TakeOne<CSShadowWingUpgradeReq>().equip_slot, 1) << "the preview index";
  EXPECT_EQ(WingData::GetYinYiKeyinLv(0), 1);
  Tap("btn_huanhua");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSWingEquipHhReq>().hh_equip_index, 0) << "the position";
  EXPECT_THAT(Texts(), Has(Language::Wing::WingPreview_1));
  Shot("wing_preview");
  // A second tap takes the appearance off with a message of its own. The index then reads -1,
  // because 0 is the position of a real wing.
  Tap("btn_huanhua");
  Wait(0.5);
  EXPECT_EQ(net.Take<CSCanCelDieReq>().size(), 1u);
  EXPECT_EQ(WingData::GetHuanHuaIndex(), -1);
}

}  // namespace
}  // namespace tavo
