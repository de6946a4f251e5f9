/*
 * Checks the guild's data model: the values it derives from server messages and tables, and what
 * it keeps or drops when the role joins or leaves a guild. Most tests push a message and read the
 * getters of GuildData, while some listen for the events it fires. The order of steps matters,
 * because entering the game and joining a guild both start a fetch whose answers would overwrite
 * pushed data, so the fixture waits for them first. The crest test at login stands apart, as it
 * has to watch the messages of the login itself.
 */
#include "game/guild/guild_data.h"
#include "config/boss_cfg.h"
#include "config/daily_activity_cfg.h"
#include "config/guild_cfg.h"
#include "game/boss/boss_integral/boss_integral_ctrl.h"
#include "game/common/game_cond_mgr.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/protocol/protocol_223_boss.h"
#include "tests/support/known_tables.h"
#include "tests/support/log_check.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{GuildConfig, GuildBossCfg, GuildRewardCfg, guangArms, StdActivityCfg};

// Sets the fields that the members' order depends on, and leaves the rest at their defaults. The
// id doubles as the name, so a row can be recognised by either.
GuildMemberRecord Member(uint32_t id, int online, int position, int64_t login, int64_t capacity) {
  return {.role_id = id,
          .name = "m" + std::to_string(id),
          .position = position,
          .is_online = online,
          .login_time = login,
          .capacity = capacity};
}

class GuildModel : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    Wait(2.5);  // the fetch after entering, whose answers would replace what a test pushes
  }
  GuildData& Data() { return GuildData::Instance(); }
  // The ids in the order the model gives, so a whole sorting can be compared in one line.
  std::vector<uint32_t> Order() {
    std::vector<uint32_t> ids;
    for (const GuildMemberRecord& m : Data().GetGuildMemberList()) ids.push_back(m.role_id);
    return ids;
  }
  // Call this before pushing what a test wants to read: the wait lets the answers of the fetch on
  // joining arrive, which would otherwise replace it.
  void JoinGuild() {
    role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 7);
    Wait(3);
  }
};

TEST_F(GuildModel, MembersAreOnlineFirstByPostThenOfflineByLastSeenAndPowerBreaksTies) {
  int changes = 0;
  const Handle counted = GlobalEventSystem().Bind(OtherEventType::GUILDMEMBER_CHANGE, [&] { ++changes; });
  // Online members 5 and 3 share post 5, and power 50 goes before 5. Members 2 and the role share
  // post 0, with 10 before 1. Of those offline, 4 was seen at 300 and 1 at 100, so the high post
  // and the power of 9000 do not lift member 1.
  Push(SCGuildMemberList{.list = {Member(1, 0, 6, 100, 9000), Member(2, 1, 0, 0, 10), Member(3, 1, 5, 0, 5),
                                  Member(4, 0, 0, 300, 1), Member(5, 1, 5, 0, 50), Member(role().id, 1, 0, 0, 1)}});
  EXPECT_THAT(Order(), testing::ElementsAre(5u, 3u, 2u, role().id, 4u, 1u));
  EXPECT_EQ(Data().GetGuildMemberListWithoutMe().size(), 5u);
  EXPECT_EQ(changes, 1);

  Push(SCGuildMemberInfoChange{.role_id = 5, .is_online = 0, .level = 60, .contribution = 9, .position = 5});
  EXPECT_EQ(Order().front(), 3u) << "gone offline, it follows the online members";
  Push(SCGuildPositionChange{.role_id = 2, .position = 4});
  EXPECT_EQ(Data().FindMember(2)->position, 4);
  // The two are the full list and the change of member 5. The new post of member 2 is stored
  // without the event.
  EXPECT_EQ(changes, 2) << "a bare change of a post is no member change";

  // A member who left, and one who is not there: the second changes nothing.
  Push(SCFireSomeMemberResult{.role_id = 4});
  // Only the first message finds somebody, which takes the six members to five. Id 999 and the
  // default id match no one.
  Push(SCFireSomeMemberResult{.role_id = 999});
  Push(SCFireSomeMemberResult{});
  EXPECT_EQ(Data().FindMember(4), nullptr);
  EXPECT_EQ(Data().GetGuildMemberList().size(), 5u);
  // News of an unknown member must not add a row for it.
  Push(SCGuildMemberInfoChange{.role_id = 999, .is_online = 1});
  EXPECT_EQ(Data().GetGuildMemberList().size(), 5u);
}

