/*
 * Checks refining from three sides: pure lookups by level, server messages delivered straight to
 * the client, and the open page tapped while a server answers. Messages and "@refine" commands
 * both end in AffinageData, whose static getters the tests and the page read, so tests that play
 * first bring the slots they use to a known level. Level 15 is the dividing line: up to it a step
 * fills with experience, above it an attempt can lose a level and the page offers to keep it.
 * Steps that touch the server are followed by a wait, as the answer arrives later.
 */
#include <gmock/gmock.h>

#include "game/affinage/affinage_ctrl.h"
#include "game/affinage/affinage_data.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/view_def.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"
#include "tests/support/equip_growth_test.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{RefineSlotAttrCfg, EquipSlotRefineConsume, RefinePlusCfg};

// Fixture for the tests that play against the server. Both helpers end with a wait, so the caller
// reads data and widgets after the answer has come in.
class Refine : public EquipGrowthTest {
 protected:
  // The slot is text because the command takes "all" as well as a number.
  void SetLevel(const std::string& slot, int level) {
    Gm("@refine " + slot + " " + std::to_string(level));
    Wait(0.3);
  }
  // A failed ASSERT_TRUE leaves this helper but not the test that called it, so later taps would
  // still run on a closed page.
  void OpenPage() {
    ViewDef("Equipment#StrengthMain#Refine").Open();
    Wait(1.5);
    ASSERT_TRUE(ViewDef("Equipment#StrengthMain#Refine").IsOpen());
  }
  static AffinageData& data() { return AffinageData::Instance(); }
};

// A phase holds 15 levels and the number shown restarts in each: 16 is phase 2, star 1; 106 = 7 *
// 15 + 1 opens the S range and 211 = 14 * 15 + 1 the SS range. 451 = 30 * 15 + 1 lies past the
// tiers and falls back to a bare green "+1".
TEST(RefineText, TiersGoByPhaseWithTheirOwnPrefixAndColour) {
  EXPECT_FALSE(AffinageData::GetRefineText(0));
  for (const auto& [level, text, color] : std::vector<std::tuple<int, std::string, Color3B>>{
           {1, "+1", COLOR3B::GREEN},
           {15, "+15", COLOR3B::GREEN},
           {16, "+1", COLOR3B::BLUE},
           {106, "+S1", COLOR3B::GREEN},
           {211, "+SS1", COLOR3B::WHITE},
           {451, "+1", COLOR3B::GREEN},  // past the last tier
       }) {
    const auto got = AffinageData::GetRefineText(level);
    ASSERT_TRUE(got) << level;
    EXPECT_EQ(got->first, text) << level;
    EXPECT_EQ(got->second, color) << level;
  }
  // Level 0 counts as phase 1 with no stars, though it has no text. 15 still closes phase 1, and
  // 31 = 2 * 15 + 1 is the first star of phase 3.
  EXPECT_EQ(AffinageData::GetPhaseAndStars(0), std::pair(1, 0));
  EXPECT_EQ(AffinageData::GetPhaseAndStars(15), std::pair(1, 15));
  EXPECT_EQ(AffinageData::GetPhaseAndStars(31), std::pair(3, 1));
}

using RefineBeforeTheList = GameTest;

// Getters must answer 0 before any list has arrived, not fail on a missing record. The tuple
// compares level, experience and rate at once, so a failure prints all three with the slot.
TEST_F(RefineBeforeTheList, EverySlotReadsNothingHeld) {
  for (int slot = 0; slot < kGrowthSlots; ++slot) {
    EXPECT_EQ(std::tuple(AffinageData::GetAffinageLevelBySlot(slot), AffinageData::GetAffinageExpBySlot(slot),
                         AffinageData::GetAffinageRateBySlot(slot)),
              std::tuple(0, 0, 0))
        << slot;
  }
  EXPECT_EQ(AffinageData::Instance().GetAllAffinageLevel(), 0);
  EXPECT_EQ(AffinageData::Instance().GetSuitLevel(), 0);
}

// A record or an answer that names no base slot is logged and stored nowhere.
TEST_F(RefineBeforeTheList, ARecordForNoBaseSlotIsDropped) {
  TestNet net;
  {
    // The inner scope ends this capture before the next one starts, so the second check cannot be
    // met by the first message.
    const LogCapture logs;
    // Slot 10 is the first index after the base slots 0 to 9. The good record beside it must
    // survive: the sum below is 5, not 12.
    net.Deliver(SCAffinageInfo{.affinage_lv_list = {{.slot = 2, .level = 5}, {.slot = 10, .level = 7}}});
    EXPECT_TRUE(logs.Contains("a refining record for slot 10, which is no base slot"));
  }
  EXPECT_EQ(AffinageData::GetAffinageLevelBySlot(2), 5);
  EXPECT_EQ(AffinageData::Instance().GetAllAffinageLevel(), 5);
  const LogCapture logs;
  // A single answer is checked for its slot as the list is. The sum staying at 5 shows that level
  // 9 was added nowhere.
  net.Deliver(SCEquipAffinageResult{.slot = 12, .affinage_lv = 9});
  EXPECT_TRUE(logs.Contains("a refining answer for slot 12, which is no base slot"));
  EXPECT_EQ(AffinageData::Instance().GetAllAffinageLevel(), 5);
}

