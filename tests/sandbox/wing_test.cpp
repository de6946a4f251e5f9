/*
 * Plays one role's wing requests against the sandbox and checks the replies together with what the
 * server then holds of the role: its wing level, bag and coins. Most steps give items, step the
 * server and name a stack by the series that Stack finds for its item id. A refusal shows as a
 * missing reply of the expected type, and is often followed by the same request succeeding once
 * what it lacked is there.
 */
#include <gmock/gmock.h>

#include "protocolcommon/protocol/protocol_208_wing.h"
#include "sandbox/inventory.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

constexpr int kFeather = 3477, kEssence = 3170, kPages = 3413, kPlume = 5811, kCrest = 5812;
// Among the xinfa ids one step changes the order and three steps the kind: 5831 and 5832 are one
// kind in orders 1 and 2, while 5834 is order 1 of another kind.
constexpr int kFirstBreaker = 5831, kSecondBreaker = 5832, kFirstGuard = 5834, kShadow = 7311, kBreeze = 5821;

struct WingTest : PlayedRole {
  int Level() const { return static_cast<int>(role.Get(OBJ_ATTR::ACTOR_SWING_LEVEL)); }
};

TEST_F(WingTest, EveryRaisePaysItsRowAndChangesNothingWhenShort) {
  client.Send(CSWingUpgradeReq{});
  Step();
  EXPECT_EQ(Level(), 1) << "the first level is free";
  client.Send(CSWingUpgradeReq{});
  Step();
  EXPECT_EQ(Level(), 1) << "no feathers";
  // Three feathers are given and one is left, so the raise from level 1 to 2 costs two.
  GiveItem(server, role, kFeather, 3);
  client.Send(CSWingUpgradeReq{});
  Step();
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(CountItem(role, kFeather), 1);
  // At the top of the table nothing is paid.
  Gm("@winglevel 66");
  // The one feather left over and these 50 make the 51 that must still be there after the request.
  GiveItem(server, role, kFeather, 50);
  client.Send(CSWingUpgradeReq{});
  Step();
  EXPECT_EQ(Level(), 66);
  EXPECT_EQ(CountItem(role, kFeather), 51);
}

TEST_F(WingTest, APieceGoesToItsSubSlotAndTheOldOneToTheBag) {
  Gm("@winglevel 1");
  GiveItem(server, role, kPlume, 2);
  Step();
  const auto first = AskFor<SCWingEquipAdd>(CSEquipmentShenyu{.guid = Stack(kPlume)});
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].equip.item_id, kPlume);
  EXPECT_EQ(CountItem(role, kPlume), 1);
  // One piece is worn and one is in the bag. This puts the second on and returns the first, so the
  // count stays 1; without the return it would be 0.
  ASSERT_EQ(AskFor<SCWingEquipAdd>(CSEquipmentShenyu{.guid = Stack(kPlume)}).size(), 1u);
  EXPECT_EQ(CountItem(role, kPlume), 1) << "the old one came back";

  // Engraving pays its row; a sub-slot without a piece cannot be engraved.
  EXPECT_TRUE(AskFor<SCWingEquipLevels>(CSWingEquipKeyinReq{.equip_slot = 0}).empty()) << "no essence";
  GiveItem(server, role, kEssence, 1);
  Step();
  const auto levels = AskFor<SCWingEquipLevels>(CSWingEquipKeyinReq{.equip_slot = 0});
  ASSERT_EQ(levels.size(), 1u);
  ASSERT_EQ(levels[0].list.size(), 38u);
  // The list carries more than one kind of level: sub-slot 0 is at position 30, while the shadow
  // wing test below finds its level at position 0.
  EXPECT_EQ(levels[0].list[30], 1);
  // With these essences in the bag, the refusal that follows comes from the empty sub-slot 1 and
  // not from having none.
  GiveItem(server, role, kEssence, 5);
  Step();
  EXPECT_TRUE(AskFor<SCWingEquipLevels>(CSWingEquipKeyinReq{.equip_slot = 1}).empty());

  const auto off = AskFor<SCWingEquipTakeOff>(CSEquipTakeoff{.equ_index = 0});
  ASSERT_EQ(off.size(), 1u);
  EXPECT_EQ(off[0].slot, 0);
  EXPECT_EQ(CountItem(role, kPlume), 2);
  GiveItem(server, role, kCrest);
  Step();
  EXPECT_EQ(AskFor<SCWingEquipAdd>(CSEquipmentShenyu{.guid = Stack(kCrest)}).size(), 1u);
}

