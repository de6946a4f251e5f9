// A new role's first hour, on the social roads: a friend found by name and added, and the lists that have no one in
// them yet. Each road is tapped as the player did and checked by what the screen shows.
#include "engine/key_code.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/society/society_data.h"
#include "tests/game/login/login_test.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

class JourneySocial : public LoginRoadTest {
 protected:
  void SetUp() override {
    LoginRoadTest::SetUp();
    ASSERT_TRUE(Play({.account = "social", .name = "s1.交友"}));
    DismissItemOffers();
    Gm("@level 50");
    Wait(0.5);
  }
  static size_t Friends() { return SocietyData::Instance().GetFriendList().size(); }

  // A button of the HUD's right menu, which stays open once opened.
  void OpenFromMenu(const std::string& button, const std::string& view) {
    ViewManager::Instance().CloseAllView();
    Wait(0.5);
    if (!Visible("MainUi/" + button)) {
      Tap("img_menu");
      Wait(0.5);
    }
    Tap("MainUi/" + button);
    ASSERT_TRUE(RunUntil([&] { return ViewDef(view).IsOpen(); }, 3)) << view;
    Wait(1);
  }
};

// 社交 → 添加好友: the name typed and Enter pressed finds the player; 添加 sends the request, the other player takes
// it a moment later and the player is told so, and the friend stands in the list with the group's count, and in the
// team window's friends.
TEST_F(JourneySocial, AFriendFoundByNameAndAddedStandsInTheList) {
  OpenFromMenu("Society", "Society");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Shows("我的好友[0/0]"));
  Tap("添加好友");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Society_SearchAdd").IsOpen(); }, 3));
  Wait(0.5);
  Tap("edit_search_name");
  Type("紫烟");
  Key(KeyCode::Enter);
  ASSERT_TRUE(RunUntil([this] { return Shows("s1.紫烟"); }, 3)) << "Enter searches as 搜索 does";
  Shot("social_search_enter");
  Tap("ph_info_list/item_1/btn_add");
  ASSERT_TRUE(RunUntil([this] { return Shows("好友申请已发送"); }, 2));
  EXPECT_EQ(Friends(), 0u) << "not before the other player answers";
  ASSERT_TRUE(RunUntil([] { return Friends() == 1; }, 5)) << "the request is taken";
  Wait(0.5);
  EXPECT_TRUE(Shows("s1.紫烟同意了你的好友申请")) << "the word that the friend took the request follows the one sent";
  Shot("social_friend_took");
  ASSERT_TRUE(Find("ph_info_list"));
  EXPECT_THAT(ShownTexts(*Find("ph_info_list")), testing::Not(testing::Contains("s1.紫烟")))
      << "the added player leaves the search results";
  Tap("btn_close_window");
  ASSERT_TRUE(RunUntil([] { return !ViewDef("Society_SearchAdd").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_TRUE(Shows("我的好友[1/1]"));
  Tap("我的好友[1/1]");
  Wait(0.5);
  EXPECT_TRUE(Shows("s1.紫烟"));
  Shot("social_friend_added");

  // The team window lists her among the friends to invite, with the guild she leads.
  OpenFromMenu("Team", "Team#MyTeam");
  if (HasFatalFailure()) return;
  Tap("tab_MyGoodFriend");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Team#MyGoodFriend").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_TRUE(Shows("s1.紫烟"));
  EXPECT_TRUE(Shows("紫云阁"));
  EXPECT_FALSE(Shows("暂无好友"));
  Shot("social_team_friend");
}

// The team window: the friend page offers 创建队伍 until there is a team, and says so once there is one; 邀请入队 on
// the chosen friend says who was invited, and she stands in the team with the word that she joined.
TEST_F(JourneySocial, TheTeamWindowSaysWhatCreatingAndInvitingDid) {
  OpenFromMenu("Society", "Society");
  if (HasFatalFailure()) return;
  Tap("添加好友");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Society_SearchAdd").IsOpen(); }, 3));
  Wait(0.5);
  Tap("edit_search_name");
  Type("紫烟");
  Key(KeyCode::Enter);
  ASSERT_TRUE(RunUntil([this] { return Shows("s1.紫烟"); }, 3));
  Tap("ph_info_list/item_1/btn_add");
  ASSERT_TRUE(RunUntil([] { return Friends() == 1; }, 5));

  OpenFromMenu("Team", "Team#MyTeam");
  if (HasFatalFailure()) return;
  Tap("tab_MyGoodFriend");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Team#MyGoodFriend").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_FALSE(Shows("邀请入队")) << "without a team there is only 创建队伍";
  Tap("创建队伍");
  EXPECT_TRUE(RunUntil([this] { return Shows("队伍创建成功"); }, 2));
  ASSERT_TRUE(RunUntil([this] { return Shows("邀请入队"); }, 2));
  Shot("social_team_created");
  Tap("s1.紫烟");
  Tap("邀请入队");
  EXPECT_TRUE(RunUntil([this] { return Shows("已向s1.紫烟发出组队邀请"); }, 2));
  EXPECT_TRUE(RunUntil([this] { return Shows("s1.紫烟加入了队伍"); }, 2)) << "she takes it at once";
  Wait(0.6);
  Shot("social_team_invited");
  Tap("tab_MyTeam");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Team#MyTeam").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_TRUE(Shows("s1.紫烟"));
}

// The team window's friend page and the nearby list of the aim button say that they have no one, rather than
// showing blank rows.
TEST_F(JourneySocial, EmptyPlayerListsSayTheyHaveNoOne) {
  OpenFromMenu("Team", "Team#MyTeam");
  if (HasFatalFailure()) return;
  Tap("tab_MyGoodFriend");
  ASSERT_TRUE(RunUntil([] { return ViewDef("Team#MyGoodFriend").IsOpen(); }, 3));
  Wait(0.5);
  EXPECT_TRUE(Shows("暂无好友"));
  Shot("social_team_no_friend");
  ViewManager::Instance().CloseAllView();
  Wait(0.5);
  // The menu folds only by its own button; the aim button stands under it.
  if (Visible("MainUi/Society")) Tap("img_menu");
  Wait(0.5);
  Tap("btn_aim");
  ASSERT_TRUE(RunUntil([this] { return Visible("layout_near"); }, 2));
  Wait(0.5);
  EXPECT_TRUE(Shows("附近没有可攻击的玩家"));
  Shot("social_near_nobody");
  Tap("check_only_atk");
  Wait(0.5);
  EXPECT_FALSE(Shows("附近没有可攻击的玩家"));
  EXPECT_TRUE(Shows("附近暂无其他玩家") || Find("near_list/item_1")) << "every other player, or the word";
}

}  // namespace
}  // namespace tavo
