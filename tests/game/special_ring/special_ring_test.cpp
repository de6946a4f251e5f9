#include "game/special_ring/special_ring_ctrl.h"

#include <filesystem>

#include "engine/widgets/x_button.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_data.h"
#include "game/common/remind_manager.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/special_ring/special_ring_data.h"
#include "game/special_ring/special_ring_views.h"
#include "game/tip/tip_ctrl.h"
#include "protocolcommon/protocol/protocol_58_special_ring.h"
#include "tests/gallery/gallery.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

const KnownTables kTables{SpecialRingHandleCfg, SpecialRingSlotCfg, SpecialRingSlotPlusConfig};

constexpr int kRingFragment = 7891;
constexpr int kSpiritStone = 7892;
constexpr int kParalysis1 = 7901;  // type 1, the left hand's first slot
constexpr int kParalysis2 = 7921;
constexpr int kParalysis3 = 7941;
constexpr int kCure1 = 7904;     // type 4
constexpr int kDefense1 = 7907;  // type 7, the right hand's first slot
constexpr int kAnger1 = 7910;    // type 10

class SpecialRings : public PlayingTest {
 protected:
  SpecialRingData& data() { return SpecialRingData::Instance(); }
  std::vector<int> Steps(int type) {
    std::vector<int> keys;
    const auto lists = data().GetSpecialRingList();
    const auto found = lists.find(type);
    if (found == lists.end()) return keys;
    for (const RingUpgradeEntry& entry : found->second) keys.push_back(entry.compose_index);
    return keys;
  }
  void WearRing(int id) {
    Gm("@ring " + std::to_string(id));
    Wait(0.3);
  }
};

// A type shows its first step while its slot is empty, and the steps up to the one after the worn ring.
TEST_F(SpecialRings, TheChainShowsTheStepsUpToTheOneAfterTheWornRing) {
  Gm("@level 60");
  Wait(0.5);
  EXPECT_EQ(Steps(1), std::vector<int>{0});
  WearRing(kParalysis1);
  EXPECT_EQ(Steps(1), (std::vector<int>{0, kParalysis1}));
  WearRing(kParalysis2);
  EXPECT_EQ(Steps(1), (std::vector<int>{0, kParalysis1})) << "the third step asks for the first circle";
  Gm("@circle 1");
  Wait(0.3);
  EXPECT_EQ(Steps(1), (std::vector<int>{0, kParalysis1, kParalysis2}));
  WearRing(kParalysis3);
  EXPECT_EQ(Steps(1), (std::vector<int>{0, kParalysis1, kParalysis2})) << "the top ring sees the whole chain";
  EXPECT_FALSE(SpecialRingData::GetRemindBySType(1)) << "no step upgrades from the top ring";
}

TEST_F(SpecialRings, TheRemindersFollowTheBagAndTheWornRings) {
  Gm("@level 60");
  Wait(1);
  EXPECT_EQ(SpecialRingData::GetRemindIndex(), 0);
  Give(kRingFragment, 10);
  EXPECT_EQ(SpecialRingData::GetRemindIndex(), 1) << "an empty slot's first ring is paid";
  EXPECT_TRUE(SpecialRingData::GetRemindBySType(3));

  Give(kParalysis1);
  Give(kParalysis2);
  Give(kDefense1);
  EXPECT_EQ(SpecialRingData::GetEquipBest(SpecialRingData::LEFT_HAND), 1) << "two better rings of one type count once";
  EXPECT_EQ(SpecialRingData::GetEquipBest(5), 1) << "anything above 1 is the right hand";
  WearRing(kParalysis2);
  EXPECT_EQ(SpecialRingData::GetEquipBest(SpecialRingData::LEFT_HAND), 0);
  EXPECT_EQ(SpecialRingData::GetSpecialRingIdBySlot(0), kParalysis2);
  EXPECT_EQ(SpecialRingData::GetSpecialRingIdBySlot(12), std::nullopt);
  EXPECT_EQ(SpecialRingData::GetSpecialRingIdBySlot(-1), std::nullopt);
  WearRing(kDefense1);
  ASSERT_EQ(SpecialRingData::GetSpecialRing(7).size(), 1u) << "anything above 1 is the right hand";
  EXPECT_EQ(SpecialRingData::GetSpecialRing(7).begin()->first, 6);
  EXPECT_EQ(SpecialRingData::GetSpecialRing().begin()->first, 0) << "none is the left hand";
}

