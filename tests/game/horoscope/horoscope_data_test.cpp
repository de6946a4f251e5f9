/*
 * Checks the rules for star souls below the window: wearing, scoring, strengthening, decomposing,
 * collecting, suit text and synthesis. Most tests give items through the sandbox or set role state
 * with Gm commands, send a request through HoroscopeCtrl, and read the outcome back from
 * HoroscopeData, BagData and the reminders. The waits between these steps let the answers arrive,
 * since a read straight after a request could still see the old state. The collection grid test
 * pushes server messages directly instead, and the colour test needs no role at all.
 */
#include "config/item_synthesis_cfg.h"
#include "game/bag/bag_data.h"
#include "game/common/remind_manager.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_equip_view.h"
#include "game/horoscope/horoscope_ctrl.h"
#include "game/horoscope/horoscope_strings.h"
#include "game/item/item_data.h"
#include "protocolcommon/protocol/protocol_240_horoscope.h"
#include "sandbox/inventory.h"
#include "sandbox/star_souls.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{StarSoulStrongConsumes, StarSoulStrongExchanges, SSStrongAttrs, StarSoulEquipSynthesisCfg,
                          ItemSynthesisConfig};

// Purple star souls of seats 0 and 1, the orange of seat 0 and the red of seat 0.
constexpr int kPurple0 = 6601, kPurple1 = 6602, kOrange0 = 6613, kRed0 = 6625;

class StarSouls : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Gm("@level 30");  // red dots show from there
    Gm("@circle 1");  // and the red grade is worn
    Wait(0.2);
  }
  // Gives one and wears it, through the real request.
  void WearFromBag(int item_id) {
    // The series that the request names is read from the client's bag, so the given item has to
    // arrive there first. If it never does, the ASSERT below leaves only this helper: the calling
    // test runs on and fails at its own checks.
    sandbox::GiveItem(server(), role(), item_id);
    Wait(0.2);
    const auto stacks = BagData::Instance().GetDataByItemId(item_id);
    ASSERT_FALSE(stacks.empty());
    HoroscopeCtrl::PutOnConstellation(stacks.front()->series);
    Wait(0.2);
  }
  // An empty seat gives 0, so a test can compare the result with an item id without a null check.
  static int WornId(int seat) {
    const ItemRef worn = HoroscopeData::GetConstellationData(seat);
    return worn ? worn->item_id : 0;
  }
  // DoRemind runs before the value is read, so that a check does not depend on some earlier event
  // having refreshed the reminder.
  static int Remind(const char* name) {
    RemindManager::Instance().DoRemind(name);
    return RemindManager::Instance().GetRemind(name);
  }
};

TEST_F(StarSouls, WearingReplacesTheSeatAndTheSuitFollows) {
  WearFromBag(kPurple0);
  EXPECT_EQ(WornId(0), kPurple0);
  WearFromBag(kOrange0);
  EXPECT_EQ(WornId(0), kOrange0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kPurple0), 1) << "the purple one went back to the bag";
  EXPECT_EQ(HoroscopeData::GetSuitId(), 0);

  // Six worn reach level 1; taking one off drops it again.
  for (int seat = 1; seat < 6; ++seat) WearFromBag(kPurple0 + seat);
  // Ids within a grade run on by seat, so the loop wore 6602 to 6606 beside the orange one on seat
  // 0. That makes six, and the mixed grades still count together for level 1.
  EXPECT_EQ(HoroscopeData::GetSuitId(), 1);
  EXPECT_EQ(HoroscopeData::GetLevelSuit().at(1).count, 6);
  HoroscopeCtrl::TakeOffOneConstellation(5);
  Wait(0.2);
  EXPECT_EQ(WornId(5), 0);
  EXPECT_EQ(HoroscopeData::GetSuitId(), 0);
}

