/*
 * Checks the team dungeon and its lobby, first with server messages written by hand and then
 * against the sandbox with scripted players. FubenTeamData holds the listed teams by kind and
 * floor, and FubenMutilData gives the view of them that leaves out teams already inside.
 * FubenMutilCtrl owns the two alerts, the member list with its 30 s countdown and the progress
 * alert whose end claims the award. A test usually lists a team, fills in its members, sends a
 * pre-entry and then looks at the shown texts and the requests sent. Whether the role leads the
 * team or is a member decides most outcomes, so many cases are played from both sides.
 */
#include "base/format.h"
#include "config/fuben_cfg.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/view_def.h"
#include "game/fuben_mutil/fuben_mutil_ctrl.h"
#include "game/fuben_mutil/fuben_mutil_data.h"
#include "game/fuben_mutil/fuben_mutil_strings.h"
#include "game/fuben_mutil/fuben_mutil_views.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/team/team_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_212_fuben.h"
#include "protocolcommon/protocol/protocol_224_fuben_mutil.h"
#include "tests/support/recorded_play_test.h"

namespace tavo {
namespace {

namespace Text = Language::FubenMutil;
// The fuben_type numbers the messages use for the team dungeon and the forbidden area.
constexpr int kTeam = 2, kHhjd = 4;

// The fixture builds teams from messages as the server would send them, so the tests pass through
// the same handlers as the game and do not write into the data themselves.
class TeamDungeonTest : public RecordedPlayTest {
 protected:
  static FubenTeamData& teams() { return FubenTeamData::Instance(); }
  static const std::string& Me() { return FubenTeamData::MyName(); }
  static int MyId() { return static_cast<int>(TeamData::MainRoleId()); }
  // Valid only once a member list has been opened: before that GetMenListAlert() gives null, and a
  // test that may run into this must check the pointer first.
  static MenberListAlert& List() { return *FubenMutilCtrl::Instance().GetMenListAlert(); }