TEST_F(GuildModel, RelationsIgnoreATrailingTagAndWarTimesRunDown) {
  const auto before = Data().GetGuildList();
  Push(SCCurServerGuildList{.cur_page = 1, .total_pages = 3, .list = {{.guild_id = 1, .guild_name = "Early"}}});
  ASSERT_EQ(Data().GetGuildList().size(), before.size()) << "pages before the last change nothing";
  // The size alone would miss a list replaced by another of the same length, so the names are
  // looked at too.
  for (const auto& row : Data().GetGuildList()) EXPECT_NE(row.guild_name, "Early");
  // The page number equals the total here, and with that the list is taken over.
  Push(SCCurServerGuildList{.cur_page = 3,
                            .total_pages = 3,
                            .list = {{.guild_id = 1, .guild_name = "Wolves", .relationship = 1},
                                     {.guild_id = 2, .guild_name = "Wo[lf]ves", .relationship = 2},
                                     {.guild_id = 3, .guild_name = "Bears"}}});
  // One trailing bracket is cut before the name is looked up. "Wolves[S12]" becomes "Wolves", an
  // ally, while the brackets inside "Wo[lf]ves" stay. "Wolves[a][b]" loses only "[b]", and no
  // guild is called "Wolves[a]".
  for (const auto& [name, relation] :
       std::vector<std::pair<std::string, GUILD_RELATIONSHIP>>{{"Wolves[S12]", GUILD_RELATIONSHIP::UNION},
                                                               {"Wo[lf]ves", GUILD_RELATIONSHIP::ENEMY},
                                                               {"Wolves[a][b]", GUILD_RELATIONSHIP::NONE},
                                                               {"[S1]", GUILD_RELATIONSHIP::NONE},
                                                               {"Bears", GUILD_RELATIONSHIP::NONE}}) {
    EXPECT_EQ(GuildData::GetGuildRelationship(name), relation) << name;
  }
  EXPECT_EQ(GuildData::CutGuildTag("Wolves[a][b]"), "Wolves[a]");
  EXPECT_TRUE(GuildData::HasEnemyGuild()) << "whatever its war time";

  // Three steps of -1 take the war time from 3 to 2, 1 and 0. The result says whether time is
  // left, so it turns false at the third.
  Push(SCOnWarGuildList{.on_war_list = {{.guild_name = "Bears", .relationship = 2, .war_left_time = 3}}});
  EXPECT_TRUE(Data().FlushWarTime(-1));
  EXPECT_TRUE(Data().FlushWarTime(-1));
  EXPECT_FALSE(Data().FlushWarTime(-1));
}

