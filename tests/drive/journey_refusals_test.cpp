// A new role's first hour, on the roads that end in a refusal: each one taps as the player did and checks that the
// screen says why nothing happened, and that nothing was lost on the way.
#include <algorithm>
#include <ranges>

#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "protocolcommon/protocol/protocol_216_society.h"
#include "sandbox/inventory.h"
#include "tests/support/playing_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

class JourneyRefusals : public LoginTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play({.account = "refusals", .name = "s1.新人"}));
    DismissItemOffers();
  }
  // Opens a HUD icon's window and waits until it is there.
  void OpenByIcon(const std::string& icon, const std::string& link) {
    Tap(icon);
    ASSERT_TRUE(RunUntil([&] { return ViewDef(link).IsOpen(); }, 3)) << icon << " opens " << link;
    Wait(0.5);
  }
  // The bag's cell that shows the item, or none.
  NodePtr BagCell(int item_id) {
    for (int cell = 1; cell <= 45; ++cell) {
      const NodePtr node = Find("ph_bag_list/item_" + std::to_string(cell));
      if (node && testing::Value(ShownPictures(*node), testing::Contains(testing::HasSubstr(std::to_string(item_id)))))
        return node;
    }
    return nullptr;
  }
};

// A 青铜战衣 for women drops for a man: its tip still offers 穿戴, and a tap on it says why the role cannot wear it, in
// place of closing the tip with no word. The dress stays in the bag.
TEST_F(JourneyRefusals, ADressOfTheOtherGenderSaysWhyItIsNotWorn) {
  constexpr int kWomansDress = 7002;  // 青铜战衣, 性别：女
  Give(kWomansDress);
  OpenByIcon("btn_bag", "MainBagView#BagView");
  const NodePtr dress = BagCell(kWomansDress);
  ASSERT_TRUE(dress) << "in the bag";
  Tap(*dress);
  Wait(0.5);
  ASSERT_TRUE(Shows("性别："));
  Tap("穿戴");
  EXPECT_TRUE(RunUntil([this] { return Shows("性别不符，无法穿戴"); }, 2)) << "the refusal says why";
  Shot("refusals_dress");
  Wait(1);
  EXPECT_EQ(sandbox::CountItem(role(), kWomansDress), 1) << "still in the bag";
}

// 拆分 on a stack of three, with the whole stack typed on the pad: the split would leave the stack as it was, so the
// pad's OK says why in place of sending a split that the server answers with nothing. One of three still splits.
TEST_F(JourneyRefusals, SplittingAWholeStackSaysWhyNothingHappens) {
  constexpr int kPotion = 5938;  // 金创药
  Give(kPotion, 3);
  OpenByIcon("btn_bag", "MainBagView#BagView");
  const auto split = [this](const std::string& digit) {
    const NodePtr potion = BagCell(kPotion);
    ASSERT_TRUE(potion) << "in the bag";
    Tap(*potion);
    Wait(0.5);
    Tap("拆分");
    ASSERT_TRUE(RunUntil([this] { return Visible("btn_num_ok"); }, 2)) << "the pad";
    Tap("btn_num_del");
    Tap("layout_num_" + digit);
    Tap("btn_num_ok");
  };
  const auto stacks = [&] {
    return std::ranges::count(sandbox::BagStacks(role()) | std::views::values, kPotion, &ItemDataWrapper::item_id);
  };
  split("3");
  EXPECT_TRUE(RunUntil([this] { return Shows("拆分数量需少于物品数量"); }, 2)) << "the refusal says why";
  Shot("refusals_split_whole");
  Wait(1);
  EXPECT_EQ(stacks(), 1) << "the stack stands as it was";
  Wait(2);
  split("1");
  EXPECT_TRUE(RunUntil([&] { return stacks() == 2; }, 2)) << "one of three splits";
  EXPECT_EQ(sandbox::CountItem(role(), kPotion), 3);
}

// 社交 → 添加好友 → 搜索 with the box left empty sends nothing and leaves the view as it was.
TEST_F(JourneyRefusals, ASearchWithAnEmptyBoxSendsNothing) {
  Gm("@level 50");
  Wait(0.5);
  ViewDef("Society").Open();
  ASSERT_TRUE(RunUntil([] { return ViewDef("Society").IsOpen(); }, 3));
  Wait(0.5);
  Tap("添加好友");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Society_SearchAdd").IsOpen(); }, 3));
  Wait(0.5);
  TestNet net;
  Tap("btn_search");
  Wait(0.5);
  EXPECT_TRUE(net.Take<CSSearchSomeOne>().empty());
  EXPECT_FALSE(Shows("名字不能为空"));
  EXPECT_TRUE(ViewDef("Society_SearchAdd").IsOpen());
  Shot("refusals_search_empty");
}

}  // namespace
}  // namespace tavo
