// The sandbox's friends, teams and rankings, as a bare client sees them.
#include <gmock/gmock.h>

#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_216_ranking.h"
#include "protocolcommon/protocol/protocol_216_society.h"
#include "protocolcommon/protocol/protocol_216_team.h"
#include "protocolcommon/protocol/protocol_227_blessing.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SocialTest : PlayedRole {
  // GoogleTest builds a new fixture for each test, so this line is sent again before each body
  // looks up scripted players by name.
  SocialTest() { Gm("@bots"); }
};

// The gold is read after the charge and before the first refusal, so the exact sum checked after
// three shares, 60 less, also shows that the refused ones cost nothing. Sharing depends on the
// friendship, which is why the refusals are tried before the request and its acceptance.
TEST_F(SocialTest, AFortuneIsSharedOnlyWithAFriendWithinTheDaysSharesAndForItsPrice) {
  const uint32_t bot = Id("s1.紫烟");
  const auto share = [&](uint32_t to) { return Ask(CSFortuneReq{.fortune_type = 2, .role_id = to}); };
  Gm("@charge 1000");
  const int64_t gold = role.Get(OBJ_ATTR::ACTOR_GOLD);
  for (const uint32_t stranger : {bot, role.id}) {
    const auto got = share(stranger);
    EXPECT_THAT(Tips(got), ElementsAre("只能分享给好友")) << stranger;
    EXPECT_THAT(OfType<SCFortuneData>(got), IsEmpty());
  }
  Ask(CSAddOrDelSomeOne{.relate_column = 0, .role_id = bot});
  Gm("@bot s1.紫烟 agree");
  // share_num counts the shares used, not those left: it goes 1, 2, 3, and the fourth share is
  // refused without payment.
  for (int n = 1; n <= 3; ++n) {
    const auto data = OfType<SCFortuneData>(share(bot));
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].share_num, n);
  }
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_GOLD), gold - 3 * 20);
  EXPECT_THAT(Tips(share(bot)), ElementsAre("今日分享次数已用完"));
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_GOLD), gold - 3 * 20);

  // If the day change sends several fortune messages, the last one holds the state that counts;
  // the check for an empty list must stop the test before back().
  const auto next_day = OfType<SCFortuneData>(Gm("@passday"));
  ASSERT_FALSE(next_day.empty());
  EXPECT_EQ(next_day.back().share_num, 0);
  EXPECT_EQ(OfType<SCFortuneData>(share(bot)).at(0).share_num, 1);
}