// A ring suit counts the order of all four of its types; one empty member keeps it at 0.
TEST_F(SpecialRings, ARingSuitNeedsAllFourMembers) {
  Gm("@level 60");
  for (const int ring : {kParalysis1, kCure1, kDefense1}) WearRing(ring);
  SuitData suit = SpecialRingData::GetEquipSuitAttr(17);
  ASSERT_EQ(suit.members.size(), 4u);
  EXPECT_EQ(suit.lowest, 0);
  EXPECT_EQ(suit.members[0].name_str, "麻痹");
  WearRing(kAnger1);
  suit = SpecialRingData::GetEquipSuitAttr(17);
  EXPECT_EQ(suit.lowest, 1);
  EXPECT_EQ(SpecialRingData::GetEquipSuitAttr(16).members.size(), 0u);
}

TEST_F(SpecialRings, TheMessagesKeepTheSlotsAndTheirSpirits) {
  Gm("@level 60");
  WearRing(kParalysis1);
  std::vector<int> changed;
  auto listener = data().AddEventListener(SpecialRingData::SLOT_INFO_CHANGE, [&](const SCSpecialRingSlot& message) {
    changed.push_back(message.equip_id);
  });
  Push(SCSpecialRingSlot{.is_equip = 0, .equip_id = 3});
  EXPECT_EQ(changed, std::vector<int>{3}) << "an empty slot emptied is still announced";

  Push(SCSpecialRingSpirit{.equip_id = 0, .level = 4, .sprite_exp = 7});
  ASSERT_TRUE(SpecialRingData::GetSpiritDataLv(1));
  EXPECT_EQ(SpecialRingData::GetSpiritDataLv(1)->exp, 7);
  EXPECT_EQ(SpecialRingData::GetSpecialRingBySlot(0)->special_ring_spirit, 4)
      << "the worn ring's cell shows it at once";
  // A slot beyond the twelve is logged and changes nothing.
  Push(SCSpecialRingSlot{.is_equip = 1, .equip_id = 12, .item = {.item_id = kCure1, .num = 1}});
  Push(SCSpecialRingSpirit{.equip_id = 12, .level = 9, .sprite_exp = 1});
  EXPECT_EQ(SpecialRingData::GetSpecialRingIdBySlot(0), kParalysis1);
  EXPECT_EQ(SpecialRingData::GetSpecialRing(SpecialRingData::RIGHT_HAND).size(), 0u);
  EXPECT_EQ(SpecialRingData::GetSpiritDataLv(1)->level, 4);
  Push(SCSpecialRingSlot{.is_equip = 0, .equip_id = 0});
  EXPECT_FALSE(SpecialRingData::GetIsEquipSpecial());
}

// The sandbox feeds ten experience a time, and the slot rises as it fills the step.
TEST_F(SpecialRings, TheSpiritPageFeedsTheChosenRing) {
  Gm("@level 60");
  WearRing(kDefense1);
  Give(kSpiritStone, 3);
  ViewDef("RexueGodEquip#SpecialRing#Spirit").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("RexueGodEquip#SpecialRing#Spirit").IsOpen());
  auto& page = static_cast<SpecialRingSpiritView&>(*ViewDef("RexueGodEquip#SpecialRing#Spirit").view_obj);
  EXPECT_EQ(page.SelectedSlot(), std::nullopt) << "the left hand wears nothing";
  // The empty hand: an empty list, "0/0" in digit pictures and no raise button.
  EXPECT_FALSE(Find("ph_list/item_1")) << "no row";
  EXPECT_THAT(ShownPictures(*Find("rich_1")),
              testing::ElementsAre(testing::HasSubstr("num_1_0"), testing::HasSubstr("num_1_10"),
                                   testing::HasSubstr("num_1_0")));
  EXPECT_FALSE(Visible("btn_1")) << "the raise button";
  Shot("special_ring_spirit_left_empty");
  ViewDef("RexueGodEquip#SpecialRing#Spirit").Flush(0, "sleect_stype", Value::Object({{"stype", 7}}));
  Wait(0.5);
  EXPECT_EQ(page.SelectedSlot(), 6);
  EXPECT_THAT(Texts(), Has("一阶防御戒指"));
  // The row's dot of a feed it can pay stands ten in from its top-right corner.
  const NodePtr dot = Find("ph_list/item_1/remind_img");
  ASSERT_TRUE(dot && dot->isVisible());
  EXPECT_FLOAT_EQ(dot->getPosition().x, dot->getParent()->getContentSize().width - 10);
  EXPECT_FLOAT_EQ(dot->getPosition().y, dot->getParent()->getContentSize().height - 10);
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(SpecialRingData::GetSpiritDataLv(7)->exp, 10);
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(SpecialRingData::GetSpiritDataLv(7)->level, 1) << "the first level takes 20";
  EXPECT_THAT(ShownPictures(*Find("ph_list")), testing::Contains("start_s_lv_1"))
      << "the row's ring shows its new star";
  Shot("special_ring_spirit");
  Tap("btn_suit");
  Wait(1);
  ASSERT_TRUE(ViewDef("SpecialRingSpiritSuit").IsOpen());
  EXPECT_THAT(Texts(), Has("左手戒灵·一重(0/6)"));
  Shot("special_ring_spirit_suit");
  ViewDef("SpecialRingSpiritSuit").Close();
  Wait(0.5);

  Gm("@ringspirit 6 30");
  Give(kSpiritStone);  // the page shows the spirits at its next refresh
  Wait(0.5);
  EXPECT_FALSE(Find("btn_1")) << "the top level";
  EXPECT_THAT(Texts(), Has("已达到最高级"));
}