TEST_F(GuildModel, AnEmptyRecordPutsBackTheDefaultsAndLeavingResetsButKeepsTheGuildList) {
  // Starts at -1 because 0 is one of the expected levels: a 0 below proves that the event came.
  int level_seen = -1;
  const Handle level = GlobalEventSystem().Bind(OtherEventType::GUILDLEVEL_CHANGE, [&](int l) { level_seen = l; });
  Push(SCGuildDetailedInfo{.info = GuildInfoRecord{.cur_guild_level = 3, .guild_join_handle = 1, .guild_name = "G"},
                           .is_join_guild = 1});
  EXPECT_EQ(level_seen, 3);
  EXPECT_EQ(Data().GetJoinHandleResult(), 1);
  // A message without a record stands for having no guild: the notice returns to its placeholder,
  // the join setting to 0, and listeners hear level 0.
  Push(SCGuildDetailedInfo{});
  EXPECT_EQ(Data().GetGuildInfo().private_affiche, Language::Guild::Nothing);
  EXPECT_EQ(Data().GetJoinHandleResult(), 0);
  EXPECT_EQ(level_seen, 0);

  // The role has to be in a guild first, or setting the id to 0 below would be no change.
  JoinGuild();
  Push(SCCurServerGuildList{.cur_page = 1, .total_pages = 1, .list = {{.guild_id = 1, .guild_name = "G"}}});
  Push(SCGuildMemberList{.list = {Member(1, 1, 0, 0, 0)}});
  Push(SCGuildOfferResult{.score = 90, .rew_sign = 1});
  role().Set(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  Wait(0.3);
  EXPECT_TRUE(Data().GetGuildMemberList().empty());
  EXPECT_EQ(Data().GetOfferScore().first, 0);
  // The claims go back to not known, which differs from a known mask with nothing claimed.
  EXPECT_FALSE(Data().GetOfferScore().second.Known());
  EXPECT_EQ(Data().GetGuildList().size(), 1u);
}

TEST_F(GuildModel, SweepFlagsAndTheBossReminder) {
  EXPECT_EQ(Data().GetGuildBossTag(1), 1) << "before any message";
  EXPECT_EQ(Data().GetGuildBossIndex(), 1);
  Push(SCGuildBossInfo{.boss_num = 3, .chall_num = 1, .cur_scone = 3, .tag = 5});
  // Stage n reads bit n - 1 of the tag. The 5 is 101 in binary, so stages 1 and 3 are set and
  // stage 2 is not. Stage 32 reads the top bit of 32, and stage 33 lies past the mask and still
  // answers 1.
  EXPECT_EQ(Data().GetGuildBossTag(1), 1);
  EXPECT_EQ(Data().GetGuildBossTag(2), 0);
  EXPECT_EQ(Data().GetGuildBossTag(3), 1);
  EXPECT_EQ(Data().GetGuildBossTag(32), 0);
  EXPECT_EQ(Data().GetGuildBossTag(33), 1);
  // The same data count 2 once the role has joined, so the condition holds back the whole number
  // and not a part of it.
  EXPECT_EQ(Data().GetGuildBossRemindNum(), 0) << "CondId62 wants a guild";
  JoinGuild();
  // One challenge of the two left, and stage 2 still to sweep.
  EXPECT_EQ(Data().GetGuildBossRemindNum(), 2);
  // Both challenges are used, and with stage 1 as the current one there is no earlier stage to
  // sweep, even though the tag marks none as swept.
  Push(SCGuildBossInfo{.boss_num = 3, .chall_num = 2, .cur_scone = 1, .tag = 0});
  EXPECT_EQ(Data().GetGuildBossRemindNum(), 0);

  EXPECT_EQ(GuildData::GetGuildBossSceneId(9), 92);
  EXPECT_EQ(GuildData::GetGuildBossChallengeTime(3), 30) << "a stage without its time";
  EXPECT_TRUE(GuildData::IsGuildBossFuben(92, Config(GuildBossCfg).fbid));
  // The dungeon id alone is not enough: the same id in scene 93 is not the guild boss.
  EXPECT_FALSE(GuildData::IsGuildBossFuben(93, Config(GuildBossCfg).fbid));
  const GuildMyRank none = Data().GetMyRank(1);
  EXPECT_EQ(none.rank, Language::Guild::NotRanked);
  // Rankings are sent counting from 0 and shown counting from 1, so 0 reads "1".
  Push(SCGuildBossInfo{
      .boss_map_list = {{.boss_index = 1, .list = {{.user_id = role().id, .ranking = 0, .damage = 5}}}}});
  EXPECT_EQ(Data().GetMyRank(1).rank, "1");
}

TEST_F(GuildModel, OfferTiersTasksAndAwards) {
  Gm("@level 50");
  JoinGuild();
  Push(SCGuildOfferResult{.score = 10, .rew_sign = 0, .task_list = {{.task_id = 1, .task_state = 2, .is_reward = 0}}});
  EXPECT_EQ(Data().GetOfferRemind(), 1) << "below the first tier, a finished task's reward waits";
  Push(SCGuildOfferResult{.score = 10, .rew_sign = 0, .task_list = {{.task_id = 1, .task_state = 2, .is_reward = 1}}});
  EXPECT_EQ(Data().GetOfferRemind(), 0);
  // Bit 0 of the reward mask is tier 1. A score of 45 also reaches tier 2, whose bit is clear, so
  // the reminder lights without a finished task.
  Push(SCGuildOfferResult{.score = 45, .rew_sign = 1});
  EXPECT_TRUE(Data().GetOfferScore().second.Has(1));
  EXPECT_FALSE(Data().GetOfferScore().second.Has(2));
  EXPECT_EQ(Data().GetOfferRemind(), 1) << "tier 2 is reached and not claimed";

  const auto& tiers = Config(GuildRewardCfg).integralawards;
  // Tiers count from 1 and are held within the table: 0 gives the first, 7 gives the fourth, and 3
  // gives the entry at index 2.
  EXPECT_EQ(GuildData::GetAwards(0), tiers[0].awards);
  EXPECT_EQ(GuildData::GetAwards(7), tiers[3].awards);
  EXPECT_EQ(GuildData::GetAwards(3), tiers[2].awards);

  // Task 9 has a target and task 77 has none. Both still make an entry, but only the first gets a
  // button and the page it opens.
  Push(SCGuildOfferResult{.task_list = {{.task_id = 9, .complete_num = 1}, {.task_id = 77}}});
  const std::vector<GuildOfferTaskEntry> entries = Data().SetOfferTaskData();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].max_num, 2);
  EXPECT_THAT(entries[0].desc, testing::HasSubstr(";2}")) << "the table's text names its target";
  EXPECT_EQ(entries[0].open_btn->view_def, "DiamondPet");
  EXPECT_FALSE(entries[1].open_btn) << "an id without a target";
}

