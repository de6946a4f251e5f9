/*
 * Covers equipment strengthening in three layers: the level arithmetic, the data object fed by
 * server messages, and the page that sends requests. Levels belong to ten base slots, 0 to 9, and
 * stay with the slot whether or not a piece is worn there. A full list replaces what is stored, a
 * one-key list overwrites the slots it names, and a single result counts only if it raises its
 * slot. The page tests set levels, stones and coins first, so that one chosen shortage decides how
 * the run ends.
 */
#include <gmock/gmock.h>

#include "engine/widgets/x_rich_text.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/qianghua/qianghua_data.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "tests/support/equip_growth_test.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{EquipSlotStrongAttrsCfg, StrongConsumeCfg, SlotPlusCfg};
constexpr int kTop = 30;  // rows of the generated cost tables; rows 26 to 30 wait for open day 3

class Strengthen : public EquipGrowthTest {
 protected:
  void SetLevels(int level) {
    Gm("@strengthen all " + std::to_string(level));
    Wait(0.3);
  }
  // Attribute 91 holds the coins. They are set far above any cost here, so the number of stones
  // alone limits how many levels can be bought.
  void Pay(int stones) {
    Gm("@attr 91 100000000");
    Give(kStrengthenStoneId, stones);
    Wait(0.3);
  }
  static QianghuaData& data() { return QianghuaData::Instance(); }
};

TEST(StrengthenLevels, SplitIntoPhasesOfFifteenAndBandsOfTwelve) {
  // A phase is full at its fifteenth star: 15 is still phase 1 with 15 stars, and 16 opens phase 2
  // with 1. Level 0 is phase 1 without stars.
  for (const auto& [level, phase, star] :
       std::vector<std::tuple<int, int, int>>{{0, 1, 0}, {1, 1, 1}, {15, 1, 15}, {16, 2, 1}, {30, 2, 15}, {31, 3, 1}}) {
    EXPECT_EQ(QianghuaData::GetQinghuaLvShowIndex(level), std::pair(phase, star)) << level;
  }
  // Bands count from 0 and are full at 12: 12 is band 0 with 12, 13 is band 1 with 1, and 24 fills
  // band 1.
  for (const auto& [level, band, count] :
       std::vector<std::tuple<int, int, int>>{{0, 0, 0}, {11, 0, 11}, {12, 0, 12}, {13, 1, 1}, {24, 1, 12}}) {
    EXPECT_EQ(QianghuaData::FormatStrengthStar(level), std::pair(band, count)) << level;
  }
  EXPECT_FALSE(QianghuaData::FormatStrengthStar(std::nullopt));
  EXPECT_EQ(QianghuaData::GetStrengthIndex(EquipIndex::Weapon), 0);
  EXPECT_EQ(QianghuaData::GetStrengthIndex(EquipIndex::Shoes), 9);
  // A position that cannot be strengthened has index -1, which is what separates it from slot 0,
  // the weapon.
  EXPECT_EQ(QianghuaData::GetStrengthIndex(EquipIndex::Meterial), -1);
  EXPECT_FALSE(QianghuaData::IsStrengthEquip(EquipIndex::Meterial));
}

using StrengthenBeforeTheList = GameTest;

// No level list has arrived at this point, so each query must give its empty answer: zero, an
// empty list or no value.
TEST_F(StrengthenBeforeTheList, EveryQueryAnswersAsForNoLevels) {
  const QianghuaData& data = QianghuaData::Instance();
  EXPECT_TRUE(data.GetStrengthList().empty());
  EXPECT_FALSE(data.GetOneStrengthList(0));
  EXPECT_EQ(data.GetCanStrengthNum(), 0);
  EXPECT_EQ(QianghuaData::GetAllPower(), 0);
  EXPECT_EQ(data.StarSuitIndex(), 0);
  EXPECT_EQ(data.GetStrengthCurIndex(), 0);
  EXPECT_FALSE(data.GetStrengthenAttr(0, 1));
}

// A record or result that names no base slot is logged and stored nowhere; a result stops the automatic walk.
TEST_F(StrengthenBeforeTheList, ARecordForNoBaseSlotIsDropped) {
  TestNet net;
  QianghuaData& data = QianghuaData::Instance();
  int stops = 0;
  const Handle stop = data.AddEventListener(QianghuaData::STOP_STRENGTHEN, [&] { ++stops; });
  {
    // This capture ends with the block, before the second one begins, so each message is looked
    // for in the log of its own delivery.
    const LogCapture logs;
    // Slot 10 is one past the last base slot, 9. The record for slot 3 in the same message must
    // still be stored.
    net.Deliver(SCEquipstrengthenInfo{
        .strengthen_list = {{.slot = 3, .strengthen_level = 4}, {.slot = 10, .strengthen_level = 9}}});
    EXPECT_TRUE(logs.Contains("a strengthening record for slot 10, which is no base slot"));
  }
  ASSERT_EQ(data.GetStrengthList().size(), 1u);
  EXPECT_EQ(data.GetOneStrengthList(3)->strengthen_level, 4);
  const LogCapture logs;
  // The result itself reports success, so the slot number is the one reason to refuse it.
  net.Deliver(SCEquipstrengthenResult{.result = 1, .data = {.slot = 12, .strengthen_level = 5}});
  EXPECT_TRUE(logs.Contains("a strengthening result for slot 12, which is no base slot"));
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(data.GetStrengthList().size(), 1u);
}

