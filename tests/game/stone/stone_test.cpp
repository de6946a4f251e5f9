/*
 * Checks the gem inlay: number helpers on literal values first, then the hole state, plans, red
 * dots and views in a running client. Tests of the Gems fixture either push server messages
 * straight into the client, or send requests and GM commands and wait for the answer. Both ways
 * end in the holes that GetHoleStone reads, and the other checks build on them. Equip slots count
 * from 1 in messages, requests and hole queries, but from 0 in the GM command, the worn-piece
 * lookup and the views, so one sword is slot 1 in one call and slot 0 in the next.
 */
#include <gmock/gmock.h>

#include "base/table_reader.h"
#include "config/gem_appraisal_cfg.h"
#include "core/render_unit.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/events/other_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/stone/stone_ctrl.h"
#include "game/stone/stone_data.h"
#include "game/stone/stone_views.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "tests/support/equip_growth_test.h"
#include "tests/support/known_tables.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

const KnownTables kTables{EquipInlayCfg, EquipInlayUnlockCondition, StoneUpgradeCfg};

// The item id of a gem. Kinds and levels count from 1 and a kind takes fifteen ids in a row, so
// Gem(2, 3) is kFirstStoneId + 15 + 2.
int Gem(int kind, int level) { return kFirstStoneId + (kind - 1) * kMaxStoneLevel + level - 1; }
// The number a hole stores, counted from 1 so that 0 is left for an empty hole: Index(2, 3) is 15
// + 3 = 18. It is one more than the same gem's offset from kFirstStoneId.
int Index(int kind, int level) { return (kind - 1) * kMaxStoneLevel + level; }

ComposeRecipe Recipe(const std::string& json) {
  return ReadTable<ComposeRecipe>(Value::ParseJson(json).value(), "test").value();
}

TEST(StoneNumbers, AnIndexIsAKindOfFifteenLevelsAndTheBagHoldsWholePages) {
  // The inverse of Index, with the level first in the result. For 30, (30 - 1) / 15 + 1 gives kind
  // 2 and (30 - 1) % 15 + 1 gives level 15. Zero and negative numbers must give 0, 0 and not wrap
  // into a kind.
  for (const auto& [index, level, kind] : std::vector<std::tuple<int, int, int>>{
           {1, 1, 1}, {15, 15, 1}, {16, 1, 2}, {30, 15, 2}, {165, 15, 11}, {0, 0, 0}, {-3, 0, 0}}) {
    EXPECT_EQ(StoneData::FormatStoneLevelAndSlot(index), std::pair(level, kind)) << index;
  }
  // Cells come in pages of 20, rounded up: 21 stacks need 40 cells. An empty bag still has one
  // page.
  for (const auto& [stacks, cells] : std::vector<std::pair<int, int>>{{0, 20}, {1, 20}, {20, 20}, {21, 40}, {41, 60}}) {
    EXPECT_EQ(StoneBagView::CellsFor(stacks), cells) << stacks;
  }
  // A filter is not a kind: filter 4 holds kinds 5 and 11. The compose test below depends on this
  // difference. Filters outside the range give an empty list.
  EXPECT_THAT(StoneData::stone_type_list(4), testing::ElementsAre(5, 11));
  EXPECT_THAT(StoneData::stone_type_list(1), testing::ElementsAre(1, 7, 8, 9));
  EXPECT_TRUE(StoneData::stone_type_list(0).empty());
  EXPECT_TRUE(StoneData::stone_type_list(7).empty());
  EXPECT_STREQ(StoneEquipTip::SlotLabel(7), "右边的戒指");
  EXPECT_STREQ(StoneEquipTip::SlotLabel(12), "无装备");
}

