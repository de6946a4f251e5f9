/*
 * Checks the arithmetic and table lookups behind equipment growth: blood mixing, spirit attaching,
 * appraisal caps, elements and god save. Many expectations call static EquipmentData functions on
 * values built in the test itself. Others go through the EquipmentData singleton, whose stored
 * levels change by a direct setter or by a pushed server message. The last test takes the long
 * way: it sends requests through EquipmentCtrl, waits, and reads the outcome from the sandbox's
 * inventory.
 */
#include <gmock/gmock.h>

#include "config/forge_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "sandbox/inventory.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{PeerlessSlotStrongCfg,    PeerlessSlotStrongAttrsCfg, SpiritSlotStrongCfg,
                          SpiritSlotStrongAttrsCfg, EquipGodBlessesCfg,         AppraisalCfg};

// Item ids of two swords with different experience tables: level 1 costs 200 on the first and 300
// on the second. The tests rely on that difference to show whose table is used.
constexpr int kCircle5Sword = 10;
constexpr int kCircle6Sword = 11;

// Builds a single piece in memory, without a bag or server. Here exp is the progress inside the
// current level, not the total ever spent.
ItemDataWrapper Sword(int id, int level, int64_t exp) {
  return {.item_id = id, .num = 1, .fuling_level = level, .fuling_exp = exp};
}

TEST(ForgeNumbers, PhasesIndexesElementsAndTheGodSaveEffect) {
  // Twelve stars make a phase, and stars count from 1, so a full phase shows star 12 and not star
  // 0 of the next. Level 24 gives (24 - 1) / 12 = 1 and (24 - 1) % 12 + 1 = 12. Level 0 is the one
  // case with star 0.
  for (const auto& [level, phase, star] :
       std::vector<std::tuple<int, int, int>>{{0, 0, 0}, {1, 0, 1}, {12, 0, 12}, {13, 1, 1}, {24, 1, 12}, {25, 2, 1}}) {
    EXPECT_EQ(EquipmentData::FormatBmStrengthStar(level), std::pair(phase, star)) << level;
  }
  EXPECT_FALSE(EquipmentData::FormatBmStrengthStar(std::nullopt));
  // Slots 1 to 10 stand for equip indexes 20 to 29, an offset of 19, while GetXuelianIndex counts
  // the same pieces from 0.
  EXPECT_EQ(EquipmentData::EquipIndex2BmSlot(20), 1);
  EXPECT_EQ(EquipmentData::BmSlot2EquipIndex(10), 29);
  EXPECT_EQ(EquipmentData::GetXuelianIndex(20), 0);
  for (const auto& [index, mixes] :
       std::vector<std::pair<int, bool>>{{29, true}, {20, true}, {19, false}, {30, false}, {-1, false}}) {
    EXPECT_EQ(EquipmentData::IsXuelianEquip(index), mixes) << index;
  }
  EXPECT_TRUE(EquipmentData::IsWangPeerless(2140));
  EXPECT_FALSE(EquipmentData::IsWangPeerless(2137));

  // Both numbers share one value: the low four bits hold num, the next four level. 53 is 3 * 16 +
  // 5, hence num 5 and level 3. An absent value reads as zeros.
  for (const auto& [value, num, level] :
       std::vector<std::tuple<std::optional<int>, int, int>>{{53, 5, 3}, {255, 15, 15}, {std::nullopt, 0, 0}}) {
    const ElementState state = EquipmentData::GetElemNumAndLevel(value);
    EXPECT_EQ(state.num, num);
    EXPECT_EQ(state.level, level);
  }
  EXPECT_EQ(EquipmentData::EquipIndex2ConfigIndex(EquipIndex::Shoes), 10);
  EXPECT_EQ(EquipmentData::EquipIndex2ConfigIndex(EquipIndex::PeerlessShoesPos), 38);
  EXPECT_FALSE(EquipmentData::EquipIndex2ConfigIndex(EquipIndex::Meterial));
  EXPECT_EQ(EquipmentData::GetGodSaveEquipIndex().size(), 27U);
  EXPECT_STREQ(EquipmentData::GetFlConsumeCfgKey(ItemType::itDress), "clotheConsume");
  EXPECT_STREQ(EquipmentData::GetFlConsumeCfgKey(ItemType::itRing), "jewelryConsume");

  // The effect depends on the level before and the level reached: a rise from 0 to 1 and one from
  // 0 to 3 differ, and an unchanged level plays none.
  EXPECT_EQ(EquipmentCtrl::GodSaveEffect(0, 1), 901);
  EXPECT_EQ(EquipmentCtrl::GodSaveEffect(0, 3), 902);
  EXPECT_EQ(EquipmentCtrl::GodSaveEffect(3, 3), std::nullopt);
  EXPECT_EQ(EquipmentCtrl::GodSaveEffect(0, 0), std::nullopt);

  // The three untouched elements stay at level 0 and so add no text, leaving two entries in array
  // order.
  std::array<ElementState, 5> elements{};
  elements[0] = {.num = 2, .level = 1};
  elements[2] = {.num = 0, .level = 2};
  EXPECT_EQ(EquipmentData::GetFormatElemText(elements), "{color;ffc800;金}{color;a6a6a6;水}")
      << "an element without injects is grey, one at level 0 says nothing";
}