TEST_F(StarSouls, BetterBagItemsAndScoresCompareByGrade) {
  sandbox::GiveItem(server(), role(), kOrange0);
  Wait(0.2);
  const ItemRef orange = BagData::Instance().GetOneItem(kOrange0);
  // The second argument is the item to beat, with nullptr for an empty seat. The orange star soul
  // belongs to seat 0, so the same call for seat 1 finds nothing even though that seat is empty.
  EXPECT_TRUE(HoroscopeData::GetBestEquip(0, nullptr).first);
  EXPECT_FALSE(HoroscopeData::GetBestEquip(1, nullptr).first);
  // The second argument chooses the question. With 2 the answer is true while the item beats its
  // seat; with 1 it is false then, and turns true once the worn one is better.
  EXPECT_TRUE(HoroscopeData::GetAttrSetScore(*orange, 2)) << "anything beats an empty seat";
  EXPECT_TRUE(ItemData::GetXinghunTip(0, *orange, ItemType::itStarSoul));
  EXPECT_GT(GuideCtrl::Instance().CanShowKeyEquipView(*orange), 0) << "the pop-up offers it";
  Wait(0.3);
  const auto& offered = GuideCtrl::Instance().key_equip_view().GetEquipData();
  EXPECT_EQ(offered ? offered->item_id : 0, kOrange0) << "the pop-up shows it";
  Shot("key_equip_star_soul");
  EXPECT_FALSE(HoroscopeData::GetAttrSetScore(*orange, 1));
  EXPECT_EQ(Remind(RemindName::HoroscopeEquip), 1);
  EXPECT_EQ(Remind(RemindName::HoroscopeDecompose), 1);

  // Only the seat changes here, from empty to red. The same orange item now loses the comparison,
  // so the best-equip, tip, pop-up, score and reminder answers all turn round together.
  WearFromBag(kRed0);
  EXPECT_FALSE(HoroscopeData::GetBestEquip(0, HoroscopeData::GetConstellationData(0)).first);
  EXPECT_FALSE(ItemData::GetXinghunTip(0, *orange, ItemType::itStarSoul)) << "the red one scores more";
  EXPECT_EQ(GuideCtrl::Instance().CanShowKeyEquipView(*orange), 0);
  EXPECT_TRUE(HoroscopeData::GetAttrSetScore(*orange, 1));
  EXPECT_EQ(Remind(RemindName::HoroscopeEquip), 0);
  // An item that is no star soul also gets false for question 1, so false there does not by itself
  // mean that the item is better than the worn one.
  EXPECT_FALSE(HoroscopeData::GetAttrSetScore(ItemDataWrapper{.item_id = 6520}, 1)) << "stones are no star souls";
}

TEST_F(StarSouls, StrengthenTakesThePoolAndStopsAtTheTop) {
  WearFromBag(kRed0);
  Gm("@starexp 250");
  Wait(0.2);
  EXPECT_EQ(HoroscopeData::GetCollectionDataList(), 250) << "the pool, whatever the name";
  EXPECT_EQ(Remind(RemindName::HoroscopeSlotStrengthen), 1);

  // The listener writes into this vector by reference, so it is declared before the binding and is
  // destroyed after it.
  std::vector<std::optional<SlotStrengthenChange>> events;
  auto bound = HoroscopeData::Instance().AddEventListener(
      HoroscopeData::SLOT_STRENGTHEN_DATA_CHANGE,
      [&](std::optional<SlotStrengthenChange> change) { events.push_back(change); });
  HoroscopeCtrl::StrengthenSlot(0);
  Wait(0.2);
  EXPECT_EQ(HoroscopeData::GetSlotInfoDataList(0).level, 1);
  // Level 1 costs 100, which leaves 250 - 100 = 150 in the pool.
  EXPECT_EQ(HoroscopeData::GetCollectionDataList(), 150);
  ASSERT_EQ(events.size(), 2u) << "one for the level, one for the pool";
  ASSERT_TRUE(events[0]);
  EXPECT_EQ(events[0]->old, 0);
  EXPECT_EQ(events[0]->level, 1);
  // The pool's event carries no change, so a listener has to test the optional before it reads a
  // level from it.
  EXPECT_FALSE(events[1]);

  // Level 2 costs 200: refused, and nothing is lost.
  HoroscopeCtrl::StrengthenSlot(0);
  Wait(0.2);
  EXPECT_EQ(HoroscopeData::GetSlotInfoDataList(0).level, 1);
  EXPECT_EQ(HoroscopeData::GetCollectionDataList(), 150);
  // The reminder was lit with 250 against a cost of 100, and goes out with 150 against 200: it
  // follows what the pool can pay for next.
  EXPECT_EQ(Remind(RemindName::HoroscopeSlotStrengthen), 0);

  Gm("@starexp 100000");
  Wait(0.2);
  // Four steps lead from level 1 to level 5, so the last two of the six requests come in at the
  // top and must change nothing.
  for (int i = 0; i < 6; ++i) HoroscopeCtrl::StrengthenSlot(0);
  Wait(0.3);
  EXPECT_EQ(HoroscopeData::GetSlotInfoDataList(0).level, 5) << "the table has five levels";
  EXPECT_EQ(Remind(RemindName::HoroscopeSlotStrengthen), 0) << "the top level never lights it";
  EXPECT_EQ(HoroscopeData::GetCanJiHuoShuXingLevel(0, kRed0), 5);
  // The slot is at level 5 for both calls, but a purple star soul reaches only 3 of it, so the
  // result depends on the item's grade as well as on the slot.
  EXPECT_EQ(HoroscopeData::GetCanJiHuoShuXingLevel(0, kPurple0), 3);
}