TEST(StoneCompose, ARecipeThatNamesNoLimitIsNeverOpenAndAnEmptyOneAlwaysIs) {
  const std::string consume = R"("consume": [{"type": 0, "id": 5001, "count": 3}], "award": [])";
  EXPECT_FALSE(StoneData::IsComposeOpen(Recipe("{" + consume + "}"), 99, 9, 99));
  // An openlimit that is present but empty sets no bounds, which differs from a recipe where the
  // field is absent, as in the line above.
  EXPECT_TRUE(StoneData::IsComposeOpen(Recipe(R"({"openlimit": {}, )" + consume + "}"), 1, 0, 0));
  const ComposeRecipe gated = Recipe(R"({"openlimit": {"level": 50, "circle": 1, "serverday": 3}, )" + consume + "}");
  EXPECT_TRUE(StoneData::IsComposeOpen(gated, 50, 1, 3));
  // Each of these three misses a single limit by one, so a check that dropped a limit would show
  // up here. The arguments are level, circle and server day.
  EXPECT_FALSE(StoneData::IsComposeOpen(gated, 49, 1, 3));
  EXPECT_FALSE(StoneData::IsComposeOpen(gated, 50, 0, 3));
  EXPECT_FALSE(StoneData::IsComposeOpen(gated, 50, 1, 2));
}

class Gems : public EquipGrowthTest {
 protected:
  static StoneData& data() { return StoneData::Instance(); }
  // Sets a gem through the server, slot counted from 0 and hole from 1. The wait gives the change
  // time to reach the client before the caller reads it.
  void SetHole(int slot, int hole, int index) {
    Gm(Format("@gem %d %d %d", slot, hole, index));
    Wait(0.3);
  }
};

TEST_F(Gems, ResultsPatchTheirHoleAndSayWhatChanged) {
  int changes = 0;
  std::vector<int> successes;
  std::vector<std::optional<int>> slots;
  // Three listeners tell the notices of a change apart: a plain count for the page, the equip slot
  // of a successful inlay, and the optional slot of the global event.
  const Handle a = data().AddEventListener(StoneData::STONE_INSERT_CHANGE, [&] { ++changes; });
  const Handle b =
      data().AddEventListener(StoneData::STONE_INSERT_SUCCESS, [&](int index) { successes.push_back(index); });
  const Handle c = GlobalEventSystem().Bind(OtherEventType::STONE_INLAY_INFO_CHANGE,
                                            [&](std::optional<int> slot) { slots.push_back(slot); });
  // The second element of holes is hole 2, as the array counts from 0 and GetHoleStone from 1.
  // GetSlotStones takes the base slot, so equip index 3 is read there as 2.
  Push(SCEquipInsetInfo{.stone_info = {{.equip_index = 3, .holes = {{}, {Index(2, 3), 1}, {}, {}, {}}}}});
  EXPECT_EQ(changes, 1) << "a whole list also tells the page, which listens to this event alone";
  EXPECT_EQ(data().GetHoleStone(3, 2), Index(2, 3));
  EXPECT_EQ(StoneData::GetSlotStones(2)[1], Index(2, 3));
  // A whole list concerns no single piece, so the global event carries no slot.
  EXPECT_EQ(slots.back(), std::nullopt);

  changes = 0;
  Push(SCEquipInsetResult{.equip_slot = 3, .stone_slot = 1, .stone_index = 0, .stone_is_blind = 0});
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(successes.empty()) << "an empty hole is no success";
  // The success event carries the message's own slot, 3, while the global event carries 3 - 1 = 2.
  // Listeners of the two must not share one numbering.
  Push(SCEquipInsetResult{.equip_slot = 3, .stone_slot = 1, .stone_index = Index(4, 1), .stone_is_blind = 1});
  EXPECT_THAT(successes, testing::ElementsAre(3));
  EXPECT_EQ(slots.back(), std::optional(2)) << "the global event names the base slot";
  // The message brings no gem index, so the client has to work out the new one from the hole: 18
  // becomes 19, level 4 of kind 2.
  Push(SCStoneUpgradeResult{.equip_slot = 3, .stone_slot = 2});
  EXPECT_EQ(data().GetHoleStone(3, 2), Index(2, 4)) << "an upgrade is the next index";
  EXPECT_EQ(successes.size(), 1U);
  Push(SCEquipUnloadStoneResult{.equip_slot = 3, .stone_slot = 2});
  EXPECT_EQ(data().GetHoleStone(3, 2), 0);
  // Without a check for 0, adding one to an empty hole would give index 1, a level 1 gem of kind 1
  // that nobody put in.
  Push(SCStoneUpgradeResult{.equip_slot = 3, .stone_slot = 2});
  EXPECT_EQ(data().GetHoleStone(3, 2), 0) << "an empty hole has no next level";

  changes = 0;
  // First a hole number, then an equip slot that the client has no place for. Both messages are
  // dropped before the change event fires.
  Push(SCEquipInsetResult{.equip_slot = 3, .stone_slot = 9, .stone_index = 1});
  Push(SCEquipInsetResult{.equip_slot = 12, .stone_slot = 1, .stone_index = 1});
  EXPECT_EQ(changes, 0) << "a hole the inlay does not hold changes nothing";
}

