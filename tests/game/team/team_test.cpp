/*
 * Checks the team's model, controller and window, first with pushed server messages and then with
 * scripted players on the sandbox server. The pushed messages change TeamData, and the cases read
 * back its members, invitations, applications and selection, while TestNet collects the replies
 * that go out. The same state decides which buttons and dots the window shows, so the order of the
 * pushes matters. The last fixture builds one team and walks the window's six pages with it.
 */
#include <optional>
#include <set>
#include <string>

#include "engine/widgets/x_button.h"
#include "base/text.h"
#include "game/common/remind_manager.h"
#include "game/common/view_def.h"
#include "game/society/society_ctrl.h"
#include "game/society/society_data.h"
#include "game/society/society_enums.h"
#include "game/team/team_ctrl.h"
#include "game/team/team_data.h"
#include "game/team/team_view.h"
#include "protocolcommon/protocol/protocol_216_team.h"
#include "sandbox/scripted.h"
#include "tests/gallery/gallery.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

using enum TEAM_BTN_TYPE;

TeamInfo Info(uint32_t id, std::string name) {
  return {.role_id = id, .name = std::move(name), .level = 50, .prof = 1};
}

class Teams : public PlayingTest {
 protected:
  uint32_t Me() { return role().id; }
  TeamData& Team() { return TeamData::Instance(); }
  // The ids in the model's own order, so that a case can check the sorting as one sequence.
  std::vector<uint32_t> Order() {
    std::vector<uint32_t> ids;
    for (const TeamMember& m : Team().GetMemberList()) ids.push_back(m.role_id);
    return ids;
  }
  // 0 accepts an invitation by itself, 1 asks the player and 2 refuses by itself. The wait lets
  // the setting take effect before the next invitation is pushed.
  void Organize(int type) {
    TeamData::SetOrganizeType(type);
    Wait(0.3);
  }
};

TEST_F(Teams, TheLeaderComesFirstThenTheMainRoleAndTheTeamInfoEmptiesOneList) {
  Gm("@level 40");  // red dots show from a level on
  Organize(1);
  Push(SCOneTeamInvite{.invite_info = Info(901, "s1.甲")});
  ASSERT_EQ(Team().GetTeamInivteList().size(), 1u);
  // The server's order is 903, the main role, 902. The model puts the leader 902 first and the
  // main role second, which leaves 903 last.
  Push(SCTeamInfo{.leader_id = 902, .teammate_list = {Info(903, "s1.丙"), Info(Me(), "me"), Info(902, "s1.乙")}});
  EXPECT_THAT(Order(), testing::ElementsAre(902u, Me(), 903u));
  EXPECT_TRUE(Team().GetTeamInivteList().empty()) << "a team with members empties the invitations";
  EXPECT_FALSE(Team().IsLeader());
  EXPECT_EQ(Team().GetMemberList()[0].is_alive, 1);

  // A change of leader sorts the list again without a new team info. The main role is now the
  // leader and stands first, and the other two keep their order.
  Push(SCSetTeamLeader{.leader_id = Me()});
  EXPECT_THAT(Order(), testing::ElementsAre(Me(), 902u, 903u));
  Push(SCOneTeamApply{.apply_info = Info(904, "s1.丁")});
  Push(SCOneTeamApply{.apply_info = Info(904, "s1.丁")});
  EXPECT_EQ(Team().GetTeamApplyList().size(), 1u) << "a second application of one role is dropped";
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::TeamApply), 1);

  // A position for a role outside the team must be dropped and not make an entry.
  Push(SCTeammatePos{.role_id = 777, .x = 5});
  EXPECT_EQ(Team().GetTeammatePosInfo(777), nullptr) << "no such member";
  Push(SCTeammatePos{.role_id = 903, .scene_id = 2, .x = 5, .y = 6});
  ASSERT_NE(Team().GetTeammatePosInfo(903), nullptr);
  EXPECT_EQ(Team().GetTeammatePosInfo(903)->y, 6);
  Push(SCTeammateOutline{.role_id = 903});
  Push(SCTeammateDieOrRelive{.role_id = 902, .die_or_relive = 0});
  // The order is now the main role, 902, 903, so index 2 is the member whose outline was pushed
  // and index 1 the one who died.
  EXPECT_EQ(Team().GetMemberList()[2].is_online, 0);
  EXPECT_EQ(Team().GetMemberList()[1].is_alive, 0);

  Push(SCOneTeamInvite{.invite_info = Info(905, "s1.戊")});  // listed: the type asks while in a team
  // Removing the main role itself ends the whole team on the client: members, leader and
  // applications go, and only the invitations stay.
  Push(SCRemoveTeammate{.role_id = Me()});
  EXPECT_FALSE(Team().HasTeam());
  EXPECT_EQ(Team().GetLeaderId(), 0u);
  EXPECT_FALSE(Team().IsLeader());
  EXPECT_TRUE(Team().GetTeamApplyList().empty());
  EXPECT_EQ(Team().GetTeamInivteList().size(), 1u) << "the invitations survive leaving";

  // The counterpart of the first team info in this case: without members it must not empty the
  // invitations.
  Push(SCTeamInfo{.leader_id = 0});
  EXPECT_FALSE(Team().HasTeam());
  EXPECT_EQ(Team().GetTeamInivteList().size(), 1u) << "an empty team keeps the invitations";
}