// The singleton outlives a single test, so its state has to be fresh when a test starts: blood
// mixing expects ten rows at level 0, and god save a last level of 0.
class Forge : public PlayingTest {
 protected:
  static EquipmentData& data() { return EquipmentData::Instance(); }
};

TEST_F(Forge, BloodMixingRunsOnItsTablesAndGatesAtLevelTen) {
  const std::vector<BloodMixShow> rows = data().GetEqBmShowData();
  ASSERT_EQ(rows.size(), 10U);
  EXPECT_TRUE(std::ranges::all_of(
      rows, [](const BloodMixShow& row) { return !row.equip && row.bm_level == 0 && !row.remind; }));
  EXPECT_EQ(EquipmentData::GetBmStrengthenSlotCfg(1, 5), std::pair(3468, int64_t{2}));
  // Lookups outside the table give an empty result instead of the nearest row: level 25 for slot
  // 1, and slots 0 and 11 on either side of the valid range.
  EXPECT_FALSE(EquipmentData::GetBmStrengthenSlotCfg(1, 25));
  EXPECT_FALSE(EquipmentData::GetBmStrengthenAttrCfg(0, 1));
  EXPECT_FALSE(EquipmentData::GetBmStrengthenAttrCfg(11, 1));
  EXPECT_EQ(EquipmentData::GetBmLimitAttrCfg(20, 11), EquipmentData::GetBmStrengthenAttrCfg(1, 11))
      << "nothing worn there: the level's own list";
  // The setter takes a slot, the getter below an equip index: slot 3 is index 22. The total sums
  // the slots, 7 + 2 = 9.
  data().ChangeBmLevel(3, 7);
  data().ChangeBmLevel(5, 2);
  EXPECT_EQ(data().GetAllBmStrengthLevel(), 9);
  EXPECT_EQ(data().GetEqBmLevelByEquipIndex(22), 7);
}

