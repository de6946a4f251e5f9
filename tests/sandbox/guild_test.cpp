// The sandbox's guilds, as a bare client sees them.
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "config/guild_cfg.h"
#include "config/monster_cfg.h"
#include "config/scene_config.h"
#include "protocolcommon/protocol/protocol_0_scene.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_202_chat.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/protocol/protocol_36_explore.h"
#include "sandbox/inventory.h"
#include "sandbox/world.h"
#include "tests/sandbox/played_role.h"

namespace tavo::sandbox {
namespace {

using testing::ElementsAre;

// Shared ground for the guild tests. A test either founds a guild through Found, which makes the
// role its leader, or joins scripted guild 1 or 2 as a plain member. A role already in a guild
// leaves it with CSLeaveGuild before it founds or joins another.
struct GuildRulesTest : PlayedRole {
  GuildRulesTest() { Gm("@bots"); }

  // Founds a guild of its own, which decides each application.
  void Found() {
    // Level and charge come first, since founding is refused without either. The function returns
    // void because ASSERT_THAT needs that, and a failed assertion ends Found alone: the calling
    // test goes on without a guild.
    role.Set(OBJ_ATTR::CREATURE_LEVEL, 50);
    role.State<SCChargeInfoData>().charge_gold_sum = 5000;
    ASSERT_THAT(OfType<SCCreateGuildResult>(Ask(CSCreateGuildReq{.cost_type = 1, .guild_name = "天下会"})),
                testing::SizeIs(1));
  }
  // The highest set bit from 6 down to 0 is the post, and -1 means that none of them is set. Shift
  // binds tighter than the bitwise and, so the test reads (mask >> post) & 1. A mask of 33 has
  // bits 5 and 0 and gives 5; a mask of 64 gives 6.
  int Post(Role& of) {
    for (int post = 6; post >= 0; --post) {
      if (of.Get(OBJ_ATTR::ACTOR_SOCIAL_MASK) >> post & 1) return post;
    }
    return -1;
  }
};

TEST_F(GuildRulesTest, FoundingAsksForLevelChargeAndAFreeName) {
  // The role lacks both level and charge here, yet one tip comes back: the level is checked first,
  // and the check stops at the first failure. Raising one condition at a time brings out the next
  // refusal.
  EXPECT_THAT(Tips(Ask(CSCreateGuildReq{.cost_type = 1, .guild_name = "天下会"})),
              ElementsAre("等级不足，无法创建行会"));
  role.Set(OBJ_ATTR::CREATURE_LEVEL, 50);
  EXPECT_THAT(Tips(Ask(CSCreateGuildReq{.cost_type = 1, .guild_name = "天下会"})),
              ElementsAre("累计充值不足，无法创建行会"));
  role.State<SCChargeInfoData>().charge_gold_sum = 5000;
  // With level and charge met, the name is what remains to fail. A scripted guild holds this one.
  // The refusals above left 天下会 unclaimed, so the next request can still found a guild by that
  // name.
  EXPECT_THAT(Tips(Ask(CSCreateGuildReq{.cost_type = 1, .guild_name = "青龙会"})), ElementsAre("该行会名字已被使用"));
  const auto founded = Ask(CSCreateGuildReq{.cost_type = 1, .guild_name = "天下会"});
  EXPECT_THAT(Tips(founded), ElementsAre("行会创建成功")) << "the founder hears of it";
  const auto info = OfType<SCGuildDetailedInfo>(founded);
  ASSERT_EQ(info.size(), 1u);
  ASSERT_TRUE(info[0].info);
  EXPECT_EQ(info[0].info->guild_name, "天下会");
  EXPECT_EQ(info[0].info->self_position, 6);
  EXPECT_EQ(Post(role), 6) << "the leader's bit of the social mask";
}

TEST_F(GuildRulesTest, ApplicationsWaitForAnOfficerUnlessTheGuildTakesEveryone) {
  Found();
  // The bot applies, and what Gm returns holds the messages that reach the role. The role leads
  // the guild, so it is among those told.
  const auto told = OfType<SCFeedbackSomebodyReqJoinGuild>(Gm("@bot s1.小白 guildapply"));
  EXPECT_EQ(told.size(), 1u) << "the officers hear of it";
  const auto listed = OfType<SCJoinGuildReqList>(Ask(CSJoinGuildReqInfo{}));
  ASSERT_EQ(listed.size(), 1u);
  ASSERT_EQ(listed[0].join_req_list.size(), 1u);
  EXPECT_EQ(listed[0].join_req_list[0].role_name, "s1.小白");
  Ask(CSGuildAuditingResult{.result = 1, .role_id = Id("s1.小白")});
  EXPECT_EQ(server.FindRole("s1.小白")->Get(OBJ_ATTR::ACTOR_GUILD_ID), role.Get(OBJ_ATTR::ACTOR_GUILD_ID));
  // Accepting used up the application, so a second decision on the same player finds nothing to
  // decide and says so.
  EXPECT_THAT(Tips(Ask(CSGuildAuditingResult{.result = 1, .role_id = Id("s1.小白")})), ElementsAre("该申请已失效"));

  // From here the guild admits applicants at once: the next bot is a member straight after
  // applying, with no auditing request in between. The leader and the two bots make the three
  // members counted below.
  Ask(CSSetJoinHandle{.handle = 1});
  Gm("@bot s1.紫烟 guildapply");
  EXPECT_EQ(server.FindRole("s1.紫烟")->Get(OBJ_ATTR::ACTOR_GUILD_ID), role.Get(OBJ_ATTR::ACTOR_GUILD_ID));
  const auto members = OfType<SCGuildMemberList>(Ask(CSGetGuildMemberList{}));
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].list.size(), 3u);
}

