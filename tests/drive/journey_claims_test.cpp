// What a claim or a use gives is said on the screen: the lucky bag that a new role carries pays bound diamonds, which
// fly nowhere as an item would, and the notice and the chat name them.
#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "protocolcommon/obj_attr.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

constexpr int kLuckyBag = 522;

class JourneyClaims : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "claims", .name = "s1.福至"}));
    DismissItemOffers();
  }
};

// 幸运福袋 → 使用 in the bag, as the player did: the bound diamonds rise by 88 and the screen says "获得绑定钻石×88".
TEST_F(JourneyClaims, ALuckyBagSaysWhatItGave) {
  const BagData& bag = BagData::Instance();
  ItemRef stack;
  for (const auto& [cell, item] : bag.GetBagItemDataListByBagType(BagData::BagType::all))
    if (item->item_id == kLuckyBag) stack = item;
  ASSERT_TRUE(stack) << "a new role carries a lucky bag";
  const auto cell = bag.GetBagInfoList(BagData::BagType::all).CellOf(stack);
  ASSERT_TRUE(cell);
  ViewDef("MainBagView").Open();
  Wait(1.5);
  const int64_t before = role().Get(OBJ_ATTR::ACTOR_BIND_GOLD);
  Tap("ph_bag_list/item_" + std::to_string(*cell + 1));
  Wait(0.3);
  Tap("使用");
  ASSERT_TRUE(RunUntil([&] { return role().Get(OBJ_ATTR::ACTOR_BIND_GOLD) == before + 88; }, 3));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("获得绑定钻石×88"));
  Shot("claims_lucky_bag");
}

}  // namespace
}  // namespace tavo