TEST_F(Strengthen, LevelZeroListsTheFirstLevelAtNothingAndLeavesTheTableAlone) {
  const AttrList first = QianghuaData::GetStrengthenAttrCfg(0, 1);
  const AttrList zero = QianghuaData::GetStrengthenAttrCfg(0, 0);
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(zero.size(), first.size());
  // Level 0 has the same attributes in the same order as level 1, each with the value 0.
  for (size_t i = 0; i < zero.size(); ++i) {
    EXPECT_EQ(zero[i].type, first[i].type);
    EXPECT_EQ(zero[i].value, 0);
  }
  EXPECT_GT(QianghuaData::GetStrengthenAttrCfg(0, 1).front().value, 0) << "the table keeps its values";
  // A level past the last row and a slot on either side of 0 to 9 give an empty list.
  EXPECT_TRUE(QianghuaData::GetStrengthenAttrCfg(0, kTop + 1).empty());
  EXPECT_TRUE(QianghuaData::GetStrengthenAttrCfg(10, 1).empty());
  EXPECT_TRUE(QianghuaData::GetStrengthenAttrCfg(-1, 1).empty());
}

TEST_F(Strengthen, TheNextCostWaitsForItsOpenDayAndEndsAtTheTop) {
  Gm("@openday 1");
  Wait(0.3);
  // The second argument is the level already reached, so 24 asks for row 25 and 25 for row 26. At
  // the top, 30 would need a row 31, and the cost is empty.
  EXPECT_FALSE(QianghuaData::GetStrengthenConsume(0, 24).empty()) << "row 25 has no day";
  EXPECT_TRUE(QianghuaData::GetStrengthenConsume(0, 25).empty()) << "row 26 opens on day 3";
  Gm("@openday 3");
  Wait(0.3);
  EXPECT_FALSE(QianghuaData::GetStrengthenConsume(0, 25).empty());
  EXPECT_TRUE(QianghuaData::GetStrengthenConsume(0, kTop).empty());
  EXPECT_TRUE(QianghuaData::GetStrengthenConsume(10, 0).empty());
  EXPECT_EQ(QianghuaData::GetMaxStrengthLevel(), kTop);
}

TEST_F(Strengthen, AResultThatDoesNotRaiseTheLevelOnlyStops) {
  SetLevels(4);
  int stops = 0;
  int changes = 0;
  const Handle a = data().AddEventListener(QianghuaData::STOP_STRENGTHEN, [&] { ++stops; });
  const Handle b = data().AddEventListener(QianghuaData::STRENGTHEN_CHANGE, [&] { ++changes; });
  // Three results that must not change a level: one that repeats level 4, one that reports
  // failure, and one for a slot that does not exist. Each still stops the automatic walk.
  Push(SCEquipstrengthenResult{.result = 1, .data = {2, 4}});
  Push(SCEquipstrengthenResult{.result = 0, .data = {2, 5}});
  Push(SCEquipstrengthenResult{.result = 1, .data = {12, 5}});
  EXPECT_EQ(stops, 3);
  EXPECT_EQ(QianghuaData::GetStrengthLevel(2), 4);
  EXPECT_FALSE(data().GetOneStrengthList(12));
  // The step from 4 to 5 is a real rise, and the single change counted over all four results.
  Push(SCEquipstrengthenResult{.result = 1, .data = {2, 5}});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(QianghuaData::GetStrengthLevel(2), 5);
  EXPECT_EQ(EquipData::Instance().GetEquipDataBySolt(2) ? 1 : 0, 0)
      << "nothing worn there; the level stays with the slot";
}

TEST_F(Strengthen, AOneKeyListReplacesOnlyItsSlots) {
  SetLevels(3);
  int flushes = 0;
  const Handle h = data().AddEventListener(QianghuaData::FLUSH_STRENGTHEN_ATTR, [&] { ++flushes; });
  Push(SCOneKeyStrengthenEquipResult{});
  EXPECT_EQ(flushes, 0) << "an empty list changes nothing";
  Push(SCOneKeyStrengthenEquipResult{.strengthen_list = {{1, 6}, {7, 9}}});
  EXPECT_EQ(flushes, 1);
  EXPECT_EQ(QianghuaData::GetStrengthLevel(1), 6);
  EXPECT_EQ(QianghuaData::GetStrengthLevel(7), 9);
  EXPECT_EQ(QianghuaData::GetStrengthLevel(0), 3);
  // Eight slots stay at 3 and two are replaced: 24 + 6 + 9 = 39.
  EXPECT_EQ(data().GetAllStrengthLevel(), 8 * 3 + 6 + 9);
}