// The players whom the treasure hunt's stages list are of a guild that the guild list shows, or of none.
TEST_F(GuildRulesTest, TheTreasureHuntsPlayersAreOfTheGuildsOfTheList) {
  std::set<std::string> guilds = {""};
  // The list may come in several pages, so the names are gathered from all of them before any
  // player is compared.
  for (const auto& page : AskFor<SCCurServerGuildList>(CSGetGuildList{})) {
    for (const GuildListRecord& guild : page.list) guilds.insert(guild.guild_name);
  }
  // The set held one entry before the list was read, so three entries need two different guild
  // names from it. Without this check a missing list could go unnoticed where the hunters belong
  // to no guild.
  ASSERT_GE(guilds.size(), 3u) << "the scripted guilds";
  Gm("@explore world 40");
  size_t players = 0;
  for (const auto& world : AskFor<SCWorldRewardData>(CSWorldInfoReq{})) {
    for (const WorldStageEntry& player : world.xb_list) {
      ++players;
      EXPECT_TRUE(guilds.contains(player.guild_name)) << player.role_name << " of " << player.guild_name;
    }
    for (const WorldPrizeEntry& prize : world.rew_data) {
      EXPECT_TRUE(guilds.contains(prize.guild_name)) << prize.role_name << " of " << prize.guild_name;
    }
  }
  // The loops above pass on empty lists too. This count proves that at least one player was really
  // compared.
  EXPECT_GT(players, 0u) << "the scripted hunters have drawn";
}

// The castle's record of the guild and the guild's own pages name the same leader and deputy.
TEST_F(GuildRulesTest, TheScriptedGuildsHaveTheirLeadersAndADeputy) {
  Ask(CSSubmitJoinGuildReq{.guild_id = 1});
  // Post 6 is the leader and 5 the deputy, the same numbers that the position requests and the
  // guild page use.
  EXPECT_EQ(Post(*server.FindRole("s1.青锋")), 6);
  EXPECT_EQ(Post(*server.FindRole("s1.小白")), 5);
  EXPECT_EQ(Post(*server.FindRole("s1.紫烟")), 6);
  EXPECT_EQ(server.FindRole("s1.紫烟")->Get(OBJ_ATTR::ACTOR_GUILD_ID), 2);
}

// A scripted guild holds what its founders gave: the funds, the experience that its level and what is left of it add
// up to, its members' contributions and the donations and deposits of its events log agree at the table's gains and
// the pieces' worth, and the guild list shows the level of its own page.
TEST_F(GuildRulesTest, TheScriptedGuildsHoldWhatTheirFoundersGave) {
  const GuildConfigTable& cfg = server.Tables().Keep(GuildConfig);
  const std::vector<GuildListRecord> listed = AskFor<SCCurServerGuildList>(CSGetGuildList{}).at(0).list;
  ASSERT_EQ(listed.size(), 2u);
  for (const GuildListRecord& row : listed) {
    SCOPED_TRACE(row.guild_name);
    // The guild's page, members, log and storage are read from inside, so the role joins the
    // listed guild, and leaves it at the end of the round to be free for the next one.
    Ask(CSSubmitJoinGuildReq{.guild_id = row.guild_id});
    const auto info = AskFor<SCGuildDetailedInfo>(CSGetGuildDetailedInfoReq{});
    ASSERT_TRUE(info.size() == 1u && info[0].info);
    const GuildInfoRecord& guild = *info[0].info;
    int64_t contribution = 0;
    int64_t crests = 0;
    const std::vector<GuildMemberRecord> members = AskFor<SCGuildMemberList>(CSGetGuildMemberList{}).at(0).list;
    for (const GuildMemberRecord& member : members) {
      contribution += member.contribution;
      crests += server.FindRole(member.role_id)->Get(OBJ_ATTR::ACTOR_GUILD_GONXIAN);
    }
    int64_t given = 0;
    // A guild stands at level 1 before anything is logged, so the count starts there. Two entries
    // of a rise make 1 + 2 = 3, the level expected of the first guild.
    int levels = 1;
    size_t deposits = 0;
    // regex_match has to cover the whole text: the leading part takes the giver's name and the
    // group takes the amount. An entry ending in 捐献了500钻石 adds 500 to the sum; joinings, deposits
    // and level entries do not match and add nothing.
    const std::regex donation(".*捐献了([0-9]+)钻石");
    const std::vector<GuildEventRecord> events = AskFor<SCGuildEventList>(CSGetGuildEvents{}).at(0).record_list;
    for (const GuildEventRecord& event : events) {
      std::smatch found;
      if (std::regex_match(event.content, found, donation)) given += std::stoll(found[1]);
      if (event.content.find("行会升到了") != std::string::npos) ++levels;
      if (event.content.ends_with("向仓库存入了物品")) ++deposits;
      EXPECT_LE(event.time, server.UnixTime()) << event.content;
    }
    // One unit of donation costs ybLimit diamonds, so the logged sum gives the number of units.
    // The funds, experience, crests and contributions below are all checked against this one
    // number, which ties the log to the guild's other figures.
    const int64_t units = given / cfg.global.ybLimit;
    EXPECT_GT(units, 0) << "the founders gave";
    // The storage's pieces were put in by members, each for its worth, which the crests do not count.
    const std::vector<ItemDataWrapper> storage = AskFor<SCGuildStorageItem>(CSGetGuildStorageList{}).at(0).item_list;
    int64_t worth = 0;
    for (const ItemDataWrapper& piece : storage) worth += GetItemConfig(server, piece.item_id).contri;
    // As many deposits are logged as pieces lie in the storage, so this also fails if a scripted
    // piece was taken out again or put in without an entry.
    EXPECT_EQ(deposits, storage.size());
    EXPECT_EQ(crests, cfg.GXAward.gx * units);
    EXPECT_EQ(contribution, cfg.GXAward.gx * units + worth);
    EXPECT_EQ(guild.guild_bankroll, cfg.GXAward.guildCion * units);
    // guild_exp is what is left inside the current level, so the cost of the levels already passed
    // is added back. Level n is row n - 1 of the table: a guild at level 3 adds rows 0 and 1 to
    // its remainder.
    int64_t exp = guild.guild_exp;
    for (int level = 1; level < guild.cur_guild_level; ++level) exp += cfg.guildLevel[level - 1].needExp.value_or(0);
    EXPECT_EQ(exp, cfg.GXAward.exp * units);
    // The remainder stays strictly below the cost of the next level; a guild that had reached it
    // would already have risen.
    EXPECT_LT(guild.guild_exp, cfg.guildLevel[guild.cur_guild_level - 1].needExp.value_or(0));
    EXPECT_EQ(levels, guild.cur_guild_level) << "each level it rose to is logged";
    EXPECT_EQ(row.guild_level, guild.cur_guild_level);
    Ask(CSLeaveGuild{});
  }
  EXPECT_EQ(listed[0].guild_level, 3);
  EXPECT_EQ(listed[1].guild_level, 2);
}