// Five answers give four events. Against the stored state, 0 to 20 is a rise, 20 to 30 experience
// at the same level is ExpOnly, the repeat is Unchanged and 20 to 19 is a fall. Slot 14 is no base
// slot, so it raises no event and still reads 0.
TEST_F(Refine, AnAnswerTellsWhetherTheLevelRoseStayedOrFell) {
  // Done before the listener is added, so the answers to this command are not recorded as changes.
  SetLevel("all", 0);
  std::vector<AffinageChange> changes;
  const Handle h = data().AddEventListener(AffinageData::AFFINAGE_LV_CHANGE,
                                           [&](AffinageChange change) { changes.push_back(change); });
  Push(SCEquipAffinageResult{.slot = 2, .affinage_lv = 20, .affinage_exp = 20});
  Push(SCEquipAffinageResult{.slot = 2, .affinage_lv = 20, .affinage_exp = 30});
  Push(SCEquipAffinageResult{.slot = 2, .affinage_lv = 20, .affinage_exp = 30});
  Push(SCEquipAffinageResult{.slot = 2, .affinage_lv = 19, .affinage_exp = 30, .affinage_tem_rate = 500});
  Push(SCEquipAffinageResult{.slot = 14, .affinage_lv = 3});
  EXPECT_EQ(changes, (std::vector{AffinageChange::Up, AffinageChange::ExpOnly, AffinageChange::Unchanged,
                                  AffinageChange::Down}));
  EXPECT_EQ(AffinageData::GetAffinageLevelBySlot(2), 19) << "the lower level is kept";
  EXPECT_EQ(AffinageData::GetAffinageRateBySlot(2), 500);
  EXPECT_EQ(AffinageData::GetAffinageLevelBySlot(14), 0);
}

// A row must exist and its opening day must have come. The day is therefore set before rows 25 and
// 26 are compared, while row 31 stays absent on day 3 too.
TEST_F(Refine, RowsAreReadByLevelAndWaitForTheirDay) {
  EXPECT_EQ(AffinageData::GetAffinageConsumeCfg(0, 0), AffinageData::GetAffinageConsumeCfg(0, 1)) << "both are row 1";
  EXPECT_FALSE(AffinageData::GetAffinageConsumeCfg(0, -1));
  EXPECT_FALSE(AffinageData::GetAffinageConsumeCfg(10, 1));
  Gm("@openday 1");
  Wait(0.3);
  EXPECT_TRUE(AffinageData::GetAffinageConsumeCfg(0, 25));
  EXPECT_FALSE(AffinageData::GetAffinageConsumeCfg(0, 26)) << "row 26 opens on day 3";
  EXPECT_FALSE(AffinageData::GetAffinageAttr(0, 26));
  Gm("@openday 3");
  Wait(0.3);
  EXPECT_TRUE(AffinageData::GetAffinageAttr(0, 26));
  EXPECT_FALSE(AffinageData::GetAffinageConsumeCfg(0, 31)) << "beyond the table";
  // Level 0 gives the attributes with value 0 rather than an empty list. The assertion matters,
  // since the loop below would pass over an empty list without checking anything.
  const AttrList zero = AffinageData::GetAffinageAttrCfg(0, 0);
  ASSERT_FALSE(zero.empty());
  for (const TypedAttr& attr : zero) EXPECT_EQ(attr.value, 0);
  EXPECT_GT(AffinageData::GetAffinageAttrCfg(0, 1).front().value, 0);
}

TEST_F(Refine, AnEmptyOneKeyAnswerChangesNothingAndTheSuitStartsAtItsFirstRow) {
  SetLevel("all", 1);
  int infos = 0;
  const Handle h = data().AddEventListener(AffinageData::EQUIP_AFFINAGE_INFO, [&] { ++infos; });
  Push(SCOneKeyAffinageInfo{});
  EXPECT_EQ(infos, 0);
  EXPECT_EQ(data().GetAllAffinageLevel(), 10);
  EXPECT_EQ(data().GetSuitLevel(), 0) << "the first row needs 30";
  // Ten slots at level 3 sum to 30, exactly what the first row needs, so reaching the number is
  // enough.
  SetLevel("all", 3);
  EXPECT_EQ(data().GetSuitLevel(), 1);
  EXPECT_EQ(AffinageData::GetStarSuitAttr(2).second, 60);
}

