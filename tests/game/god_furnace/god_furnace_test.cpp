#include <gmock/gmock.h>

#include <set>

#include "base/event_system.h"
#include "config/god_furnace_cfg.h"
#include "engine/clipping_node.h"
#include "engine/widgets/x_text.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_math.h"
#include "game/common/hud_heads.h"
#include "game/common/node_name.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/stores.h"
#include "game/common/view_def.h"
#include "game/god_furnace/god_furnace_ctrl.h"
#include "game/god_furnace/god_furnace_strings.h"
#include "game/god_furnace/god_furnace_views.h"
#include "game/item/item_data.h"
#include "game/item/item_strings.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_205_store.h"
#include "protocolcommon/protocol/protocol_215_artifacts.h"
#include "sandbox/inventory.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const KnownTables kTables{GodFurnaceSlotLvCfg, GodFurnacesAdvCfg, HolyPatternLvCfg, HolyPatternSuitPlusAttrCfg};

constexpr int kDragon = GodFurnaceData::Slot::TheDragonPos;
constexpr int kShenDing = GodFurnaceData::Slot::ShenDing;
constexpr int kHolyMaterial = 3443;
// Pieces that may be fed: circles 1, 2, 3, none (level 85), 4 and 2 (the least counts), and one that asks only
// level 80.
constexpr int kCircle1 = 900, kCircle2 = 901, kCircle3 = 902, kLevel85 = 903, kTwoCircles = 904, kLevel80 = 905;

class GodFurnace : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 70");
    Wait(0.2);
  }
  static int Remind(const char* name) {
    RemindManager::Instance().DoRemind(name);
    return RemindManager::Instance().GetRemind(name);
  }
  void OpenSlot(const std::string& page) {
    Wait(1);  // what the new level brings along comes first
    ViewDef("GodFurnace#" + page).Open();
    Wait(1.5);
  }
};

TEST(GodFurnaceNumbers, RatesAndGaugesRoundTolerantly) {
  // A rate's percentage is one tolerant ceiling: 0.07 x 100 is 7 although the product is 7.000000000000001.
  for (const auto& [rate, percent] : std::vector<std::pair<double, int64_t>>{
           {0.07, 7}, {0.055, 6}, {0.01, 1}, {0.29, 29}, {0.0, 0}, {1.13, 113}, {0.071, 8}}) {
    EXPECT_EQ(GodFurnaceAdvancedView::RatePercent(rate), percent) << rate;
  }
  EXPECT_EQ(GameMath::CeilTolerant(100 * 0.07 + 100), 107);
  EXPECT_EQ(GameMath::CeilTolerant(2.5), 3);
  // No row for the next stage: nothing fed shows an empty gauge, anything fed a full one; a need of 0 never divides.
  EXPECT_EQ(GodFurnaceAdvancedView::ExpRatio(0, 0), 0);
  EXPECT_GT(GodFurnaceAdvancedView::ExpRatio(5, 0), 1);
  EXPECT_DOUBLE_EQ(GodFurnaceAdvancedView::ExpRatio(50, 200), 0.25);
  EXPECT_EQ(GodFurnaceBackPackView::CellsFor(0), 16);
  EXPECT_EQ(GodFurnaceBackPackView::CellsFor(15), 16);
  EXPECT_EQ(GodFurnaceBackPackView::CellsFor(16), 32);
  for (const auto& [level, stage] : std::vector<std::pair<int, int>>{{0, 1}, {10, 1}, {11, 2}, {1000, 100}}) {
    EXPECT_EQ(HolyPatternView::WindowStage(level), stage) << level;
  }
}

// The surface rides on a round gauge of radius 50: half the chord at the fill's height sets its width, and the
// S-line's offset |o| / 2 and the effect's own 25 and 40 its place.
// A slot of the furnace goes by the name of its tab, as the type of the piece that its tips show.
TEST(GodFurnaceNumbers, EachSlotGoesByTheNameOfItsTab) {
  for (int slot = 0; slot < static_cast<int>(Language::GodFurnace::AdvancedName.size()); ++slot) {
    const auto type = static_cast<ItemType>(static_cast<int>(ItemType::itTheDragon) + slot);
    EXPECT_EQ(Language::EquipTypeName(type), Language::GodFurnace::AdvancedName[slot]) << slot;
  }
}