// The events log, newest first as it is sent and listed, reads as things happened: a guild is founded, then each of
// its members joins before anything that he gives, and each level comes after the donation that brought it, also when
// both are written in one second.
TEST_F(GuildRulesTest, TheEventsLogReadsInTheOrderThingsHappened) {
  // Turns the log as sent, newest first, into the order of events. Entries of equal time pass the
  // sort check, and the plain reversal keeps their relative order, so within one second it is the
  // position in the list that tells what came first.
  const auto as_happened = [this] {
    std::vector<GuildEventRecord> events = AskFor<SCGuildEventList>(CSGetGuildEvents{}).at(0).record_list;
    EXPECT_TRUE(std::ranges::is_sorted(events, std::greater<>(), &GuildEventRecord::time)) << "newest first";
    std::ranges::reverse(events);
    return events;
  };
  const std::regex founded("(.*)创建了行会"), joined("(.*)加入了行会"), gave("(.*)(捐献了.*|向仓库存入了物品)");
  for (const uint32_t guild_id : {1u, 2u}) {
    SCOPED_TRACE(guild_id);
    Ask(CSSubmitJoinGuildReq{.guild_id = guild_id});
    const std::vector<GuildEventRecord> events = as_happened();
    ASSERT_FALSE(events.empty());
    std::set<std::string> in;
    std::string last;
    int64_t last_time = 0;
    for (const GuildEventRecord& event : events) {
      SCOPED_TRACE(event.content);
      std::smatch found;
      if (std::regex_match(event.content, found, founded)) {
        EXPECT_TRUE(in.empty()) << "the founding comes first";
        // The founder counts as joined from here on, since no joining entry is needed for him
        // before he gives.
        in.insert(found[1]);
      } else if (std::regex_match(event.content, found, joined)) {
        // The insertion reports false for a name already in the set, so a founder or member logged
        // as joining a second time fails here.
        EXPECT_TRUE(in.insert(found[1]).second);
      } else if (std::regex_match(event.content, found, gave)) {
        EXPECT_TRUE(in.contains(found[1])) << "a gift by one who has not joined";
      } else if (event.content.starts_with("行会升到了")) {
        // A level must directly follow a donation or another level, because one large donation can
        // bring several levels in a row. A level as the very first entry fails, as last is still
        // empty then.
        EXPECT_TRUE(last.find("捐献了") != std::string::npos || last.starts_with("行会升到了")) << last;
        EXPECT_GT(event.time, last_time) << "a level is shown after the donation that brought it";
      }
      // Updated after the checks, so that during a round last and last_time describe the entry
      // before the current one.
      last = event.content, last_time = event.time;
    }
    // The check the other way round: the log was held against itself above, and now the member
    // list is held against the log. The role is a member at this point, so its own joining must be
    // logged as well.
    const std::vector<GuildMemberRecord> members = AskFor<SCGuildMemberList>(CSGetGuildMemberList{}).at(0).list;
    for (const GuildMemberRecord& member : members)
      EXPECT_TRUE(in.contains(member.name)) << member.name << " is a member whose joining is not logged";
    Ask(CSLeaveGuild{});
  }

  Found();
  const GuildConfigTable& cfg = server.Tables().Keep(GuildConfig);
  // Division rounds down, so one more unit always carries the guild past level 1. With a need of
  // 1000 and 300 a unit this is 3 + 1 = 4 units, worth 1200; with a need of 900 it is also 4, one
  // above the bare minimum.
  const int64_t units = cfg.guildLevel[0].needExp.value_or(0) / cfg.GXAward.exp + 1;
  role.Set(OBJ_ATTR::ACTOR_GOLD, cfg.global.ybLimit * units);
  Ask(CSDonateGuildBankroll{.opt_type = 2, .donate_num = static_cast<int>(units)});
  const std::vector<GuildEventRecord> events = as_happened();
  ASSERT_GE(events.size(), 2u);
  // One request writes both entries, the donation and then the level, so they are the last two in
  // order of events. The size check above keeps the index from running below zero.
  EXPECT_THAT(events[events.size() - 2].content,
              testing::EndsWith("捐献了" + std::to_string(cfg.global.ybLimit * units) + "钻石"));
  EXPECT_THAT(events.back().content, testing::StartsWith("行会升到了"));
}

