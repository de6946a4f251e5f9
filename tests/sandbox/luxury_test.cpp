#include <gmock/gmock.h>

#include "config/luxury_equip_cfg.h"
#include "protocolcommon/protocol/protocol_207_equip.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "sandbox/inventory.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

constexpr int kCrystal = 7345;

struct LuxuryCompose : PlayedRole {
  int WornId(int slot) {
    const auto& worn = WornEquipment(role);
    const auto found = worn.find(slot);
    return found == worn.end() ? 0 : found->second.item_id;
  }
  std::vector<Bytes> Compose(int slot) { return Ask(CSComposeEquipReq{.compose_type = 3, .equip_pos = slot}); }
};

// Every step of the chain opens no sooner than the piece that it makes may be worn, so that the page offers no step
// whose piece could not go on.
TEST_F(LuxuryCompose, EveryStepOpensWhereItsPieceMayBeWorn) {
  const auto& chain = server.Tables().Keep(HoweEquipSynthesisCfg);
  ASSERT_FALSE(chain.empty());
  int steps = 0;
  for (const auto& [slot, rows] : chain.front().list) {
    for (const auto& [worn_id, row] : rows) {
      for (const int sex : {0, 1}) {
        const ItemConfig& made = GetItemConfig(server, row.Product(sex));
        ASSERT_NE(made.item_id, 0) << slot << " " << worn_id;
        EXPECT_GE(row.circle, made.Condition(UseCondition::ucMinCircle).value_or(0)) << made.item_id;
        EXPECT_GE(row.level, made.Condition(UseCondition::ucLevel).value_or(0)) << made.item_id;
      }
      ++steps;
    }
  }
  EXPECT_GE(steps, 30) << "the gun, the open car and the crown";
}

// The piece made goes on in the slot in place of the one it is made from, once the role may wear it: below the second
// circle the gun, the open car and the crown are refused, and nothing is paid.
TEST_F(LuxuryCompose, ThePieceMadeIsWornOnlyByARoleThatMayWearIt) {
  Gm("@level 80");
  Gm("@circle 1");
  GiveItem(server, role, kCrystal, 20);
  Gm("@addmoney 1 1000000");
  const int64_t coins = role.Get(OBJ_ATTR::ACTOR_COIN);
  for (const int slot : {24, 25, 26}) {
    SCOPED_TRACE(slot);
    const auto refused = Compose(slot);
    EXPECT_TRUE(OfType<SCOneEquip>(refused).empty());
    EXPECT_THAT(Tips(refused), testing::Contains("无法升级"));
    EXPECT_EQ(WornId(slot), 0);
  }
  EXPECT_EQ(CountItem(role, kCrystal), 20) << "nothing is paid for a refused step";
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_COIN), coins);

  Gm("@circle 2");
  for (const auto& [slot, first] : std::vector<std::pair<int, int>>{{24, 1351}, {25, 1401}, {26, 1451}}) {
    SCOPED_TRACE(slot);
    const auto worn = OfType<SCOneEquip>(Compose(slot));
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0].equip.item_id, first);
    EXPECT_EQ(WornId(slot), first);
    EXPECT_EQ(CountItem(role, first), 0) << "it goes on, not into the bag";
  }
  EXPECT_EQ(CountItem(role, kCrystal), 17);
  ASSERT_EQ(OfType<SCOneEquip>(Compose(24)).size(), 1u);
  EXPECT_EQ(WornId(24), 1352) << "the next step takes the worn piece into the one it makes";
  EXPECT_EQ(CountItem(role, 1351), 0);
}

}  // namespace
}  // namespace tavo::sandbox