TEST(GodFurnaceNumbers, TheSurfaceFollowsTheLiquidAcrossTheRoundGauge) {
  struct Case {
    float h;
    Vec2 position;
    float scale_x;
    bool shown;
  };
  for (const Case& c : std::vector<Case>{{25, {14.98397f, 5}, 0.787296f, true},
                                         {50, {10, 30}, 0.909091f, true},
                                         {75, {14.98397f, 55}, 0.787296f, true},
                                         {90, {6.666667f, 70}, 0.545455f, true},
                                         {0.2f, {-11.7142f, -19.8f}, 0.081230f, true},
                                         {0.1f, {-12.6750f, -19.9f}, 0.057467f, false},
                                         {0, {-15, -20}, 0, false}}) {
    const auto place = GodFurnaceAdvancedView::SurfaceAt({10, 20}, 100, c.h);
    EXPECT_NEAR(place.position.x, c.position.x, 0.01) << c.h;
    EXPECT_NEAR(place.position.y, c.position.y, 0.001) << c.h;
    EXPECT_NEAR(place.scale_x, c.scale_x, 0.0001) << c.h;
    EXPECT_EQ(place.shown, c.shown) << c.h;
  }
}

// The answer to an advance is written into the list when it comes; a whole list that follows replaces it.
TEST_F(GodFurnace, ALaterWholeListReplacesAnAdvanceAnswer) {
  Push(SCGodFurnaceAdvanceResult{.level = 2, .order_level = 3, .exp = 40});
  ASSERT_TRUE(GodFurnaceData::GetSlotAdvance(2));
  EXPECT_EQ(GodFurnaceData::GetSlotAdvance(2)->so_type, 3);
  EXPECT_EQ(GodFurnaceData::GetSlotAdvance(2)->so_solt, 40);

  SCGodFurnaceInfo info;
  for (int slot = 0; slot < GodFurnaceData::kSlots; ++slot) info.order_lv_list.push_back({.so_type = 5, .so_solt = 7});
  Push(info);
  EXPECT_EQ(GodFurnaceData::GetSlotAdvance(2)->so_type, 5) << "the later list is not hidden by the earlier answer";
  EXPECT_EQ(GodFurnaceData::GetSlotAdvance(2)->so_solt, 7);

  // A slot outside the table changes nothing and builds nothing.
  Push(SCGodFurnaceUpResult{.slot = 7, .level = 9});
  Push(SCGodFurnaceAdvanceResult{.level = 9, .order_level = 3});
  EXPECT_EQ(GodFurnaceData::GetSlotLevel(7), 0);
  EXPECT_EQ(GodFurnaceData::GetSlotAdvance(2)->so_type, 5);
}

// The requests carry their fields as given, zeros when none is; a level result fires the activation only for 0 to 1.
TEST_F(GodFurnace, RequestsCarryTheirFieldsAndLevelEventsTellActivationFromRaising) {
  TestNet net;
  GodFurnaceCtrl::SendAdvancedReq(2);
  GodFurnaceCtrl::SendHolyLinesReq(kShenDing, 3);
  GodFurnaceCtrl::SendGodFurnaceUpReq();
  const CSGodFurnaceAdvanceReq activate = net.TakeOne<CSGodFurnaceAdvanceReq>();
  EXPECT_EQ(activate.so_type, 2);
  EXPECT_EQ(activate.so_slot, 0);
  EXPECT_TRUE(activate.so_bag_list.empty());
  const CSUpgradeHolyLinesReq holy = net.TakeOne<CSUpgradeHolyLinesReq>();
  EXPECT_EQ(holy.sl_type, kShenDing);
  EXPECT_EQ(holy.sw_slot, 3);
  EXPECT_EQ(net.TakeOne<CSGodFurnaceUpReq>().slot, 0);

  std::vector<std::pair<char, int>> fired;
  const Handle a = GlobalEventSystem().Bind(OtherEventType::GODFURNACE_ACTIVE,
                                            [&](int slot) { fired.emplace_back('a', slot); });
  const Handle b = GlobalEventSystem().Bind(OtherEventType::GODFURNACE_UP_SUCCED,
                                            [&](int slot) { fired.emplace_back('u', slot); });
  int changes = 0;
  const Handle c = GodFurnaceData::Instance().AddEventListener(GodFurnaceData::SLOT_DATA_CHANGE,
                                                               [&](int) { ++changes; });
  Push(SCGodFurnaceUpResult{.slot = 1, .level = 2});
  Push(SCGodFurnaceUpResult{.slot = 3, .level = 1});
  Push(SCGodFurnaceUpResult{.slot = 3, .level = 1});
  EXPECT_THAT(fired, testing::ElementsAre(std::pair{'u', 1}, std::pair{'a', 3}));
  EXPECT_EQ(changes, 2) << "the same level again changes nothing";
}