TEST_F(Teams, TheOrganizeTypeAnswersInvitationsByItself) {
  TestNet net;
  Organize(2);
  EXPECT_EQ(TeamData::GetOrganizeType(), TeamOrganize::Refuse);
  Push(SCOneTeamInvite{.invite_info = Info(901, "s1.甲")});
  CSJoinTeamInviteReply refused = net.TakeOne<CSJoinTeamInviteReply>();
  EXPECT_EQ(refused.role_name, "s1.甲");
  EXPECT_EQ(refused.result, 0);
  EXPECT_EQ(refused.is_auto, 1);
  EXPECT_TRUE(Team().GetTeamInivteList().empty());

  Organize(0);
  // The same invitation as before, now under the accepting type: again an automatic reply goes
  // out, but with result 1.
  Push(SCOneTeamInvite{.invite_info = Info(901, "s1.甲")});
  const CSJoinTeamInviteReply accepted = net.TakeOne<CSJoinTeamInviteReply>();
  EXPECT_EQ(accepted.result, 1);
  EXPECT_EQ(accepted.is_auto, 1);
  Push(SCTeamInfo{.leader_id = 901, .teammate_list = {Info(901, "s1.甲"), Info(Me(), "me")}});
  // The type is still the accepting one, so it is the team alone that keeps this invitation from
  // being answered by itself.
  Push(SCOneTeamInvite{.invite_info = Info(906, "s1.己")});
  EXPECT_TRUE(net.Take<CSJoinTeamInviteReply>().empty()) << "in a team an invitation is listed, not taken";
  EXPECT_EQ(Team().GetTeamInivteList().size(), 1u);

  Organize(1);
  EXPECT_EQ(TeamData::GetOrganizeType(), TeamOrganize::Ask);
  // Accepting sends the reply but leaves the entry, which goes when a team info with members
  // arrives. Refusing, two lines below, sends the reply and removes the entry at once.
  TeamCtrl::Instance().SendJoinTeamInviteReply("s1.己", 1, 0);
  EXPECT_EQ(Team().GetTeamInivteList().size(), 1u) << "an accepted invitation waits for the team";
  TeamCtrl::Instance().SendJoinTeamInviteReply("s1.己", 0, 0);
  EXPECT_TRUE(Team().GetTeamInivteList().empty());
  EXPECT_EQ(net.Take<CSJoinTeamInviteReply>().size(), 2u);
}