TEST_F(GuildRulesTest, PostsAreCheckedOnEveryOfficersRequest) {
  // A plain member of a scripted guild.
  Ask(CSSubmitJoinGuildReq{.guild_id = 1});
  ASSERT_EQ(role.Get(OBJ_ATTR::ACTOR_GUILD_ID), 1);
  const uint32_t bai = Id("s1.小白");
  // The role holds no office here, so the five requests up to the audit get the same refusal,
  // whatever they ask for. The last check then shows that the deputy is still in the guild.
  EXPECT_THAT(Tips(Ask(CSGuildExpelMember{.role_id = bai})), ElementsAre("你的职位不够"));
  EXPECT_THAT(Tips(Ask(CSGuildPositionChange{.role_id = bai, .position = 5})), ElementsAre("你的职位不够"));
  EXPECT_THAT(Tips(Ask(CSGuildLeaderYield{.role_id = bai})), ElementsAre("你的职位不够"));
  EXPECT_THAT(Tips(Ask(CSDeleteGuildReq{})), ElementsAre("你的职位不够"));
  EXPECT_THAT(Tips(Ask(CSGuildAuditingResult{.result = 1, .role_id = bai})), ElementsAre("你的职位不够"));
  EXPECT_EQ(server.FindRole("s1.小白")->Get(OBJ_ATTR::ACTOR_GUILD_ID), 1) << "nothing changed";

  Ask(CSLeaveGuild{});
  Found();
  Gm("@bot s1.小白 guildjoin");
  // A granted change gives no tip, so an empty list stands for success; the new post is then read
  // from the member's own mask.
  ASSERT_THAT(Tips(Ask(CSGuildPositionChange{.role_id = bai, .position = 5})), testing::IsEmpty());
  EXPECT_EQ(Post(*server.FindRole("s1.小白")), 5);
  // The leader passes the check of posts, and so meets the next one: the target must be a member
  // of the same guild.
  EXPECT_THAT(Tips(Ask(CSGuildExpelMember{.role_id = 99999})), ElementsAre("该玩家不是本行会成员"));
  const auto fired = OfType<SCFireSomeMemberResult>(Ask(CSGuildExpelMember{.role_id = bai}));
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(server.FindRole("s1.小白")->Get(OBJ_ATTR::ACTOR_GUILD_ID), 0);
}

TEST_F(GuildRulesTest, AMemberMadeAnOfficerByGmHearsTheWaitingApplications) {
  Ask(CSSubmitJoinGuildReq{.guild_id = 1});
  ASSERT_EQ(role.Get(OBJ_ATTR::ACTOR_GUILD_ID), 1);
  Gm("@bot s1.玄机 online");
  // The application is made while no office is held, so no notice arrives. It stays with the guild
  // all the same, and the later promotion makes it visible without a second application.
  EXPECT_THAT(OfType<SCFeedbackSomebodyReqJoinGuild>(Gm("@bot s1.玄机 guildapply")), testing::IsEmpty())
      << "a plain member is not told";
  // Asks afresh on each call, since the answer depends on the post held at that moment. A plain
  // member also gets a reply, with an empty list, which is why the first element can be read.
  const auto requests = [this] { return OfType<SCJoinGuildReqList>(Ask(CSJoinGuildReqInfo{}))[0].join_req_list; };
  EXPECT_THAT(requests(), testing::IsEmpty());

  // The command gives posts 0 to 5. Leadership, post 6, changes hands through CSGuildLeaderYield
  // instead, and for the same reason a leader cannot step down with this command at the end of the
  // test.
  EXPECT_THAT(Tips(Gm("@guildpost 6")), ElementsAre("职位须在0到5之间"));
  EXPECT_THAT(OfType<SCGuildMemberList>(Gm("@guildpost 5")), testing::SizeIs(1)) << "the members hear the new post";
  EXPECT_EQ(Post(role), 5);
  ASSERT_EQ(requests().size(), 1u);
  EXPECT_EQ(requests()[0].role_name, "s1.玄机");

  Gm("@guildpost 0");
  EXPECT_EQ(Post(role), 0);
  EXPECT_THAT(requests(), testing::IsEmpty());
  Ask(CSLeaveGuild{});
  Found();
  EXPECT_THAT(Tips(Gm("@guildpost 0")), ElementsAre("会长需先转让职位"));
  EXPECT_EQ(Post(role), 6);
}