// The advance row of a level names the slot's animation, name picture and name; a level without a row has defaults.
TEST_F(GodFurnace, TheResourcesOfALevelRowFallBackToTheirDefaults) {
  const FurnaceSlotRes second = GodFurnaceData::GetSlotResInfo(kDragon, 2);
  EXPECT_EQ(second.name, "龙纹");
  EXPECT_EQ(second.name_path, "god_img_name_1");
  EXPECT_EQ(second.eff_res_id, 2360);
  EXPECT_FALSE(second.gf_item_cfg);
  for (const int level : {0, 999}) {
    const FurnaceSlotRes none = GodFurnaceData::GetSlotResInfo(kDragon, level);
    EXPECT_EQ(none.name_path, "word_mbtj") << level;
    EXPECT_EQ(none.name, "") << level;
    EXPECT_EQ(none.eff_res_id, 0) << level;
  }
}

TEST_F(GodFurnace, LevelsPayTheNextRowBehindItsDayAndActivateOnce) {
  TestNet net;
  std::vector<int> actives, ups;
  const Handle a =
      GlobalEventSystem().Bind(OtherEventType::GODFURNACE_ACTIVE, [&](int slot) { actives.push_back(slot); });
  const Handle b =
      GlobalEventSystem().Bind(OtherEventType::GODFURNACE_UP_SUCCED, [&](int slot) { ups.push_back(slot); });
  EXPECT_EQ(Remind(RemindName::TheDragonUpgrade), 0);
  Gm("@attr 99 150");  // the dragon's fragments: row 1 costs 100
  Wait(0.5);
  EXPECT_EQ(Remind(RemindName::TheDragonUpgrade), 1);
  GodFurnaceCtrl::SendGodFurnaceUpReq(kDragon);
  Wait(0.3);
  EXPECT_EQ(GodFurnaceData::GetSlotLevel(kDragon), 1);
  EXPECT_THAT(actives, testing::ElementsAre(kDragon));
  EXPECT_EQ(Remind(RemindName::TheDragonUpgrade), 0) << "row 2 costs 200 and 50 are left";

  // Row 21 opens on day 3.
  Gm("@furnace 0 20 1");
  Gm("@attr 99 100000");
  Wait(0.5);
  EXPECT_EQ(GodFurnaceData::GetNextConsume(GodFurnaceData::GetProfCfg(kDragon), 20), nullptr);
  ASSERT_NE(GodFurnaceData::GetShownConsume(kDragon), nullptr) << "the page shows the present level's cost";
  EXPECT_EQ(Remind(RemindName::TheDragonUpgrade), 0);
  GodFurnaceCtrl::SendGodFurnaceUpReq(kDragon);
  Wait(0.3);
  EXPECT_EQ(GodFurnaceData::GetSlotLevel(kDragon), 20) << "refused before its day";
  Gm("@openday 3");
  Wait(0.3);
  GodFurnaceCtrl::SendGodFurnaceUpReq(kDragon);
  Wait(0.3);
  EXPECT_EQ(GodFurnaceData::GetSlotLevel(kDragon), 21);
  EXPECT_FALSE(ups.empty());
  EXPECT_EQ(net.Take<CSGodFurnaceUpReq>().size(), 3u);
}

