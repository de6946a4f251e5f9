#include "game/bag/bag_data.h"
#include "game/common/view_def.h"
#include "game/tip/tip_ctrl.h"
#include "protocolcommon/protocol/protocol_200_bag.h"
#include "protocolcommon/role_enums.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kSmallPill = 5937;
constexpr int kMediumPill = 5938;
constexpr int kAtonement = 6096;
constexpr int kGuildCall = 6097;

class ComposePanel : public PlayingTest {
 protected:
  void OpenCompose() {
    ViewDef("MainBagView#ComspoePanel").Open();
    Wait(1.5);
  }
  static double Held(int item_id) { return BagData::Instance().GetItemNumInBagById(item_id); }
  std::vector<std::string> Count() { return ShownTexts(*Find("text_num")); }
};

TEST_F(ComposePanel, TheFirstMakeableRecipeIsChosenAndMade) {
  // A new role carries twenty small pills: four medium ones can be made.
  ASSERT_EQ(Held(kSmallPill), 20);
  OpenCompose();
  EXPECT_THAT(Texts(), Has("还丹合成"));
  EXPECT_THAT(Texts(), Has("可合成:4"));
  EXPECT_THAT(Texts(), Has("20 / 20"));
  EXPECT_TRUE(Shows("4"));
  EXPECT_THAT(Texts(), Has("金创药"));
  Shot("bag_compose");

  Tap("btn_del");
  Tap("btn_del");
  EXPECT_THAT(Texts(), Has("20 / 10"));
  Tap("btn_conpose");
  Wait(0.5);
  EXPECT_EQ(Held(kSmallPill), 10);
  EXPECT_EQ(Held(kMediumPill), 2);
  EXPECT_THAT(Texts(), Has("10 / 10")) << "a result redraws the counts";
}

// What the bag can make lights the compose dot, but a recipe that is the client's own never does.
TEST_F(ComposePanel, MakeableRecipesLightTheComposeDotButTheClientsOwnNever) {
  // The reminder itself stays quiet below the level from which reminders show; its count is the model's.
  EXPECT_TRUE(BagComposeTree::GetAllPoint());
  std::optional<ComposeRecipe> makeable;
  for (const ComposeEntry& entry : BagData::Instance().GetNewComposeData()) {
    for (const ComposeLeaf& leaf : entry.child) {
      if (!makeable && BagComposeTree::GetSecondPoint(leaf.data1).first) makeable = leaf.data1;
    }
  }
  ASSERT_TRUE(makeable);
  EXPECT_EQ(BagComposeTree::GetSecondPoint(*makeable), std::pair(true, int64_t{4}));
  makeable->openlimit.isClient = true;
  EXPECT_EQ(BagComposeTree::GetSecondPoint(*makeable), std::pair(false, int64_t{0}));
}

// The 合成获得 way of an item's 获取道具 window opens the panel as showing it always does: on the first makeable recipe
// of its first group, whichever item the way was followed for.
TEST_F(ComposePanel, AnItemsWayOpensThePanelOnItsFirstMakeableRecipe) {
  constexpr int kBigPill = 5939;
  TipCtrl::OpenGetStuffTip(kBigPill);
  Wait(0.5);
  Tap("合成获得");
  Wait(1.5);
  ASSERT_TRUE(ViewDef("MainBagView#ComspoePanel").IsOpen());
  EXPECT_THAT(Texts(), Has("可合成:4"));
  EXPECT_THAT(Texts(), Has("20 / 20")) << "the small pills' recipe, the first that can be made";
  Shot("bag_compose_way");
}

TEST_F(ComposePanel, ACurrencyFirstIsCountedWhereItIsKept) {
  Gm(Format("@additem %d 2", kAtonement));
  role().Set(OBJ_ATTR::ACTOR_COIN, 50'000);
  Wait(0.3);
  OpenCompose();
  Tap("ph_scroll_list/item_3");
  Wait(0.5);
  Tap(Find("ph_scroll_list/item_3/child_1") ? "ph_scroll_list/item_3/child_1" : "ph_scroll_list/child_1");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("行会召集令"));
  Shot("bag_compose_currency");
  TestNet net;
  Tap("btn_conpose");
  Wait(0.5);
  EXPECT_THAT(net.SentTypes(), Contains(CSComposeItem::msg_type)) << "twenty thousand coins are enough";
  EXPECT_EQ(Held(kGuildCall), 1);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), 30'000);
}

TEST_F(ComposePanel, TheCountStaysWithinItsLimitsAndAShortMaterialShowsWhereToGetIt) {
  OpenCompose();
  ASSERT_THAT(Count(), ElementsAre("4"));
  for (int tap = 0; tap < 100; ++tap) Tap("btn_add");
  EXPECT_THAT(Count(), ElementsAre("100")) << "plus stops at a hundred";
  for (int tap = 0; tap < 120; ++tap) Tap("btn_del");
  EXPECT_THAT(Count(), ElementsAre("1")) << "minus stops at one";
  EXPECT_THAT(Texts(), Has("20 / 5"));

  // The pad takes at most the default count, the four that can be made.
  Tap("layout_times");
  Wait(0.3);
  Tap("layout_num_9");
  Tap("btn_num_ok");
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("20 / 20"));

  TestNet net;
  Tap("btn_add");
  Tap("btn_conpose");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSComposeItem>().empty()) << "five take 25 pills, and the bag holds 20";
  EXPECT_TRUE(ViewDef("BuyTip").IsOpen() || ViewDef("NewBuyTip").IsOpen());
  EXPECT_EQ(Held(kSmallPill), 20);
}

// The third recipe may be made only below level 200, and no more at once than the levels left.
TEST_F(ComposePanel, ARecipesLevelLimitCapsTheCountAndRefusesAtTheLimit) {
  constexpr int kRecipe = 3;
  Gm("@level 199");
  Wait(0.5);
  OpenCompose();
  const std::string row = Format("ph_scroll_list/item_1/child_%d", kRecipe);
  Tap(Find(row) ? row : Format("ph_scroll_list/child_%d", kRecipe));
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("回春露"));
  Tap("btn_add");
  Tap("btn_add");
  EXPECT_THAT(Count(), ElementsAre("1")) << "one level is left";

  Gm("@level 200");
  Wait(0.5);
  EXPECT_THAT(Count(), ElementsAre("0"));
  TestNet net;
  Tap("btn_conpose");
  Wait(0.3);
  EXPECT_TRUE(net.Take<CSComposeItem>().empty());
  EXPECT_TRUE(Shows("合成数量不能少于1"));
}

}  // namespace
}  // namespace tavo