  // A row for floor 1 with room for five. The states used here are 0 for an open team, 1 for one
  // still forming and 2 for one that has entered the dungeon.
  static FubenTeamRecord TeamRow(int team_id, std::string leader, int members, int state = 1) {
    return {.team_id = team_id,
            .fuben_layer = 1,
            .max_men_count = 5,
            .state = state,
            .leader_name = leader,
            .menber_count = members};
  }
  // A team of the team dungeon with its members, the first the leader.
  void Team(int team_id, std::vector<std::pair<int, std::string>> members, std::vector<int> ready = {}) {
    // The list goes first so that the team is known when its details arrive. The members must not
    // be empty, since the first one gives the leader's name.
    std::vector<FubenTeamRecord> rows = {TeamRow(team_id, members.front().second, static_cast<int>(members.size()))};
    Deliver(SCFubenMutilTeamInfo{.fuben_type = kTeam, .team_info = rows});
    SCTeamDetailInfo details{
        .fuben_type = kTeam, .fuben_id = FubenMutilId::Team(), .fuben_layer = 1, .team_id = team_id};
    for (size_t i = 0; i < members.size(); ++i) {
      const int id = members[i].first;
      // Only the first member is marked as leader, and a member is ready when its id stands in the
      // ready list. Ids in that list which belong to no member have no effect.
      details.menber_info_list.push_back({.id = id,
                                          .name = members[i].second,
                                          .is_leader = i == 0 ? 1 : 0,
                                          .is_ready = std::ranges::count(ready, id) > 0 ? 1 : 0});
    }
    Deliver(details);
  }
  // Reports one member's ready flag for a pre-entry. The first such report opens the member list
  // if the role belongs to the team; later ones update it.
  void PreEnter(int team_id, int member, int ready = 1) {
    Deliver(SCPreEnterFuben{.fuben_type = kTeam,
                            .fuben_id = FubenMutilId::Team(),
                            .fuben_layer = 1,
                            .team_id = team_id,
                            .menber_id = member,
                            .is_ready = ready});
  }
};

TEST_F(TeamDungeonTest, TheListsKeepTheRolesOwnTeamFirstAndEachKindApart) {
  Deliver(SCFubenMutilTeamInfo{
      .fuben_type = kTeam,
      .team_info = {TeamRow(1, "甲", 1), TeamRow(2, "乙", 2, 2), TeamRow(3, Me(), 1), TeamRow(4, "丁", 3)}});
  std::vector<int> order;
  for (const FubenTeamInfo& team : teams().GetTeamInfoList(FubenMutilType::Team, 1)) order.push_back(team.team_id);
  // The role's own team 3 moves to the front, and the others keep the order in which they came: 1,
  // 2, 4.
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4}));
  // FubenMutilData leaves out team 2, whose state is 2, so three of the four remain, while
  // FubenTeamData still holds them all.
  EXPECT_EQ(FubenMutilData::Instance().GetTeamInfoList(FubenMutilType::Team, 1).size(), 3u) << "the entered one";
  EXPECT_TRUE(teams().IsMyCreatedTeam(FubenMutilType::Team, 1));
  EXPECT_EQ(teams().GetTeamCount(FubenMutilType::Hhjd, 1), 0) << "the other kind";

  // The forbidden area's list asks for the members of every team it brings.
  net().Clear();
  Deliver(SCFubenMutilTeamInfo{.fuben_type = kHhjd, .team_info = {TeamRow(7, "甲", 1, 0), TeamRow(8, "乙", 2, 0)}});
  const auto asked = net().Take<CSGetTeamDetailInfo>();
  ASSERT_EQ(asked.size(), 2u);
  // The requests follow the order of the rows, so the second one asks for team 8.
  EXPECT_EQ(asked[1].team_id, 8);
  EXPECT_EQ(asked[1].fuben_id, FubenMutilId::Hhjd1());
  EXPECT_EQ(teams().GetTeamCount(FubenMutilType::Team, 1), 4) << "kept";

  // A team founded: of the forbidden area open (0), of the team dungeon forming (1).
  Deliver(SCTeamCreated{.fuben_type = kHhjd, .fuben_id = 42, .fuben_layer = 1, .team_id = 9, .leader_name = "丙"});
  Deliver(SCTeamCreated{.fuben_type = kTeam, .fuben_id = 41, .fuben_layer = 1, .team_id = 10, .leader_name = "丙"});
  EXPECT_EQ(teams().FindTeam(FubenMutilType::Hhjd, 1, 9)->state, 0);
  EXPECT_EQ(teams().FindTeam(FubenMutilType::Team, 1, 10)->state, 1);
  // An unknown kind is dropped.
  Deliver(SCTeamCreated{.fuben_type = 3, .fuben_layer = 1, .team_id = 11, .leader_name = "戊"});
  // Kind 3 is neither 2 nor 4. Its team must not slip into the team dungeon's list as if that were
  // the default.
  EXPECT_EQ(teams().FindTeam(FubenMutilType::Team, 1, 11), nullptr);
}