TEST_F(GodFurnace, FeedingRaisesTheStageWhileTheExperienceReachesTheNextNeed) {
  EXPECT_EQ(Remind(RemindName::TheDragonAdvanced), 1) << "a slot waits for its activation";
  GodFurnaceCtrl::SendAdvancedReq(kDragon);
  Wait(0.3);
  ASSERT_TRUE(GodFurnaceData::IsActSlot(kDragon));
  EXPECT_EQ(Remind(RemindName::TheDragonAdvanced), 0);
  ASSERT_NE(GodFurnaceData::GetVirtualEquipData(kDragon), nullptr) << "an active slot shows as a piece";
  const int piece = GodFurnaceData::GetVirtualEquipData(kDragon)->item_id;

  // Stage 2 needs 200 and stage 3 800 more: 60 + 80 + 120 + 60 + 150 = 470.
  for (const int id : {kCircle1, kCircle2, kCircle3, kLevel85, kTwoCircles, kLevel80}) Give(id);
  DismissItemOffers();
  const std::vector<ItemRef> feed = GodFurnaceData::GetAdvancedEquipmentSort();
  std::vector<int> ids, circles;
  for (const ItemRef& item : feed) {
    ids.push_back(item->item_id);
    circles.push_back(GodFurnaceData::FeedCircle(item->item_id));
  }
  EXPECT_THAT(ids, testing::UnorderedElementsAre(kCircle1, kCircle2, kCircle3, kLevel85, kTwoCircles));
  EXPECT_TRUE(std::ranges::is_sorted(circles));
  EXPECT_EQ(GodFurnaceData::FeedCircle(kTwoCircles), 2) << "the least circle it asks";
  EXPECT_EQ(GodFurnaceData::FeedCircle(kLevel85), 0);

  std::vector<ItemDataWrapper> chosen;
  for (const ItemRef& item : feed) chosen.push_back(*item);
  GodFurnaceCtrl::SendAdvancedReq(kDragon, static_cast<int>(chosen.size()), chosen);
  Wait(0.5);
  EXPECT_EQ(GodFurnaceData::GetSlotAdvance(kDragon)->so_type, 2);
  EXPECT_EQ(GodFurnaceData::GetSlotAdvance(kDragon)->so_solt, 270);
  EXPECT_EQ(GodFurnaceData::GetVirtualEquipData(kDragon)->item_id, piece) << "the piece keeps its id";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kLevel80), 1);
}

// The tip sums the rows that the patterns stand at; a stage without a rate adds nothing to the piece.
TEST_F(GodFurnace, TheTipSumsThePatternsRowsAndAMissingRateAddsNothing) {
  EXPECT_EQ(GodFurnaceData::GetHolyAttrShow(kDragon, EquipTip::FROM_BAG), "") << "all at level 0";
  Gm("@furnace 0 10 1");
  Gm("@holy 0 1 3");
  Wait(0.3);
  const HolyPatternRow* row = GodFurnaceData::GetHolyConfig(kDragon, 1, 3);
  ASSERT_NE(row, nullptr);
  const std::string tip = GodFurnaceData::GetHolyAttrShow(kDragon, EquipTip::FROM_BAG);
  EXPECT_THAT(tip, HasSubstr(RoleData::FormatRoleAttrStr(row->attrs).front().value_str)) << tip;
  EXPECT_EQ(GodFurnaceData::GetHolyConfig(kDragon, 1, 1200), GodFurnaceData::GetHolyConfig(kDragon, 1, 1000));
  for (const TypedAttr& attr : GodFurnaceData::GetShenqiAttr(kDragon, 2, 0)) EXPECT_EQ(attr.value, 0);

  // The browsed player's flat list: index 5 is furnace 2 pattern 1, index 20 furnace 5 pattern 4.
  std::vector<int> levels(20, 0);
  levels[4] = 7;
  levels[19] = 9;
  GodFurnaceData::SetOtherHolyEquipData(levels);
  EXPECT_EQ(GodFurnaceData::GetOtherHolyData(2).front().sw_lv, 7);
  EXPECT_EQ(GodFurnaceData::GetOtherHolyData(5).back().sw_solt, 4);
  EXPECT_EQ(GodFurnaceData::GetOtherHolyData(5).back().sw_lv, 9);
  EXPECT_EQ(GodFurnaceData::GetOtherHolyData(2).back().sw_solt, 4);
  EXPECT_EQ(GodFurnaceData::GetOtherHolyData(2).back().index, 8);

  // Every furnace's first stage adds one rate, the shending's too; a stage past the table names none.
  for (int slot = 0; slot < GodFurnaceData::kSlots; ++slot) {
    const auto first = GodFurnaceData::GetAdvancedCfg(slot, 1);
    ASSERT_TRUE(first) << slot;
    EXPECT_DOUBLE_EQ(first->ad_attrRate, 0.01) << first->ad_name;
  }
  Gm("@furnace 4 5 1");
  Wait(0.3);
  ItemRef piece = GodFurnaceData::GetVirtualEquipData(kShenDing);
  ASSERT_NE(piece, nullptr);
  ASSERT_FALSE(GodFurnaceData::GetAddRows(piece->item_id).empty());
  for (const AttrRow& row : GodFurnaceData::GetAddRows(piece->item_id)) EXPECT_GT(row.value, 0) << row.type_str;
  Gm("@furnace 4 5 99");
  Wait(0.3);
  piece = GodFurnaceData::GetVirtualEquipData(kShenDing);
  ASSERT_NE(piece, nullptr);
  const auto added = GodFurnaceData::GetAddRows(piece->item_id);
  ASSERT_FALSE(added.empty());
  for (const AttrRow& row : added) EXPECT_EQ(row.value, 0) << row.type_str;
  EXPECT_EQ(GodFurnaceData::GetOrder(*piece), 5);
}