TEST_F(StarSouls, DecomposingFillsThePoolByWholeStacks) {
  sandbox::GiveItem(server(), role(), 6521, 3);
  sandbox::GiveItem(server(), role(), kPurple1);
  Wait(0.2);
  std::vector<StrengthenStack> stacks;
  for (int id : {6521, kPurple1}) {
    const ItemRef stack = BagData::Instance().GetOneItem(id);
    stacks.push_back({.count = stack->num, .series = stack->series});
  }
  HoroscopeCtrl::StrengthenExp(stacks);
  Wait(0.2);
  // Three stones of 50 each and one purple star soul of 100 make 250.
  EXPECT_EQ(HoroscopeData::GetCollectionDataList(), 3 * 50 + 100);
  EXPECT_TRUE(BagData::Instance().GetBagConstellationAndStoneList().empty());

  // A stack that is gone turns the whole request down.
  sandbox::GiveItem(server(), role(), 6520, 2);
  Wait(0.2);
  const ItemRef stone = BagData::Instance().GetOneItem(6520);
  // The stone stack that still exists comes first and the one already decomposed second. Handling
  // them one by one would have used up the stones before the failure, so the unchanged pool and
  // the two stones left show that nothing is done in part.
  HoroscopeCtrl::StrengthenExp({{.count = 2, .series = stone->series}, {.count = 1, .series = stacks[1].series}});
  Wait(0.2);
  EXPECT_EQ(HoroscopeData::GetCollectionDataList(), 250);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6520), 2);
}

TEST_F(StarSouls, CollectionGridsFillByColourAndEmpty) {
  Push(SCCollectionInfo{.collection_list = {{.type = 0, .grid_idx = 0, .item = {.item_id = kPurple0}},
                                            {.type = 0, .grid_idx = 1, .item = {.item_id = kPurple0}}}});
  EXPECT_EQ(HoroscopeData::GetCollectionGrid(0, kPurple0), 2);
  // Each colour's block starts five grids after the one before: purple at 0, orange at 5, red at
  // 10. The call gives the first free grid of the item's block, so with 0 and 1 filled the next
  // purple one goes to 2.
  EXPECT_EQ(HoroscopeData::GetCollectionGrid(0, kOrange0), 5);
  EXPECT_EQ(HoroscopeData::GetCollectionGrid(3, kRed0), 10) << "a seat with no grids yet";
  for (int grid = 2; grid < 5; ++grid) {
    Push(SCCollect{.type = 0, .grid_idx = grid, .item = {.item_id = kPurple0}});
  }
  // Grids 0 to 4 are all taken now and the answer is still an index, so a returned grid is not
  // proof that it is free.
  EXPECT_EQ(HoroscopeData::GetCollectionGrid(0, kPurple0), 4) << "a full block gives its last grid";
  Push(SCCancelCollect{.type = 0, .grid_idx = 3});
  EXPECT_EQ(HoroscopeData::GetCollectionGrid(0, kPurple0), 3);
  // Seat 7 never had a grid, and cancelling one there must not create an entry for it.
  Push(SCCancelCollect{.type = 7, .grid_idx = 3});
  EXPECT_TRUE(HoroscopeData::GetCollectionDataListBySlot(7).empty());
}

// Both ends of each band are listed, with 6 and 16 just outside, so a limit that moves by one
// grade fails here.
TEST(StarSoulColours, GradesSevenToFifteenFallInThreeBandsOfThree) {
  for (const auto& [grade, color] :
       std::vector<std::pair<int, std::optional<COLLECTION_COLOR>>>{{6, std::nullopt},
                                                                    {7, COLLECTION_COLOR::PURPLE},
                                                                    {9, COLLECTION_COLOR::PURPLE},
                                                                    {10, COLLECTION_COLOR::ORANGE},
                                                                    {12, COLLECTION_COLOR::ORANGE},
                                                                    {13, COLLECTION_COLOR::RED},
                                                                    {15, COLLECTION_COLOR::RED},
                                                                    {16, std::nullopt},
                                                                    {0, std::nullopt}}) {
    EXPECT_EQ(HoroscopeData::ColorOfGrade(grade), color) << grade;
  }
}

TEST_F(StarSouls, TheCollectionPageDotAsksForAStarSoulOfAColourWhoseCardIsActive) {
  sandbox::GiveItem(server(), role(), kPurple0);
  Wait(0.2);
  EXPECT_FALSE(HoroscopeData::BagFitsOpenBlock()) << "no card";
  Gm("@privilege 2 1");
  Wait(0.3);
  EXPECT_FALSE(HoroscopeData::BagFitsOpenBlock()) << "the orange card takes no purple one";
  sandbox::GiveItem(server(), role(), kOrange0);
  Wait(0.2);
  EXPECT_TRUE(HoroscopeData::BagFitsOpenBlock());
  // The orange card is switched off before the purple one is switched on. The orange star soul is
  // still in the bag and would otherwise make the answer true by itself.
  Gm("@privilege 2 0");
  Gm("@privilege 1 1");
  Wait(0.3);
  EXPECT_TRUE(HoroscopeData::BagFitsOpenBlock()) << "the purple card takes the purple one";
}