TEST_F(Forge, SpiritAttachingPreviewsClimbTheirTablesAndAShiftKeepsTheLarger) {
  const ItemDataWrapper main = Sword(kCircle5Sword, 0, 250);
  const ItemDataWrapper mate = Sword(kCircle6Sword, 0, 0);
  // A bare mate is still worth 450. With the 250 already there that makes 700; levels 1 and 2 take
  // 200 and 400, and 100 stays as progress.
  const auto taken = EquipmentData::GetMateFulingPreviewData(&main, &mate);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->fuling_level, 2) << "250 + 450 passes 200 and 400";
  EXPECT_EQ(taken->fuling_exp, 100);
  const ItemDataWrapper near_top = Sword(kCircle5Sword, 9, 1900);
  const auto top = EquipmentData::GetMateFulingPreviewData(&near_top, &mate);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->fuling_level, 10);
  EXPECT_EQ(top->fuling_exp, 0) << "the top keeps no experience";
  EXPECT_TRUE(EquipmentData::IsFulingLevelMax(&*top));
  EXPECT_FALSE(EquipmentData::GetMateFulingPreviewData(nullptr, &mate));

  // A shift converts the source's total, not its level. 900 buys levels 1 and 2 of the target's
  // table for 600 and leaves 300; the 200 already spent on the target is not added.
  const ItemDataWrapper target = Sword(kCircle5Sword, 1, 0);
  const ItemDataWrapper rich = Sword(kCircle6Sword, 2, 0);
  EXPECT_EQ(EquipmentData::GetEqFulingAllExp(&rich), 300 + 600);
  const auto shifted = EquipmentData::GetShiftFulingPreviewData(&target, &rich);
  ASSERT_TRUE(shifted);
  EXPECT_EQ(std::pair(shifted->fuling_level, shifted->fuling_exp), std::pair(2, int64_t{300}))
      << "the source's 900 spent on the target's own table";
  // 50 would not even reach level 1 on the target's table, so the target's own state wins.
  const ItemDataWrapper poor = Sword(kCircle6Sword, 0, 50);
  const auto kept = EquipmentData::GetShiftFulingPreviewData(&target, &poor);
  ASSERT_TRUE(kept);
  EXPECT_EQ(std::pair(kept->fuling_level, kept->fuling_exp), std::pair(1, int64_t{0})) << "never lower";

  // The price grows with the first argument, and a piece already at level 10 costs nothing.
  EXPECT_EQ(EquipmentData::GetFulingConsumeMoney(1, ItemType::itWeapon, 5, 0), 10000);
  EXPECT_EQ(EquipmentData::GetFulingConsumeMoney(2, ItemType::itWeapon, 5, 0), 20000);
  EXPECT_EQ(EquipmentData::GetFulingConsumeMoney(1, ItemType::itWeapon, 5, 10), 0);
}

TEST_F(Forge, SpiritAttributesFollowTheLevelAndAppraisalCapsTheQualityAndCircle) {
  // The sword dies when the lambda returns, so the result must not refer to it.
  const auto level_of = [](int level) {
    const ItemDataWrapper sword = Sword(kCircle5Sword, level, 0);
    return EquipmentData::GetSpiritSlotStrongAttrsCfg(&sword);
  };
  const auto first = level_of(1);
  const auto third = level_of(3);
  ASSERT_TRUE(first && third);
  ASSERT_FALSE(first->empty());
  EXPECT_EQ(first->size(), third->size());
  EXPECT_LT(first->front().value, third->front().value) << "a higher level gives more";
  EXPECT_FALSE(level_of(11)) << "past the table";
  EXPECT_FALSE(EquipmentData::GetSpiritSlotStrongAttrsCfg(nullptr));

  using enum GAME_ATTRIBUTE_TYPE;
  const double rare = EquipmentData::GetMaxValueByQualityAndtype(0, 2, MAX_HP_ADD);
  EXPECT_GT(rare, EquipmentData::GetMaxValueByQualityAndtype(0, 1, MAX_HP_ADD));
  EXPECT_GT(EquipmentData::GetMaxValueByQualityAndtype(5, 2, MAX_HP_ADD), rare) << "a higher circle reaches more";
  EXPECT_EQ(EquipmentData::GetMaxValueByQualityAndtype(0, 9, MAX_HP_ADD), 0) << "no such quality";
  EXPECT_EQ(EquipmentData::GetMaxValueByQualityAndtype(0, 2, MAX_MP_ADD), 0) << "an attribute appraisal never gives";
}

