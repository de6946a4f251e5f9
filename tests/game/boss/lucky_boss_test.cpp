/*
 * Drives the LuckyBoss window by taps and pushed data, and reads back its texts and the fortune it
 * shows. One test goes from opening to a pick, through the friend list, and back to the start by
 * reopening; the other fills the friends before the window opens and reads their rows.
 */
#include "game/boss/boss_views.h"
#include "game/common/view_def.h"
#include "game/society/society_data.h"
#include "protocolcommon/protocol/protocol_216_society.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

using LuckyBoss = PlayingTest;

TEST_F(LuckyBoss, TheWindowFollowsTheCurrentFortuneUntilAnotherIsPicked) {
  ViewDef("LuckyBoss").Open();
  Wait(1.5);
  // The pointer is taken once and used again after the window has been closed and reopened, so it
  // relies on the view object outliving a close.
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

// A friend's row names the guild after its label, and a friend without one reads "无" after it.
TEST_F(LuckyBoss, AFriendsRowNamesItsGuildAfterTheLabel) {
  const int friend_type = static_cast<int>(SOCIETY_RELATION_TYPE::FRIEND);
  // The second friend leaves guild_name at its empty default, which is the case that must read
  // "无".
  Push(SCGetRelationshipList{.relation_info_list = {
                                 {.type = {friend_type}, .role_id = 901, .name = "s1.甲", .guild_name = "青龙会"},
                                 {.type = {friend_type}, .role_id = 902, .name = "s1.乙"},
                             }});
  ASSERT_EQ(SocietyData::Instance().GetFriendList().size(), 2u);
  ViewDef("LuckyBoss").Open();
  Wait(1.5);
  Tap("btn_share");
  Wait(0.3);
  EXPECT_TRUE(Shows("行会：青龙会"));
  EXPECT_TRUE(Shows("行会：无")) << testing::PrintToString(Texts());
}

}  // namespace
}  // namespace tavo
