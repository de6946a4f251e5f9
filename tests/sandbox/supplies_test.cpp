#include <gtest/gtest.h>

#include "config/award.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "sandbox/inventory.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using Supplies = PlayedRole;

// The gift bags that the sample rewards give pay when used, and are used up.
TEST_F(Supplies, TheSampleRewardsGiftBagsPayWhenUsed) {
  const OBJ_ATTR bound_ingots = *RewardRypeAttrName(tagAwardType::qat_7);
  GiveItem(server, role, 338, 2);
  GiveItem(server, role, 345, 1);
  Step();
  const int64_t ingots = role.Get(bound_ingots);
  Ask(CSUseItemReq{.series = Stack(338), .num = 2});
  EXPECT_EQ(role.Get(bound_ingots), ingots + 200);
  EXPECT_EQ(CountItem(role, 338), 0);

  const int64_t level = role.Get(OBJ_ATTR::CREATURE_LEVEL);
  Ask(CSUseItemReq{.series = Stack(345)});
  EXPECT_GT(role.Get(OBJ_ATTR::CREATURE_LEVEL), level) << "twenty thousand experience lifts a new role";
  EXPECT_EQ(CountItem(role, 345), 0);
}

// A piece that raises the most life leaves the life where it was; a rest fills life and mana to what they may be.
TEST_F(Supplies, AnotherPieceRaisesTheMostLifeAndTheRestFillsIt) {
  Gm("@level 80");
  Gm("@circle 6");
  const int64_t before = role.attr.GetWide(OBJ_ATTR::CREATURE_MAX_HP_L);
  ASSERT_EQ(role.attr.GetWide(OBJ_ATTR::CREATURE_HP_L), before);
  Gm("@wear 1351");
  const int64_t most = role.attr.GetWide(OBJ_ATTR::CREATURE_MAX_HP_L);
  ASSERT_GT(most, before) << "the luxury gun adds life";
  EXPECT_EQ(role.attr.GetWide(OBJ_ATTR::CREATURE_HP_L), before);
  role.Set(OBJ_ATTR::CREATURE_MP, 1);
  Gm("@heal");
  EXPECT_EQ(role.attr.GetWide(OBJ_ATTR::CREATURE_HP_L), most);
  EXPECT_EQ(role.Get(OBJ_ATTR::CREATURE_MP), role.Get(OBJ_ATTR::CREATURE_MAX_MP));
}

}  // namespace
}  // namespace tavo::sandbox