TEST_F(Gems, TheAttributeTipEndsUnderItsLastLineWithItsTitleAboveThem) {
  WearSword();
  SetHole(0, 1, Index(2, 1));
  SetHole(0, 2, Index(3, 5));
  // A piece with its gems' lines, and a slot without a piece (its title alone).
  for (const int slot : {0, 5}) {
    SCOPED_TRACE(slot);
    // The tip takes the slot from 0 and the attribute sum takes it from 1, hence the + 1.
    StoneCtrl::Instance().OpenStoneAttr(slot, StoneData::GetStoneAllArrt(slot + 1));
    Wait(0.5);
    const Rect panel = Find("img9_bg")->getWorldBoundingBox();
    const Rect title = Find("equip_name")->getWorldBoundingBox();
    // The inner container is measured because its height follows the text: it is 0 for slot 5,
    // which has no lines.
    const Rect lines =
        std::dynamic_pointer_cast<XRichText>(Find("rich_value"))->getInnerContainer()->getWorldBoundingBox();
    EXPECT_EQ(lines.height > 0, slot == 0);
    // With y growing upwards, these checks read from top to bottom: panel edge, title, lines,
    // panel floor, with less than 40 between the last line and the floor.
    EXPECT_GE(panel.Top(), title.Top());
    EXPECT_GE(title.y, lines.Top());
    EXPECT_GT(lines.y, panel.y);
    EXPECT_LT(lines.y - panel.y, 40) << "no empty room under the lines";
    EXPECT_NEAR(panel.Center().y, HandleRenderUnit().GetHeight() / 2, 1);
    ViewDef("EquipmentStoneAttr").Close();
    Wait(0.3);
  }
}

TEST_F(Gems, TheUpgradeCostWaitsForItsDayAndEndsAtTheTop) {
  Gm("@openday 1");
  Wait(0.3);
  EXPECT_FALSE(StoneData::GetStoneUpgradeConsumes(10, 1).empty());
  EXPECT_TRUE(StoneData::GetStoneUpgradeConsumes(11, 1).empty()) << "row 11 opens on day 3";
  Gm("@openday 3");
  Wait(0.3);
  EXPECT_FALSE(StoneData::GetStoneUpgradeConsumes(11, 1).empty());
  // An empty cost also stands for "no further level": 15 is the top one. The second argument 12
  // has no cost either, so callers must take an empty list as "cannot upgrade" and not as "free".
  EXPECT_TRUE(StoneData::GetStoneUpgradeConsumes(15, 1).empty());
  EXPECT_TRUE(StoneData::GetStoneUpgradeConsumes(1, 12).empty());
}