// The count of a team has two sources: the number in its row and the member records. Until the
// records have come the row's number leads, and each new member adds one to it; afterwards the
// records are counted.
TEST_F(TeamDungeonTest, AMemberWhoJoinsBeforeTheRecordsCameRaisesTheCountByOne) {
  Deliver(SCFubenMutilTeamInfo{.fuben_type = kTeam, .team_info = {TeamRow(1, "甲", 4)}});
  const SCMenberIncrease joins{.fuben_type = kTeam,
                               .fuben_id = 41,
                               .fuben_layer = 1,
                               .team_id = 1,
                               .info = {.id = 50, .name = "新人", .is_leader = 1}};
  Deliver(joins);
  // This reference is read to the end of the test, so the later messages have to change the team
  // in place.
  const FubenTeamInfo& team = *teams().FindTeam(FubenMutilType::Team, 1, 1);
  // The row said 4 and one member joined: 5. Counting the records would give 1, because only the
  // newcomer's is known.
  EXPECT_EQ(team.menber_count, 5) << "not the one record known";
  EXPECT_EQ(team.menber_infos.front().is_leader, 0) << "a new member never leads";
  // The member's id 50 is already recorded, so a repeated message must not count it again.
  Deliver(joins);
  EXPECT_EQ(team.menber_count, 5) << "the same member twice";

  // Once the records are there they give the count.
  Deliver(SCTeamDetailInfo{.fuben_type = kTeam,
                           .fuben_id = 41,
                           .fuben_layer = 1,
                           .team_id = 1,
                           .menber_info_list = {{.id = 1, .name = "甲", .is_leader = 1}, {.id = 2, .name = "乙"}}});
  Deliver(SCMenberIncrease{
      .fuben_type = kTeam, .fuben_id = 41, .fuben_layer = 1, .team_id = 1, .info = {.id = 3, .name = "丙"}});
  // The details brought two records and this member is the third, so the count goes from 5 to 3.
  EXPECT_EQ(team.menber_count, 3);
  // This message names no team here; kind, floor and the member's id are enough to find the team.
  Deliver(SCMenberDecrease{.fuben_type = kTeam, .fuben_id = 41, .fuben_layer = 1, .menber_id = 2});
  EXPECT_EQ(team.menber_count, 2);
  Deliver(SCMenberDecrease{.fuben_type = kTeam, .fuben_id = 41, .fuben_layer = 1, .menber_id = 99});
  EXPECT_EQ(team.menber_count, 2) << "no such member";
}

TEST_F(TeamDungeonTest, TheTablesFloorsAndTheRedDot) {
  const TeamFubenRow& row = Config(ZuDuiFuBenCfg).team;
  // The tenth entry is read below.
  ASSERT_GE(row.sceneInfo.size(), 10u);
  // Floors count from 1 and the table's rows from 0: floor 3 is row 2, and row 9 is floor 10.
  EXPECT_EQ(FubenMutilSceneId::Team(3), row.sceneInfo[2].sceneId);
  EXPECT_EQ(FubenMutilData::FubenMutilLayer(row.sceneInfo[9].sceneId), 10);
  // Scene 2 is the town, no floor of the dungeon, so the result is empty and not 0.
  EXPECT_FALSE(FubenMutilData::FubenMutilLayer(2));
  // Floors 1 and 2 read as asked; beyond that the argument is the dungeon, and the current scene's floor counts.
  for (const auto& [asked, floor] : {std::pair{1, 1}, {2, 2}, {3, 1}, {41, 1}}) {
    // Arguments 3 and 41 are taken for dungeon ids. The role stands outside the dungeon, which
    // counts as floor 1, so both give the number of the first row.
    EXPECT_EQ(FubenMutilData::GetNeedKilledNum(FubenMutilType::Team, asked), row.sceneInfo[floor - 1].MonNum) << asked;
  }
  const int most = FubenMutilData::GetFubenMaxEnterTimes(FubenMutilType::Team);
  // The dot shows while an entry is left. It goes out exactly at the maximum and stays out when
  // more were used.
  for (const auto& [used, dot] : {std::pair{0, 1}, {most - 1, 1}, {most, 0}, {most + 2, 0}}) {
    Deliver(SCEnterFubenTimes{.fuben_type = kTeam, .enter_times = used});
    EXPECT_EQ(FubenMutilData::GetDrfbRemindIndex(), dot) << used;
  }
}

TEST_F(TeamDungeonTest, TheEntryCountIsAskedAtLoginOnlyOnceTheDungeonIsOpen) {
  net().Clear();
  GlobalEventSystem().Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  Wait(0.1);
  EXPECT_TRUE(net().Take<CSGetFubenEnterTimes>().empty()) << "a level-1 role";
  // The dungeon opens at level 50. The same login event fired again must now send the request that
  // a new role did not.
  Gm("@level 60");
  Wait(1);
  GlobalEventSystem().Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  Wait(0.1);
  EXPECT_EQ(net().TakeOne<CSGetFubenEnterTimes>().fuben_type, kTeam);
}