// The four patterns of a slot are four beasts, each with an icon of its own: not one another's, not the shard that
// every pattern costs, and not the placeholder of a missing picture.
TEST_F(GodFurnace, EachHolyPatternHasAnIconOfItsOwn) {
  for (int slot = 0; slot < GodFurnaceData::kSlots; ++slot) {
    std::set<int> icons;
    for (int pattern = 1; pattern <= 4; ++pattern) {
      const HolyPatternRow* first = GodFurnaceData::GetHolyConfig(slot, pattern, 1);
      ASSERT_NE(first, nullptr) << slot << " " << pattern;
      EXPECT_NE(first->holy_icon, kHolyMaterial) << slot << " " << pattern;
      EXPECT_NE(ResPath::GetItem(first->holy_icon), ResPath::GetItem(0)) << slot << " " << pattern;
      icons.insert(first->holy_icon);
    }
    EXPECT_EQ(icons.size(), 4u) << "slot " << slot;
  }
}

TEST_F(GodFurnace, HolyPatternsCheckTheSlotLevelTheDayAndBothCosts) {
  Gm("@furnace 0 1 1");
  Wait(0.3);
  GodFurnaceCtrl::SendHolyLinesReq(kDragon, 0);
  Wait(0.3);
  EXPECT_EQ(GodFurnaceData::GetShengwenData(1).front().sw_lv, 0) << "nothing to pay with";
  sandbox::GiveItem(server(), role(), kHolyMaterial, 10);
  Gm("@attr 91 100000");  // coins
  Wait(0.3);
  EXPECT_TRUE(GodFurnaceData::HolyIconRemind(kDragon, 1, 0));
  GodFurnaceCtrl::SendHolyLinesReq(kDragon, 0);
  Wait(0.3);
  EXPECT_EQ(GodFurnaceData::GetShengwenData(1).front().sw_lv, 1);
  // Pattern 2 needs slot level 3.
  EXPECT_FALSE(GodFurnaceData::HolyIconRemind(kDragon, 2, 0));
  GodFurnaceCtrl::SendHolyLinesReq(kDragon, 1);
  Wait(0.3);
  EXPECT_EQ(GodFurnaceData::GetShengwenData(1)[1].sw_lv, 0);
  // Suit tier 1 asks all four at level 1.
  EXPECT_EQ(GodFurnaceData::GetHolySuitOpenLv(kDragon), 0);
  EXPECT_THAT(HolySuitAttr::TierText(kDragon, 1), HasSubstr("(1/4)"));

  // Over each pattern of the window its stage is drawn in digits: level 1 is stage 1, as level 0 is.
  GodFurnaceCtrl::OpenHolyUpView(kDragon, 1);
  Wait(0.5);
  const NodePtr stage = Find("num_level");
  ASSERT_TRUE(stage);
  EXPECT_THAT(ShownPictures(*stage), testing::ElementsAre("num_219_1"));
  for (const auto& [level, stage] : {std::pair{0, 1}, {10, 1}, {11, 2}, {1000, 100}}) {
    EXPECT_EQ(HolyPatternView::WindowStage(level), stage) << level;
  }
}

