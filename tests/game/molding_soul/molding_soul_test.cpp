/*
 * Checks the soul levels of the ten equipment slots, from the lookups behind the texts and costs
 * up to the page that raises a level. Levels reach MoldingSoulData through a chat command to the
 * server or through a message handed to the client, and the tests then read the model or the open
 * window. Slots are counted from 0 in the level lookups and in the step result, but from 1 in the
 * one-key list and in GetSoulCurSlot. The tests on the plain GameTest fixture see the model before
 * a list has arrived, while those on MoldingSoul play against the server.
 */
#include <gmock/gmock.h>

#include "base/value.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"

#include "game/common/color.h"
#include "game/common/view_def.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/item/item_data.h"
#include "game/molding_soul/molding_soul_data.h"
#include "game/molding_soul/soul_view.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "tests/support/equip_growth_test.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::AllOf;

const KnownTables kTables{MoldingSoulSlotCfg, MoldingSoulConsumeCfg, MoldingSoulCfg};

class MoldingSoul : public EquipGrowthTest {
 protected:
  // The slot is "all" or an index from 0. The command goes through the server, so the wait gives
  // its answer time to reach the model before a test reads it.
  void SetLevel(const std::string& slot, int level) {
    Gm("@soul " + slot + " " + std::to_string(level));
    Wait(0.3);
  }
  static MoldingSoulData& data() { return MoldingSoulData::Instance(); }
};

// The number is (level - 1) % 15 + 1 and the colour follows the stage, so 16 starts the second
// stage as a blue +1. Seven stages make 105 levels; after them the colours start again and an S is
// put in front: 106 is 105 + 1, hence +S1, and 211 is 2 * 105 + 1, hence +SS1.
TEST(MoldingSoulText, StagesOfFifteenWrapAfterSevenWithAnS) {
  EXPECT_FALSE(MoldingSoulData::GetLevelText(0));
  for (const auto& [level, text, color] : std::vector<std::tuple<int, std::string, Color3B>>{
           {15, "+15", COLOR3B::GREEN},
           {16, "+1", COLOR3B::BLUE},
           {105, "+15", COLOR3B::GOLD},
           {106, "+S1", COLOR3B::GREEN},
           {211, "+SS1", COLOR3B::GREEN},
       }) {
    const auto got = MoldingSoulData::GetLevelText(level);
    ASSERT_TRUE(got) << level;
    EXPECT_EQ(got->first, text) << level;
    EXPECT_EQ(got->second, color) << level;
  }
  // The rate is in hundredths of a percent: 1200 is drawn as 12 and 1205 as 12.05, whose zero
  // after the point must not get lost.
  EXPECT_EQ(SoulView::RateImages(1200).find("point"), std::string::npos) << "12 has no fraction";
  EXPECT_NE(SoulView::RateImages(1205).find("num_121_point"), std::string::npos);
  EXPECT_NE(SoulView::RateImages(1205).find("num_121_0"), std::string::npos) << "5 hundredths read .05";
  // Level 0 borrows the first title, 13 is the first level of the second one, and 37 lies past the
  // last row.
  for (const auto& [level, title] :
       std::vector<std::pair<int, std::string>>{{0, "初级铸魂"}, {12, "初级铸魂"}, {13, "中级铸魂"}}) {
    const auto desc = MoldingSoulData::GetMoldingSoulDesc(level);
    ASSERT_TRUE(desc) << level;
    EXPECT_EQ(std::get<1>(*desc), title);
  }
  EXPECT_FALSE(MoldingSoulData::GetMoldingSoulDesc(37));
}

using MoldingSoulBeforeTheList = GameTest;

// Before the list a slot reads level 0, but counts as level 1 for the next step and the power.
TEST_F(MoldingSoulBeforeTheList, ASlotReadsZeroButCountsAsTheFirstLevel) {
  EXPECT_EQ(MoldingSoulData::GetEqSoulLevel(0), 0);
  EXPECT_EQ(MoldingSoulData::GetEqSoulLvBySlot(0), 1);
  EXPECT_EQ(MoldingSoulData::GetEqSoulLvBySlot(-1), 1);
  EXPECT_EQ(MoldingSoulData::Instance().GetSoulCurSlot(), 1);
  EXPECT_FALSE(MoldingSoulData::Instance().IsSoulStone(kSoulStoneId)) << "nothing is held yet";
  EXPECT_FALSE(MoldingSoulData::Instance().GetEqSoulShowData().front().soul_level);
}