TEST_F(TeamDungeonTest, APreEntryShowsTheReadyListToMembersOnlyAndCountsDown) {
  // The role comes first and so leads this team.
  Team(1, {{MyId(), Me()}, {2, "乙"}});
  // The forbidden area's ready flag opens nothing.
  Deliver(SCPreEnterFuben{.fuben_type = kHhjd, .fuben_id = 42, .fuben_layer = 1, .team_id = 1, .menber_id = 2});
  EXPECT_EQ(FubenMutilCtrl::Instance().GetMenListAlert(), nullptr);

  PreEnter(1, MyId());
  ASSERT_TRUE(List().IsOpen());
  EXPECT_EQ(List().GetOpenType(), MenberOpenType::ENTER_FUBEN);
  Wait(3);
  // The countdown starts at 30, so after 3 s it reads 27.
  EXPECT_THAT(Texts(), Has(Format(Text::EnterCutdownText, 27)));
  EXPECT_THAT(Texts(), Has(Text::EnterBtnText[0])) << "the leader enters";
  // A second flag redraws the rows and keeps the countdown.
  PreEnter(1, 2);
  // Opening the list anew for the second flag would put the countdown back to 30.
  EXPECT_NEAR(List().LeftSecs(), 27, 1);
  // Both rows now carry the ready label, the role's from the first flag and the other member's
  // from the second.
  EXPECT_EQ(std::ranges::count(Texts(), std::string(Text::MenberStateText[1])), 2);
  Shot("team_dungeon_pre_enter");

  // The leader enters once two are ready; the list closes.
  net().Clear();
  Tap("btn_enter");
  EXPECT_EQ(net().TakeOne<CSEnterFuben>().fuben_layer, 1);
  EXPECT_FALSE(List().IsOpen());
}

// When the 30 s are over the list closes in every case, but the rest differs. A leader with two
// ready enters, a member sends nothing and waits for the leader, and a leader who is alone in
// being ready gets the refusal text.
TEST_F(TeamDungeonTest, TheCountdownsEndEntersForTheLeaderAndTellsOfTooFewReady) {
  struct Case {
    bool leads;
    std::vector<int> ready;
    bool enters;
    bool refused;
  };
  int team_id = 1;
  for (const auto& [leads, ready, enters, refused] :
       {Case{true, {MyId(), 2}, true, false}, Case{false, {MyId(), 2}, false, false},
        Case{true, {MyId()}, false, true}}) {
    std::vector<std::pair<int, std::string>> members = {{MyId(), Me()}, {2, "乙"}};
    // With the other player in front, that one becomes the leader and the role a member.
    if (!leads) std::swap(members[0], members[1]);
    // A new team id for each case, so that no ready flags of the previous team are left in it.
    Team(++team_id, members, ready);
    PreEnter(team_id, ready.front());
    ASSERT_TRUE(List().IsOpen());
    net().Clear();
    // 29 s and then 1.2 s put the checks on both sides of the end at 30 s.
    Wait(29);
    EXPECT_TRUE(List().IsOpen()) << "not before 30 s";
    EXPECT_TRUE(net().Take<CSEnterFuben>().empty());
    Wait(1.2);
    EXPECT_FALSE(List().IsOpen());
    EXPECT_EQ(net().Take<CSEnterFuben>().size(), enters ? 1u : 0u) << leads << ready.size();
    EXPECT_EQ(Shows(Text::EnterFubenCond[1]), refused);
    Wait(3);
  }
  // A pre-entry soon after the last one ended starts from the layout's own line, not from that one's final second.
  PreEnter(team_id, MyId());
  Wait(30.2);
  ASSERT_FALSE(List().IsOpen());
  // Reopened right after a countdown ran out. The label must not still show the 0 of the previous
  // run while the new one has not yet written its first second.
  PreEnter(team_id, MyId());
  ASSERT_TRUE(List().IsOpen());
  Wait(0.5);
  EXPECT_THAT(Texts(), Not(Has(Format(Text::EnterCutdownText, 0))));
}