TEST_F(Refine, UpToLevelFifteenTheBarFillsThenTheKeepLevelOptionShows) {
  WearSword();
  SetLevel("all", 0);
  Gm("@attr 91 100000000");
  Give(kRefineStoneId, 20);
  OpenPage();
  EXPECT_TRUE(Find("prog9_1"));
  EXPECT_FALSE(Find("layout_checkbox"));
  Tap("btn_affinage_up");
  Wait(1);
  EXPECT_EQ(AffinageData::GetAffinageExpBySlot(0), 25) << "the server filled a quarter of the step";
  Shot("refine_page");
  // The level changes while the page is open, so these checks also show that the page follows the
  // data without being reopened.
  SetLevel("0", 15);
  EXPECT_TRUE(Find("prog9_1")) << "level 15 still fills";
  EXPECT_EQ(AffinageData::GetAffinageRate(0, 15), 10000);
  Tap("btn_affinage_up");
  Wait(1);
  EXPECT_EQ(AffinageData::GetAffinageLevelBySlot(0), 15) << "the step to 16 fills with experience too";
  EXPECT_EQ(AffinageData::GetAffinageExpBySlot(0), 25);
  SetLevel("0", 16);
  EXPECT_FALSE(Find("prog9_1"));
  EXPECT_TRUE(Find("layout_checkbox"));
  Shot("refine_page_keep");
}

TEST_F(Refine, AKeptAttemptPaidInGoldNeverLosesTheLevel) {
  WearSword();
  SetLevel("0", 20);
  Gm("@attr 91 100000000");
  Give(kRefineStoneId, 25);
  Gm("@attr 93 0");
  Wait(0.3);
  // An attempt that asks for the option without the means to pay it is refused, and takes nothing.
  const double stones = BagData::Instance().GetItemNumInBagById(kRefineStoneId);
  // Sent directly, not through the page, so that the server's own refusal is tested; the 1 asks
  // for the keep option.
  AffinageCtrl::SendEquipAffinageReq(0, 1);
  Wait(0.5);
  EXPECT_EQ(AffinageData::GetAffinageLevelBySlot(0), 20);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kRefineStoneId), stones);

  Gm("@attr 93 1000");  // gold above the option's 50, and no charm
  OpenPage();
  Tap("img_checkbox");
  // The outcome of an attempt is not fixed, so the check accepts a rise or an unchanged level and
  // rejects a fall. At a price of 50, five attempts take 250 of the 1000 gold.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Tap("btn_affinage_up");
    Wait(0.6);
    EXPECT_GE(AffinageData::GetAffinageLevelBySlot(0), 20) << attempt;
  }
  EXPECT_LT(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD), 1000) << "the option was paid in gold";
}

// Gold that only equals the option's price does not pay for it: the charm must, and without one nothing is sent.
TEST_F(Refine, GoldEqualToThePriceOfTheKeepOptionSendsNothing) {
  WearSword();
  SetLevel("0", 20);
  Gm("@attr 91 100000000");
  Give(kRefineStoneId, 25);
  // A charm in the bag could pay for the option, and then the attempt would be sent whatever the
  // gold.
  ASSERT_EQ(BagData::Instance().GetItemNumInBagById(kRefineKeepStoneId), 0);
  // The cost is looked up by the level aimed at: 21 for a slot at 20. The price is read from the
  // table so that the gold can be set to exactly that amount.
  const auto keep = AffinageData::GetAffinageKeeyConsumeCfg(0, 21);
  ASSERT_TRUE(keep && !keep->empty() && keep->front().yb);
  const int64_t price = *keep->front().yb;
  Gm("@attr 93 " + std::to_string(price));
  Wait(0.3);
  OpenPage();
  Tap("img_checkbox");
  Tap("btn_affinage_up");
  Wait(1);
  EXPECT_EQ(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GOLD), price) << "the sandbox would have taken the gold";
  EXPECT_EQ(AffinageData::GetAffinageLevelBySlot(0), 20);
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen() || ViewDef("NewBuyTip").IsOpen()) << "the missing charm's tip";
}

TEST_F(Refine, AtTheTopTheMaxPictureReplacesTheButton) {
  WearSword();
  // Rows from 26 on open on day 3, so level 30, the last row, needs that day.
  Gm("@openday 3");
  SetLevel("0", 30);
  OpenPage();
  EXPECT_FALSE(Find("btn_affinage_up"));
  EXPECT_THAT(Texts(), testing::Contains(std::string(Language::Common::MaxLv))) << "without a colon";
}

}  // namespace
}  // namespace tavo
