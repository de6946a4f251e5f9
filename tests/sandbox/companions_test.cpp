#include <gmock/gmock.h>

#include "base/direction.h"
#include "config/hero_cfg.h"
#include "protocolcommon/protocol/protocol_226_companion.h"
#include "sandbox/inventory.h"
#include "sandbox/world.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

constexpr int kBell = 7501, kSword = 2, kSignetStone = 7520;

struct CompanionsTest : PlayedRole {
  template <class Answer, class Request>
  std::vector<Answer> Ask(const Request& request) {
    client.Send(request);
    return OfType<Answer>(Step());
  }
};

TEST_F(CompanionsTest, ActivationWaitsForTheLevelOfTheTable) {
  EXPECT_TRUE(Ask<SCHeroAttrChange>(CSHeroActivateReq{.hero_type = 1}).empty()) << "level 1";
  Gm("@level 10");
  const auto info = Ask<SCHeroAttrChange>(CSHeroActivateReq{.hero_type = 1});
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].hero_level, 1);
  EXPECT_EQ(info[0].huanhua_level_list, (std::vector<int>{0, 0, 0})) << "one entry a transform file";
}

TEST_F(CompanionsTest, RefusedRequestsChangeNothing) {
  const auto activated = OfType<SCHeroAttrChange>(Gm("@herolevel 5"));
  ASSERT_EQ(activated.size(), 1u);
  const int hero = activated[0].hero_id;
  Gm("@addmoney 1 -99999999");
  // A slot without a piece cannot be engraved, and a piece that is no war-pet equipment cannot be worn.
  GiveItem(server, role, kSignetStone, 20);
  Step();
  EXPECT_TRUE(Ask<SCHeroSignetData>(CSHeroSignetUpReq{.hero_id = hero, .slot = 0}).empty());
  GiveItem(server, role, kSword);
  Step();
  const ItemDataWrapper* sword = nullptr;
  for (const auto& [series, stack] : BagStacks(role)) {
    if (stack.item_id == kSword) sword = &stack;
  }
  ASSERT_TRUE(sword);
  EXPECT_TRUE(Ask<SCHeroPutOnEquip>(CSHeroPutOnEquipReq{.hero_id = hero, .series = sword->series}).empty());
  EXPECT_EQ(CountItem(role, kSword), 1);

  // Worn, the bell can be engraved; a transform that is locked cannot be raised.
  GiveItem(server, role, kBell);
  Step();
  const ItemDataWrapper* bell = nullptr;
  for (const auto& [series, stack] : BagStacks(role)) {
    if (stack.item_id == kBell) bell = &stack;
  }
  ASSERT_TRUE(bell);
  EXPECT_EQ(Ask<SCHeroPutOnEquip>(CSHeroPutOnEquipReq{.hero_id = hero, .series = bell->series}).size(), 1u);
  const auto signets = Ask<SCHeroSignetData>(CSHeroSignetUpReq{.hero_id = hero, .slot = 0});
  ASSERT_EQ(signets.size(), 1u);
  EXPECT_EQ(signets[0].data_list.front(), 1);
  EXPECT_TRUE(Ask<SCHeroAttrChange>(CSHeroHuanhuaUpReq{.hero_id = hero, .type = 2}).empty()) << "circle 2";
  EXPECT_TRUE(Ask<SCHeroAttrChange>(CSHeroHuanhuaShowReq{.hero_id = hero, .type = 1}).empty()) << "not activated";
  const auto upgrade = Ask<SCUpgardeHeroPostback>(CSHeroUpgradeReq{.hero_id = hero});
  ASSERT_EQ(upgrade.size(), 1u);
  EXPECT_EQ(upgrade[0].is_succeed, 0) << "no coins";
}

// The town's storage keeper stands at (98, 94). A called pet comes out at the side of its role that no NPC holds, walks
// round an NPC, and comes along when the role teleports across the map rather than walking over whatever lies between.
TEST_F(CompanionsTest, ACalledPetStandsBesideItsRoleAndOnNoNpc) {
  const auto activated = OfType<SCHeroAttrChange>(Gm("@herolevel 5"));
  ASSERT_EQ(activated.size(), 1u);
  World& world = World::Of(server);
  const auto pet = [&]() -> Entity* {
    for (Entity* entity : world.Near(World::PlaceOf(role), 40)) {
      if (const SCVisibleObjEnter* creature = entity->AsCreature(); creature && creature->owner_obj_id == role.obj_id)
        return entity;
    }
    return nullptr;
  };
  const auto npc_at = [&](Tile tile) {
    return std::ranges::any_of(world.Near({World::PlaceOf(role).map, tile}, 0), [](Entity* e) { return e->AsNpc(); });
  };

  Gm("@teleport 2 99 94");
  ASSERT_EQ(World::PlaceOf(role).tile, (Tile{99, 94}));
  ASSERT_TRUE(npc_at({98, 94}));
  client.Send(CSSetHeroStateReq{.hero_id = activated[0].hero_id, .hero_state = 2});
  Step();
  ASSERT_TRUE(pet());
  EXPECT_FALSE(npc_at(pet()->place.tile)) << "came out at " << pet()->place.tile.x << "," << pet()->place.tile.y;
  EXPECT_LE(GameMath::GetStepDistance(pet()->place.tile, World::PlaceOf(role).tile), 1);

  // A few steps away, the pet walks after its role, round the keeper rather than over it.
  Gm("@teleport 2 96 94");
  for (int i = 0; i < 8; ++i) {
    Step(0.4);
    EXPECT_FALSE(npc_at(pet()->place.tile)) << "step " << i;
  }
  EXPECT_LE(GameMath::GetStepDistance(pet()->place.tile, World::PlaceOf(role).tile), 2);

  Gm("@teleport 2 60 100");
  Step(0.4);
  ASSERT_TRUE(pet());
  EXPECT_LE(GameMath::GetStepDistance(pet()->place.tile, World::PlaceOf(role).tile), 2) << "came along";
}

// The pet walks the world in the look that its page shows for its level: the first figure while the levels' look is
// the first, and the next one from the level whose row takes on the second look.
TEST_F(CompanionsTest, ThePetsFigureFollowsTheLookOfItsLevel) {
  const std::vector<HeroUpgradeRow>& rows = server.Tables().Keep(HeroConfig).upgradecfg;
  size_t second_look = 1;
  while (second_look < rows.size() && rows[second_look].effect_id == rows[0].effect_id) ++second_look;
  ASSERT_LT(second_look, rows.size()) << "the table has a second look";
  int hero = 0;
  const auto figure_at = [&](size_t level) {
    const auto info = OfType<SCHeroAttrChange>(Gm("@herolevel " + std::to_string(level)));
    EXPECT_EQ(info.size(), 1u) << level;
    if (info.empty()) return 0;
    hero = info.back().hero_id;
    return info.back().model_id;
  };
  const int first = figure_at(second_look);
  EXPECT_EQ(figure_at(second_look + 1), first + 1);
  client.Send(CSSetHeroStateReq{.hero_id = hero, .hero_state = 2});
  std::vector<double> shown;
  for (const SCVisibleObjEnter& entered : OfType<SCVisibleObjEnter>(Step())) {
    if (entered.owner_obj_id == role.obj_id) shown.push_back(entered.attr.Get(OBJ_ATTR::ENTITY_MODEL_ID));
  }
  EXPECT_THAT(shown, testing::ElementsAre(first + 1)) << "the called pet";
}

}  // namespace
}  // namespace tavo::sandbox