TEST_F(Teams, AnsweringAllSendsOneReplyEachAndNothingForAnEmptyList) {
  TestNet net;
  Gm("@level 40");
  Push(SCTeamInfo{.leader_id = Me(), .teammate_list = {Info(Me(), "me")}});
  // With no application in the list there is nobody to answer, so not even one empty reply may go
  // out.
  TeamCtrl::Instance().AllJoinTeamApplyReply(1);
  EXPECT_TRUE(net.Take<CSJoinTeamApplyReply>().empty());
  Push(SCOneTeamApply{.apply_info = Info(904, "s1.丁")});
  Push(SCOneTeamApply{.apply_info = Info(905, "s1.戊")});
  // One reply goes to each applicant in the order of the list, all with the same result. The list
  // is emptied at once, without waiting for the server, and the red dot's count falls to 0 with
  // it.
  TeamCtrl::Instance().AllJoinTeamApplyReply(0);
  const auto replies = net.Take<CSJoinTeamApplyReply>();
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].role_id, 904u);
  EXPECT_EQ(replies[1].result, 0);
  EXPECT_TRUE(Team().GetTeamApplyList().empty());
  Wait(1);
  EXPECT_EQ(RemindManager::Instance().GetRemind(RemindName::TeamApply), 0);
}

TEST_F(Teams, ASecondControllerIsReportedAndTheFirstKeepsTheTeam) {
  Push(SCTeamInfo{.leader_id = Me(), .teammate_list = {Info(Me(), "me"), Info(906, "s1.己")}});
  TeamCtrl* first = TeamCtrl::Find();
  TeamData* model = TeamData::Find();
  {
    // Declared before the controller, so it is still there when the controller is destroyed at the
    // end of the block.
    const ExpectedError twice("[TeamCtrl] attempt to create singleton twice!");
    TeamCtrl second;  // no model of its own: only the controller's line is written
    EXPECT_EQ(TeamData::Find(), model);
  }
  // Asked after the second controller is gone: its end must not take the first one out of its
  // slot.
  EXPECT_EQ(TeamCtrl::Find(), first);
  Push(SCOneTeamApply{.apply_info = Info(907, "s1.庚")});
  EXPECT_EQ(Team().GetTeamApplyList().size(), 1u) << "the message reaches the first controller once";
  EXPECT_EQ(Team().GetMemberList().size(), 2u);
  {
    const ExpectedError model_twice("[TeamData]:Attempt to create singleton twice!");
    // The model behaves unlike the controller, as the newest one takes the slot. This block comes
    // last because Team() would give the empty model while it lives, and the two members could not
    // be read.
    const TeamData again;
    EXPECT_EQ(TeamData::Find(), &again) << "a second model takes the slot all the same";
    EXPECT_TRUE(again.GetMemberList().empty());
  }
}

