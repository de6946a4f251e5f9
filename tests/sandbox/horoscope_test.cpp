#include <gmock/gmock.h>

#include "protocolcommon/protocol/protocol_240_horoscope.h"
#include "sandbox/inventory.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

constexpr int kPurpleAries = 6601, kOrangeAries = 6613;

using StarSoulCollection = PlayedRole;

// A colour's five grids take a star soul only while the privilege card that opens them is held: purple the first
// card's, orange the second's. A refused one stays in the bag, and the grid stays empty for a later put.
TEST_F(StarSoulCollection, AGridTakesAStarSoulOnlyWhileItsCardIsHeld) {
  struct Case {
    int soul;
    int grid;
    int card;
  };
  for (const Case& put : {Case{kPurpleAries, 0, 1}, Case{kOrangeAries, 5, 2}}) {
    SCOPED_TRACE(put.grid);
    GiveItem(server, role, put.soul, 1);
    Step();
    const CSCollect request{.series = Stack(put.soul), .type = 0, .grid_idx = put.grid};
    EXPECT_TRUE(AskFor<SCCollect>(request).empty()) << "no card held";
    EXPECT_EQ(CountItem(role, put.soul), 1);
    Gm("@privilege " + std::to_string(put.card % 2 + 1));
    EXPECT_TRUE(AskFor<SCCollect>(request).empty()) << "the other colour's card opens no grid of this one";
    EXPECT_EQ(CountItem(role, put.soul), 1);
    Gm("@privilege " + std::to_string(put.card));
    const auto collected = AskFor<SCCollect>(request);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].grid_idx, put.grid);
    EXPECT_EQ(collected[0].item.item_id, put.soul);
    EXPECT_EQ(CountItem(role, put.soul), 0);
    Gm("@privilege 1 0");
    Gm("@privilege 2 0");
  }
}

}  // namespace
}  // namespace tavo::sandbox