TEST_F(TeamDungeonTest, ALookAtATeamTurnsIntoThePreEntryWithItsCountdown) {
  Team(1, {{2, "乙"}, {MyId(), Me()}});
  // Opened by hand as a mere look, before any pre-entry. This kind of list has its own button text
  // and no countdown.
  FubenMutilCtrl::OpenMenListAlert(FubenMutilType::Team, FubenMutilId::Team(), 1, 1, MenberOpenType::LOOK_MENBER);
  Wait(0.5);
  EXPECT_THAT(Texts(), Has(Text::EnterBtnText[2]));
  EXPECT_THAT(Texts(), Not(Has(Text::MenberStateText[0]))) << "no ready labels while looking";
  // Time spent looking must not count. After the pre-entry and 1.1 s the list shows 29; with these
  // five seconds it would show 24.
  Wait(5);
  PreEnter(1, 2);
  EXPECT_EQ(List().GetOpenType(), MenberOpenType::ENTER_FUBEN);
  EXPECT_THAT(Texts(), Has(Text::EnterBtnText[1])) << "redrawn as a member's";
  Wait(1.1);
  EXPECT_THAT(Texts(), Has(Format(Text::EnterCutdownText, 29))) << "counted from the start";
  net().Clear();
  Tap("btn_enter");
  // For a member the same button reports readiness and leaves the entry itself to the leader.
  EXPECT_EQ(net().TakeOne<CSPreEnterFuben>().team_id, 1);
  // The flag for the role's own id comes back from the server, and only then is the button
  // disabled.
  PreEnter(1, MyId());
  EXPECT_FALSE(Enabled("btn_enter")) << "already ready";
}

TEST_F(TeamDungeonTest, ADissolvedTeamClosesOnlyItsOwnMemberList) {
  Team(1, {{2, "乙"}, {MyId(), Me()}});
  // A second known team, so that its end can be told apart from the end of the team on show.
  Deliver(SCTeamCreated{.fuben_type = kTeam, .fuben_id = 41, .fuben_layer = 1, .team_id = 5, .leader_name = "丙"});
  PreEnter(1, 2);
  ASSERT_TRUE(List().IsOpen());
  Deliver(SCTeamDissolve{.fuben_type = kTeam, .fuben_id = 41, .fuben_layer = 1, .team_id = 5});
  EXPECT_TRUE(List().IsOpen()) << "another team";
  Deliver(SCTeamDissolve{.fuben_type = kTeam, .fuben_id = 41, .fuben_layer = 1, .team_id = 1});
  EXPECT_FALSE(List().IsOpen());
  net().Clear();
  // Longer than the whole countdown. One that outlived its list would by now have sent an entry or
  // shown the refusal text.
  Wait(31);
  EXPECT_TRUE(net().Take<CSEnterFuben>().empty()) << "the countdown went with it";
  EXPECT_FALSE(Shows(Text::EnterFubenCond[1]));
}

// State 2 means the team has gone in. For a team of others only its record changes; for the role's
// own team the member list also closes and the dungeon's tip appears with 0 kills.
TEST_F(TeamDungeonTest, TheEntryShowsTheTipToMembersAndDropsTheTeamFromTheList) {
  Team(1, {{2, "乙"}, {3, "丙"}});
  PreEnter(1, 2);
  Deliver(SCTeamStateChanged{.state = 2, .fuben_type = kTeam, .fuben_layer = 1, .team_id = 1});
  // The tip is recognised by its text, 0 of the number of monsters that the first floor's row asks
  // for.
  EXPECT_FALSE(Shows("0/" + std::to_string(Config(ZuDuiFuBenCfg).team.sceneInfo[0].MonNum))) << "not the role's";
  EXPECT_EQ(teams().FindTeam(FubenMutilType::Team, 1, 1)->state, 2);

  Team(2, {{2, "乙"}, {MyId(), Me()}});
  PreEnter(2, 2);
  ASSERT_TRUE(List().IsOpen());
  Deliver(SCTeamStateChanged{.state = 2, .fuben_type = kTeam, .fuben_layer = 1, .team_id = 2});
  EXPECT_FALSE(List().IsOpen());
  EXPECT_TRUE(Shows("0/" + std::to_string(Config(ZuDuiFuBenCfg).team.sceneInfo[0].MonNum))) << "the dungeon's tip";
  // Both teams have entered by now, so the lobby's view has nothing left to show.
  EXPECT_TRUE(FubenMutilData::Instance().GetTeamInfoList(FubenMutilType::Team, 1).empty());
}