// The window's own column of six tabs: titled by the pages, the open page's lit, a tap opens its page, and the sixth
// has the dot of the applications.
TEST_F(Teams, TheWindowsOwnTabsOpenThePagesAndTheSixthCarriesTheApplicationsDot) {
  Gm("@level 40");  // red dots show from a level on
  ViewDef("Team").Open();
  Wait(1.5);
  const std::vector<std::pair<const char*, const char*>> tabs = {
      {"tab_MyTeam", "我的队伍"},     {"tab_NearTeam", "附近队伍"}, {"tab_NearPlayer", "附近玩家"},
      {"tab_MyGoodFriend", "我的好友"}, {"tab_MyGuild", "我的行会"}, {"tab_TeamApplyList", "申请列表"}};
  for (const auto& [name, title] : tabs) {
    // The path keeps the search inside the tab bar, and the cast makes sure that the tab is a
    // button with a title.
    const auto toggle = std::dynamic_pointer_cast<XButton>(Find("scroll_tabbar/" + std::string(name)));
    ASSERT_TRUE(toggle) << name;
    EXPECT_EQ(toggle->getTitleText(), title);
  }
  // Which tab is lit can be read only from its picture: the open page's tab uses the one with
  // _select in its name.
  const auto lit = [this](const char* name) {
    return std::dynamic_pointer_cast<XButton>(Find("scroll_tabbar/" + std::string(name)))->getTexturePath();
  };
  EXPECT_THAT(lit("tab_MyTeam"), testing::HasSubstr("toggle_127_select"));
  Tap("tab_NearTeam");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("Team#NearTeam").IsOpen());
  EXPECT_THAT(lit("tab_NearTeam"), testing::HasSubstr("toggle_127_select"));
  EXPECT_THAT(lit("tab_MyTeam"), testing::Not(testing::HasSubstr("_select")));
  // The dot's node may be absent or hidden, and both count as no dot.
  EXPECT_FALSE(Find("tab_TeamApplyList/remind_img") && Find("tab_TeamApplyList/remind_img")->isVisible());
  Push(SCTeamInfo{.leader_id = Me(), .teammate_list = {Info(Me(), "me"), Info(902, "s1.乙")}});
  Push(SCOneTeamApply{.apply_info = Info(904, "s1.丁")});
  EXPECT_TRUE(RunUntil([this] { return Visible("tab_TeamApplyList/remind_img"); }, 2)) << "an application waits";
  Shot("team_own_tabs");
}

TEST_F(Teams, TheButtonsFollowThePageAndThePlayersPlaceInTheTeam) {
  Organize(1);
  const auto buttons = [](int tab) { return TeamView::ButtonsOf(tab); };
  // With no team and no invitation the six pages have the same buttons. The invitation pushed next
  // changes page 6 alone.
  for (int tab = 1; tab <= 6; ++tab) EXPECT_EQ(buttons(tab), (TeamButtons{None, CJ})) << tab;
  Push(SCOneTeamInvite{.invite_info = Info(901, "s1.甲")});
  EXPECT_EQ(buttons(6), (TeamButtons{None, QBJJ}));

  Push(SCTeamInfo{.leader_id = Me(), .teammate_list = {Info(Me(), "me"), Info(902, "s1.乙")}});
  // One row for each page, so page 1 is at index 0. The last row holds for page 6 without
  // applications, and the application pushed after the loop changes both of its buttons.
  const std::vector<TeamButtons> leader = {{YC, JS}, {None, JS}, {YQ, JS}, {YQ, JS}, {YQ, JS}, {None, JS}};
  for (int tab = 1; tab <= 6; ++tab) EXPECT_EQ(buttons(tab), leader[tab - 1]) << tab;
  Push(SCOneTeamApply{.apply_info = Info(904, "s1.丁")});
  EXPECT_EQ(buttons(6), (TeamButtons{QBTY, QBJJ}));

  Push(SCSetTeamLeader{.leader_id = 902});
  // For a member who does not lead, the page makes no difference, not even page 6 after the
  // application above.
  for (int tab = 1; tab <= 6; ++tab) EXPECT_EQ(buttons(tab), (TeamButtons{None, TC})) << tab;

  // Without a selection the buttons that need one send nothing.
  TestNet net;
  TeamData::Instance().ResetSelectData();
  TeamView::DoButton(YQ);
  TeamView::DoButton(YC);
  EXPECT_TRUE(net.SentTypes().empty());
}

TEST_F(Teams, TheTeamPagesSelectTheirFirstCardAndThePlayerPagesNothing) {
  // 902 comes first in the message, so a choice by the server's order would be wrong: the main
  // role leads and gets the first card.
  Push(SCTeamInfo{.leader_id = Me(), .teammate_list = {Info(902, "s1.乙"), Info(Me(), "me")}});
  ViewDef("Team#MyTeam").Open();
  Wait(1.5);
  ASSERT_TRUE(Team().GetSelectData());
  EXPECT_EQ(Team().GetSelectData()->role_id, Me()) << "the leader's card is first and chosen";
  // The selection lies in the shared model. Opening a page of players has to clear it, or the
  // leader's card would stay chosen there.
  ViewDef("Team#MyGoodFriend").Open();
  Wait(1);
  EXPECT_FALSE(Team().GetSelectData());
}