TEST_F(Gems, TheSandboxInlaysOneOfAKindAndGivesTheOldGemBack) {
  WearSword();
  const ItemDataWrapper low = Give(Gem(2, 3));
  const ItemDataWrapper high = Give(Gem(2, 5));
  // The request names the gem by the series of its bag item, since the item id would not tell two
  // stacks of the same gem apart.
  StoneCtrl::SendEquipInlayGemReq(1, 1, low.series);
  Wait(0.5);
  EXPECT_EQ(data().GetHoleStone(1, 1), Index(2, 3));
  EXPECT_EQ(EquipData::Instance().GetEquipDataBySolt(0)->stone_slots[0], Index(2, 3)) << "the worn piece carries it";
  // RefuseBagInlay returns the text to show, or nothing when the gem may go in. The check has to
  // be fatal, because the next line dereferences the result.
  const auto refusal = RefuseBagInlay(data(), 0, 1, Gem(2, 3));
  ASSERT_TRUE(refusal) << "the very gem in its hole";
  EXPECT_STREQ(*refusal, "已装备该类型的魂石");
  EXPECT_FALSE(RefuseBagInlay(data(), 0, 1, Gem(2, 5))) << "another level of the hole's own kind replaces it";
  EXPECT_TRUE(RefuseBagInlay(data(), 0, 2, Gem(2, 5))) << "the kind sits in another hole";
  EXPECT_FALSE(RefuseBagInlay(data(), 0, 2, Gem(7, 1)));

  // Sent without asking RefuseBagInlay first, so the refusal tested here is the server's own and
  // not the client's.
  StoneCtrl::SendEquipInlayGemReq(1, 2, high.series);
  Wait(0.5);
  EXPECT_EQ(data().GetHoleStone(1, 2), 0) << "the server refuses a second gem of a kind";
  // The same gem is accepted in hole 1, where it takes the place of its own kind, so the piece
  // still holds one gem of kind 2.
  StoneCtrl::SendEquipInlayGemReq(1, 1, high.series);
  Wait(0.5);
  EXPECT_EQ(data().GetHoleStone(1, 1), Index(2, 5));
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Gem(2, 3)), 1) << "the replaced gem is back in the bag";
  StoneCtrl::SendEquipInlayGemReq(1, 4, Give(Gem(3, 1)).series);
  Wait(0.5);
  EXPECT_EQ(data().GetHoleStone(1, 4), 0) << "hole 4 waits for a piece of circle 1";
  StoneCtrl::SendEquipUnloadStoneReq(1, 1);
  Wait(0.5);
  EXPECT_EQ(data().GetHoleStone(1, 1), 0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Gem(2, 5)), 1);
}

TEST_F(Gems, OneKeyInlayFillsTheHighestKindFirstAndUpgradesWhatThePurseAllows) {
  WearSword();
  Give(Gem(3, 2));
  Give(Gem(11, 1));
  Wait(0.5);
  // The plan alone sends nothing. Kind 11 comes before kind 3 although it was given later, and the
  // holes are filled from 1 upwards.
  const std::vector<StoneInlayPlan> plan = PlanOneKeyInlay(data());
  ASSERT_EQ(plan.size(), 2U);
  EXPECT_EQ(plan[0].hole, 1);
  EXPECT_EQ(BagData::Instance().GetOneItemBySeries(plan[0].series)->item_id, Gem(11, 1));
  EXPECT_EQ(plan[1].hole, 2);
  EXPECT_EQ(BagData::Instance().GetOneItemBySeries(plan[1].series)->item_id, Gem(3, 2));
  EXPECT_TRUE(data().GetHasReplaceStone());

  DismissItemOffers();
  ViewDef("Equipment#StoneMain#Stone").Open();
  Wait(1);
  Tap("btn_all_put_in");
  Wait(0.5);
  EXPECT_EQ(data().GetHoleStone(1, 1), Index(11, 1));
  EXPECT_EQ(data().GetHoleStone(1, 2), Index(3, 2));
  // Both gems have left the bag, so there is nothing better to put in, and the flag and the plan
  // agree on it.
  EXPECT_FALSE(data().GetHasReplaceStone());
  EXPECT_TRUE(PlanOneKeyInlay(data()).empty());

  // Emptying the purse first shows that the cost stops the plan, as the same two gems can be
  // upgraded once there are coins.
  Gm("@attr 90 0");
  Wait(0.3);
  EXPECT_TRUE(PlanOneKeyUpgrade(data()).empty()) << "no coins";
  Tap("btn_all_upgrade");
  EXPECT_TRUE(Shows("没有魂石可升级"));
  Gm("@attr 90 100000");
  Wait(0.3);
  Tap("btn_all_upgrade");
  Wait(0.5);
  // One tap lifts each gem by a single level: kind 11 from 1 to 2 and kind 3 from 2 to 3.
  EXPECT_EQ(data().GetHoleStone(1, 1), Index(11, 2));
  EXPECT_EQ(data().GetHoleStone(1, 2), Index(3, 3));
}

