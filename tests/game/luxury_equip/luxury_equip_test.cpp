/*
 * Covers the luxury equipment pages: composing a piece, raising its xinfa, and the windows that
 * show tiers and suits. The plain tests pin the arithmetic for tiers, slots and suit blocks; the
 * others wear pieces through the server and then read the open pages. Equipment slots, display
 * positions, xinfa numbers and the slots sent in requests are four different numberings, and the
 * tests cross between them. The role is given its circle and level before play starts, so that the
 * pieces can be worn.
 */
#include "base/format.h"
#include "config/luxury_equip_cfg.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/widget.h"
#include "game/bag/bag_data.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/frame/common_ctrl.h"
#include "game/luxury_equip/luxury_equip_strings.h"
#include "game/luxury_equip/luxury_equip_upgrade_ctrl.h"
#include "game/luxury_equip/luxury_equip_upgrade_data.h"
#include "game/luxury_equip/luxury_equip_view.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{HoweEquipSynthesisCfg, HoweMethod};

// kGun and kCar are the first pieces of their chains, and later pieces follow by id: kGun + 9 is
// the last gun and kCar + 1 the second car.
constexpr int kGun = 1351, kCar = 1401, kCrystal = 7345, kPages = 7346;

class Luxury : public PlayingTest {
 protected:
  // Goes through the bag and a fit-out request, as the request names the piece by its series. The
  // offers raised by the new item are dismissed first, and the wait gives the server time to
  // answer before a page is opened.
  void Wear(int item_id) {
    const ItemDataWrapper piece = Give(item_id);
    DismissItemOffers();
    EquipCtrl::SendFitOutEquip(piece.series, 0);
    Wait(0.5);
  }
  void Open(const std::string& link) {
    ViewDef(link).Open();
    Wait(1.5);
  }
  // Replaces the base set-up, because circle and level must be on the role before it enters play.
  void SetUp() override {
    ASSERT_TRUE(Play({.prepare = [](sandbox::Role& role) {
      role.Set(OBJ_ATTR::ACTOR_CIRCLE, 6);
      role.Set(OBJ_ATTR::CREATURE_LEVEL, 80);
    }}));
  }
};

// A level L is tier ⌊L / 9⌋ + 1 at sub-level L mod 9, on the page's number, its rows and the window alike.
TEST(LuxuryTiers, EveryPlaceNamesTheSameTier) {
  for (const auto& [level, tier, sub] :
       std::vector<std::tuple<int, int, int>>{{0, 1, 0}, {8, 1, 8}, {9, 2, 0}, {10, 2, 1}, {26, 3, 8}, {99, 12, 0}}) {
    EXPECT_EQ(LuxuryEquipUpgradeData::Tier(level), std::pair(tier, sub)) << level;
    EXPECT_EQ(HaoXinfaView::RowText(level), Format(Language::LuxuryEquip::RowLevel, tier, sub)) << level;
    EXPECT_THAT(HaoXinfaAttr::PieceTitle({.level = level}), testing::HasSubstr(Format("第%d重", tier))) << level;
  }
  // Level 99 is tier 12, so the markup holds two frames and the digits 1 and 2, four pictures in
  // all. A single-digit tier would not show whether the digits are split.
  const std::string markup = HaoXinfaView::TierMarkup(99);
  EXPECT_EQ(std::ranges::count(markup, '{'), 4) << "one picture for each digit between the frames";
}

TEST(LuxurySlots, XinfaSlotsAreTheLuxurySlotsInOrder) {
  // Xinfa numbers run from 1 to 11 over slots 24 to 34, so a slot is the xinfa number plus 23.
  // Values just outside either range give -1.
  EXPECT_EQ(LuxuryEquipUpgradeData::GetXinfaEquipSlot(1), 24);
  EXPECT_EQ(LuxuryEquipUpgradeData::GetXinfaEquipSlot(12), -1);
  EXPECT_EQ(LuxuryEquipUpgradeData::GetXinfaByEquipSlot(23), -1);
  EXPECT_EQ(LuxuryEquipUpgradeData::GetXinfaByEquipSlot(34), 11);
}

TEST(LuxurySuitWindow, TheTwoBlocksStepBackAtTheTop) {
  EXPECT_EQ(LuxuryEquipTipView::Blocks(0, 2), std::pair(0, 2));
  EXPECT_EQ(LuxuryEquipTipView::Blocks(1, 2), std::pair(1, 2));
  // The two blocks are neighbours, and the second may not pass the top. At 2 of 2 a plain step
  // would give (2, 3), so the pair moves back to (1, 2).
  EXPECT_EQ(LuxuryEquipTipView::Blocks(2, 2), std::pair(1, 2));
  EXPECT_EQ(LuxuryEquipTipView::Blocks(0, 1), std::pair(0, 1));
  EXPECT_EQ(LuxuryEquipTipView::Blocks(1, 1), std::pair(0, 1));
}

// Each of the eleven slots of the role window's page shows its showcase: grey while empty, in colour once worn.
TEST_F(Luxury, EverySlotShowsItsShowcaseGreyUntilAPieceIsWorn) {
  constexpr int kGoldChain = 1475;  // slot 27, past the three that compose
  Wear(kGoldChain);
  Open("Role#RoleInfoList#LuxuryEquip");
  for (const LuxuryEquipPos& pos : LuxuryEquipUpgradeData::EquipPos) {
    SCOPED_TRACE(pos.equip_slot);
    const NodePtr cell = Find("luxury_" + std::to_string(pos.equip_slot));
    ASSERT_TRUE(cell);
    const auto& children = cell->getChildren();
    // The showcase is looked up by type and visibility among the cell's children, so other
    // pictures in the cell, or a hidden sprite, do not stand in for it.
    const auto effect = std::ranges::find_if(children, [](const NodePtr& child) {
      return dynamic_cast<const AnimateSprite*>(child.get()) && child->isVisible();
    });
    ASSERT_NE(effect, children.end()) << "a showcase";
    // One worn piece tests both states: slot 27 must be in colour and the other slots grey.
    EXPECT_EQ((*effect)->isGrey(), pos.equip_slot != 27);
  }
}