TEST_F(GuildRulesTest, DonationsStayWithinTheDaysCount) {
  Found();
  role.Set(OBJ_ATTR::ACTOR_COIN, 1'000'000);
  Ask(CSDonateGuildBankroll{.opt_type = 1, .donate_num = 4});
  // Four donations are used, and two more would pass the day's count, so the request is refused as
  // a whole. The coins prove it: 4 at 10000 each take 1000000 down to 960000.
  EXPECT_THAT(Tips(Ask(CSDonateGuildBankroll{.opt_type = 1, .donate_num = 2})), ElementsAre("今日捐献次数已用完"));
  EXPECT_THAT(Tips(Ask(CSDonateGuildBankroll{.opt_type = 1, .donate_num = 0})), ElementsAre("捐献无效"));
  const auto info = OfType<SCGuildDetailedInfo>(Ask(CSGetGuildDetailedInfoReq{}));
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].info->today_donate_val, 40000);
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_COIN), 960000);
  Gm("@passday");
  Ask(CSDonateGuildBankroll{.opt_type = 1, .donate_num = 2});
  // Both the count and the day's value start again: two donations show 20000, not 60000.
  EXPECT_EQ(OfType<SCGuildDetailedInfo>(Ask(CSGetGuildDetailedInfoReq{}))[0].info->today_donate_val, 20000);
}

TEST_F(GuildRulesTest, StorageTakesUnboundItemsForContributionAndGivesThemBackForIt) {
  Found();
  const ItemDataWrapper bound = NewItem(server, 10, 1, 1);
  PutStack(role, bound);
  Step();
  EXPECT_THAT(Tips(Ask(CSMoveToGuildStorageFromBag{.item_guid = bound.series})), ElementsAre("该物品不能放入行会仓库"));
  const int worth = GetItemConfig(server, 10).contri;
  ASSERT_GT(worth, 0) << "a piece of equipment is worth contribution";
  const ItemDataWrapper loose = NewItem(server, 10, 1, 0);
  PutStack(role, loose);
  Step();
  Ask(CSMoveToGuildStorageFromBag{.item_guid = loose.series});
  // Putting a piece in credits exactly its table worth, the same number that taking it out costs.
  // That is why the balance is set to 0 and then to worth below: one point of view is short, the
  // other just enough.
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_GUILD_CON), worth);
  const auto storage = OfType<SCGuildStorageItem>(Ask(CSGetGuildStorageList{}));
  ASSERT_EQ(storage[0].item_list.size(), 1u);
  role.Set(OBJ_ATTR::ACTOR_GUILD_CON, 0);
  EXPECT_THAT(Tips(Ask(CSMoveToBagFromGuildStorage{.item_guid = loose.series})),
              ElementsAre("行会贡献不足，兑换需要" + std::to_string(worth) + "点，你有0点"));
  role.Set(OBJ_ATTR::ACTOR_GUILD_CON, worth);
  Ask(CSMoveToBagFromGuildStorage{.item_guid = loose.series});
  EXPECT_THAT(Tips(Ask(CSMoveToBagFromGuildStorage{.item_guid = loose.series})), ElementsAre("该物品已不在行会仓库中"));
  // The piece keeps its series through the storage, so it can be found in the bag by the number it
  // had before.
  EXPECT_NE(FindStack(role, loose.series), nullptr);
}

TEST_F(GuildRulesTest, UnionsWithScriptedGuildsHoldAndWarsRunOut) {
  Found();
  const auto list = [this] { return OfType<SCCurServerGuildList>(Ask(CSGetGuildList{}))[0].list; };
  Ask(CSSetGuildRelationship{.relationship = 1, .guild_id = 1});
  EXPECT_EQ(list()[0].relationship, 1);
  Ask(CSSetGuildRelationship{.relationship = 3, .guild_id = 1});
  // In this field 1 is a union, 2 a war and 0 neither. Sending 3 ends the union and is never shown
  // as a state itself.
  EXPECT_EQ(list()[0].relationship, 0);
  // A newly founded guild cannot pay for a war, so the test starts one by command and looks at how
  // it runs out: a time left of 30 is over after a step of 31.
  EXPECT_THAT(Tips(Ask(CSGuildDeclarationWar{.guild_id = 1})), ElementsAre("行会资金不足"));
  Gm("@guildwar 青龙会 30");
  EXPECT_EQ(list()[0].relationship, 2);
  EXPECT_EQ(list()[0].war_left_time, 30);
  Step(31);
  EXPECT_EQ(list()[0].relationship, 0);
}