TEST_F(Gems, ARedDotForABetterGemOrAKindThePieceLacks) {
  WearSword();
  SetHole(0, 1, Index(2, 3));
  EXPECT_EQ(data().GetRemindBySlot(1), 0);
  // The piece has empty holes, but kind 2 is already in it and level 1 is below the 3 it holds, so
  // neither reason for a dot applies.
  Give(Gem(2, 1));
  Wait(0.5);
  EXPECT_EQ(data().GetRemindBySlot(1), 0) << "only a kind that the piece holds, and a lower one";
  Give(Gem(2, 4));
  Wait(0.5);
  EXPECT_EQ(data().GetRemindBySlot(1), 1) << "a better gem of its kind";
  EXPECT_EQ(data().GetRemindBySlot(2), 0) << "nothing worn";
  // Taking the better gem away leaves a level 1 gem of kind 2, which gives no dot, so the next one
  // can come from kind 5 alone.
  Gm("@delitem " + std::to_string(Gem(2, 4)));
  Give(Gem(5, 1));
  Wait(0.5);
  EXPECT_EQ(data().GetRemindBySlot(1), 1) << "an open empty hole and a kind it lacks";
  EXPECT_EQ(data().InsetStoneRemindNum(), 1);

  const auto dot = [] { return RemindManager::Instance().GetRemind(RemindName::EquipInlayStone); };
  Wait(1);
  EXPECT_EQ(dot(), 1);
  // Pushed to the client alone, so the kind 5 gem stays in the bag. The piece now holds that kind
  // at level 3, above the bag's level 1, and the dot goes out.
  Push(SCEquipInsetResult{.equip_slot = 1, .stone_slot = 2, .stone_index = Index(5, 3), .stone_is_blind = 1});
  Wait(1);
  EXPECT_EQ(data().GetRemindBySlot(1), 0);
  EXPECT_EQ(dot(), 0) << "a hole's own result counts the dot again, with no bag change";
}

TEST_F(Gems, TheRedDotCountStopsAtTwo) {
  WearSword();
  for (const int piece : {7012, 7022}) {  // a helmet and a necklace
    EquipCtrl::SendFitOutEquip(Give(piece).series);
    Wait(0.5);
  }
  Give(Gem(5, 1));
  Wait(0.5);
  // One gem is enough for three dots: each piece lacks kind 5, and the dot asks whether a piece
  // could use the gem, not how the gems would be shared out.
  for (const int index : {1, 3, 4}) EXPECT_EQ(data().GetRemindBySlot(index), 1) << index;
  EXPECT_EQ(data().InsetStoneRemindNum(), 2) << "three pieces that remind count 2";
}

TEST_F(Gems, TheLevelSumCountsSixHolesOfWornPiecesAndTheBagListKeepsItsOrder) {
  WearSword();
  // Levels 2 and 4 count. Level 9 sits in hole 7 and level 7 in a piece that is not worn; counting
  // them too would give 22 instead of 6.
  Push(SCEquipInsetInfo{.stone_info = {
                            {.equip_index = 1, .holes = {{Index(1, 2)}, {}, {}, {}, {}, {Index(2, 4)}, {Index(3, 9)}}},
                            {.equip_index = 2, .holes = {{Index(1, 7)}}},
                        }});
  EXPECT_EQ(StoneData::GetStoneAllLevel(), 2 + 4) << "holes past the sixth and pieces not worn count nothing";

  Give(Gem(3, 1));
  Give(Gem(1, 5));
  Wait(0.5);
  const std::vector<BagStone> bag = StoneData::GetStoneBagList();
  ASSERT_EQ(bag.size(), 2U);
  EXPECT_EQ(bag[0].item->item_id, Gem(3, 1)) << "as the bag holds them";
  EXPECT_EQ(std::pair(bag[0].stone_lv, bag[0].stone_slot), std::pair(1, 3));
  // The two lists differ on purpose of this check: the plain one starts with the gem given first,
  // kind 3, the sorted one with kind 1.
  EXPECT_EQ(data().GetBagStoneCfgList().front().item->item_id, Gem(1, 5)) << "the sorted list, kind 1 first";
}