TEST_F(Teams, ARefreshOfTheTeamPageKeepsTheChosenMember) {
  Push(SCTeamInfo{.leader_id = Me(), .teammate_list = {Info(Me(), "me"), Info(902, "s1.乙"), Info(903, "s1.丙")}});
  ViewDef("Team#MyTeam").Open();
  Wait(1.5);
  // The cards follow the model's order, the main role, 902, 903, so the second card is 902.
  Tap("ph_team_grid/item_2/lbl_name");
  Wait(0.3);
  ASSERT_TRUE(Team().GetSelectData());
  ASSERT_EQ(Team().GetSelectData()->role_id, 902u);
  // The new leader goes first and the main role to the second card, where the chosen member was.
  Push(SCSetTeamLeader{.leader_id = 903});
  Wait(0.3);
  ASSERT_EQ(Order(), (std::vector<uint32_t>{903, Me(), 902}));
  ASSERT_TRUE(Team().GetSelectData());
  EXPECT_EQ(Team().GetSelectData()->role_id, 902u) << "the choice is the member, not the card's place";
}

TEST_F(Teams, ALeaderInvitesAScriptedPlayerAndAnInvitationIsAcceptedFromThePage) {
  Gm("@bots");
  ViewDef("Team").Open();
  Wait(1.5);
  EXPECT_TRUE(Shows("创建队伍"));
  EXPECT_TRUE(Shows("暂无队伍")) << "the cards of a role without a team say why there are none";
  // The second button creates a team while there is none. Once the role leads one, the window
  // offers 解散队伍 instead.
  Tap("btn_operate_2");
  Wait(1);
  ASSERT_TRUE(Team().HasTeam());
  EXPECT_TRUE(Team().IsLeader());
  EXPECT_TRUE(Shows("解散队伍"));
  EXPECT_FALSE(Shows("暂无队伍")) << "the new team's card takes the line's place";
  TeamCtrl::SendInviteJoinTeam("s1.紫烟");
  Wait(1);
  // The scripted player has accepted by now. The leader always stands first, so the new member is
  // at index 1 here and in the removal below.
  ASSERT_EQ(Team().GetMemberCount(), 2);
  EXPECT_TRUE(Shows("s1.紫烟"));
  EXPECT_TRUE(Shows("65级"));
  EXPECT_EQ(Team().GetMemberList()[1].guild_name, "紫云阁") << "each member's card names that member's guild";
  Shot("team_my_team");

  // Only the leader removes: the scripted player is removed, and a quit leaves no team.
  TeamCtrl::SendRemoveTeammate(Team().GetMemberList()[1].role_id);
  Wait(1);
  EXPECT_EQ(Team().GetMemberCount(), 1);
  TeamCtrl::SendQuitTeamReq();
  Wait(1);
  EXPECT_FALSE(Team().HasTeam());

  // Under the asking type the invitation is listed and can be accepted from the page. Under the
  // other two it would be answered before the page opens.
  Organize(1);
  Gm("@bot s1.青锋 invite");
  Wait(1);
  ASSERT_EQ(Team().GetTeamInivteList().size(), 1u);
  ASSERT_EQ(Team().GetNearTeamList().size(), 1u) << "the server tells of the new team nearby";
  EXPECT_EQ(Team().GetNearTeamList()[0].name, "s1.青锋");
  ViewDef("Team#NearTeam").Open();
  Wait(1.5);
  EXPECT_TRUE(Shows("s1.青锋"));
  EXPECT_TRUE(Shows("创建队伍"));
  ViewDef("Team#TeamApplyList").Open();
  Wait(1.5);
  EXPECT_TRUE(Shows("s1.青锋"));
  EXPECT_TRUE(Shows("全部拒绝"));
  Shot("team_invitations");
  // The tap only sends the reply. The wait gives the server time to answer with the team info,
  // which brings the team and empties the list.
  Tap("ph_apply_list/item_1/btn_agree");
  Wait(1);
  ASSERT_TRUE(Team().HasTeam());
  EXPECT_FALSE(Team().IsLeader());
  EXPECT_TRUE(Team().GetTeamInivteList().empty()) << "the team info took the accepted invitation away";
  EXPECT_TRUE(Shows("退出队伍"));
}