// relate_column picks the list: 0 is friends and 2 the blacklist. One friendship goes through
// request, acceptance, listing and blocking; then come an offline player and a request from the
// other side.
TEST_F(SocialTest, AFriendRequestWaitsForTheScriptedPlayersAnswerAndTheBlacklistEndsIt) {
  const uint32_t bot = Id("s1.紫烟");
  EXPECT_THAT(Tips(Ask(CSAddOrDelSomeOne{.relate_column = 0, .role_id = bot})), ElementsAre("好友申请已发送"));
  const auto added = OfType<SCAddOrDelNeedInfo>(Gm("@bot s1.紫烟 agree"));
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].opposite_info.name, "s1.紫烟");
  EXPECT_EQ(added[0].opposite_info.level, 65);
  EXPECT_EQ(added[0].opposite_info.is_online, 1);
  EXPECT_TRUE(Gm("@bot s1.紫烟 agree").empty()) << "nothing was asked any more";

  const auto lists = OfType<SCGetRelationshipList>(Ask(CSGetRelationshipList{}));
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0].relation_info_list.size(), 1u);
  EXPECT_THAT(lists[0].relation_info_list[0].type, ElementsAre(0));

  // Blocking a friend brings two messages in a fixed order: op_type 1 takes the player off the
  // friends, then the entry in column 2 is added.
  const auto blocked = OfType<SCAddOrDelNeedInfo>(Ask(CSAddOrDelSomeOne{.relate_column = 2, .role_id = bot}));
  ASSERT_EQ(blocked.size(), 2u);
  EXPECT_EQ(blocked[0].op_type, 1) << "the friendship ends first";
  EXPECT_EQ(blocked[1].relate_column, 2);

  EXPECT_THAT(Tips(Ask(CSAddOrDelSomeOne{.relate_column = 0, .role_id = Id("s1.玄机")})), ElementsAre("对方不在线"));
  // Here the scripted player asks and the role answers. The answer names the asker by the self_id
  // that the request carried, so the request must have arrived before it is indexed.
  const auto asked = OfType<SCAddSomeOneWaitAgree>(Gm("@bot s1.青锋 befriend"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_THAT(OfType<SCAddOrDelNeedInfo>(Ask(CSIsAgreeAdd{.answer_result = 1, .opposite_id = asked[0].self_id})),
              testing::SizeIs(1));
}

// Unanswered, an online scripted player takes the request a moment later; one refused first stays refused.
TEST_F(SocialTest, AScriptedPlayerTakesAFriendRequestAfterAMoment) {
  Ask(CSAddOrDelSomeOne{.relate_column = 0, .role_id = Id("s1.紫烟")});
  EXPECT_THAT(OfType<SCAddOrDelNeedInfo>(Step(1)), IsEmpty()) << "not at once";
  // The acceptance comes after the first second and within the next one and a half.
  const auto added = OfType<SCAddOrDelNeedInfo>(Step(1.5));
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].op_type, 0);
  EXPECT_EQ(added[0].opposite_info.name, "s1.紫烟");
  EXPECT_EQ(added[0].opposite_info.guild_name, "紫云阁") << "the guild she leads";

  Ask(CSAddOrDelSomeOne{.relate_column = 0, .role_id = Id("s1.青锋")});
  EXPECT_THAT(Tips(Gm("@bot s1.青锋 refuse")), ElementsAre("s1.青锋拒绝了你的好友申请"));
  // Three seconds are longer than the 2.5 in which the first request was taken, so an acceptance
  // still pending after the refusal would show here.
  EXPECT_THAT(OfType<SCAddOrDelNeedInfo>(Step(3)), IsEmpty());
  const auto lists = OfType<SCGetRelationshipList>(Ask(CSGetRelationshipList{}));
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_EQ(lists[0].relation_info_list.size(), 1u);
  EXPECT_EQ(lists[0].relation_info_list[0].name, "s1.紫烟");
}

TEST_F(SocialTest, OnlyTheLeaderInvitesRemovesAndDismisses) {
  EXPECT_THAT(Tips(Ask(CSRemoveTeammate{.role_id = Id("s1.紫烟")})), ElementsAre("你还没有队伍"));
  ASSERT_EQ(OfType<SCTeamInfo>(Ask(CSCreateTeamReq{})).size(), 1u);
  const auto joined = OfType<SCAddTeammate>(Ask(CSInviteJoinTeam{.role_name = "s1.紫烟"}));
  ASSERT_EQ(joined.size(), 1u) << "a scripted player takes the invitation at once";
  EXPECT_EQ(joined[0].member_info.name, "s1.紫烟");

  // After the hand-over the role is a plain member, so the kind of invitation that worked a moment
  // ago is refused, as is dismissing.
  const auto handed = OfType<SCSetTeamLeader>(Ask(CSSetTeamLeader{.role_id = Id("s1.紫烟")}));
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_THAT(Tips(Ask(CSInviteJoinTeam{.role_name = "s1.青锋"})), ElementsAre("只有队长才能这样做"));
  EXPECT_THAT(Tips(Ask(CSDismissTeam{})), ElementsAre("只有队长才能这样做"));

  // Quitting takes out only the role; the team lives on under its new leader, which the invitation
  // below relies on.
  EXPECT_THAT(OfType<SCRemoveTeammate>(Ask(CSQuitTeamReq{})),
              ElementsAre(testing::Field(&SCRemoveTeammate::role_id, role.id)));
  const auto invites = OfType<SCOneTeamInvite>(Gm("@bot s1.紫烟 invite"));
  ASSERT_EQ(invites.size(), 1u) << "the bot leads the team that it kept";
  // The reply names the inviter, not a team, and result 1 accepts. The team then holds two: its
  // leader and the returning role.
  const auto team = OfType<SCTeamInfo>(Ask(CSJoinTeamInviteReply{.role_name = "s1.紫烟", .result = 1}));
  ASSERT_EQ(team.size(), 1u);
  EXPECT_EQ(team[0].leader_id, Id("s1.紫烟"));
  EXPECT_EQ(team[0].teammate_list.size(), 2u);
}

