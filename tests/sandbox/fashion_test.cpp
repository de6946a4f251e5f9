/*
 * Plays the wardrobe, its gift packs and the titles as a client would, and checks both the answers
 * and the role's own state. An item leaves the bag for the wardrobe, and its answer carries the
 * series by which later upgrade, show and hide requests name it. Refusals show as an absent
 * answer, so the tests try a request before its condition is met and again after it.
 */
#include <gmock/gmock.h>

#include "protocolcommon/protocol/protocol_208_fashion.h"
#include "sandbox/inventory.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

// The gown is moved into the wardrobe; kEssence pays for raising it and kTitleEssence for raising
// a title.
constexpr int kGown = 1488, kEssence = 7341, kTitleEssence = 7344;

using FashionRules = PlayedRole;

// Two gowns are given so that the second request still has a piece to offer: its refusal comes
// from the item being owned already, not from an empty bag.
TEST_F(FashionRules, AnItemMovesInOnceAndEachRaisePaysItsRowOrChangesNothing) {
  GiveItem(server, role, kGown, 2);
  Step();
  const auto added = AskFor<SCAddFashionEquip>(CSSendXingXiangGuan{.series = Stack(kGown)});
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(CountItem(role, kGown), 1) << "one piece moved in";
  EXPECT_TRUE(AskFor<SCAddFashionEquip>(CSSendXingXiangGuan{.series = Stack(kGown)}).empty()) << "one of an item";
  EXPECT_EQ(CountItem(role, kGown), 1);

  // From here the piece is named by the series in the answer, no longer by its stack in the bag.
  const ItemSeries owned = added[0].item_data.series;
  EXPECT_TRUE(AskFor<SCUpdateEquip>(CSFashionUpgradeReq{.series = owned}).empty()) << "no essence";
  GiveItem(server, role, kEssence, 1);
  const auto raised = AskFor<SCUpdateEquip>(CSFashionUpgradeReq{.series = owned});
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].item_data.fashion_lv, 1);
  EXPECT_EQ(CountItem(role, kEssence), 0);
}

TEST_F(FashionRules, ShowingKeepsOneOfAKindAndSetsTheLook) {
  GiveItem(server, role, 1492);
  GiveItem(server, role, 1504);
  Step();
  // The answer is indexed without a check, so both items must be accepted here for the test to go
  // on.
  const ItemSeries first = AskFor<SCAddFashionEquip>(CSSendXingXiangGuan{.series = Stack(1492)})[0].item_data.series;
  const ItemSeries second = AskFor<SCAddFashionEquip>(CSSendXingXiangGuan{.series = Stack(1504)})[0].item_data.series;
  AskFor<SCUpdateEquip>(CSHuanhuaEquip{.series = first});
  const auto updates = AskFor<SCUpdateEquip>(CSHuanhuaEquip{.series = second});
  // One request brings two updates, in this order: the piece taken down with zhuan_level 0, then
  // the new one with 1.
  ASSERT_EQ(updates.size(), 2u) << "the first stops showing";
  EXPECT_EQ(updates[0].item_data.zhuan_level, 0);
  EXPECT_EQ(updates[1].item_data.zhuan_level, 1);
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE), GetItemConfig(server, 1504).shape);
  AskFor<SCUpdateEquip>(CSCancelHuanHuaEquip{.series = second});
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE), 0);
}

TEST_F(FashionRules, AGiftIsClaimedOnlyWhenBoughtAndOnce) {
  EXPECT_TRUE(AskFor<SCFreeFashionData>(CSFreeFashionReq{.index = 1, .type_id = 1}).empty()) << "not bought";
  Gm("@freefashion 1");
  const auto claimed = AskFor<SCFreeFashionData>(CSFreeFashionReq{.index = 1, .type_id = 1});
  ASSERT_EQ(claimed.size(), 1u);
  // Index 1 of the pack is bit 0 of award_sign.
  EXPECT_EQ(claimed[0].award_sign & 1u, 1u);
  EXPECT_EQ(CountItem(role, kEssence), 10);
  EXPECT_TRUE(AskFor<SCFreeFashionData>(CSFreeFashionReq{.index = 1, .type_id = 1}).empty()) << "once";
  EXPECT_EQ(CountItem(role, kEssence), 10);
}

// Task 6 of a pack is the role's level: a rise is heard by every pack at once, not at the next login.
TEST_F(FashionRules, EveryPacksLevelTaskFollowsALevelRise) {
  // The GM word's own frames already hold the news: one message that lists the packs together.
  const auto heard = OfType<SCFreeFashionData>(Gm("@level 80"));
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_FALSE(heard[0].list.empty());
  for (const auto& pack : heard[0].list) {
    ASSERT_EQ(pack.task_list.size(), 1u) << pack.index;
    EXPECT_EQ(pack.task_list[0].task_id, 6) << pack.index;
    EXPECT_EQ(pack.task_list[0].count, 80) << pack.index;
  }
  EXPECT_TRUE(OfType<SCFreeFashionData>(Step(1)).empty()) << "said once";
}

TEST_F(FashionRules, OnlyOwnedTitlesAreWornAndARisePaysItsLevel) {
  client.Send(CSTitleReq{.title1 = 3});
  Step();
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_CURRENT_HEAD_TITLE), 0) << "not owned";
  Gm("@title 3");
  Gm("@title 101");
  Step();
  client.Send(CSTitleReq{.title1 = 3, .title2 = 101});
  Step();
  // Both titles share one attribute, title1 in the low byte and title2 from bit 8 up: 3 + 101 *
  // 256 = 25859.
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_CURRENT_HEAD_TITLE), 3 | (101 << 8));
  // The title is owned before the first try, so only the missing essence can be what refuses it.
  Gm("@title 1");
  EXPECT_TRUE(AskFor<SCTitleLevelData>(CSUpgradeTitleReq{.title_id = 1}).empty()) << "no essence";
  GiveItem(server, role, kTitleEssence, 1);
  const auto levels = AskFor<SCTitleLevelData>(CSUpgradeTitleReq{.title_id = 1});
  ASSERT_EQ(levels.size(), 1u);
  ASSERT_EQ(levels[0].title_level_list.size(), 1u);
  EXPECT_EQ(levels[0].title_level_list[0].level, 1);
}

}  // namespace
}  // namespace tavo::sandbox