TEST_F(GuildRulesTest, GoldDonationsGiveTheTablesGainsWithoutADailyCount) {
  Found();
  const GuildConfigTable& cfg = server.Tables().Keep(GuildConfig);
  role.Set(OBJ_ATTR::ACTOR_GOLD, cfg.global.ybLimit * 20);
  Ask(CSDonateGuildBankroll{.opt_type = 2, .donate_num = 12});
  // Gold for 20 units less the 12 given leaves 8, so 9 are refused for lack of gold and not for a
  // daily count. The figures below are still those of 12 units, which shows that the refusal gave
  // nothing.
  EXPECT_THAT(Tips(Ask(CSDonateGuildBankroll{.opt_type = 2, .donate_num = 9})), ElementsAre("钻石不足"));
  const auto info = OfType<SCGuildDetailedInfo>(Ask(CSGetGuildDetailedInfoReq{}));
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].info->today_donate_ybval, cfg.global.ybLimit * 12);
  EXPECT_EQ(info[0].info->today_donate_val, 0);
  EXPECT_EQ(info[0].info->guild_bankroll, cfg.GXAward.guildCion * 12);
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_GUILD_CON), cfg.GXAward.gx * 12);
  const auto offers = OfType<SCGuildOfferResult>(Ask(CSGuildOfferReq{.offer_type = 1}));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].task_list[0].task_state, 2) << "donating is the first offer task";
}

TEST_F(GuildRulesTest, EnvelopeSharesAddUpAndEachMemberGrabsOnce) {
  Found();
  Gm("@bot s1.小白 guildjoin");
  EXPECT_THAT(Tips(Ask(CSSentRedEnvelope{.gold_num = 100, .num = 1})), ElementsAre("红包个数不正确"));
  // The bot sends the envelope, so the role's gold changes through its own grab alone and the
  // difference can be compared with the recorded share.
  const auto sent = OfType<SCSentRedEnvelopeResult>(Gm("@bot s1.小白 guildenvelope 100 5"));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].left_num, 5);
  EXPECT_THAT(Tips(Ask(CSSentRedEnvelope{.gold_num = 100, .num = 5})), ElementsAre("当前还有红包未抢完"));
  const int64_t gold = role.Get(OBJ_ATTR::ACTOR_GOLD);
  const auto grabbed = Ask(CSRobRedEnvelope{});
  ASSERT_EQ(OfType<SCRobGuildEnvelopeResult>(grabbed)[0].result, 1);
  const auto after = OfType<SCSentRedEnvelopeResult>(grabbed);
  ASSERT_EQ(after.size(), 1u);
  ASSERT_EQ(after[0].rec_hb_list.size(), 1u);
  EXPECT_EQ(role.Get(OBJ_ATTR::ACTOR_GOLD) - gold, after[0].rec_hb_list[0].gold_num);
  EXPECT_GE(after[0].rec_hb_list[0].gold_num, 1);
  // Five shares split 100 gold and each holds at least 1, so the first can take no more than 100 -
  // 4 = 96.
  EXPECT_LE(after[0].rec_hb_list[0].gold_num, 100 - 4) << "a gold for every share left";
  EXPECT_EQ(OfType<SCRobGuildEnvelopeResult>(Ask(CSRobRedEnvelope{}))[0].result, 0) << "once a member";
  // Four shares were still open, so it is time that ends the envelope here; the tip is the one for
  // an envelope with nothing left.
  Step(601);
  EXPECT_THAT(Tips(Ask(CSRobRedEnvelope{})), ElementsAre("红包已被抢完"));
}

TEST_F(GuildRulesTest, TheBossIsChallengedInItsSceneAndAKillOpensTheNextStage) {
  Found();
  const GuildBossTable& cfg = server.Tables().Keep(GuildBossCfg);
  // Event 4 asks for the state, 1 challenges the boss and 3 sweeps a stage. A stage can be swept
  // once its boss has been killed, so the sweep right below is refused and the one after the kill
  // succeeds.
  const auto info = [this] { return OfType<SCGuildBossInfo>(Ask(CSGuildBossEventReq{.event_id = 4}))[0]; };
  EXPECT_EQ(info().cur_scone, 1);
  EXPECT_THAT(Tips(Ask(CSGuildBossEventReq{.event_id = 3, .scene_id = 1})), ElementsAre("该阶段不能扫荡"));
  Ask(CSGuildBossEventReq{.event_id = 1});
  ASSERT_EQ(World::PlaceOf(role).map.scene_id, cfg.levellist[0].sceneid);
  EXPECT_EQ(World::PlaceOf(role).map.fb_id, cfg.fbid);
  World& world = World::Of(server);
  Entity* boss = nullptr;
  for (Entity* near : world.Near(World::PlaceOf(role), 40)) {
    if (near->AsCreature() && near->AsCreature()->monster_id == cfg.levellist[0].bossid) boss = near;
  }
  ASSERT_NE(boss, nullptr);
  world.Hurt(*boss, 1000, world.Find(role));
  // The striker hears the ranking once the blow has landed, without asking: the boss's head names it as the owner.
  const auto told = OfType<SCGuildBossInfo>(Step());
  ASSERT_EQ(told.size(), 1u);
  ASSERT_EQ(told[0].boss_map_list.size(), 1u);
  EXPECT_EQ(told[0].boss_map_list[0].list[0].user_id, role.id);
  EXPECT_EQ(told[0].boss_map_list[0].list[0].damage, 1000);
  SCGuildBossInfo hurt = info();
  EXPECT_EQ(hurt.boss_list[0].boss_hp, boss->Hp());
  ASSERT_EQ(hurt.boss_map_list.size(), 1u);
  EXPECT_EQ(hurt.boss_map_list[0].list[0].damage, 1000);
  world.Hurt(*boss, boss->Hp(), world.Find(role));
  Step();
  SCGuildBossInfo killed = info();
  EXPECT_EQ(killed.cur_scone, 2);
  // A value of 1 means that the boss is dead. The stage moves on to 2 with the same kill, while
  // the first stage keeps its entry in the list.
  EXPECT_EQ(killed.boss_list[0].boss_survive, 1);
  EXPECT_EQ(killed.chall_num, 1);

  Ask(CSGuildBossEventReq{.event_id = 3, .scene_id = 1});
  EXPECT_EQ(info().tag, 1u) << "stage 1 is swept";
  EXPECT_THAT(Tips(Ask(CSGuildBossEventReq{.event_id = 3, .scene_id = 1})), ElementsAre("已扫荡"));
  // The challenge at the start of the test was the first of the day, so the loop begins at 1: with
  // three free challenges it makes two more, and the request after it is one too many.
  for (int i = 1; i < cfg.freeTms; ++i) Ask(CSGuildBossEventReq{.event_id = 1});
  EXPECT_THAT(Tips(Ask(CSGuildBossEventReq{.event_id = 1})), ElementsAre("今日挑战次数已用完"));
}