// A step is advanced when every cost it shows is held, and refused while one is short.
TEST_F(SpecialRings, AStepIsAdvancedWhenItsShownCostsAreHeld) {
  Gm("@level 60");
  WearRing(kParalysis1);
  Give(kRingFragment, 20);
  ViewDef("RexueGodEquip#SpecialRing#Advanced").Open();
  Wait(1.5);
  auto& page = static_cast<SpecialRingAdvancedView&>(*ViewDef("RexueGodEquip#SpecialRing#Advanced").view_obj);
  ASSERT_TRUE(page.Selected());
  EXPECT_EQ(page.Selected()->compose_index, kParalysis1) << "type 1 opens on the step after the worn ring";
  EXPECT_TRUE(page.CanAdvance());
  EXPECT_THAT(Texts(), Has("(1/1)"));
  EXPECT_THAT(Texts(), Has("(20/20)"));
  Shot("special_ring_advance");
  Tap("btn_adv");
  Wait(1);
  EXPECT_EQ(SpecialRingData::GetSpecialRingIdBySlot(0), kParalysis2);

  Give(kRingFragment, 20);
  Gm("@circle 1");
  Wait(1);
  ViewDef("RexueGodEquip#SpecialRing#Advanced").Close();
  Wait(0.5);
  ViewDef("RexueGodEquip#SpecialRing#Advanced").Open();
  Wait(1.5);
  ASSERT_TRUE(page.Selected());
  EXPECT_EQ(page.Selected()->compose_index, kParalysis2);
  EXPECT_THAT(Texts(), Has("(20/40)"));
  EXPECT_FALSE(page.CanAdvance()) << "half the fragments";
  Tap("btn_adv");
  Wait(1);
  EXPECT_EQ(SpecialRingData::GetSpecialRingIdBySlot(0), kParalysis2) << "nothing was sent";
  const bool tip = ViewDef("BuyTip").IsOpen() || ViewDef("NewBuyTip").IsOpen();
  EXPECT_TRUE(tip) << "the short fragments' tip";
  ViewDef("BuyTip").Close();
  ViewDef("NewBuyTip").Close();
  Give(kRingFragment, 20);
  Wait(1);
  EXPECT_TRUE(page.CanAdvance()) << "the bag change counts the costs again";
  Tap("btn_adv");
  Wait(1);
  EXPECT_EQ(SpecialRingData::GetSpecialRingIdBySlot(0), kParalysis3);
}

TEST_F(SpecialRings, TheSpiritTabWaitsForAWornRing) {
  Gm("@level 60");
  Wait(0.5);
  ViewDef("RexueGodEquip#SpecialRing#Advanced").Open();
  Wait(1.5);
  auto& tab = static_cast<SpecialRingView&>(*ViewDef("RexueGodEquip#SpecialRing").view_obj);
  tab.TabbarSelectCallBack(ViewDef("RexueGodEquip#SpecialRing#Spirit"));
  Wait(0.5);
  EXPECT_FALSE(ViewDef("RexueGodEquip#SpecialRing#Spirit").IsOpen());
  EXPECT_TRUE(ViewDef("RexueGodEquip#SpecialRing#Advanced").IsOpen());
}

// The hand's window: a worn ring, the dot of a better one in the bag, and an empty slot's way to the advance page.
TEST_F(SpecialRings, TheHandWindowShowsTheRingsAndTheirDots) {
  Gm("@level 60");
  WearRing(kParalysis1);
  Give(kParalysis2);
  ViewDef("RingEquip#LeftHand").Open();
  Wait(1.5);
  ASSERT_TRUE(ViewDef("RingEquip").IsOpen());
  EXPECT_THAT(Texts(), Has("左手特戒"));
  Shot("special_ring_hand");
  Tap("ph_cell_2");
  Wait(1.5);
  EXPECT_FALSE(ViewDef("RingEquip").IsOpen());
  EXPECT_TRUE(ViewDef("RexueGodEquip#SpecialRing#Advanced").IsOpen()) << "an empty slot without a bag ring";
}