TEST_F(Strengthen, TheRightHandIsBetterOnlyWhenItsSlotIsHigher) {
  // The answer is 1 for the right hand and 0 for the left, and a tie goes to the left. A weapon
  // has no second hand, so it gets 0 even though slots 6 and 7 hold 2 and 7.
  for (const auto& [type, left, right, better] : std::vector<std::tuple<ItemType, int, int, int>>{
           {ItemType::itBracelet, 4, 4, 0},
           {ItemType::itBracelet, 3, 5, 1},
           {ItemType::itBracelet, 5, 3, 0},
           {ItemType::itRing, 2, 7, 1},
           {ItemType::itWeapon, 2, 7, 0},
       }) {
    const bool bracelet = type == ItemType::itBracelet;
    // Bracelets use slots 4 and 5, rings 6 and 7, with the left hand first.
    Push(SCEquipstrengthenInfo{.strengthen_list = {{bracelet ? 4 : 6, left}, {bracelet ? 5 : 7, right}}});
    EXPECT_EQ(QianghuaData::GetBetterStrengthHandPos(type), better) << left << " " << right;
  }
}

TEST_F(Strengthen, TheLaggingSlotAndTheSummedAttributesFollowTheList) {
  Push(SCEquipstrengthenInfo{});
  EXPECT_EQ(data().GetStrengthCurIndex(), 0) << "an empty list lags nowhere";
  EXPECT_FALSE(data().GetStrengthenAttr(0, 1)) << "a slot without a record has no row";
  std::vector<StrengthenRecord> list;
  // Slot 6 is the one slot behind the others, so it must be named as the lagging one.
  for (int slot = 0; slot < QianghuaData::MAX_STRENGTHEN_SLOT; ++slot) list.push_back({slot, slot == 6 ? 1 : 3});
  Push(SCEquipstrengthenInfo{.strengthen_list = list});
  EXPECT_EQ(data().GetStrengthCurIndex(), 6);
  EXPECT_EQ(data().GetOneStrengthLvByEquipIndex(6), 1);
  EXPECT_FALSE(data().GetOneStrengthLvByEquipIndex(10));

  // The sum takes the asked slot at the asked level and every other at its own.
  const auto sum = data().GetStrengthenAttr(6, 3);
  ASSERT_TRUE(sum);
  AttrList expected;
  for (int slot = 0; slot < QianghuaData::MAX_STRENGTHEN_SLOT; ++slot)
    expected = CommonDataManager::AddAttr(expected, QianghuaData::GetStrengthenAttrCfg(slot, 3));
  EXPECT_EQ(*sum, expected);
  EXPECT_FALSE(data().GetStrengthenAttr(6, kTop + 1)) << "a level beyond the table has no row";
}

TEST_F(Strengthen, TheSuitIsTheLastRowTheTotalReaches) {
  SetLevels(0);
  EXPECT_EQ(data().StarSuitIndex(), 0);
  EXPECT_EQ(QianghuaData::GetStarSuitAttr(0), (std::pair<AttrList, int>{{}, 0}));
  // Ten slots at 5 reach the first row's 50 exactly. The second row needs 100, so the index stays
  // at 1.
  SetLevels(5);  // a total of 50, the first row
  EXPECT_EQ(data().StarSuitIndex(), 1);
  EXPECT_EQ(QianghuaData::GetStarSuitAttr(1).second, 50);
  EXPECT_EQ(QianghuaData::GetStarSuitAttr(2).second, 100);
}

TEST_F(Strengthen, TheRedDotNeedsAWornPieceAndACoveredCost) {
  WearSword();
  int empty = -1;
  // Walks down from slot 9 and stops at the first slot with nothing worn in it.
  for (int slot = 9; slot >= 0 && empty < 0; --slot) {
    if (!EquipData::Instance().GetEquipDataBySolt(slot)) empty = slot;
  }
  ASSERT_GE(empty, 0);
  // With the other slots at the top, the slot put back to 0 is the only one that still has a next
  // cost.
  SetLevels(kTop);
  Gm("@strengthen " + std::to_string(empty) + " 0");
  Pay(5);
  Wait(1);
  EXPECT_EQ(data().GetCanStrengthNum(), 0) << "the one slot that could rise has nothing worn";
  EXPECT_EQ(data().IsCanStrength().count(empty), 1U) << "the map asks only the bag";
  // Slot 0 holds the sword. Two slots can now be paid for, but one of them is empty, so the count
  // is 1.
  Gm("@strengthen 0 0");
  Wait(1);
  EXPECT_EQ(data().GetCanStrengthNum(), 1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::EquipStrengthen), 1) << "a whole list recounts the dot";
  EXPECT_EQ(QianghuaData::GetAllPower(), 0) << "level 0 gives nothing";
  Gm("@strengthen 0 3");
  Wait(0.3);
  EXPECT_GT(QianghuaData::GetAllPower(), 0);
}