// An empty slot that nothing makes and the top of a chain both show the top text in place of the button; a compose
// takes its cost.
TEST_F(Luxury, AnEmptySlotOrTheTopShowsItsTextAndAComposeTakesItsCost) {
  TestNet net;
  Wear(kGun + 9);  // the last of its chain
  Open("CrossBoss#LuxuryEquipCompose#LuxuryEquipComposeChild");
  auto* page = dynamic_cast<LuxuryEquipComposeChildView*>(
      ViewDef("CrossBoss#LuxuryEquipCompose#LuxuryEquipComposeChild").view_obj);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->SelectSlot(), 29) << "the first of the display order";
  EXPECT_FALSE(Visible("btn_1"));
  EXPECT_TRUE(Visible("lbl_top")) << "an empty slot without a row";
  EXPECT_THAT(Texts(), Has(Language::Common::AlreadyTopLv));
  // TapSlot takes a place in the display order, not an equipment slot: the third place is slot 24
  // and the fourth is slot 25.
  page->TapSlot(3);  // slot 24, at the top
  Wait(0.5);
  EXPECT_FALSE(Visible("btn_1"));
  EXPECT_THAT(Texts(), Has(Language::Common::AlreadyTopLv));

  // Crystals and money are given before the slot is chosen, so that the button is ready to be
  // tapped once the page shows slot 25.
  Give(kCrystal, 5);
  Gm("@addmoney 1 100000");
  page->TapSlot(4);  // slot 25, empty: its row makes the first car
  Wait(0.5);
  EXPECT_EQ(page->SelectSlot(), 25);
  ASSERT_TRUE(Visible("btn_1"));
  EXPECT_FALSE(Visible("lbl_top"));
  Shot("luxury_compose");
  Tap("btn_1");
  Wait(0.5);
  EXPECT_EQ(net.TakeOne<CSComposeEquipReq>().compose_type, 3);
  const ItemRef made = EquipData::Instance().GetEquipDataBySolt(25);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->item_id, kCar);
  EXPECT_TRUE(Enabled("btn_1")) << "the equipment change brings the button back";
  // The compose takes one crystal of the five.
  EXPECT_EQ(BagData::Instance().GetItemNumInBagById(kCrystal), 4);
}

TEST_F(Luxury, TheXinfaPageRaisesTheChosenPieceWhileItsOrderAllows) {
  TestNet net;
  // Without a piece the list is empty, and the top text stands in place of the raise button.
  Open("CrossBoss#LuxuryEquipCompose#HaoXinfa");
  EXPECT_FALSE(Find("ph_haoequip_list/item_1")) << "no row";
  EXPECT_TRUE(Visible("lbl_top"));
  EXPECT_FALSE(Visible("btn_xinfa_up"));
  Shot("luxury_xinfa_empty");
  ViewDef("CrossBoss#LuxuryEquipCompose#HaoXinfa").Close();
  Wait(0.5);
  // The two pieces differ in order on purpose: the gun of order 1 will be stopped at level 9,
  // while the car of order 2 goes on.
  Wear(kGun);
  Wear(kCar + 1);  // order 2
  Open("CrossBoss#LuxuryEquipCompose#HaoXinfa");
  auto* page = dynamic_cast<HaoXinfaView*>(ViewDef("CrossBoss#LuxuryEquipCompose#HaoXinfa").view_obj);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->Selected().equip);
  EXPECT_TRUE(Find("ph_haoequip_list/item_1"));
  EXPECT_EQ(page->Selected().slot, 0);
  EXPECT_THAT(Texts(), Has(HaoXinfaView::RowText(0)));

  Give(kPages, 10);
  Wait(1);
  Tap("btn_xinfa_up");
  Wait(0.5);
  // Requests and Selected count slots from 0, while GetHaoEquipList, the GM command and SelectRow
  // count from 1. The gun is therefore slot 0 here and number 1 in the next check.
  EXPECT_EQ(net.TakeOne<CSHaoXinfaUpgradeReq>().xinfa_slot, 0);
  EXPECT_EQ(LuxuryEquipUpgradeData::GetHaoEquipList(1), 1);

  // At level 9 the next needs order 2, which the first gun lacks.
  Gm("@haoxinfa 1 9");
  Wait(0.5);
  page->SelectRow(1);
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("2阶以上开放下一境界"));
  EXPECT_FALSE(Enabled("btn_xinfa_up"));
  EXPECT_EQ(LuxuryEquipUpgradeData::IsUpGradeXinfa(), 1) << "the car of order 2 can still rise";
  // The second row is the car, whose order is high enough, so choosing it must bring the raise
  // button back.
  page->SelectRow(2);
  Wait(0.5);
  EXPECT_EQ(page->Selected().slot, 1);
  EXPECT_EQ(page->FramedRow(), 2) << "the frame follows the chosen row";
  EXPECT_TRUE(Enabled("btn_xinfa_up"));
  Shot("luxury_xinfa");

  LuxuryEquipUpgradeCtrl::OpenXinfaAttr(1);
  Wait(1);
  EXPECT_THAT(Texts(), Has("壕之心法总属性"));
  EXPECT_THAT(Texts(), Has("第2重")) << "level 9 is the second tier, as on the page";
  Shot("luxury_xinfa_attr");
}

}  // namespace
}  // namespace tavo