TEST_F(GodFurnace, TheWindowShowsTheDoorUntilTheSlotIsActivated) {
  OpenSlot("TheDragon");
  EXPECT_TRUE(ViewDef("GodFurnace#TheDragon#Upgrade").IsOpen());
  ASSERT_TRUE(Find("door_modal"));
  // It covers the pages, at its place in the window and in its own size, and leaves the frame's side tabs free.
  EXPECT_EQ(Find("door_modal")->getPosition(), Vec2(617, 343));
  const Rect door = Find("door_modal")->getWorldBoundingBox();
  EXPECT_EQ(Size(door.width, door.height), Size(1141, 649));
  EXPECT_FALSE(door.Intersects(Find("tab_TheDragon")->getWorldBoundingBox()));
  EXPECT_TRUE(CanTap(*Find("tab_Shield"))) << "another slot can be chosen";
  const auto page_tab_shown = [this] {
    const NodePtr tab = Find("tab_Upgrade");
    return tab && CanTap(*tab);
  };

  EXPECT_FALSE(page_tab_shown()) << "the door covers the page's own tabs too";
  Shot("god_furnace_locked");
  Tap("door_modal/act_btn");
  Wait(2);
  EXPECT_TRUE(GodFurnaceData::IsActSlot(kDragon));
  EXPECT_TRUE(page_tab_shown()) << "the open door leaves the page's tabs";
  Gm("@furnace 0 3 7 300");
  Wait(0.5);
  EXPECT_THAT(Texts(), testing::Contains(HasSubstr("3级")));
  EXPECT_FALSE(Find("btn_up_glow")) << "the next level is not paid for";
  Gm("@attr 99 100000");
  Wait(0.5);
  EXPECT_TRUE(Find("btn_up_glow")) << "the button glows while the next level can be paid";
  Shot("god_furnace_upgrade");
  ViewDef("GodFurnace#TheDragon#Advanced").Open();
  Wait(1);
  EXPECT_THAT(Texts(), testing::Contains(HasSubstr("7.00%")));
  Give(kCircle1);
  Give(kLevel85);
  DismissItemOffers();
  Tap("btn_one_up");
  Wait(0.5);
  EXPECT_EQ(GodFurnaceData::Instance().GetBagSelectList().size(), 2u);
  // Each fed piece has the circle it asks under its cell, 0 for one that asks none.
  const auto circle = [this](int cell) {
    const auto label = std::dynamic_pointer_cast<XText>(Find(Format("lbl_cell_circle_%d", cell)));
    return label ? label->getString() : std::string("(none)");
  };
  EXPECT_EQ(circle(1), "0转");
  EXPECT_EQ(circle(2), "1转");
  EXPECT_EQ(circle(3), "");
  Shot("god_furnace_advance");
}

TEST_F(GodFurnace, ThePickListShowsACheckBoxOnEveryPieceAndTicksTheChosenOnes) {
  Give(kCircle1);
  Give(kLevel85);
  DismissItemOffers();
  GodFurnaceCtrl::OpenGodFurnaceBackPackView();
  Wait(1);
  const auto shown = [this](const std::string& name) { return FindAll(name).size(); };
  EXPECT_EQ(shown("img_check"), 2U) << "a box on each of the two pieces, none on the empty cells";
  EXPECT_EQ(shown("img_hook"), 0U);
  Tap(*FindAll("img_check").front());
  Wait(0.3);
  EXPECT_EQ(shown("img_hook"), 1U) << "the chosen piece is ticked";
}

TEST_F(GodFurnace, TheAdvanceGaugeFillsARoundVesselAndItsSurfaceRidesOnTheLiquid) {
  Gm("@furnace 0 3 1 50");  // stage 1: 50 of the 200 that stage 2 needs
  OpenSlot("TheDragon#Advanced");
  const NodePtr gauge = Find("layout_experience");
  ASSERT_TRUE(gauge);
  ASSERT_TRUE(std::dynamic_pointer_cast<ClippingNode>(gauge)) << "the liquid shows through a stencil";
  // Its bottom-left corner, under the 100 x 100 placeholder centred at (257, 270).
  EXPECT_EQ(gauge->getPosition(), Vec2(207, 220));
  const auto answer = HudHeads::GuideNodes().FirstAnswer(MainUiNodeName::GodExpBar);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->node, gauge) << "the head bar's sparkles of an advance end in the gauge";
  const NodePtr surface = Find("eff_surface");
  ASSERT_TRUE(surface);
  const auto surface_at = [&](float x, float y, float scale_x) {
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_TRUE(surface->isVisible());
    EXPECT_NEAR(surface->getPositionX(), x, 0.01);
    EXPECT_NEAR(surface->getPositionY(), y, 0.01);
    EXPECT_NEAR(surface->getScaleX(), scale_x, 0.0001);
    EXPECT_FLOAT_EQ(surface->getScaleY(), 0.5f);
  };
  surface_at(211.98f, 205, 0.787296f);  // 25 %: h 25
  Shot("god_furnace_gauge_25");
  // The page reads the experience when it is shown, as after an advance.
  const auto set_exp = [this](int exp) {
    Gm("@furnace 0 3 1 " + std::to_string(exp));
    ViewDef("GodFurnace#TheDragon#Upgrade").Open();
    Wait(0.5);
    ViewDef("GodFurnace#TheDragon#Advanced").Open();
    Wait(0.5);
  };
  set_exp(100);
  surface_at(207, 230, 0.909091f);  // 50 %: h 50, o 0
  set_exp(150);
  surface_at(211.98f, 255, 0.787296f);  // 75 %: h 75
  Shot("god_furnace_gauge_75");
  // Full: the vessel glows, and neither the liquid nor its surface shows.
  set_exp(200);
  EXPECT_FALSE(gauge->isVisible());
  EXPECT_FALSE(surface->isVisible());
  EXPECT_FALSE(Visible("eff_kuang"));
  // Back below full with the same fill as before: the surface comes back with the liquid.
  set_exp(150);
  surface_at(211.98f, 255, 0.787296f);
}

