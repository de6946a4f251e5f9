// A new role's first hour, on the social roads: a friend found by name and added, and the lists that have no one in
// them yet. Each road is tapped as the player did and checked by what the screen shows.
#include "engine/key_code.h"
#include "engine/touch.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/guild/guild_data.h"
#include "game/society/society_data.h"
#include "game/team/team_data.h"
#include "protocolcommon/obj_attr.h"
#include "protocolcommon/protocol/protocol_216_society.h"
#include "protocolcommon/protocol/protocol_216_team.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "tests/game/login/login_test.h"
#include "tests/support/shown.h"
#include "tests/support/test_net.h"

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
  // 社交 → 添加好友, the text typed and 搜索 tapped, until the player found shows.
  void SearchFromTheSocietyWindow(const std::string& text, const std::string& found) {
    OpenFromMenu("Society", "Society");
    if (HasFatalFailure()) return;
    Tap("添加好友");
    ASSERT_TRUE(RunUntil([] { return ViewDef("Society_SearchAdd").IsOpen(); }, 3));
    Wait(0.5);
    Tap("edit_search_name");
    Type(text);
    Tap("btn_search");
    ASSERT_TRUE(RunUntil([&] { return Shows(found); }, 3)) << found;
  }
  // Two taps a quarter of a second apart, past the buttons' own guard against a bounce, on the middle of the target.
  void TapTwice(const std::string& target) {
    const NodePtr node = Find(target);
    ASSERT_TRUE(node) << target;
    const Vec2 at = node->getWorldBoundingBox().Center();
    for (int tap = 0; tap < 2; ++tap) {
      Touch(TouchPhase::Began, at);
      Touch(TouchPhase::Ended, at);
      Wait(0.25);
    }
  }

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
  Wait(0.5);
  EXPECT_FALSE(Shows("s1.紫烟")) << "Enter in the box searches nothing";
  Tap("btn_search");
  ASSERT_TRUE(RunUntil([this] { return Shows("s1.紫烟"); }, 3));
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

// A quick double tap on 添加 sends one friend request, though the first tap's "好友申请已发送" may come before the
// second tap and the row stays until the list refreshes: the sandbox hears one request and the friend stands in the
// list once.
TEST_F(JourneySocial, ADoubleTapOnAddSendsOneFriendRequest) {
  int heard = 0;
  server().On<CSAddOrDelSomeOne>([&heard](sandbox::Role&, const CSAddOrDelSomeOne& request) {
    if (request.opt_type == 0 && request.relate_column == 0) ++heard;
  });
  SearchFromTheSocietyWindow("紫烟", "s1.紫烟");
  if (HasFatalFailure()) return;
  TapTwice("ph_info_list/item_1/btn_add");
  Wait(0.25);
  EXPECT_EQ(heard, 1);
  ASSERT_TRUE(RunUntil([] { return Friends() == 1; }, 5));
  Wait(2.5);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Friends(), 1u);

  // A new search finds her again, now a friend: 添加 asks again, and the server says that she is one.
  Tap("btn_search");
  ASSERT_TRUE(RunUntil([this] { return Shows("s1.紫烟"); }, 3));
  Tap("ph_info_list/item_1/btn_add");
  Wait(0.5);
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(Shows("对方已经是你的好友"));
}

// The role menu's 加为好友, tapped twice as quickly, closes the menu at the first tap and asks once.
TEST_F(JourneySocial, ADoubleTapOnTheMenusAddFriendAsksOnce) {
  int heard = 0;
  server().On<CSAddOrDelSomeOne>([&heard](sandbox::Role&, const CSAddOrDelSomeOne&) { ++heard; });
  const sandbox::Role* other = server().FindRole(std::string_view("s1.紫烟"));
  ASSERT_TRUE(other);
  UiInstanceMgr::Instance().OpenCustomMenu({MenuItem(MenuIndex::Browse), MenuItem(MenuIndex::AddFriend)},
                                           {.name = other->name, .role_id = other->id});
  ASSERT_TRUE(RunUntil([this] { return Shows("加为好友"); }, 2));
  TapTwice("加为好友");
  Wait(0.5);
  EXPECT_EQ(heard, 1);
}