TEST_F(Gems, ComposeTakesOneGemUpAndComposeAllClimbsLevelAfterLevel) {
  // One step turns three gems into one of the next level, so five leave two. The second call then
  // finds two, fewer than three, and only shows the notice.
  Give(Gem(1, 1), 5);
  StoneData::OneKeyComposeStone(Gem(1, 1));
  Wait(0.5);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Gem(1, 2)), 1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Gem(1, 1)), 2);
  StoneData::OneKeyComposeStone(Gem(1, 1));
  Wait(0.3);
  EXPECT_TRUE(Shows("魂石数量不足，无法合成"));

  Give(Gem(5, 1), 9);
  Give(Gem(4, 1), 3);
  // The argument is a filter, whose kinds are 5 and 11. Nine gems of level 1 make three of level
  // 2, and those make one of level 3. The long wait covers both rounds.
  data().ComspoeAllStone(4);
  Wait(2);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Gem(5, 1)), 0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Gem(5, 2)), 0) << "the three made composed again";
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Gem(5, 3)), 1);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(Gem(4, 1)), 3) << "kind 4 is outside filter 4";
}

TEST_F(Gems, ThePageShowsLockedHolesAndTheBagGreysTheGemsOfItsTarget) {
  WearSword();
  DismissItemOffers();
  ViewDef("Equipment#StoneMain#Stone").Open();
  SetHole(0, 1, Index(6, 2));
  Give(Gem(6, 2));
  Give(Gem(8, 1));
  Wait(1);
  EXPECT_TRUE(Shows("1转装备解锁"));
  EXPECT_TRUE(Shows("2转装备解锁"));
  Tap("btn_bag");
  Wait(0.5);
  ASSERT_TRUE(ViewDef("StoneBag").IsOpen());
  // Hole 0 means that the bag was opened for the piece and not for one of its holes; a tap on hole
  // 2 later gives 0, 2.
  EXPECT_EQ(data().GetSelectEquipSlot(), std::pair(0, 0));
  Tap("layout_chick_5");
  Wait(0.3);
  EXPECT_TRUE(Find("img_hook_5"));
  EXPECT_FALSE(Find("img_hook_0")) << "one filter is ticked";
  // The bag must be closed again, or the check after the tap on the hole would pass without the
  // tap doing anything.
  ViewDef("StoneBag").Close();
  Wait(0.3);
  Tap("ph_stone_2");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("StoneBag").IsOpen()) << "an open empty hole opens the bag for itself";
  EXPECT_EQ(data().GetSelectEquipSlot(), std::pair(0, 2));
}

// A hole that the server fills while the page shows: the piece's row takes the gem into its strip, as the hole does.
TEST_F(Gems, ARowShowsTheGemThatTheServerPutsIntoItsPiece) {
  WearSword();
  DismissItemOffers();
  ViewDef("Equipment#StoneMain#Stone").Open();
  Wait(1);
  const std::string gem = std::to_string(Gem(1, 1));
  ASSERT_TRUE(Find("ph_equip_list/item_1"));
  // The row is checked before the gem goes in, so a picture found afterwards must come from the
  // server's change. Pictures are matched by the item id in their names.
  EXPECT_THAT(ShownPictures(*Find("ph_equip_list/item_1")), testing::Not(testing::Contains(testing::HasSubstr(gem))));
  SetHole(0, 1, Index(1, 1));
  EXPECT_THAT(ShownPictures(*Find("ph_stone_1")), testing::Contains(testing::HasSubstr(gem))) << "in the hole";
  EXPECT_THAT(ShownPictures(*Find("ph_equip_list/item_1")), testing::Contains(testing::HasSubstr(gem)))
      << "in the sword's row";
}

}  // namespace
}  // namespace tavo

#include "tests/gallery/gallery.h"

namespace tavo {

// Sets the gems through GM commands, then opens the tip for slot 0 with the attributes of the same
// piece, which the sum counts as 1.
GALLERY(EquipmentStoneAttr) {
  for (const char* line : kTheWeaponsGems) Gm(line);
  Wait(0.3);
  StoneCtrl::Instance().OpenStoneAttr(0, StoneData::GetStoneAllArrt(1));
}

}  // namespace tavo