// A ring's tip opened from the ring picker offers 放入 alone, which makes the ring the picker's choice and closes the
// tip.
TEST_F(SpecialRings, TheRingPickersTipPutsItsRingIn) {
  const ItemDataWrapper ring = Give(kParalysis2);
  EXPECT_FALSE(data().GetInPutData());
  TipCtrl::OpenItem(ring, EquipTip::FROM_SPECIAL_RING_BAG);
  Wait(0.5);
  EXPECT_THAT(Texts(), Not(Has("装备")));
  Tap("放入");
  Wait(0.5);
  ASSERT_TRUE(data().GetInPutData());
  EXPECT_EQ(data().GetInPutData()->series, ring.series);
  EXPECT_FALSE(ViewDef("EquipTip").IsOpen());
}

// Another player's hand: the rings and spirits that the server describes, not the role's own.
TEST_F(SpecialRings, AnotherPlayersHandShowsTheRingsTheyWear) {
  WearRing(kCure1);
  Gm("@otherrole s1.星河");
  Wait(0.2);
  BrowseCtrl::BrowRoleInfo("s1.星河", 0, [] { ViewDef("RingEquip#OthersLeftHand").Open(); });
  Wait(1.5);
  ASSERT_TRUE(ViewDef("RingEquip#OthersLeftHand").IsOpen());
  const BrowseData::Rings& left = BrowseData::Instance().GetSpecialRingTypeData(BrowseData::LEFT_HAND);
  std::map<int, std::pair<int, int>> worn;  // by slot: the ring and its spirit
  for (const auto& [slot, entry] : left) worn[slot] = {entry.item->item_id, entry.item->special_ring_spirit};
  EXPECT_EQ(worn, (std::map<int, std::pair<int, int>>{{0, {kParalysis2, 6}}, {1, {7902, 3}}, {4, {7905, 2}}}));
  std::vector<std::string> icons;
  for (const int ring : {kParalysis2, 7902, 7905, kCure1}) {
    icons.push_back(std::filesystem::path(ItemData::GetItemIconPath(ring)).stem());
  }
  const std::vector<std::string> shown = ShownPictures(*Find("ph_cell_1")->getParent());
  for (int i = 0; i < 3; ++i) EXPECT_THAT(shown, testing::Contains(icons[i])) << i;
  EXPECT_THAT(shown, testing::Not(testing::Contains(icons[3]))) << "the role's own ring is not theirs";
}

// The window turned from the role's own hand to another player's shows theirs: the hand it leaves does not take the
// other player's flag with it.
TEST_F(SpecialRings, AWindowTurnedFromTheRolesHandToAnotherPlayersShowsTheirs) {
  WearRing(kCure1);
  Gm("@otherrole s1.星河");
  Wait(0.2);
  BrowseCtrl::BrowRoleInfo("s1.星河", 0);
  Wait(1);
  ViewDef("RingEquip#LeftHand").Open();
  Wait(0.5);
  ViewDef("RingEquip#OthersLeftHand").Open();
  Wait(0.5);
  ASSERT_TRUE(ViewDef("RingEquip#OthersLeftHand").IsOpen());
  EXPECT_TRUE(SpecialRingData::IsOtherShown());
  const std::vector<std::string> shown = ShownPictures(*Find("ph_cell_1")->getParent());
  EXPECT_THAT(shown, testing::Contains(std::filesystem::path(ItemData::GetItemIconPath(kParalysis2)).stem().string()));
  EXPECT_THAT(shown, testing::Not(testing::Contains(std::filesystem::path(ItemData::GetItemIconPath(kCure1)).stem().string())))
      << "the role's own ring is not theirs";
  ViewManager::Instance().CloseAllView();
  Wait(0.3);
  EXPECT_FALSE(SpecialRingData::IsOtherShown()) << "closing the window clears the flag";
}

// The suits of the two hands' spirits, from the spirit page that opens them, over the rings that the role wears on
// every page.
GALLERY(SpecialRingSpiritSuit) {
  ViewDef("RexueGodEquip#SpecialRing#Spirit").Open();
  Wait(1);
  ViewDef("SpecialRingSpiritSuit").Open();
}

}  // namespace
}  // namespace tavo