TEST_F(GuildRulesTest, TheBossStartsAgainEachMonday) {
  // The first scripted guild killed its first stage this week.
  Ask(CSSubmitJoinGuildReq{.guild_id = 1});
  const auto info = [this] { return OfType<SCGuildBossInfo>(Ask(CSGuildBossEventReq{.event_id = 4}))[0]; };
  Ask(CSGuildBossEventReq{.event_id = 3, .scene_id = 1});
  SCGuildBossInfo before = info();
  EXPECT_EQ(before.cur_scone, 2);
  EXPECT_EQ(before.tag, 1u);
  // Its members have struck the current stage too: the ranking has them by damage, and the boss is down by as much.
  ASSERT_EQ(before.boss_map_list.size(), 2u);
  const GuildBossRankList& now = before.boss_map_list[1];
  EXPECT_EQ(now.boss_index, 2);
  ASSERT_EQ(now.list.size(), 2u);
  EXPECT_EQ(now.list[0].user_name, "s1.青锋");
  EXPECT_EQ(now.list[0].ranking, 1);
  EXPECT_EQ(now.list[1].user_name, "s1.小白");
  const int boss_id = server.Tables().Keep(GuildBossCfg).levellist[1].bossid.value_or(0);
  const int64_t most = server.Tables().Keep(StdMonster).at(boss_id).nMaxHp;
  // The boss's life is its full amount less what the ranking records: with 10000 at full and 3000
  // and 1000 struck, 6000 is left. Both sides come from separate fields, so they must be kept in
  // step.
  EXPECT_EQ(before.boss_list[1].boss_hp, most - now.list[0].damage - now.list[1].damage);
  EXPECT_EQ(before.boss_list[1].boss_survive, 0);
  Gm("@passday");  // Thursday
  EXPECT_EQ(info().cur_scone, 2) << "the week goes on";
  const auto told = OfType<SCGuildBossInfo>(Gm("@weekday 1"));
  ASSERT_EQ(told.size(), 1u) << "a member in the game hears of the new week";
  EXPECT_EQ(told[0].cur_scone, 1);
  EXPECT_EQ(told[0].boss_list[0].boss_survive, 0);
  // Together with boss_survive at 0, a life of 0 here means a boss not yet struck, not a dead one.
  EXPECT_EQ(told[0].boss_list[0].boss_hp, 0) << "the boss is whole again";
  EXPECT_TRUE(told[0].boss_map_list.empty());
  EXPECT_EQ(told[0].tag, 0u);
  EXPECT_THAT(Tips(Ask(CSGuildBossEventReq{.event_id = 3, .scene_id = 1})), ElementsAre("该阶段不能扫荡"));
}

TEST_F(GuildRulesTest, TheEventsLogShowsNamesAsPlainText) {
  // The name is set before founding, as the founding entry takes it over. Braces and semicolons
  // form colour markup in the text, so the log holds their full-width forms, which are shown as
  // they stand.
  role.name = "甲}{color;ff0000;乙";
  Found();
  const auto events = OfType<SCGuildEventList>(Ask(CSGetGuildEvents{}));
  ASSERT_EQ(events.size(), 1u);
  ASSERT_EQ(events[0].record_list.size(), 1u);
  EXPECT_EQ(events[0].record_list[0].content, "甲｝｛color；ff0000；乙创建了行会");
}