TEST_F(StarSouls, TheCollectionReminderCountsQualityThreeToFiveSixToEightAndNineUp) {
  // This reminder sorts by quality and not by the colour bands of BagFitsOpenBlock: the same
  // purple star soul that fits card 1 there counts for card 2 here. The two rules have to be
  // changed separately.
  sandbox::GiveItem(server(), role(), kPurple0);  // quality 7
  Wait(0.2);
  EXPECT_EQ(Remind(RemindName::HoroscopeCollection), 0) << "no card";
  Gm("@privilege 1 1");
  Wait(0.3);
  EXPECT_EQ(Remind(RemindName::HoroscopeCollection), 0) << "card 1 asks for quality 3 to 5";
  Gm("@privilege 1 0");
  Gm("@privilege 2 1");
  Wait(0.3);
  EXPECT_EQ(Remind(RemindName::HoroscopeCollection), 1) << "card 2 asks for quality 6 to 8";
  Gm("@privilege 2 0");
  Gm("@privilege 3 1");
  Wait(0.3);
  EXPECT_EQ(Remind(RemindName::HoroscopeCollection), 0) << "card 3 asks for quality 9 and above";
  // Card 3 is still on, so the reminder lights through this item alone, as 13 is at least 9 while
  // the purple one's 7 is not.
  sandbox::GiveItem(server(), role(), kRed0);  // quality 13
  Wait(0.2);
  EXPECT_EQ(Remind(RemindName::HoroscopeCollection), 1);
}

TEST_F(StarSouls, SuitTextShowsTheLevelAndWhichSeatsCount) {
  const SuitPlus& suit = *HoroscopeData::GetSuitConfig();
  std::string text = HoroscopeData::GetText(8, 0, suit, false);
  EXPECT_THAT(text, testing::HasSubstr("1阶星魂套装（0/6）（未激活）"));
  EXPECT_THAT(text, testing::HasSubstr("{color;a6a6a6;白羊}"));
  EXPECT_THAT(text, testing::HasSubstr("基础属性："));
  // Both lines of names stand as far in.
  EXPECT_THAT(text, testing::HasSubstr("}\n   {color;a6a6a6;白羊}"));
  EXPECT_THAT(text, testing::HasSubstr("\n   {color;a6a6a6;天秤}"));

  for (int seat = 0; seat < 6; ++seat) WearFromBag(kPurple0 + seat);
  text = HoroscopeData::GetText(8, 1, suit, true);
  EXPECT_THAT(text, testing::HasSubstr("1阶星魂套装（6/6）（已激活）"));
  // Seats 0 to 5 are worn, so 白羊 turns from grey to green while 天秤, not among them, stays grey
  // although the suit is active. The colour goes by seat and not by suit.
  EXPECT_THAT(text, testing::HasSubstr("{color;00ff00;白羊}"));
  EXPECT_THAT(text, testing::HasSubstr("{color;a6a6a6;天秤}"));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("基础属性：")));
}

TEST_F(StarSouls, SynthesisTurnsTheWornOneIntoTheNextGrade) {
  WearFromBag(kPurple0);
  EXPECT_TRUE(HoroscopeData::GetSynthesisCfg(0));
  EXPECT_FALSE(HoroscopeData::GetSynthesisCfg(1)) << "an empty seat has no row";
  // A row exists for the worn purple one, but the reminder also needs the material, and stays out
  // until the five of 6522 arrive.
  EXPECT_EQ(Remind(RemindName::HoroscopeSynthesis), 0);
  sandbox::GiveItem(server(), role(), 6522, 5);
  Wait(0.2);
  EXPECT_EQ(Remind(RemindName::HoroscopeSynthesis), 1);
  HoroscopeCtrl::ReqComspoeEquip(7, 0);
  Wait(0.2);
  // The product takes the seat at once, with no request to put it on, and all five of the material
  // are used up.
  EXPECT_EQ(WornId(0), kOrange0);
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(6522), 0);
  EXPECT_FALSE(HoroscopeData::GetSynthesisCfg(0)) << "the orange row waits for open day 2";
  // On the server's second day a role of the first circle turns it red, as the gallery's role of day 2 does.
  Gm("@openday 2");
  Gm("@circle 1");
  Wait(0.3);
  // The same orange star soul on the same seat had no row before the day changed. An empty result
  // can therefore mean that the row is not open yet, and not only that the seat is empty.
  const auto red = HoroscopeData::GetSynthesisCfg(0);
  ASSERT_TRUE(red);
  EXPECT_EQ(HoroscopeData::GetSynthesisProduct(*red), kRed0);
}

}  // namespace
}  // namespace tavo