// The closed door over the first slot, as a player meets it before activating it; the gallery's walk of the window
// shows the slots activated.
// The buy window lists the fragment items of the slot that is open beneath it, each with the fragments it adds.
TEST_F(GodFurnace, TheBuyWindowSellsTheFragmentsOfTheOpenSlot) {
  OpenSlot("GemStone");
  ViewDef("GodFurnaceBuyView").Open();
  Wait(1);
  EXPECT_THAT(Texts(), AllOf(Has("增加100碎片"), Has("增加500碎片"), Has(ItemData::GetItemName(6309)),
                             Has(ItemData::GetItemName(6310)), Has("购买并使用")));
  EXPECT_THAT(Texts(), Has("今日还可购买10次")) << "the day's limit of the first row";
  Shot("god_furnace_buy");
  TestNet net;
  Tap("btn_buy");
  Wait(0.5);
  const auto buy = net.TakeOne<CSBuyItemFromStore>();
  EXPECT_EQ(buy.item_id, 6309);
  EXPECT_EQ(buy.buy_count, 1);
  EXPECT_EQ(buy.auto_use, 1);
}

// A fragment the shop does not sell is still offered, at no price, with the reason in the log; a row without a day's
// limit shows no count of purchases left and is bought whatever the server counted.
TEST_F(GodFurnace, TheBuyWindowDrawsOnARowThatIsNotSoldAndSellsARowWithoutALimit) {
  OpenSlot("GemStone");
  struct Bought {
    int buy_id, count, item_id;
    bool auto_use;
  };
  std::vector<Bought> bought;
  const Handle shop = Stores::Supply({
      .row = [](int, int item_id) -> std::optional<StoreRow> {
        if (item_id != 6309) return std::nullopt;
        return StoreRow{.id = 777, .item = 6309, .price = {{.type = MoneyType::Yuanbao, .price = 30}}};
      },
      .buys_left = [](int) { return std::optional(0); },
      .buy = [&](int buy_id, int count, int item_id, bool auto_use) {
        bought.push_back({buy_id, count, item_id, auto_use});
      },
  });
  const LogCapture log;
  ViewDef("GodFurnaceBuyView").Open();
  Wait(1);
  EXPECT_TRUE(log.Contains("商店未出售 item_id = 6310"));
  EXPECT_FALSE(log.Contains("商店未出售 item_id = 6309"));
  EXPECT_THAT(Texts(), AllOf(Has(ItemData::GetItemName(6309)), Has(ItemData::GetItemName(6310)), Has("增加100碎片"),
                             Has("增加500碎片")))
      << "the row that is not sold is drawn on";
  EXPECT_THAT(Texts(), Not(Has("今日还可购买"))) << "neither row has a day's limit";
  Tap("btn_buy");
  Wait(0.5);
  ASSERT_EQ(bought.size(), 1u) << "no limit: bought although the server counts none left";
  EXPECT_EQ(std::tuple(bought[0].buy_id, bought[0].count, bought[0].item_id, bought[0].auto_use),
            std::tuple(777, 1, 6309, true));
}

GALLERY(GodFurnaceDoor) { ViewDef("GodFurnace#TheDragon#Upgrade").Open(); }

}  // namespace
}  // namespace tavo