// The progress alert runs for the seconds it is given. For a leader its end claims the award,
// while a member gets a refusal on tapping and no claim at the end.
TEST_F(TeamDungeonTest, TheProgressAlertClaimsForTheLeaderAndRefusesAMember) {
  Team(1, {{MyId(), Me()}, {2, "乙"}});
  const int target = FubenMutilData::GetNeedKilledNum(FubenMutilType::Team, 1);
  // The kills are reported before the alert opens, so the data has reached the floor's target as
  // well as the numbers passed to the alert.
  Deliver(SCMonsterKilledCount{.killed_count = target});
  FubenMutilCtrl::OpenFubenActiveAlert(target, target, 10);
  Wait(0.5);
  FubenActiveAlert& alert = *FubenMutilCtrl::Instance().GetActiveAlert();
  ASSERT_TRUE(alert.IsOpen());
  EXPECT_THAT(Texts(), Has(Format("%d/%d", target, target)));
  // While the alert is open a second call is ignored, even with other numbers, so it cannot
  // lengthen the countdown.
  FubenMutilCtrl::OpenFubenActiveAlert(0, target, 10);
  EXPECT_EQ(alert.CutdownSecs(), 10) << "open already: nothing changes";
  Shot("team_dungeon_progress");
  net().Clear();
  // 0.5 + 9 = 9.5 s leaves the alert open, and one more second passes its end at 10.
  Wait(9);
  EXPECT_TRUE(alert.IsOpen());
  Wait(1);
  EXPECT_FALSE(alert.IsOpen());
  const CSGetFubenAward claim = net().TakeOne<CSGetFubenAward>();
  // The claim names the floor just finished and the one to go to, here 1 and 2.
  EXPECT_EQ(claim.current_layer, 1);
  EXPECT_EQ(claim.next_layer, 2);

  // The same team again, now led by the other player, which makes the role a member.
  Team(1, {{2, "乙"}, {MyId(), Me()}});
  FubenMutilCtrl::OpenFubenActiveAlert(target, target, 10);
  Wait(0.5);
  Tap("btn_enter");
  // A refused tap leaves the alert open, and its countdown runs on to the end.
  EXPECT_TRUE(alert.IsOpen());
  EXPECT_TRUE(Shows(Text::EnterFubenCond[2]));
  Wait(11);
  EXPECT_FALSE(alert.IsOpen());
  EXPECT_TRUE(net().Take<CSGetFubenAward>().empty()) << "a member claims nothing";
  FubenMutilCtrl::OpenFubenActiveAlert(target, target, 10);
  Wait(0.5);
  // The previous alert ended at its last second. The reopened one must not begin with that old
  // label.
  EXPECT_THAT(Texts(), Not(Has(Format(Text::EnterCutdownText, 1)))) << "a fresh countdown";
}

// --- The lobby window

class TeamDungeonWindowTest : public TeamDungeonTest {
 protected:
  // The order matters here: the base sets up the play, the level must have arrived before the
  // window can open, and the last wait gives the window time to build its rows.
  void SetUp() override {
    TeamDungeonTest::SetUp();
    Gm("@level 60");
    // The window opens from level 50, which the role must have reached first.
    ASSERT_TRUE(RunUntil([] { return RoleData::Instance().GetLevel() >= 60; }, 5));
    Wait(0.5);
    ViewDef("FubenMulti").Open();
    Wait(1);
  }
};