// An answer to another player's request, tapped twice while the server is slow, goes once: 同意 on a friend request,
// 同意 on a team invitation and 同意 on an application to the guild; and so does a donation to the guild.
TEST_F(JourneySocial, AnAnswerTappedTwiceWhileTheServerIsSlowGoesOnce) {
  TestNet net;
  Gm("@bot s1.青锋 befriend");
  ASSERT_TRUE(RunUntil([] { return SocietyData::Instance().GetApplyListData().size() == 1; }, 3));
  ViewDef("Society_ApplyList").Open();
  ASSERT_TRUE(RunUntil([this] { return Shows("s1.青锋"); }, 3));
  TapTwiceWhileTheServerIsSlow("ph_info_list/item_1/btn_agree");
  EXPECT_EQ(net.Take<CSIsAgreeAdd>().size(), 1u);
  EXPECT_TRUE(SocietyData::IsFriend("s1.青锋"));

  OpenFromMenu("Team", "Team#MyTeam");
  if (HasFatalFailure()) return;
  Gm("@bot s1.紫烟 invite");
  Tap("tab_TeamApplyList");
  ASSERT_TRUE(RunUntil([this] { return Shows("s1.紫烟"); }, 3));
  TapTwiceWhileTheServerIsSlow("ph_apply_list/item_1/btn_agree");
  EXPECT_EQ(net.Take<CSJoinTeamInviteReply>().size(), 1u);
  EXPECT_EQ(TeamData::Instance().GetMemberCount(), 2);

  // An officer of 青龙会, whom a player of no guild asks to take him in.
  OpenFromMenu("Guild", "Guild#GuildJoinList");
  if (HasFatalFailure()) return;
  Tap("item_1/btn_join_req");
  ASSERT_TRUE(RunUntil([] { return !GuildData::GetGuildName().empty(); }, 3));
  Gm("@guildpost 5");
  Gm("@bot s1.玄机 online");
  Gm("@bot s1.玄机 guildapply");
  ViewDef("Guild#GuildView#GuildJoinReqList").Open();
  ASSERT_TRUE(RunUntil([this] { return Shows("s1.玄机"); }, 3));
  TapTwiceWhileTheServerIsSlow("ph_join_req_list/item_1/btn_add");
  EXPECT_EQ(net.Take<CSGuildAuditingResult>().size(), 1u);
  EXPECT_FALSE(Shows("该申请已失效")) << "the second answer found the application taken";

  // The day's first donation of coins, from the guild's own page.
  Gm("@addmoney 1 20000");
  const int64_t coins = role().Get(OBJ_ATTR::ACTOR_COIN);
  ViewDef("Guild#GuildView#GuildInfo").Open();
  ASSERT_TRUE(RunUntil([this] { return Visible("btn_contribution"); }, 3));
  Tap("btn_contribution");
  ASSERT_TRUE(RunUntil([this] { return Find("btn_cont") != nullptr; }, 3));
  Wait(0.5);
  TapTwiceWhileTheServerIsSlow("btn_cont");
  EXPECT_EQ(net.Take<CSDonateGuildBankroll>().size(), 1u);
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), coins - 10000) << "one unit given";
}

// The team window: the friend page offers 创建队伍 until there is a team, and says so once there is one; 邀请入队 on
// the chosen friend says who was invited, and she stands in the team with the word that she joined.
TEST_F(JourneySocial, TheTeamWindowSaysWhatCreatingAndInvitingDid) {
  SearchFromTheSocietyWindow("紫烟", "s1.紫烟");
  if (HasFatalFailure()) return;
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

// The team window's friend page says that it has no one, rather than showing blank rows; the nearby list of the aim
// button simply lists no rows while no one near can be attacked.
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
  EXPECT_FALSE(Find("near_list/item_1")) << "no one near can be attacked";
  EXPECT_FALSE(Shows("附近没有可攻击的玩家"));
  Shot("social_near_nobody");
  Tap("check_only_atk");
  Wait(0.5);
  EXPECT_FALSE(Shows("附近暂无其他玩家"));
}

}  // namespace
}  // namespace tavo