TEST_F(GuildModel, TheSiegesTimeOnTheActivitiesPageIsTheActivityTablesDaysAndHours) {
  const DailyActivityConfig& siege = Config(StdActivityCfg).at(DAILY_ACTIVITY_TYPE::GONG_CHENG);
  static constexpr const char* kDays[] = {"", "一", "二", "三", "四", "五", "六", "日"};
  // The day names are indexed from 1 for Monday. In UTF-8 周 takes three bytes, so a longer string
  // already holds a day and needs the separator: days 1 and 3 would give 周一、三.
  std::string days = "周";
  for (const int day : siege.tOpenTime.weeks) days += std::string(days.size() > 3 ? "、" : "") + kDays[day];
  ASSERT_EQ(siege.tOpenTime.times.size(), 1u);
  const std::vector<int>& hours = siege.tOpenTime.times[0];
  ASSERT_EQ(hours.size(), 4u);
  char span[32];
  // The four numbers are the starting hour and minute and the closing ones. Hours of 20, 0, 21, 30
  // would read " 20:00-21:30".
  std::snprintf(span, sizeof span, " %02d:%02d-%02d:%02d\n", hours[0], hours[1], hours[2], hours[3]);
  // The page's text is written out by hand in the strings, so a table changed without it fails
  // here.
  EXPECT_NE(std::string_view(Language::Guild::GuildActTimeContents[0]).find("开启时间：}" + days + span),
            std::string_view::npos)
      << Language::Guild::GuildActTimeContents[0];
}

TEST_F(GuildModel, CrestSlotsKeepFiveLevelsAndTheFifthFileMayBeMissing) {
  int told = 0;
  const Handle skill = Data().AddEventListener(GuildData::GuildSkill, [&] { ++told; });
  // The fetch at login brought the first list, guild or not: a raise changes it.
  ASSERT_FALSE(Data().GetSkillList().empty());
  // Handed straight to the model rather than pushed, so both the level and the event can be
  // checked without waiting. Slots count from 1, the list from 0.
  Data().SetUpSkill2Slot(SCUpCrestSlotResult{.crest_slot = 1, .slot_level = 3});
  EXPECT_EQ(Data().GetSkillList().at(0), 3);
  EXPECT_EQ(told, 1);
  JoinGuild();
  // Seven levels arrive and the first five are kept.
  Push(SCCrestInfo{.crest_info = {1, 2, 3, 4, 5, 6, 7}});
  EXPECT_THAT(Data().GetSkillList(), testing::ElementsAre(1, 2, 3, 4, 5));
  Push(SCUpCrestSlotResult{.crest_slot = 2, .slot_level = 9});
  EXPECT_EQ(Data().GetSkillList()[1], 9);
  EXPECT_FALSE(GuildData::GetGuildSkillAttr(1, 1).empty());
  // The fifth slot gives no attributes even at level 1, and the caller gets an empty list instead
  // of a failure.
  EXPECT_TRUE(GuildData::GetGuildSkillAttr(5, 1).empty());
  EXPECT_FALSE(GuildData::GetGuildSkillConsume(3, 2)) << "past the top of the slot";
}

// The crest answer of the fetch at login comes to a role in no guild too. The guild owns the crest messages and hands
// them on to the bosses' crest data, so both read every answer and nothing is registered twice.
class GuildCrestLogin : public LoginTest {};