TEST_F(TeamDungeonWindowTest, TheEntriesLeftAndTheStartOfTheRolesOwnTeam) {
  const int most = FubenMutilData::GetFubenMaxEnterTimes(FubenMutilType::Team);
  // Here the entries left are held at zero: one more used than allowed still shows 0, not -1.
  for (const auto& [used, left, colour] :
       {std::tuple{most + 1, 0, "ff0000"}, {most, 0, "ff0000"}, {most - 1, 1, "00ff00"}}) {
    Deliver(SCEnterFubenTimes{.fuben_type = kTeam, .enter_times = used});
    EXPECT_TRUE(Shows(Format("%d/%d", left, most))) << used;
  }
  // The role leads the second listed team: start acts on it, not on the first.
  Deliver(SCFubenMutilTeamInfo{.fuben_type = kTeam, .team_info = {TeamRow(1, "甲", 3)}});
  // The leader's name is the role's own, and by it the window knows the team as the role's. The
  // create button then turns into the start button.
  Deliver(SCTeamCreated{
      .fuben_type = kTeam, .fuben_id = 41, .fuben_layer = 1, .team_id = 2, .menber_count = 1, .leader_name = Me()});
  EXPECT_TRUE(Shows(Text::CreateTeamBtnText[1]));
  net().Clear();
  Tap("btn_create_team");
  // With one member the start is refused on the spot, with a text naming the two needed, and no
  // request leaves.
  EXPECT_TRUE(net().Take<CSPreEnterFuben>().empty());
  EXPECT_TRUE(Shows(Format(Text::EnterFubenCond[0], 2)));
  Deliver(SCMenberIncrease{
      .fuben_type = kTeam, .fuben_id = 41, .fuben_layer = 1, .team_id = 2, .info = {.id = 5, .name = "乙"}});
  Wait(2);
  Tap("btn_create_team");
  // Two members are enough, and the request names team 2 although team 1 was listed before it.
  EXPECT_EQ(net().TakeOne<CSPreEnterFuben>().team_id, 2);

  // A leader who hands the team over gets the create button back.
  Deliver(
      SCTeamDetailInfo{.fuben_type = kTeam,
                       .fuben_id = 41,
                       .fuben_layer = 1,
                       .team_id = 2,
                       .menber_info_list = {{.id = MyId(), .name = Me(), .is_leader = 1}, {.id = 5, .name = "乙"}}});
  // Leadership passes to member 5 while the role stays in the team, so two things change: the
  // window's button offers to create a team again, and the team's row gets its member's button.
  Deliver(SCTeamLeaderChanged{.fuben_type = kTeam, .fuben_id = 41, .fuben_layer = 1, .team_id = 2, .menber_id = 5});
  EXPECT_TRUE(Shows(Text::CreateTeamBtnText[0]));
  EXPECT_TRUE(Shows(Text::JoinBtnText[1])) << "now a member's row";
  Shot("team_dungeon_window");
}

TEST_F(TeamDungeonWindowTest, TheRowsJoinLeaveOrDissolveAndAMissingTeamIsAskedFor) {
  net().Clear();
  Deliver(SCFubenMutilTeamInfo{.fuben_type = kTeam, .team_info = {TeamRow(1, "甲", 2), TeamRow(2, "乙", 1)}});
  // Only the selected row's details are asked for. TakeOne would not fit a request for each row,
  // as the forbidden area's list sends them.
  EXPECT_EQ(net().TakeOne<CSGetTeamDetailInfo>().team_id, 1) << "the selected first row";
  // Row names count from 1, so item_2 is the second team listed.
  Tap("ph_team_list/item_2/btn_join");
  EXPECT_EQ(net().TakeOne<CSJoinTeamRequest>().team_id, 2);
  // A tap on the row outside its button opens the member list for a look only.
  Tap("ph_team_list/item_1/lbl_team_count");
  ASSERT_NE(FubenMutilCtrl::Instance().GetMenListAlert(), nullptr);
  EXPECT_EQ(List().GetOpenType(), MenberOpenType::LOOK_MENBER);
  // In a look the button merely closes the list.
  Tap("btn_enter");
  EXPECT_FALSE(List().IsOpen());

  // A scene change into the first floor closes the window.
  net().Clear();
  // Fired by hand in place of a real scene change, with the first floor's scene and the dungeon's
  // id.
  GlobalEventSystem().Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, FubenMutilSceneId::Team(), 0,
                           FubenMutilId::Team());
  Wait(0.5);
  EXPECT_FALSE(ViewDef("FubenMulti").IsOpen());
  // Closing the window is reported to the server as well, by the same message with the value 2.
  EXPECT_EQ(net().TakeOne<CSOpenFubenMutilView>().is_open, 2);
}