// Ten slots take ten levels: more, or a one-key position outside 1..10, is logged and kept out.
TEST_F(MoldingSoulBeforeTheList, LevelsForNoBaseSlotAreLoggedAndDropped) {
  TestNet net;
  {
    const LogCapture logs;
    // The first ten entries are kept, giving 10 * 3 = 30, and the two nines are dropped.
    net.Deliver(SCMsStrengthInfo{.ms_strength_list = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 9, 9}});
    EXPECT_TRUE(logs.Contains("12 soul levels for ten slots"));
  }
  EXPECT_EQ(MoldingSoulData::Instance().GetAllMsStrengthLevel(), 30);
  const LogCapture logs;
  // Position 1 is index 0, so its 3 becomes 5 and the sum goes from 30 to 32; the entry for
  // position 11 adds nothing.
  net.Deliver(SCMsStrengthOneKeyInfo{.ms_strength_list = {{.position = 1, .level = 5}, {.position = 11, .level = 9}}});
  EXPECT_TRUE(logs.Contains("a soul level for position 11, which is no base slot"));
  EXPECT_EQ(MoldingSoulData::GetEqSoulLevel(0), 5);
  EXPECT_EQ(MoldingSoulData::Instance().GetAllMsStrengthLevel(), 32);
}

TEST_F(MoldingSoul, AListFillsItsPositionsAndAStepMustRaiseTheLevel) {
  SetLevel("all", 4);
  // A list shorter than ten overwrites just the positions it has.
  Push(SCMsStrengthInfo{.ms_strength_list = {7, 7, 7, 7, 7}});
  EXPECT_EQ(MoldingSoulData::GetEqSoulLevel(4), 7);
  EXPECT_EQ(MoldingSoulData::GetEqSoulLevel(5), 4) << "positions 6 to 10 keep theirs";
  int defeats = 0;
  const Handle h = data().AddEventListener(MoldingSoulData::SOUL_UP_DEFEATED, [&] { ++defeats; });
  // Slot 0 already stands at 7, so a result of 7 is no rise and counts as a defeat, as does the
  // result for slot 11, which does not exist.
  Push(SCMoldingSoulResult{.slot = 0, .strengthen_level = 7});
  Push(SCMoldingSoulResult{.slot = 11, .strengthen_level = 9});
  EXPECT_EQ(defeats, 2);
  Push(SCMoldingSoulResult{.slot = 0, .strengthen_level = 8});
  EXPECT_EQ(MoldingSoulData::GetEqSoulLevel(0), 8);
  // An empty one-key list leaves all levels alone: 8 for the first slot, 28 for the next four and
  // 20 for the last five make 56.
  Push(SCMsStrengthOneKeyInfo{});
  EXPECT_EQ(data().GetAllMsStrengthLevel(), 8 + 4 * 7 + 5 * 4);
}

// The page's material is the one of the first slot that lags behind the weapon's.
TEST_F(MoldingSoul, TheLaggingSlotNamesTheStoneItsNextStepTakes) {
  SetLevel("all", 4);
  EXPECT_EQ(data().GetSoulCurSlot(), 1) << "no slot lags";
  // The weapon stands at 5 and so does the second slot; the third, at 3, is the first one below
  // it, although slots 4 to 10 at 4 lag as well.
  Push(SCMsStrengthInfo{.ms_strength_list = {5, 5, 3}});
  EXPECT_EQ(data().GetSoulCurSlot(), 3);
  // Index 2 is that third slot, and 4 is the level its next step leads to.
  const auto next = MoldingSoulData::GetMoldingSoulConsume(2, 4);
  ASSERT_TRUE(next && !next->empty());
  EXPECT_TRUE(data().IsSoulStone(next->front().id));
  EXPECT_FALSE(data().IsSoulStone(next->front().id + 1));
  // The empty slot is a precondition: the answer below must be no value at all, not a plain false.
  ASSERT_FALSE(EquipData::Instance().GetEquipDataBySolt(9));
  EXPECT_EQ(MoldingSoulData::CanEqSoul(9, 5), std::nullopt) << "nothing is worn in the shoes' slot";
}

// The whole-body bonus follows the sum of the levels of all positions: the last row reached, and the next one with the
// way to it.
TEST_F(MoldingSoul, TheSuitShowsTheRowReachedAndHowFarTheNextIs) {
  // Ten slots at 30 give 300, exactly what row 2 asks for, so reaching the sum is enough. The next
  // row asks for 450, which the window shows as 300/450.
  SetLevel("all", 30);
  ASSERT_EQ(data().GetAllMsStrengthLevel(), 300);
  EXPECT_EQ(data().GetSoluSuitIndex(), std::pair(2, 300));
  ViewDef("EquipmentSuitAttr").Open();
  ViewDef("EquipmentSuitAttr").Flush(0, "suit_type", Value(4));
  Wait(0.5);
  EXPECT_THAT(Texts(), AllOf(Has("全身装备位铸造+15星(橙)"), Has("(已激活)"), Has("全身装备位铸造+15星(红)"),
                             Has("(300/450)")));
  Shot("molding_soul_suit");
  SetLevel("all", 0);
  EXPECT_EQ(data().GetSoluSuitIndex().first, 0);
}