TEST_F(Strengthen, ThePageRaisesTheSelectedSlotThroughTheServer) {
  WearSword();
  SetLevels(0);
  ViewDef("Equipment#StrengthMain").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("Equipment#StrengthMain#Strength").IsOpen()) << "the group opens its first page";
  EXPECT_TRUE(Shows("自动强化"));
  // One stone pays for a single level, so the first tap succeeds and the second finds the stone
  // gone.
  Pay(1);
  Tap("btn_qianghua");
  Wait(1);
  EXPECT_EQ(QianghuaData::GetStrengthLevel(0), 1) << "the server's answer raised it";
  Shot("strengthen_page");
  Tap("btn_qianghua");
  Wait(1);
  EXPECT_EQ(QianghuaData::GetStrengthLevel(0), 1) << "no stone left: nothing is sent";
  EXPECT_TRUE(Shows("每日副本")) << "the missing stone's tip names where stones come from";
  Shot("strengthen_page");
}

TEST_F(Strengthen, ShortCoinsOpenTheirTipWithTheWaysToGetThem) {
  WearSword();
  SetLevels(0);
  Give(kStrengthenStoneId, 1);
  // Coins are set to 0 while a stone is in the bag, which leaves coins as the one thing missing.
  Gm("@attr 91 0");
  ViewDef("Equipment#StrengthMain#Strength").Open();
  Wait(1.5);
  Tap("btn_qianghua");
  Wait(1);
  EXPECT_EQ(QianghuaData::GetStrengthLevel(0), 0) << "the stone alone pays nothing";
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen()) << "the shop sells no coins: the get-item tip opens";
  EXPECT_TRUE(Shows("金币"));
  EXPECT_TRUE(Shows("每日副本"));
  Shot("strengthen_short_coins");
}

TEST_F(Strengthen, TheAutomaticWalkSendsUntilACostIsShort) {
  WearSword();
  SetLevels(0);
  Pay(12);  // a stone a level for every slot, and two over
  ViewDef("Equipment#StrengthMain#Strength").Open();
  Wait(1.5);
  Tap("btn_auto_qianghua");
  EXPECT_TRUE(Shows("停止强化"));
  Wait(5);
  // Each of the 12 stones became a level. The walk spreads them over the slots: ten make one
  // round, and the two left over start the next, so slot 0 is at 2 while slot 2 is still at 1.
  EXPECT_EQ(data().GetAllStrengthLevel(), 12);
  EXPECT_EQ(QianghuaData::GetStrengthLevel(0), 2);
  EXPECT_EQ(QianghuaData::GetStrengthLevel(2), 1);
  EXPECT_TRUE(Shows("自动强化")) << "the button comes back when the walk ends";
}

TEST_F(Strengthen, TheSuitTipShowsNoSuitThenTheFirstAsTheGoal) {
  // Ten slots at level 1 make a total of 10, short of the first suit's 50, which is why the tip
  // reads 10/50 and shows no current suit.
  SetLevels(1);
  ViewDef("Equipment#StrengthMain#Strength").Open();
  Wait(1.5);
  Tap("btn_1");
  Wait(1);
  ASSERT_TRUE(ViewDef("EquipmentSuitAttr").IsOpen());
  EXPECT_TRUE(Shows("暂无"));
  EXPECT_TRUE(Shows("全身强化+50(10/50)"));
  // The frame ends under the goal's last line, not in the layout's empty room below it.
  const NodePtr frame = Find("layout_suit_attr/img9_bg");
  const auto goal = std::dynamic_pointer_cast<XRichText>(Find("layout_suit_attr/rich_next_text"));
  ASSERT_TRUE(frame && goal);
  const float frame_bottom = frame->convertToWorldSpace({}).y;
  // World y grows upwards. The top edge of the text widget less the height of its content gives
  // the end of the last line, which can lie above the widget's own bottom edge.
  const float goal_bottom =
      goal->convertToWorldSpace({0, goal->getContentSize().height}).y - goal->getInnerContainerSize().height;
  EXPECT_LT(frame->getContentSize().height, 500);
  EXPECT_LT(frame_bottom, goal_bottom);
  // The frame must reach below the last line, but by less than 60.
  EXPECT_GT(frame_bottom, goal_bottom - 60);
  Shot("strengthen_suit");
}

}  // namespace
}  // namespace tavo
