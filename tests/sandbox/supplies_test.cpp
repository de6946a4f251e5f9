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

}  // namespace
}  // namespace tavo::sandbox