TEST_F(WingTest, OneXinfaOfAKindAndTakingOffPaysAndGivesItsAwards) {
  Gm("@winglevel 12");
  GiveItem(server, role, kFirstBreaker);
  GiveItem(server, role, kSecondBreaker);
  GiveItem(server, role, kFirstGuard);
  Step();
  const auto inlaid = AskFor<SCWingXinfaSlot>(CSWingXinfaInlayReq{.series = Stack(kFirstBreaker), .slot = 0});
  ASSERT_EQ(inlaid.size(), 1u);
  EXPECT_EQ(inlaid[0].item_id, kFirstBreaker);
  EXPECT_EQ(inlaid[0].xinfa_lv, 1);
  // The second slot opens later, and a second of the kind has no place.
  Gm("@winglevel 30");
  // Slot 1 is open at this level, as the next request shows by filling it, so this refusal comes
  // from the kind already held in slot 0.
  EXPECT_TRUE(AskFor<SCWingXinfaSlot>(CSWingXinfaInlayReq{.series = Stack(kSecondBreaker), .slot = 1}).empty());
  EXPECT_EQ(AskFor<SCWingXinfaSlot>(CSWingXinfaInlayReq{.series = Stack(kFirstGuard), .slot = 1}).size(), 1u);

  EXPECT_TRUE(AskFor<SCWingXinfaSlot>(CSWingXinfaUpgradeReq{.slot = 0}).empty()) << "no pages";
  GiveItem(server, role, kPages, 2);
  Step();
  ASSERT_EQ(AskFor<SCWingXinfaSlot>(CSWingXinfaUpgradeReq{.slot = 0}).size(), 1u);
  EXPECT_EQ(CountItem(role, kPages), 0);

  // Level 2 gives one page back for its coins.
  const int64_t coins = role.Get(OBJ_ATTR::ACTOR_COIN);
  // The coins are read before this grant, so a final balance below the sum of both shows that the
  // removal took a fee, without fixing its amount.
  Gm("@addmoney 1 20000");
  const auto removed = AskFor<SCWingXinfaSlot>(CSWingXinfaRemoveReq{.slot = 0});
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].item_id, 0);
  EXPECT_EQ(CountItem(role, kFirstBreaker), 1);
  EXPECT_EQ(CountItem(role, kPages), 1);
  EXPECT_LT(role.Get(OBJ_ATTR::ACTOR_COIN), coins + 20000);
}

TEST_F(WingTest, ThreeOfAnOrderMakeOneAndOtherOrdersAreRefused) {
  GiveItem(server, role, kFirstBreaker, 3);
  GiveItem(server, role, kSecondBreaker);
  Step();
  std::vector<ItemSeries> firsts;
  for (const auto& [series, stack] : BagStacks(role)) {
    if (stack.item_id == kFirstBreaker) firsts.push_back(series);
  }
  ASSERT_EQ(firsts.size(), 3u) << "one to a cell";
  // One piece given three times, and a piece of another order, are refused.
  for (const auto& [second, third] : {std::pair{firsts[0], firsts[0]}, std::pair{firsts[1], Stack(kSecondBreaker)}}) {
    EXPECT_TRUE(AskFor<SCWingXinfaSynthetic>(
                    CSWingXinfaSyntheticReq{.order = 1, .series_1 = firsts[0], .series_2 = second, .series_3 = third})
                    .empty());
  }
  EXPECT_EQ(CountItem(role, kFirstBreaker), 3);
  EXPECT_EQ(
      AskFor<SCWingXinfaSynthetic>(
          CSWingXinfaSyntheticReq{.order = 1, .series_1 = firsts[0], .series_2 = firsts[1], .series_3 = firsts[2]})
          .size(),
      1u);
  // The kind that comes out is left open, so the first-order ids 5831, 5834, 5837 and 5840 are
  // summed. A total of 1 also proves that the three pieces were used up, 3 - 3 + 1; had they
  // stayed, it would be 4.
  int64_t first_order = 0;
  for (int id = kFirstBreaker; id <= kFirstBreaker + 9; id += 3) first_order += CountItem(role, id);
  EXPECT_EQ(first_order, 1);
  EXPECT_EQ(CountItem(role, kSecondBreaker), 1);
}

TEST_F(WingTest, ShadowWingsAndIllusionsAreRaisedAndShownOnlyWhenTheyMayBe) {
  GiveItem(server, role, kShadow);
  Step();
  EXPECT_TRUE(AskFor<SCWingShownShadow>(CSWingEquipHhReq{.hh_equip_index = 0}).empty()) << "not active";
  ASSERT_EQ(AskFor<SCShadowWingPutOn>(CSShadowWingPutOnReq{.series = Stack(kShadow)}).size(), 1u);
  EXPECT_EQ(CountItem(role, kShadow), 0);
  ASSERT_EQ(AskFor<SCWingShownShadow>(CSWingEquipHhReq{.hh_equip_index = 0}).size(), 1u);
  // An index of -1 means that no shadow wing is shown.
  EXPECT_EQ(AskFor<SCWingShownShadow>(CSCanCelDieReq{}).at(0).up_equip_index, -1);
  // The coins come first, so that essence is what the refused upgrade below is short of.
  Gm("@addmoney 1 100000");
  EXPECT_TRUE(AskFor<SCWingEquipLevels>(CSShadowWingUpgradeReq{.equip_slot = 1}).empty()) << "no essence";
  GiveItem(server, role, kEssence, 2);
  Step();
  const auto levels = AskFor<SCWingEquipLevels>(CSShadowWingUpgradeReq{.equip_slot = 1});
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].list[0], 1) << "preview index 1 is position 0";

  // An illusion is worn once all six slots are active.
  EXPECT_TRUE(AskFor<SCWingHuanhuaWorn>(CSWingHuanhuaReq{.type = 1}).empty());
  // Six pieces are one for each slot, which the repeated request for slot 1 after the loop
  // confirms by being refused.
  GiveItem(server, role, kBreeze, 6);
  Step();
  for (int slot = 1; slot <= 6; ++slot) {
    const auto raised = AskFor<SCWingHuanhuaSlot>(CSWingHuanhuaUpgradeReq{.type = 1, .slot = slot});
    ASSERT_EQ(raised.size(), 1u) << slot;
    EXPECT_EQ(raised[0].level, 1);
  }
  EXPECT_TRUE(AskFor<SCWingHuanhuaSlot>(CSWingHuanhuaUpgradeReq{.type = 1, .slot = 1}).empty()) << "spent";
  EXPECT_EQ(AskFor<SCWingHuanhuaWorn>(CSWingHuanhuaReq{.type = 1}).at(0).type, 1);
  EXPECT_EQ(AskFor<SCWingHuanhuaWorn>(CSWingHuanhuaReq{.type = 0}).at(0).type, 0);
}

}  // namespace
}  // namespace tavo::sandbox