TEST_F(GuildCrestLogin, TheAnswerAtLoginIsKnownAndReachesTheGuildAndTheBossCrests) {
  // The capture starts before Play, or the messages of the login would be missed.
  const LogCapture logs;
  ASSERT_TRUE(Play());
  Wait(2.5);  // the fetch after entering
  EXPECT_FALSE(GuildData::GetHaveGuild());
  EXPECT_FALSE(logs.Contains("Unknow protocol:[223  5]")) << "the crest answer is no unknown message";
  // Four slots at level 0, which is not the same as an empty list: the answer has been stored.
  EXPECT_THAT(GuildData::Instance().GetSkillList(), testing::ElementsAre(0, 0, 0, 0));

  // The bosses' crest controller, built beside the guild's, registers nothing of its own and still gets both answers.
  BossIntegralCtrl boss;
  Gm("@attr 104 250");
  BossIntegralCtrl::SendCrestInfoReq();
  Wait(0.5);
  EXPECT_EQ(BossIntegralData::Instance().GetPropertyList().at(0).next_level, 100);
  BossIntegralCtrl::SendUpCrestSlotReq(3);
  Wait(0.5);
  EXPECT_EQ(BossIntegralData::Instance().GetSlotLevel(3), 1);
  // Slot 3 is index 2 in the guild's list. One answer from the server has changed both models.
  EXPECT_EQ(GuildData::Instance().GetSkillList().at(2), 1) << "the guild's crest page reads the same raise";
  EXPECT_FALSE(logs.Contains("Unknow protocol"));
}

TEST_F(GuildModel, TheEnvelopeClosesByItselfAndStorageAndPostsRead) {
  Push(SCSentRedEnvelopeResult{.sender_name = "s", .left_num = 2, .left_time = 5, .total_gold_num = 100});
  EXPECT_EQ(Data().GetGuildRedEnvelopeNum(), 1);
  ASSERT_EQ(Data().GetGuildHbRecordList().size(), 1u);
  EXPECT_EQ(Data().GetGuildHbRecordList()[0].sent_hb_gold, 100);
  // One second more than the envelope's five. No closing message is sent, so the model has to
  // count the time down itself.
  Wait(6);
  EXPECT_EQ(Data().GetRedEnvelopeLeftTime(), 0);
  EXPECT_EQ(Data().GetGuildRedEnvelopeNum(), 0);
  // Time remains but no share does, and either one at 0 is enough to make the envelope not count.
  Push(SCSentRedEnvelopeResult{.left_num = 0, .left_time = 50});
  EXPECT_EQ(Data().GetGuildRedEnvelopeNum(), 0) << "no shares left";

  const auto item = [](int type, int id, int num) {
    return ItemDataWrapper{.item_id = id, .num = num, .type = static_cast<ItemType>(type)};
  };
  Push(SCGuildStorageItem{.item_list = {item(2, 5, 1), item(1, 5, 2), item(1, 9, 1), item(1, 5, 1)}});
  std::vector<std::pair<int, int>> order;
  for (const ItemDataWrapper& i : Data().GetStorageList()) order.emplace_back(i.item_id, static_cast<int>(i.num));
  // The pairs hold item id and count but not the type, which is why (5, 1) stands there twice. Id
  // 9 was sent third and still goes ahead of the three of id 5.
  EXPECT_THAT(order, testing::ElementsAre(std::pair(9, 1), std::pair(5, 1), std::pair(5, 2), std::pair(5, 1)));
  EXPECT_EQ(Data().GetDonateEquipList().second, 1) << "an empty bag gives one";

  // A number that is no post and a text that is no number both give nothing. Post 5 gives the
  // markup of its picture, post 1 the plain name.
  EXPECT_EQ(GuildData::GetGuildPosition2Rich("7"), std::nullopt);
  EXPECT_EQ(GuildData::GetGuildPosition2Rich("x"), std::nullopt);
  EXPECT_THAT(GuildData::GetGuildPosition2Rich("5").value_or(""), testing::HasSubstr("position_5"));
  EXPECT_EQ(GuildData::GetGuildPosition2Rich("1"), Language::Guild::PositionName[1]);
  // Values outside the tables fall back instead of failing: a relation of 9 reads as dashes, and
  // guild level 99 gives one storage page.
  EXPECT_EQ(GuildData::GetGuildRelationshipText(9), "--");
  EXPECT_EQ(GuildData::GetGuildMaxDepotBagCount(99), 1);
  EXPECT_FALSE(Data().GetGuildHalo()) << "level 0 has no benefits";
}

}  // namespace
}  // namespace tavo