// A share of 600 at level 3 is 6 %, or 200 a level, which fits the 40 % at level 20 in the sword
// test. Level 0 still yields its attribute with value 0, while a level above 45 yields an empty
// list.
TEST_F(MoldingSoul, LevelsHaveSharesCostsAndCapsWithinTheirBounds) {
  EXPECT_EQ(MoldingSoulData::GetSoulAttrNumber(0, 0), 0);
  EXPECT_EQ(MoldingSoulData::GetSoulAttrNumber(0, 3), 600);
  const AttrList zero = MoldingSoulData::GetMoldingSoulAttrCfg(0, 0);
  ASSERT_EQ(zero.size(), 1U);
  EXPECT_EQ(zero.front().value, 0);
  EXPECT_TRUE(MoldingSoulData::GetMoldingSoulAttrCfg(0, 46).empty()) << "above maxLevel";
  EXPECT_FALSE(MoldingSoulData::GetMoldingSoulConsume(0, 46));
  // Level 0 is priced as level 1.
  EXPECT_EQ(MoldingSoulData::GetMoldingSoulConsume(0, 0), MoldingSoulData::GetMoldingSoulConsume(0, 1));
  Gm("@openday 1");
  Wait(0.3);
  EXPECT_FALSE(MoldingSoulData::GetMoldingSoulConsume(0, 31)) << "the last stage opens on day 3";
  // The arguments are the role's level and its circle; a role level below every stratum gives no
  // limit.
  EXPECT_EQ(MoldingSoulData::GetLimitSoulLevel(70, 0), 30);
  EXPECT_EQ(MoldingSoulData::GetLimitSoulLevel(90, 0), 30) << "the last stratum needs a circle";
  EXPECT_FALSE(MoldingSoulData::GetLimitSoulLevel(0, 0));
}

TEST_F(MoldingSoul, AShareOfTheWornPiecesOwnAttributesMakesThePower) {
  WearSword();
  SetLevel("all", 0);
  EXPECT_EQ(MoldingSoulData::GetAllPower(), 0);
  const auto attack = [] { return RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_PHYSICAL_ATTACK_MAX); };
  // Taken with the sword worn and all souls at 0, so the later difference is the soul's share
  // alone.
  const int64_t before = attack();
  SetLevel("0", 20);
  EXPECT_GT(MoldingSoulData::GetAllPower(), 0) << "40 % of the sword's attributes";
  double sword_attack = 0;
  for (const TypedAttr& attr : ItemData::GetItemConfig(kSword).staitcAttrs) {
    if (attr.type == GAME_ATTRIBUTE_TYPE::PHYSICAL_ATTACK_MAX_ADD) sword_attack += attr.value;
  }
  ASSERT_GT(sword_attack, 0);
  // The tolerance of 1 leaves room for rounding to whole points.
  EXPECT_NEAR(static_cast<double>(attack() - before), 0.4 * sword_attack, 1) << "the server adds the share too";
}

TEST_F(MoldingSoul, ThePageRaisesTheSelectedSlotAndShowsTheTop) {
  WearSword();
  SetLevel("all", 1);
  Give(kSoulStoneId, 2);
  ViewDef("Equipment#StrengthMain#Soul").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("Equipment#StrengthMain#Soul").IsOpen());
  const auto button = std::dynamic_pointer_cast<XButton>(Find("btn_soul_upgrade"));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->getTitleLabel()->getFontSize(), 22);
  Tap("btn_soul_upgrade");
  Wait(1);
  EXPECT_EQ(MoldingSoulData::GetEqSoulLevel(0), 2);
  Shot("soul_page");
  // Fifteen marks 45 apart, centred on bg1; none of them stands on a slot's cell.
  const NodePtr row = Find("layout_start");
  const NodePtr centre = row ? row->findByName("bg1") : nullptr;
  ASSERT_TRUE(row && centre);
  // Only the animated sprites among the row's direct children are marks; their order there is
  // taken as their order from left to right.
  std::vector<NodePtr> marks;
  for (const NodePtr& child : row->getChildren()) {
    if (std::dynamic_pointer_cast<AnimateSprite>(child)) marks.push_back(child);
  }
  ASSERT_EQ(marks.size(), 15u);
  for (int i = 1; i <= 15; ++i) {
    const NodePtr& mark = marks[static_cast<size_t>(i - 1)];
    // Mark 8 lands on the centre, as -315 + 45 * 7 is 0, and mark 15 at +315.
    EXPECT_FLOAT_EQ(mark->getPositionX(), centre->getPositionX() - 315 + 45 * (i - 1)) << i;
    EXPECT_FLOAT_EQ(mark->getPositionY(), centre->getPositionY()) << i;
    const Rect box = mark->getWorldBoundingBox();
    for (int cell = 1; cell <= 10; ++cell) {
      const NodePtr slot = Find("ph_cell_" + std::to_string(cell));
      ASSERT_TRUE(slot) << cell;
      EXPECT_FALSE(box.Intersects(slot->getWorldBoundingBox())) << "mark " << i << " on cell " << cell;
    }
  }
  EXPECT_FLOAT_EQ(SoulView::MarkOffset(1), -315);
  EXPECT_FLOAT_EQ(SoulView::MarkOffset(15), 315);
  // The last stage, levels 31 to 45, must be open before the slot is put at the top, where the
  // upgrade button goes away.
  Gm("@openday 3");
  SetLevel("0", 45);
  Wait(0.5);
  EXPECT_FALSE(Find("btn_soul_upgrade"));
}

}  // namespace
}  // namespace tavo