TEST_F(GuildRulesTest, HandingOverTheLeadershipRenamesTheLeader) {
  Found();
  Gm("@bot s1.小白 guildjoin");
  const uint32_t bai = Id("s1.小白");
  Ask(CSGuildLeaderYield{.role_id = bai});
  EXPECT_EQ(Post(*server.FindRole("s1.小白")), 6);
  // The former leader drops to a plain member, not to deputy.
  EXPECT_EQ(Post(role), 0);
  const auto info = OfType<SCGuildDetailedInfo>(Ask(CSGetGuildDetailedInfoReq{}));
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].info->leader_name, "s1.小白");
  EXPECT_EQ(info[0].info->leader_role_id, bai);
}

TEST_F(GuildRulesTest, ASummonsNamesTheScenesWhereTheCallerStands) {
  Ask(CSSubmitJoinGuildReq{.guild_id = 1});
  const auto called = OfType<SCOpenCallGuildMember>(Gm("@bot s1.小白 guildsummon"));
  ASSERT_EQ(called.size(), 1u);
  const Place& place = World::PlaceOf(*server.FindRole("s1.小白"));
  const auto scene = server.Tables().GetIfAny(kSceneTable, place.map.scene_id);
  ASSERT_TRUE(scene);
  EXPECT_EQ(called[0].scene_id, place.map.scene_id);
  EXPECT_EQ(called[0].scene_name, scene->name);
}

// A boss killed outside a guild is no guild's task: the offer counts the kills that the role makes as a member.
TEST_F(GuildRulesTest, BossKillsCountForTheOffersKillTaskUpToItsTarget) {
  // Finds the task by its id, not by its place in the list, and returns a copy because the reply
  // it lies in ends with the call. The checks are EXPECT because ASSERT cannot be used where a
  // value is returned.
  const auto kill_task = [&] {
    const auto offers = OfType<SCGuildOfferResult>(Ask(CSGuildOfferReq{.offer_type = 1}));
    EXPECT_EQ(offers.size(), 1u);
    const auto& tasks = offers.at(0).task_list;
    const auto task = std::ranges::find(tasks, 2, &GuildOfferTask::task_id);
    EXPECT_NE(task, tasks.end());
    return *task;
  };
  Gm("@bosskills 1 60 1");
  Found();
  EXPECT_EQ(kill_task().complete_num, 0) << "a kill made before the role joined";
  Gm("@bosskills 1 60 1");
  EXPECT_EQ(kill_task().complete_num, 1);
  Gm("@bosskills 2 60 1");
  EXPECT_EQ(kill_task().complete_num, 3);
  EXPECT_EQ(kill_task().task_state, 1);
  // Three kills are counted, and four more would make seven; the count stops at the table's
  // target, and the state turns from 1, open, to 2, finished.
  Gm("@bosskills 4 85 2");
  const int target = server.Tables().Keep(GuildRewardCfg).tasks.at(2).condition.front();
  EXPECT_EQ(kill_task().complete_num, target);
  EXPECT_EQ(kill_task().task_state, 2);
  EXPECT_EQ(OfType<SCGuildOfferResult>(Ask(CSGuildOfferReq{.offer_type = 1}))[0].task_list[0].complete_num, 0)
      << "kills leave the donation task alone";
}

TEST_F(GuildRulesTest, OfferTasksFinishForGoldAndPayTheirScoreTiersOnce) {
  Found();
  const GuildRewardTable& table = server.Tables().Keep(GuildRewardCfg);
  role.Set(OBJ_ATTR::ACTOR_GOLD, 0);
  // Type 5 finishes a task for gold, 4 claims a finished task's score and 3 claims a score tier,
  // whose number then travels in task_id. The failed payment leaves the task open, as the next
  // refusal shows.
  EXPECT_THAT(Tips(Ask(CSGuildOfferReq{.offer_type = 5, .task_id = 2})), ElementsAre("钻石不足"));
  EXPECT_THAT(Tips(Ask(CSGuildOfferReq{.offer_type = 4, .task_id = 2})), ElementsAre("任务未完成"));
  role.Set(OBJ_ATTR::ACTOR_GOLD, 1000);
  Ask(CSGuildOfferReq{.offer_type = 5, .task_id = 2});
  const auto claimed = OfType<SCGuildOfferResult>(Ask(CSGuildOfferReq{.offer_type = 4, .task_id = 2}));
  ASSERT_EQ(claimed.size(), 1u);
  EXPECT_EQ(claimed[0].score, table.tasks.at(2).integral);
  EXPECT_THAT(Tips(Ask(CSGuildOfferReq{.offer_type = 4, .task_id = 2})), ElementsAre("已领取"));
  // The score of one task is enough for the first tier but not for the fourth, and a tier beyond
  // the table gets a tip of its own.
  Ask(CSGuildOfferReq{.offer_type = 3, .task_id = 1});
  EXPECT_EQ(OfType<SCGuildOfferResult>(Ask(CSGuildOfferReq{.offer_type = 1}))[0].rew_sign, 1u);
  EXPECT_THAT(Tips(Ask(CSGuildOfferReq{.offer_type = 3, .task_id = 1})), ElementsAre("已领取"));
  EXPECT_THAT(Tips(Ask(CSGuildOfferReq{.offer_type = 3, .task_id = 4})), ElementsAre("积分不足"));
  EXPECT_THAT(Tips(Ask(CSGuildOfferReq{.offer_type = 3, .task_id = 40})), ElementsAre("该奖励不存在"));
}

}  // namespace
}  // namespace tavo::sandbox