// The team pages among the scripted players: a team of the role's own with one of them in it, another one's team
// nearby, two of them beside the role, a friend, the members of the role's guild, and an application
// to join. All pages show one role in one team, so that their buttons agree. The friend is 紫烟, the role's friend
// on the society pages too, where 小白 stands on the blacklist.
class GalleryTeam : public Gallery {
 protected:
  // Builds the scene on the first page only, as HasTeam then holds for the later ones. The
  // scripted player's own team has to be called up before the role makes its team, for a role in a
  // team would get the invitation into its list.
  void Open(const char* page) {
    if (!TeamData::Instance().HasTeam()) {
      Gm("@bot s1.青锋 invite");  // his own team, which the role's setting may refuse
      TeamCtrl::SendCreateTeamReq();
      Wait(0.5);
      TeamCtrl::SendInviteJoinTeam("s1.紫烟");
      Gm("@bot s1.小白 come");
      Gm("@bot s1.青锋 come");
      SocietyCtrl::AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::FRIEND,
                                          server().FindRole("s1.紫烟")->id, "s1.紫烟");
      Wait(0.3);
      // The friend request must have reached the scripted player before he can agree, hence the
      // wait above.
      Gm("@bot s1.紫烟 agree");
      Wait(3);  // the hint of the sent request fades
    }
    // Asked for on each page, since a walk may have answered the application and emptied the list.
    if (TeamData::Instance().GetTeamApplyList().empty()) Gm("@bot s1.小白 apply");
    // The walk of a page presses its invitation boxes: the next page shows the role's own setting again.
    if (!organize_) organize_ = TeamData::GetOrganizeType();
    // The setting of the first opening is kept in organize_ and set again before each page, so a
    // box pressed on one page does not show on the next.
    TeamData::SetOrganizeType(static_cast<int>(*organize_));
    ViewDef(page).Open();
    shown_.insert(TeamData::GetOrganizeType());
    for (const RelationRecord& record : SocietyData::Instance().GetFriendList()) friends_.insert(record.name);
  }
  // Empty until the first page is opened, then the setting that all the pages are given.
  std::optional<TeamOrganize> organize_;
  // The invitation settings that the pages opened with.
  std::set<TeamOrganize> shown_;
  // The role's friends while the pages were shown.
  std::set<std::string> friends_;
};

TEST_F(GalleryTeam, Walk) {
  for (const char* page :
       {"Team#MyTeam", "Team#NearTeam", "Team#NearPlayer", "Team#MyGoodFriend", "Team#MyGuild", "Team#TeamApplyList"}) {
    // The # of the link becomes a dot in the name of the walk: Team#MyTeam is walked as
    // Team.MyTeam.
    Walk(ReplaceAll(page, "#", "."), [this, page] { Open(page); });
  }
  // The sets gather over all six pages, so a single page with another setting would make the size
  // 2, and another friend on any page would break the comparison below.
  EXPECT_EQ(shown_.size(), 1u) << "every page shows the one setting of the role";
  EXPECT_EQ(friends_, std::set<std::string>{"s1.紫烟"}) << "the one friend of the society pages";
}

}  // namespace
}  // namespace tavo
