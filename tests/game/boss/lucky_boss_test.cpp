#include "game/boss/boss_views.h"
#include "game/common/view_def.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using LuckyBoss = PlayingTest;

TEST_F(LuckyBoss, TheWindowFollowsTheCurrentFortuneUntilAnotherIsPicked) {
  ViewDef("LuckyBoss").Open();
  Wait(1.5);
  auto* view = dynamic_cast<LuckyBossView*>(ViewDef("LuckyBoss").view_obj);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->ShownFortune(), 1) << "no fortune yet shows the first";
  EXPECT_TRUE(Find("ph_fortune_list/item_4"));
  EXPECT_TRUE(Shows("0/3次"));
  const std::vector<std::string> first = Texts();
  EXPECT_THAT(first, Has("刷新消耗："));
  EXPECT_THAT(first, testing::Not(Has("刷新消耗：消耗"))) << "one label for the cost";
  Shot("lucky_boss");

  Tap("ph_fortune_list/item_3");
  Wait(0.3);
  EXPECT_EQ(view->ShownFortune(), 3);
  EXPECT_THAT(Texts(), Has("×2")) << "the third fortune's cost";

  Tap("btn_share");
  Wait(0.3);
  EXPECT_TRUE(Find("layout_gf_list"));
  EXPECT_TRUE(Shows("暂无在线好友"));
  Tap("btn_close_list");
  Wait(0.3);
  EXPECT_FALSE(Find("layout_gf_list"));

  ViewDef("LuckyBoss").Close();
  Wait(0.3);
  ViewDef("LuckyBoss").Open();
  Wait(1);
  EXPECT_EQ(view->ShownFortune(), 1) << "a new show returns to the current fortune";
}

}  // namespace
}  // namespace tavo