TEST_F(SocialTest, RankingsComeFromEveryRoleAndAnUnrankedPlaceIsZero) {
  const auto levels = OfType<SCReturnRankinglistData>(Ask(CSRankingListDataReq{.rankinglist_type = 1}));
  ASSERT_EQ(levels.size(), 1u);
  std::vector<std::string> names;
  for (const RankingRowInfo& row : levels[0].rankinglist_list) names.push_back(row.role_name);
  EXPECT_THAT(names, ElementsAre("s1.玄机", "s1.青锋", "s1.紫烟", "s1.小白", "s1.试玩"));
  EXPECT_EQ(levels[0].rankinglist_list[0].place, 1);
  // Each row names the guild that the guild window shows the role in.
  std::vector<std::string> guilds;
  for (const RankingRowInfo& row : levels[0].rankinglist_list) guilds.push_back(row.society_name);
  EXPECT_THAT(guilds, ElementsAre("", "青龙会", "紫云阁", "青龙会", ""));

  // This request asks for the role's own place instead of the rows. Places count from 1, as the
  // first row above shows, so 0 is free to mean unranked.
  const auto mine = OfType<SCReturnMyRankinglistData>(Ask(CSMyselfRankingListDataReq{.rankinglist_type = 5}));
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].myself_ranking, 0) << "the role holds no office";
  EXPECT_EQ(mine[0].rankinglist_type, 5);
  EXPECT_THAT(OfType<SCReturnRankinglistData>(Ask(CSRankingListDataReq{.rankinglist_type = 3}))[0].rankinglist_list,
              IsEmpty());

  // A circle stands above any level: "2转72级" before s1.青锋's "1转75级", after s1.玄机's "2转78级".
  const auto ranked_names = [&] {
    const auto rows = OfType<SCReturnRankinglistData>(Ask(CSRankingListDataReq{.rankinglist_type = 1}));
    std::vector<std::string> ranked;
    // The rows of every reply are gathered, so no reply at all gives an empty list and a failed
    // match rather than a bad index.
    for (const SCReturnRankinglistData& reply : rows) {
      for (const RankingRowInfo& row : reply.rankinglist_list) ranked.push_back(row.role_name);
    }
    return ranked;
  };
  Gm("@circle 2");
  Gm("@level 72");
  EXPECT_THAT(ranked_names(), ElementsAre("s1.玄机", "s1.试玩", "s1.青锋", "s1.紫烟", "s1.小白"));
  // Level 72 in circle 2 stood below s1.玄机's 78; level 80 in the same circle passes it, so the two
  // change places while s1.青锋 in circle 1 stays third.
  Gm("@level 80");
  const auto reborn = OfType<SCReturnRankinglistData>(Ask(CSRankingListDataReq{.rankinglist_type = 1}));
  ASSERT_EQ(reborn.size(), 1u);
  ASSERT_FALSE(reborn[0].rankinglist_list.empty());
  EXPECT_EQ(reborn[0].rankinglist_list[0].role_name, "s1.试玩");
  EXPECT_EQ(reborn[0].rankinglist_list[0].circle, 2);
  EXPECT_EQ(reborn[0].rankinglist_list[1].role_name, "s1.玄机");
  EXPECT_EQ(reborn[0].rankinglist_list[1].circle, 2);
  EXPECT_EQ(reborn[0].rankinglist_list[2].circle, 1) << "s1.青锋";
}

}  // namespace
}  // namespace tavo::sandbox