// --- Against the sandbox

TEST_F(TeamDungeonWindowTest, TwoReadyMembersEnterTheFirstFloorAndClaimTheirWayOn) {
  Gm("@bots");
  Gm("@bot s1.小白 online");
  // The sandbox has to answer first: the team counts as the role's own only when the server's
  // message has come back.
  Tap("btn_create_team");
  ASSERT_TRUE(RunUntil([] { return FubenTeamData::Instance().IsMyCreatedTeam(FubenMutilType::Team, 1); }, 5));
  Gm("@bot s1.小白 fbjoin");
  Wait(1);
  // The same button as before, which now starts the pre-entry because the role leads a team of
  // two.
  Tap("btn_create_team");
  ASSERT_TRUE(RunUntil(
      [] {
        return FubenMutilCtrl::Instance().GetMenListAlert() && FubenMutilCtrl::Instance().GetMenListAlert()->IsOpen();
      },
      5));
  // Starting made only the leader ready. The list stays open after the refusal, so the second tap
  // can succeed once the scripted player is ready too.
  Tap("btn_enter");
  EXPECT_TRUE(Shows(Text::EnterFubenCond[1])) << "one ready";
  Gm("@bot s1.小白 fbready");
  Wait(1);
  Tap("btn_enter");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == FubenMutilSceneId::Team(1); }, 10));
  Wait(1);
  // The kills bring up the progress alert. Its button claims at once without waiting for the
  // countdown, and the claim takes the team on to the second floor.
  Gm("@fbkill 99");
  ASSERT_TRUE(RunUntil(
      [] {
        return FubenMutilCtrl::Instance().GetActiveAlert() && FubenMutilCtrl::Instance().GetActiveAlert()->IsOpen();
      },
      5));
  Wait(1);
  Tap("btn_enter");
  EXPECT_TRUE(RunUntil([] { return Scene::Instance().GetSceneId() == FubenMutilSceneId::Team(2); }, 10));
}

// Scripted teams fill the lobby by themselves: one bot founds a team and another joins it by its leader's name.
TEST_F(TeamDungeonWindowTest, ScriptedPlayersJoinEachOthersTeams) {
  Gm("@bots");
  Gm("@bot s1.青锋 fbcreate");
  Gm("@bot s1.小白 fbjoin 2 s1.青锋");
  Gm("@bot s1.紫烟 fbjoin 2 s1.小白");  // by a member's name too
  Wait(1);
  const auto& teams = FubenMutilData::Instance().GetTeamInfoList(FubenMutilType::Team, 1);
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_EQ(teams[0].leader_name, "s1.青锋");
  // The founder and two who joined. That the second named a member and not the leader must not
  // found or look for another team.
  EXPECT_EQ(teams[0].menber_count, 3);
}

// The role is a member here, and a scripted leader founds, starts and dissolves the team, so
// everything the client learns comes through the server.
TEST_F(TeamDungeonWindowTest, ATeamDissolvedDuringItsCountdownEndsCleanly) {
  Gm("@bots");
  Gm("@bot s1.青锋 online");
  Gm("@bot s1.青锋 fbcreate");
  Wait(1);
  Tap("ph_team_list/item_1/btn_join");
  Wait(1);
  Gm("@bot s1.青锋 fbstart");
  ASSERT_TRUE(RunUntil(
      [] {
        return FubenMutilCtrl::Instance().GetMenListAlert() && FubenMutilCtrl::Instance().GetMenListAlert()->IsOpen();
      },
      5));
  Wait(5);
  Gm("@bot s1.青锋 fbdissolve");
  Wait(1);
  EXPECT_FALSE(List().IsOpen());
  EXPECT_EQ(FubenMutilData::Instance().GetTeamInfoList(FubenMutilType::Team, 1).size(), 0u);
  // The list had run for about 5 s of its 30 when the team ended, so a countdown left behind would
  // have expired within this wait.
  Wait(30);
  EXPECT_EQ(Scene::Instance().GetSceneId(), 2) << "still in town";
}

}  // namespace
}  // namespace tavo
