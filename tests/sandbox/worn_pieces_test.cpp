#include <gmock/gmock.h>

#include "config/equip_slots.h"
#include "protocolcommon/protocol/protocol_207_equip.h"
#include "sandbox/inventory.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

struct WornPiecesTest : PlayedRole {
  WornPiecesTest() { Gm("@level 15"); }
};

// A trial piece lasts its half hour and is then gone, taken off and away: the client hears of the deletion, the role
// holds no weapon, and the piece is neither worn nor back in the bag. A worn piece without an end stays.
TEST_F(WornPiecesTest, ATrialPieceIsGoneAtItsEnd) {
  Gm("@wear 2093");
  const auto& worn = WornEquipment(role);
  ASSERT_TRUE(worn.contains(EquipSlot::itWeaponPos));
  const ItemDataWrapper trial = worn.at(EquipSlot::itWeaponPos);
  ASSERT_EQ(trial.item_id, 2093);
  ASSERT_GT(trial.use_time, 0);
  ASSERT_NE(role.Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE), 0);
  Gm("@wear 7011");  // a helmet, without an end
  const size_t worn_before = worn.size();

  EXPECT_THAT(OfType<SCDelOneEquip>(Step(static_cast<double>(trial.use_time - server.UnixTime() - 1))), IsEmpty());
  EXPECT_TRUE(worn.contains(EquipSlot::itWeaponPos)) << "worn until its end";

  EXPECT_THAT(OfType<SCDelOneEquip>(Step(2)), ElementsAre(Field(&SCDelOneEquip::series, trial.series)));
  EXPECT_FALSE(worn.contains(EquipSlot::itWeaponPos));
  EXPECT_EQ(worn.size(), worn_before - 1) << "the piece without an end stays";
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE), 0);
  EXPECT_EQ(FindStack(role, trial.series), nullptr) << "not back in the bag";
  EXPECT_THAT(OfType<SCDelOneEquip>(Step(1)), IsEmpty()) << "gone once";
}

}  // namespace
}  // namespace tavo::sandbox
