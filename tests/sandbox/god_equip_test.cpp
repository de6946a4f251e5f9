/*
 * Plays the making and raising of special equipment: composing, casting, quality, steel grain,
 * exchange offers and the GM word that wears a piece. The tests supply materials, money and level
 * by gift or GM word, send one request, and compare the answer with what the bag and the worn
 * slots hold afterwards. Refused requests bring no answer or leave the slot and the materials
 * untouched, so several tests ask too early first. Casting is random, which is why its test seeds
 * the generator and follows the level from one result to the next.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/protocol/protocol_206_god_equip.h"
#include "protocolcommon/protocol/protocol_207_equip.h"
#include "protocolcommon/protocol/protocol_7.h"
#include "sandbox/inventory.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

// A quality rise takes two quality stones, and an insured casting takes one guard charm.
constexpr int kCastingStone = 7601, kLuckCharm = 7602, kGuardCharm = 7603, kQualityStone = 7604;
constexpr int kGrainStone = 7605, kWeaponFragment = 3468, kHandedDownWeapon1 = 7651, kHandedDownWeapon2 = 7661;

struct GodEquipTest : PlayedRole {
  // Declaring Ask here hides the one inherited from PlayedRole. It sends one request, steps the
  // server and keeps only the answers of the wanted type; an empty vector is how a refusal looks.
  template <class Answer, class Request>
  std::vector<Answer> Ask(const Request& request) {
    client.Send(request);
    return OfType<Answer>(Step());
  }
  // Returns 0 for an empty slot, so tests can compare ids without looking whether anything is
  // worn.
  int WornId(int slot) {
    const auto& worn = WornEquipment(role);
    const auto found = worn.find(slot);
    return found == worn.end() ? 0 : found->second.item_id;
  }
};

TEST_F(GodEquipTest, EntrySendsTheLevels) {
  Gm("@steelgrain 13 4");
  // The levels are sent on entry, so a second client enters after the GM word has set one; the
  // fixture's own client had entered before that.
  RawClient again{server.Port()};
  again.Send(CSTestPlay{});
  server.Update(0);
  const auto frames = again.Receive();
  EXPECT_EQ(OfType<SCAllShenzhuData>(frames).size(), 1u);
  EXPECT_EQ(OfType<SCAllShengeData>(frames).size(), 1u);
  EXPECT_EQ(OfType<SCSetMasterAllLevel>(frames).size(), 1u);
  const auto grains = OfType<SCSteelGrainData>(frames);
  ASSERT_EQ(grains.size(), 1u);
  ASSERT_EQ(grains[0].data_list.size(), 22u);
  // The GM word counts slots from 1 and the list from 0, so slot 13 is found at index 12.
  EXPECT_EQ(grains[0].data_list[12], 4);
}

// The empty slot composes tier 1 from fragments; the worn piece goes into the next tier; the top has no step.
TEST_F(GodEquipTest, ComposeWearsTheProductAndPaysTheStep) {
  Gm("@level 80");
  client.Send(CSComposeEquipReq{.compose_type = 8, .equip_pos = 10});
  Step();
  EXPECT_EQ(WornId(10), 0) << "no fragments";
  GiveItem(server, role, kWeaponFragment, 40);
  Gm("@addmoney 0 1000000");
  // The request names only a type and a slot; what the slot holds decides the step. Empty, it
  // costs 10 fragments (40 to 30) and gives the first piece; sent again, it costs 20 (30 to 10)
  // and turns that piece into the second.
  client.Send(CSComposeEquipReq{.compose_type = 8, .equip_pos = 10});
  Step();
  EXPECT_EQ(WornId(10), kHandedDownWeapon1);
  EXPECT_EQ(CountItem(role, kWeaponFragment), 30);
  client.Send(CSComposeEquipReq{.compose_type = 8, .equip_pos = 10});
  Step();
  EXPECT_EQ(WornId(10), kHandedDownWeapon2);
  EXPECT_EQ(CountItem(role, kWeaponFragment), 10);
  EXPECT_EQ(CountItem(role, kHandedDownWeapon1), 0) << "the worn piece went into the step";

  // Two mismatches: slot 35 with type 8, and type 2 with slot 10, which belongs to type 8.
  client.Send(CSComposeEquipReq{.compose_type = 8, .equip_pos = 35});
  client.Send(CSComposeEquipReq{.compose_type = 2, .equip_pos = 10});
  Step();
  EXPECT_EQ(WornId(10), kHandedDownWeapon2) << "a slot outside the type's chain is refused";
}

// An attempt rises at its rate, else falls one unless insured; it waits for the quality its row asks for.
TEST_F(GodEquipTest, CastingRisesOrFallsAndQualityGatesIt) {
  // With a fixed seed, the rises and falls come out the same on every run.
  Random::Seed(7);
  GiveItem(server, role, kCastingStone, 500);
  GiveItem(server, role, kGuardCharm, 100);
  GiveItem(server, role, kLuckCharm, 1);
  auto first = Ask<SCShenzhuResult>(CSRexueShenzhu{.slot = 1});
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].level, 1) << "certain at level 1";

  // Sets the level just below the gate: the next attempt would reach 26, which the slot's quality
  // 0 does not allow.
  Gm("@shenzhu 1 25");
  EXPECT_TRUE(Ask<SCShenzhuResult>(CSRexueShenzhu{.slot = 1}).empty()) << "level 26 asks for quality 1";
  GiveItem(server, role, kQualityStone, 2);
  Gm("@addmoney 3 1000");
  const auto quality = Ask<SCShengeResult>(CSRexueShenge{.slot = 1});
  ASSERT_EQ(quality.size(), 1u);
  EXPECT_EQ(quality[0].level, 1);
  EXPECT_EQ(CountItem(role, kQualityStone), 0);

  // Follows the level by hand, since an uninsured attempt must move it by exactly one: from 25 to
  // 26 or 24. The loop ends after forty attempts or once the level is down to 20.
  int level = 25;
  bool fell = false;
  for (int attempt = 0; attempt < 40 && level > 20; ++attempt) {
    const auto result = Ask<SCShenzhuResult>(CSRexueShenzhu{.slot = 1});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_THAT(result[0].level, testing::AnyOf(level + 1, level - 1));
    fell = fell || result[0].level < level;
    level = result[0].level;
  }
  EXPECT_TRUE(fell) << "some of forty attempts at about 25% fail";
  // Counted only now, so that the check at the end concerns the insured attempts alone.
  const int guards = static_cast<int>(CountItem(role, kGuardCharm));
  for (int attempt = 0; attempt < 10; ++attempt) {
    // The field index_2 set to 1 asks for insurance. A failure then leaves the level where it was,
    // but the charm is spent whether the attempt succeeds or not: ten attempts, ten charms.
    const auto result = Ask<SCShenzhuResult>(CSRexueShenzhu{.slot = 1, .index_2 = 1});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_THAT(result[0].level, testing::AnyOf(level + 1, level)) << "insured";
    level = result[0].level;
  }
  EXPECT_EQ(CountItem(role, kGuardCharm), guards - 10);
}

TEST_F(GodEquipTest, SteelGrainPaysAndRises) {
  EXPECT_TRUE(Ask<SCSteelGrainResult>(CSSteelGrainUpgrade{.slot = 12}).empty()) << "nothing to pay with";
  GiveItem(server, role, kGrainStone, 1);
  Gm("@addmoney 3 100");
  const auto result = Ask<SCSteelGrainResult>(CSSteelGrainUpgrade{.slot = 12});
  ASSERT_EQ(result.size(), 1u);
  // Slot 12 in the request is slot 13 in the answer, the same numbering as the GM word uses.
  EXPECT_EQ(result[0].steel_grain_slot, 13) << "the request counts from 0";
  EXPECT_EQ(result[0].level, 1);
  // Slot 40 lies beyond the 22 slots of the list, so it gets no answer.
  EXPECT_TRUE(Ask<SCSteelGrainResult>(CSSteelGrainUpgrade{.slot = 40}).empty());
}

TEST_F(GodEquipTest, AnOpenOfferIsPaidForItsPiece) {
  // Thirty fragments are the exact price of the first offer. They are in the bag from the start,
  // so the first refusal can only be due to the level.
  GiveItem(server, role, kWeaponFragment, 30);
  client.Send(CSDuiHuanItemReq{.index = 1});
  Step();
  EXPECT_EQ(CountItem(role, kHandedDownWeapon1), 0) << "level 60 is asked for";
  Gm("@level 60");
  client.Send(CSDuiHuanItemReq{.index = 1});
  client.Send(CSDuiHuanItemReq{.index = 11});  // only on combined servers
  Step();
  EXPECT_EQ(CountItem(role, kHandedDownWeapon1), 1);
  EXPECT_EQ(CountItem(role, kWeaponFragment), 0);
  EXPECT_EQ(CountItem(role, 7672), 0);
}

// The GM piece is put on as the role would put it on: by its slot, and not when its conditions are not met.
TEST_F(GodEquipTest, AGmPieceIsWornInItsSlotWhenTheRoleMayWearIt) {
  Gm("@level 80");
  const auto worn = OfType<SCOneEquip>(Gm("@wear " + std::to_string(kHandedDownWeapon1)));
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(worn[0].equip.item_id, kHandedDownWeapon1);
  EXPECT_EQ(WornId(10), kHandedDownWeapon1);
  EXPECT_EQ(CountItem(role, kHandedDownWeapon1), 0) << "nothing is left in the bag";
  Gm("@wear 1351");
  // The refused piece is not lost: it stays in the bag, as the next check shows, and slot 24
  // remains empty until the circle is raised.
  EXPECT_EQ(WornId(24), 0) << "the luxury gun wants the second circle";
  EXPECT_EQ(CountItem(role, 1351), 1);
  Gm("@circle 2");
  Gm("@wear 1351");
  EXPECT_EQ(WornId(24), 1351);
}

}  // namespace
}  // namespace tavo::sandbox