TEST_F(Forge, ElementsNeedGoldToLevelAndCharmsAndCoinsToInject) {
  EXPECT_EQ(EquipmentData::GetMaxElemInjectNum(), 10);
  EXPECT_EQ(EquipmentData::GetMaxElemLevel(), 5);
  EXPECT_FALSE(EquipmentData::CanElemUpgrade(0, 5)) << "the top";
  EXPECT_FALSE(EquipmentData::CanElemInject(0, 0, 10)) << "injected to the most, whatever the bag holds";
  // Elements count from 1 here, so 1 is 金, which sits at index 0 in the array for
  // GetFormatElemText. An unknown level gives an empty text.
  EXPECT_EQ(EquipmentData::GetElemAttr(1, 2), "金：攻击提升4%");
  EXPECT_EQ(EquipmentData::GetElemAttr(1, 9), "");
  Gm("@attr 93 1000");
  Gm("@attr 90 100000");
  Give(4103, 2);
  Wait(0.3);
  EXPECT_TRUE(EquipmentData::CanElemUpgrade(0, 1));
  EXPECT_TRUE(EquipmentData::CanElemInject(0, 0, 0));
}

TEST_F(Forge, TheGetWaysNameTheMaterialThenTheirLinks) {
  const auto ways = data().GetAdvStuffWayConfig();
  ASSERT_EQ(ways.size(), 4U);
  const std::string& soul = ways.at(EquipmentTab::equipment_molding_soul).front();
  EXPECT_THAT(soul, testing::StartsWith("{color;ffc800;铸魂石}"));
  EXPECT_THAT(soul, testing::EndsWith("{viewLink;Shop#Prop;商城购买}"));
  EXPECT_THAT(ways.at(EquipmentTab::equipment_stone).front(), testing::HasSubstr("15级生命魂石"));
  EXPECT_THAT(ways.at(EquipmentTab::equipment_stone).front(), testing::HasSubstr("{viewLink;NewlyBossView;"));
  // Every link leads to a window that the game has.
  for (const auto& [tab, texts] : ways) {
    // Walks the links in one text. The 10 skips the length of "{viewLink;", which also makes the
    // view shorter on each pass, so the loop ends. The name runs up to the next semicolon and may
    // carry a tab, as in Shop#Prop.
    for (std::string_view text = texts.front(); text.find("{viewLink;") != text.npos;) {
      text.remove_prefix(text.find("{viewLink;") + 10);
      const std::string link(text.substr(0, text.find(';')));
      EXPECT_TRUE(IsViewWritten(link)) << tab << ": " << link;
    }
  }
}

TEST_F(Forge, EachGodSaveResultIsTheLevelTheNextIsJudgedFrom) {
  EXPECT_EQ(data().GetLastGodsaveLevel(), 0);
  Push(SCGodSaveResult{.level = 2});
  EXPECT_EQ(data().GetLastGodsaveLevel(), 2);
  Push(SCGodSaveResult{.level = 1});
  EXPECT_EQ(data().GetLastGodsaveLevel(), 1) << "a lower level is stored as well";
}

TEST_F(Forge, TheSandboxAttachesSpiritsToAPieceInTheBag) {
  Gm("@attr 90 100000");
  const ItemDataWrapper target = Give(kCircle5Sword);
  const ItemDataWrapper mate = Give(kCircle6Sword);
  // Pieces are named by series, since an item id does not tell two equal swords apart.
  EquipmentCtrl::SentEquipFulingReq(1, target.series, mate.series);
  Wait(0.5);
  // The item record on the wire carries no attaching, so the sandbox's own stack is read.
  const ItemDataWrapper* attached = sandbox::FindStack(role(), target.series);
  ASSERT_TRUE(attached);
  EXPECT_EQ(std::pair(attached->fuling_level, attached->fuling_exp), std::pair(1, int64_t{250})) << "450 passes 200";
  EXPECT_FALSE(BagData::Instance().GetOneItemBySeries(mate.series)) << "the material is consumed";
  // The piece is offered as its own material. The stack is looked up afresh, as the request may
  // have changed the inventory.
  EquipmentCtrl::SentEquipFulingReq(0, target.series, target.series);
  Wait(0.3);
  EXPECT_EQ(sandbox::FindStack(role(), target.series)->fuling_level, 1) << "refused";
}

}  // namespace
}  // namespace tavo
