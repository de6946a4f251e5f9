#include <gmock/gmock.h>

#include "base/direction.h"
#include "protocolcommon/protocol/protocol_213_task.h"
#include "protocolcommon/protocol/protocol_248_activity.h"
#include "protocolcommon/protocol/protocol_248_escort.h"
#include "sandbox/world.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

// The first quality's awards; the pill is also its insurance's compensation.
constexpr int kLevelPill = 6210, kHorn = 26908;

struct EscortTest : PlayedRole {
  World& world = World::Of(server);

  Entity* OwnCart() {
    for (Entity* near : world.Near(World::PlaceOf(role), 200)) {
      const SCVisibleObjEnter* creature = near->AsCreature();
      if (creature && creature->owner_obj_id == role.obj_id) return near;
    }
    return nullptr;
  }
  // The role keeps beside its cart, wherever the search says it is, and says so, as a following client does, until
  // the hand-in page comes.
  std::vector<Bytes> EscortToTheEnd() {
    std::vector<Bytes> got;
    for (int step = 0; step < 400; ++step) {
      const auto where = AskFor<SCMoveToEsCarNear>(CSContinueEscortReq{});
      if (where.empty()) {
        ADD_FAILURE() << "the cart left the world on its way";
        return got;
      }
      world.Teleport(role, {{where[0].scene_id}, {where[0].pos_x + 1, where[0].pos_y}});
      client.Send(CSChangeEscortStateReq{.escort_state = 1});
      for (Bytes& bytes : Step(0.6)) got.push_back(std::move(bytes));
      if (!OfType<SCSpecialNpcDialog>(got).empty()) return got;
    }
    ADD_FAILURE() << "the cart did not arrive";
    return got;
  }
};

// The cart goes only while its role is by it, through 落霞谷 to 镖局接头人, whose page names the awards; those are paid
// once, doubled in the escort's hours, and the escort ends.
TEST_F(EscortTest, TheCartGoesWithItsRoleToTheEndAndIsHandedInOnce) {
  Gm("@time 11:30");
  const auto started = Ask(CSStartEscortingReq{.is_buy_insure = 0});
  ASSERT_EQ(OfType<SCRefreActivityData>(started).size(), 1u) << "the escort's record";
  EXPECT_EQ(OfType<SCRefreActivityData>(started)[0].is_double, 1);
  Entity* cart = OwnCart();
  EXPECT_FALSE(cart) << "the cart sets out in 青竹林, not beside the role in town";
  EXPECT_THAT(Tips(Ask(CSSubmitEscortReq{})), testing::Contains(testing::HasSubstr("镖车还未抵达")));

  // Far from it, the cart waits.
  ASSERT_TRUE(world.Teleport(role, {{1}, {}}));
  Step();
  cart = OwnCart();
  ASSERT_TRUE(cart);
  const Place set_out = cart->place;
  world.Teleport(role, {set_out.map, set_out.tile + Tile{10, 10}});
  client.Send(CSChangeEscortStateReq{.escort_state = 2});
  Step(5);
  EXPECT_EQ(OwnCart()->place.tile, set_out.tile);
  // Where it is, the client's search hears.
  const auto where = AskFor<SCMoveToEsCarNear>(CSContinueEscortReq{});
  ASSERT_EQ(where.size(), 1u);
  EXPECT_EQ(where[0].scene_id, 1);
  EXPECT_EQ((Tile{where[0].pos_x, where[0].pos_y}), set_out.tile);

  const auto got = EscortToTheEnd();
  EXPECT_EQ(World::PlaceOf(role).map.scene_id, 3) << "落霞谷";
  const auto page = OfType<SCSpecialNpcDialog>(got);
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].dialog_type, NPC_DIALOG_TYPE::ZBT_NPCDLG);
  EXPECT_THAT(page[0].bottom, testing::HasSubstr("初级等级丹×4"));

  const int64_t pills = CountItem(role, kLevelPill);
  const auto paid = Ask(CSSubmitEscortReq{});
  EXPECT_EQ(CountItem(role, kLevelPill), pills + 4) << "doubled";
  EXPECT_THAT(Tips(paid), testing::Contains("获得初级等级丹×4"));
  ASSERT_EQ(OfType<SCEscortStateChange>(paid).size(), 1u);
  EXPECT_EQ(OfType<SCEscortStateChange>(paid)[0].escort_state, 0);
  EXPECT_FALSE(OwnCart());
  Ask(CSSubmitEscortReq{});
  EXPECT_EQ(CountItem(role, kLevelPill), pills + 4) << "once";
}

// A cart lost off the route pays an insured role its compensation, and an uninsured one nothing; either way the
// client hears that the escort has ended.
TEST_F(EscortTest, ALostCartPaysOnlyTheInsuredItsCompensation) {
  for (const int insured : {1, 0}) {
    SCOPED_TRACE(insured);
    ASSERT_TRUE(world.Teleport(role, {{1}, {}}));
    Step();
    Ask(CSStartEscortingReq{.is_buy_insure = insured});
    ASSERT_TRUE(OwnCart());
    const int64_t horns = CountItem(role, kHorn), pills = CountItem(role, kLevelPill);
    ASSERT_TRUE(world.Teleport(role, {{kTownSceneId}, {}}));
    const auto lost = Step();
    EXPECT_THAT(Tips(lost), testing::Contains("离开了护送路线，镖车已丢失"));
    ASSERT_EQ(OfType<SCQuitEscortResultPost>(lost).size(), 1u);
    EXPECT_EQ(OfType<SCQuitEscortResultPost>(lost)[0].result, 1);
    EXPECT_FALSE(OwnCart());
    EXPECT_EQ(CountItem(role, kLevelPill), pills + insured);
    EXPECT_EQ(CountItem(role, kHorn), horns);
  }
}

}  // namespace
}  // namespace tavo::sandbox
