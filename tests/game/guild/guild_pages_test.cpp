// The guild window's later pages: building, events, the red envelope, the guild boss, offer tasks, activities, crest
// skills and the storage, against the sandbox.
#include "base/clock.h"
#include "base/format.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_text.h"
#include "game/activity/activity_strings.h"
#include "game/boss/boss_data.h"
#include "game/common/view_def.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/role/role_data.h"
#include "protocolcommon/protocol/protocol_217_guild.h"
#include "protocolcommon/protocol/protocol_223_boss.h"
#include "tests/game/guild/guild_window.h"
#include "tests/support/shown.h"

namespace tavo {
namespace {

// The page at the link, as its own class, so a test can call its methods directly. Open the view
// first: the pointer is used without a check, and a page of another class would make it null.
template <class View>
View& PageOf(const char* link) {
  return *dynamic_cast<View*>(ViewDef(link).view_obj);
}

// --- What the pages compute

TEST(GuildPageFigures, BossHpPagesAndRanks) {
  // The life as sent, whether the boss is killed and its full life, then the life to show and the
  // percentage, which is empty when there is no full life to divide by.
  struct Case {
    int64_t hp;
    bool killed;
    int64_t max;
    int64_t shown;
    std::optional<int> percent;
  };
  // A life of 0 has two meanings: untouched, shown as the full 1000, or killed, shown as 0. 333 of
  // 1000 is cut down to 33 percent. Life above the maximum keeps its number but stops at 100
  // percent, and negative life gives 0. The two extremes of int64_t would overflow if simply
  // multiplied by 100.
  for (const Case& c : {Case{0, false, 1000, 1000, 100}, Case{0, true, 1000, 0, 0}, Case{333, false, 1000, 333, 33},
                        Case{5000, false, 1000, 5000, 100}, Case{0, false, 0, 0, std::nullopt},
                        Case{INT64_MAX, false, 1000, INT64_MAX, 100}, Case{INT64_MIN, false, 1000, INT64_MIN, 0},
                        Case{-1, false, 1000, -1, 0}}) {
    const GuildBossHp hp = GuildBossHpOf(c.hp, c.killed, c.max);
    EXPECT_EQ(hp.shown, c.shown) << c.hp;
    EXPECT_EQ(hp.percent, c.percent) << c.hp << " of " << c.max;
  }
  // Eight stages to a page, with stages counted from 1 and pages from 0: stage 8 closes the first
  // page and stage 9 opens the second.
  EXPECT_EQ(GuildBossPageOf(1), 0);
  EXPECT_EQ(GuildBossPageOf(8), 0);
  EXPECT_EQ(GuildBossPageOf(9), 1);
  // Rank 3 has a picture and rank 4 is written as a number. Text that is no number passes through
  // as it is.
  EXPECT_THAT(GuildRankMark("3"), testing::HasSubstr("ranking_3"));
  EXPECT_EQ(GuildRankMark("4"), "4");
  EXPECT_EQ(GuildRankMark(Language::Guild::NotRanked), Language::Guild::NotRanked);
}

TEST(GuildPageFigures, TheBagGridGrowsByWholePages) {
  // A full grid already gets the next page, so 25 items give 50 cells and at least one cell is
  // free to take another item.
  for (const auto& [n, cells] : std::vector<std::pair<int, int>>{{0, 25}, {24, 25}, {25, 50}, {26, 50}}) {
    EXPECT_EQ(GuildBagGridCells(n), cells) << n;
  }
}

TEST_F(GuildWindow, TheStorageFiltersAffordableItemsAndTheRolesProfession) {
  const ItemDataWrapper dear{.item_id = 900};  // worth 60
  const ItemDataWrapper warrior{.item_id = 7101}, mage{.item_id = 7102};
  const ItemDataWrapper unknown{.item_id = 987654};
  // The second argument is the contribution there is to spend and the third the profession. An
  // empty one switches that filter off.
  EXPECT_TRUE(GuildStorageShows(dear, std::nullopt, std::nullopt));
  // The limit counts as affordable: a worth of 60 is hidden at 59 and shown at 60.
  EXPECT_FALSE(GuildStorageShows(dear, 59, std::nullopt));
  EXPECT_TRUE(GuildStorageShows(dear, 60, 2)) << "no profession of its own";
  EXPECT_TRUE(GuildStorageShows(warrior, 0, 1));
  EXPECT_FALSE(GuildStorageShows(mage, 0, 1));
  EXPECT_TRUE(GuildStorageShows(unknown, 0, 1)) << "an item without a record passes both";
}

TEST(GuildPageFigures, OfferProgressAndEventDates) {
  // The colour turns when the count reaches its target: 3 of 3 has the one, 2 of 3 the other.
  EXPECT_THAT(GuildOfferProgress(3, 3), testing::HasSubstr("55ff00"));
  EXPECT_THAT(GuildOfferProgress(2, 3), testing::HasSubstr("ff0000"));
  EXPECT_THAT(GuildOfferProgress(2, 3), testing::HasSubstr("(2/3)"));
  EXPECT_EQ(GuildEventTime(ToTime({.year = 2025, .month = 6, .day = 11, .hour = 9, .min = 5})), "2025-06-11 09:05");
}

// --- Building and donation

TEST_F(GuildWindow, DonationsStayWithinTheDaysCoinsAndTheRolesGold) {
  JoinFirstGuild();
  const auto donated = Heard<CSDonateGuildBankroll>();
  role().Set(OBJ_ATTR::ACTOR_COIN, 1'000'000);
  role().Set(OBJ_ATTR::ACTOR_GOLD, 1000);
  // The record is copied from the model and pushed back with one field changed, so the rest of the
  // guild stays as the sandbox made it.
  GuildInfoRecord info = GuildData::Instance().GetGuildInfo();
  // The day's donations are kept in coins, not in times. Three times the unit price means three
  // donations made, and of the five allowed two are left.
  info.today_donate_val = 3 * Global().coinLimit;
  Push(SCGuildDetailedInfo{.info = info, .is_join_guild = 1});
  ViewDef("Guild#GuildView#GuildBuild").Open();
  Wait(2);
  auto& page = PageOf<GuildBuildView>("Guild#GuildView#GuildBuild");
  EXPECT_EQ(dynamic_cast<XText&>(*Find("lbl_own_value_2")).getString(), "0/3") << "no offer task done yet";
  ASSERT_EQ(Global().donateTimes, 5);
  EXPECT_EQ(page.CoinTimesLeft(), 2);
  // The keypad's 9 is cut to the 2 that are left. One step up then changes nothing and brings the
  // hint checked below.
  page.KeypadResult(9);
  EXPECT_EQ(page.Count(), 2) << "two coin donations are left today";
  page.ChangeCount(1);
  EXPECT_EQ(page.Count(), 2);
  Wait(0.2);
  EXPECT_TRUE(Shows(Language::Guild::BuildMax));
  EXPECT_TRUE(Shows(Format(Language::Guild::DonateOnceNeed, Global().coinLimit, "金币"))) << "coins priced in coins";
  Shot("guild_build");

  page.ChangeTab(GUILD_DONATE_INDEX::GOLD);
  EXPECT_EQ(page.Count(), 1) << "a new tab starts at one";
  page.KeypadResult(50);
  // The 50 typed in is cut to what 1000 gold pays for, which is the 10 seen in the request below.
  // The daily limit of the coin tab does not apply.
  EXPECT_EQ(page.Count(), 1000 / Global().ybLimit) << "gold is limited by the role's gold alone";
  EXPECT_TRUE(Shows(Format(Language::Guild::DonateOnceNeed, Global().ybLimit, "钻石")));
  Tap("btn_donate");
  Tap("确定");
  Wait(0.5);
  ASSERT_EQ(donated->size(), 1u);
  // Type 2 is gold, so the request follows the chosen tab.
  EXPECT_EQ(donated->front().opt_type, 2);
  EXPECT_EQ(donated->front().donate_num, 10);
  // The donations count towards the offer task that leads to the page, whose progress is the page's activity: ten of
  // them reach its three.
  EXPECT_EQ(dynamic_cast<XText&>(*Find("lbl_own_value_2")).getString(), "3/3");
}

// 20000 coins donated by the page's 捐 献 bring 20 contribution, which the info page, the storage and the crests'
// 行会徽章 all read.
TEST_F(GuildWindow, ADonationsContributionShowsOnTheInfoPageTheStorageAndTheCrests) {
  Gm("@level 50");
  JoinFirstGuild();
  role().Set(OBJ_ATTR::ACTOR_COIN, 1'000'000);
  ViewDef("Guild#GuildView#GuildBuild").Open();
  Wait(2);
  // The count starts at 1, so one tap makes two units.
  Tap("btn_donate_plus");
  ASSERT_EQ(dynamic_cast<XText&>(*Find("lbl_donate_num")).getString(), "2");
  Tap("btn_donate");
  Tap("确定");
  Wait(1);
  // The coins must be gone first: this shows that the server took the donation, before the
  // contribution is compared from page to page.
  ASSERT_EQ(role().Get(OBJ_ATTR::ACTOR_COIN), 1'000'000 - 2 * Global().coinLimit);
  // Taken from the table, as two units times the contribution of one, so that a changed table does
  // not break the test.
  const std::string gained = std::to_string(2 * Config(GuildConfig).GXAward.gx);
  EXPECT_EQ(dynamic_cast<XText&>(*Find("lbl_own_value_1")).getString(), gained) << "the building page";

  ViewDef("Guild#GuildView#GuildInfo").Open();
  Wait(1);
  EXPECT_EQ(dynamic_cast<XText&>(*Find("lbl_contribution")).getString(), gained) << "the info page";
  ViewDef("Guild#GuildStorageView").Open();
  Wait(1.5);
  EXPECT_EQ(dynamic_cast<XText&>(*Find("lbl_guild_stoare_contribution")).getString(), gained) << "the storage";
  ViewDef("Guild#GuildSkillView").Open();
  Wait(1.5);
  EXPECT_THAT(ShownTexts(*Find("contribution")), testing::ElementsAre("我的贡献值：" + gained)) << "行会徽章";
  Shot("guild_crests_contribution");
}

// A table whose units, counts or experience are 0 shows 0 left and an empty bar, and sends nothing.
// A crest at level 0 has nothing now; one whose attributes serve another profession still shows them, rather than
// reading as a crest at its top.
TEST_F(GuildWindow, CrestsShowWhatTheyGiveEvenToAnotherProfession) {
  Gm("@level 60");
  JoinFirstGuild();
  ViewDef("Guild#GuildSkillView").Open();
  Wait(2);
  // The level after the present one is shown with its attributes, while the present level 0 shows
  // the text for nothing.
  EXPECT_THAT(Texts(), Has("最小物理攻击:50"));
  EXPECT_THAT(Texts(), Has(Language::Guild::Nothing));
  EXPECT_THAT(Texts(), Has("最小魔法攻击:50")) << "a warrior's page still names the mage's crest";
  EXPECT_THAT(Texts(), Not(Has(Language::Guild::SKillMaxLevel)));
}

TEST_F(GuildWindow, ABuildingTableOfNoughtsShowsNothingLeftAndSendsNothing) {
  JoinFirstGuild();
  const auto donated = Heard<CSDonateGuildBankroll>();
  // Global() is shared with the other tests and is written to here, so a copy is kept to put back.
  const GuildGlobalCfg saved = Global();
  Global().coinLimit = 0;
  Global().ybLimit = 0;
  Global().donateTimes = 0;
  GuildInfoRecord info = GuildData::Instance().GetGuildInfo();
  info.cur_guild_level = 5;  // the top row has no experience to reach
  // With a unit price of 0, working out the donations already made from these coins would divide
  // by 0. The page has to give 0 left instead.
  info.today_donate_val = 20000;
  Push(SCGuildDetailedInfo{.info = info, .is_join_guild = 1});
  ViewDef("Guild#GuildView#GuildBuild").Open();
  Wait(2);
  auto& page = PageOf<GuildBuildView>("Guild#GuildView#GuildBuild");
  EXPECT_EQ(page.CoinTimesLeft(), 0);
  EXPECT_EQ(page.Count(), 1) << "the count never shows below one";
  EXPECT_TRUE(Find("lbl_can_donate_num"));
  // The top level asks for 0 experience, so the bar's length is 0 as well. The numbers are still
  // written out.
  EXPECT_THAT(Texts(), Has(std::to_string(info.guild_exp) + "/0"));
  Tap("btn_donate");
  Tap("确定");
  page.ChangeTab(GUILD_DONATE_INDEX::GOLD);
  Tap("btn_donate");
  Tap("确定");
  Wait(0.5);
  // Put back before the last check. Between the copy and this line there are only EXPECTs, since a
  // failing ASSERT would return early and leave the noughts in place for later tests.
  Global() = saved;
  EXPECT_TRUE(donated->empty());
}

// --- The events

TEST_F(GuildWindow, EventsListNewestFirstAndShowingThePageFetchesAgain) {
  JoinFirstGuild();
  const auto fetched = Heard<CSGetGuildDetailedInfoReq>();
  // Midnight of that day in seconds. 9 * 3600 + 1800 is 09:30 and 10 * 3600 + 300 is 10:05. The
  // earlier event is sent first, so the page has to turn the order round.
  const int64_t day = ToTime({.year = 2025, .month = 6, .day = 11});
  ViewDef("Guild#GuildView#GuildEvents").Open();
  Wait(1);
  Push(SCGuildEventList{.record_list = {{.time = day + 9 * 3600 + 1800, .content = "早"},
                                        {.time = day + 10 * 3600 + 300, .content = "{color;ff0000;晚}"}}});
  Wait(1);
  const std::vector<std::string> texts = Texts();
  const auto late = std::ranges::find(texts, "2025-06-11 10:05");
  const auto early = std::ranges::find(texts, "2025-06-11 09:30");
  // Both have to be found before their positions are compared, or the end of the list would pass
  // for a position.
  ASSERT_NE(late, texts.end());
  ASSERT_NE(early, texts.end());
  EXPECT_LT(late - texts.begin(), early - texts.begin());
  EXPECT_THAT(texts, Has("晚"));
  EXPECT_FALSE(Shows("{color")) << "the server's markup is shown as markup";
  // The page is left and shown again, and that second showing has to send one request more.
  ViewDef("Guild#GuildView#GuildInfo").Open();
  Wait(0.5);
  const size_t before = fetched->size();
  ViewDef("Guild#GuildView#GuildEvents").Open();
  Wait(0.5);
  EXPECT_EQ(fetched->size(), before + 1);
}

// --- The red envelope

TEST_F(GuildWindow, AnEnvelopeIsGrabbedOnceAndItsRowsShowNamesAsText) {
  JoinFirstGuild();
  ViewDef("Guild#GuildView#GuildRedEnvelope").Open();
  Wait(2);
  auto& page = PageOf<GuildRedEnvelopeView>("Guild#GuildView#GuildRedEnvelope");
  const GuildGlobalCfg& global = Global();
  // Both 0 and 1 come out as the table's minimum, for the gold as well as for the shares.
  for (const int64_t low : {0, 1}) {
    page.GoldChosen(low);
    page.SharesChosen(low);
    EXPECT_EQ(page.SendGold(), global.MinRedPacketMoney);
    EXPECT_EQ(page.SendShares(), global.MinRedPacketCount);
  }
  // A choice of 2 is kept as it is, so the minimum does not replace valid numbers.
  page.GoldChosen(2);
  page.SharesChosen(2);
  EXPECT_EQ(page.SendGold(), 2);
  EXPECT_EQ(page.SendShares(), 2);
  EXPECT_FALSE(Find("btn_rob_red_envelope")) << "nothing to grab";

  // The envelope comes from a scripted member through the sandbox, not from a pushed message, so
  // that the grab below has an envelope the server knows and pays out.
  Gm("@bot s1.青锋 guildenvelope 300 5");
  ASSERT_TRUE(RunUntil([this] { return Find("btn_rob_red_envelope") != nullptr; }, 5));
  const int64_t gold = role().Get(OBJ_ATTR::ACTOR_GOLD);
  Tap("btn_rob_red_envelope");
  Wait(1);
  // Only a gain is asked for, not an amount, since the test does not settle how the gold is shared
  // out.
  EXPECT_GT(role().Get(OBJ_ATTR::ACTOR_GOLD), gold);
  EXPECT_THAT(Texts(), Has(role().name));
  EXPECT_FALSE(Find("btn_rob_red_envelope")) << "a member grabs once, and the role is among the receivers";
  EXPECT_EQ(GuildData::Instance().GetGuildRedEnvelopeNum(), 0) << "so the red dot goes out";
  EXPECT_THAT(Texts(), Has("s1.青锋")) << "the open envelope keeps its sender";
  Shot("guild_envelope");

  // This one is pushed by hand to bring markup into the names of the sender and a receiver. Both
  // must show the braces as typed, because players choose these names.
  Push(SCSentRedEnvelopeResult{.sender_name = "红{color;ff0000;字}",
                               .left_num = 1,
                               .left_time = 2,
                               .total_gold_num = 100,
                               .rec_hb_list = {{.name = "抢{image;x}", .gold_num = 7}}});
  Wait(0.3);
  EXPECT_THAT(Texts(), Has("红{color;ff0000;字}"));
  EXPECT_THAT(Texts(), Has("抢{image;x}"));
  // With the 0.3 seconds above this makes 2.8, past the envelope's 2. One share is still left, so
  // it is the time that closes it, and the page changes to the layout for a missed envelope.
  Wait(2.5);
  EXPECT_FALSE(Find("btn_rob_red_envelope")) << "the time ran out";
  EXPECT_TRUE(Find("layout_miss_envelope"));
}

// --- The guild boss

TEST_F(GuildWindow, TheBossInfoFollowsTheStagesState) {
  JoinFirstGuild();
  // Nine stages in place of the sandbox's three, once it has answered the page.
  const auto asked = Heard<CSGuildBossEventReq>();
  std::vector<GuildBossEntry> stages;
  // Stages 1 to 8 carry boss_survive 1 and count as killed, whatever the field's name suggests:
  // the page shows 8/9, and stage 3 has no life left further down.
  for (int s = 1; s <= 9; ++s) {
    stages.push_back({.boss_index = s, .boss_id = s < 9 ? 101 : 103, .boss_survive = s < 9 ? 1 : 0});
  }
  // Takes the stages by reference, so it sends them as they stand at the time of the call. The
  // arguments are the challenges used and the mask of swept stages.
  const auto push = [&](int used, uint32_t swept) {
    Push(SCGuildBossInfo{.boss_num = 9, .boss_list = stages, .chall_num = used, .cur_scone = 9, .tag = swept});
  };
  ViewDef("Guild#InifView#GuildBoss").Open();
  Wait(2);
  EXPECT_FALSE(asked->empty()) << "the page asks as it opens";
  Tap("system_tips");
  EXPECT_THAT(Texts(), Has("行会BOSS每周一重置")) << "the rules";
  EXPECT_THAT(Texts(), testing::Not(Has(Language::Guild::GuildBossTitle))) << "the tip shows no title";
  ViewDef("DescTip").Close();
  push(0, 0);
  EXPECT_EQ(PageOf<GuildBossView>("Guild#InifView#GuildBoss").CurrentPage(), 1) << "stage 9 is on the second page";
  EXPECT_THAT(Texts(), Has("8/9"));

  GuildCtrl& ctrl = GuildCtrl::Instance();
  // The second number is how many challenges there are, which the pushes below use to hit the
  // limit exactly.
  const int free = GuildData::Instance().GetGuildBossChallNum().second;
  ctrl.SetGuildBossInfoData("9", "103");
  Wait(1);
  ASSERT_TRUE(ViewDef("GuildBossInfo").IsOpen());
  EXPECT_TRUE(Find("btn_challenge"));
  // All of them used: the button stays in place but cannot be pressed.
  push(free, 0);
  EXPECT_FALSE(Enabled(Find("btn_challenge"))) << "no challenge left";
  // One use above the limit leaves the text at 0 rather than -1, and the button can be pressed
  // again.
  push(free + 1, 0);
  EXPECT_TRUE(Enabled(Find("btn_challenge")));
  EXPECT_THAT(Texts(), Has(Format(Language::Guild::ChallengesLeft, 0, free)));

  ctrl.SetGuildBossInfoData("3", "101");
  Wait(0.3);
  EXPECT_TRUE(Find("btn_saodang"));
  // Bit 2 stands for stage 3, so the sweep button gives way to the text for a swept stage.
  push(0, 1u << 2);
  EXPECT_FALSE(Find("btn_saodang"));
  EXPECT_TRUE(Shows(Language::Guild::BossSwept));
  EXPECT_THAT(Texts(), Has("0/35000")) << "a killed stage shows nothing left";

  stages.back().boss_survive = 0;
  // The current stage is now 8, so 9 lies ahead of it and offers neither a challenge nor a sweep.
  Push(SCGuildBossInfo{.boss_num = 9, .boss_list = stages, .cur_scone = 8});
  ctrl.SetGuildBossInfoData("9", "103");
  Wait(0.3);
  EXPECT_TRUE(Shows(Language::Guild::BossNotOpen));
  EXPECT_FALSE(Find("btn_challenge"));
  EXPECT_FALSE(Find("btn_saodang"));
  const int64_t full = BossData::GetMosterCfg(103).nMaxHp;
  // No life was sent for this stage and it is not killed, so it shows full, as in the first case
  // of BossHpPagesAndRanks.
  EXPECT_THAT(Texts(), Has(Format("%s/%s", full, full))) << "nobody has hurt it yet";
  // The stage and the boss come as strings. One that does not parse leaves the page on stage 9.
  ctrl.SetGuildBossInfoData("x", "101");
  EXPECT_EQ(PageOf<GuildBossInfoView>("GuildBossInfo").BossIndex(), 9) << "no number, no change";
}

TEST_F(GuildWindow, AChallengeEntersTheBossSceneAndASweepPaysOnce) {
  Gm("@bots");
  JoinFirstGuild();
  ViewDef("Guild#InifView#GuildBoss").Open();
  Wait(2);
  // The scripted members killed the first stage: it waits to be swept.
  GuildCtrl::Instance().SetGuildBossInfoData("1", "101");
  Wait(1);
  Tap("btn_saodang");
  Wait(1);
  EXPECT_TRUE(Shows(Language::Guild::BossSwept));
  Tap("btn_ranking_info");
  Wait(1);
  ASSERT_TRUE(ViewDef("GuildRankInfo").IsOpen());
  EXPECT_THAT(Texts(), Has("s1.青锋"));
  EXPECT_THAT(Texts(), Has("26000"));
  // The role did no damage to this boss, so its own line reads as not ranked, below the members
  // who did.
  EXPECT_THAT(Texts(), Has(Language::Guild::NotRanked));
  // The first rows lie on the plates of their ranks, not on the highlight of a chosen row.
  const auto plate = [this](const char* name) {
    const auto image = std::dynamic_pointer_cast<XImage>(Find(name));
    return image ? image->getTexturePath() : std::string();
  };
  EXPECT_THAT(plate("img_1"), testing::EndsWith("rank_row_1.png"));
  EXPECT_THAT(plate("img_2"), testing::EndsWith("rank_row_2.png"));
  Shot("guild_boss_rank");
  ViewDef("GuildRankInfo").Close();

  GuildCtrl::Instance().SetGuildBossInfoData("2", "102");
  Wait(1);
  Shot("guild_boss_info");
  // Stage 2 has one damage reward: its icon in the first small frame, the other three frames hidden, no share named.
  EXPECT_TRUE(Visible("hp_award_1"));
  for (const char* other : {"hp_award_2", "hp_award_3", "hp_award_4"}) EXPECT_FALSE(Visible(other)) << other;
  EXPECT_FALSE(Shows("25%"));
  // The boss's scene starts the fight by itself, which the role of level 1 would not survive.
  Gm("@level 60");
  Tap("btn_challenge");
  // Entering takes the server's answer and a change of scene, so the test runs on until the trial
  // has begun, for 10 seconds at most.
  ASSERT_TRUE(RunUntil([] { return GuildCtrl::Instance().InTrial(); }, 10));
  EXPECT_EQ(DescribeRole()["scene"].AsInt(), GuildData::GetGuildBossSceneId(2));
  EXPECT_TRUE(Find("guild_trial_panel"));

  // The challenge's scene is the guild boss activity's too, but outside the activity the exit leaves it as a dungeon.
  Wait(3);
  Tap("btn_exit_fuben");
  Wait(0.3);
  Shot("guild_boss_exit");
  // The alert must not be the one for leaving an activity. Confirming it then has to bring the
  // role out of the scene of stage 2.
  EXPECT_FALSE(Shows(Language::Activity::LeaveActAlertContent));
  Tap("确定");
  EXPECT_TRUE(RunUntil([this] { return DescribeRole()["scene"].AsInt() != GuildData::GetGuildBossSceneId(2); }, 5))
      << "out of the boss's scene";
}

// --- Offer tasks and activities

TEST_F(GuildWindow, OfferTasksFinishForGoldAndTheirTiersFollowTheScore) {
  JoinFirstGuild();
  const auto offers = Heard<CSGuildOfferReq>();
  role().Set(OBJ_ATTR::CREATURE_LEVEL, 60);
  Wait(1);  // the offer and crest conditions
  // 10 gold is meant to fall short of the price of a quick finish, which is tried at the end of
  // the test.
  role().Set(OBJ_ATTR::ACTOR_GOLD, 10);
  ViewDef("Guild#InifView#GuildOffer").Open();
  Wait(2);
  // Bit 0 marks tier 1 as claimed, and a score of 40 reaches tier 2 but not tier 3. So tier 1 has
  // its stamp, tier 2 its reward to claim, and tier 3 neither. Task 1 stands at 1 of 3, and task 2
  // has its reward taken.
  Push(SCGuildOfferResult{.score = 40,
                          .rew_sign = 0b1,
                          .task_list = {{.task_id = 1, .task_state = 0, .complete_num = 1},
                                        {.task_id = 2, .task_state = 2, .complete_num = 5, .is_reward = 1}}});
  Wait(0.5);
  EXPECT_TRUE(Find("img_stmp_1")) << "tier 1 is claimed";
  EXPECT_FALSE(Find("layout_rew_1"));
  EXPECT_TRUE(Find("layout_rew_2")) << "tier 2 is reached";
  EXPECT_FALSE(Find("layout_rew_3"));
  EXPECT_FALSE(Find("img_stmp_3"));
  EXPECT_THAT(Texts(), Has(Language::Guild::TaskClaimed));
  EXPECT_THAT(Texts(), Has("(1/3)"));

  Push(SCGuildOfferResult{.score = 40, .rew_sign = 0b1, .task_list = {{.task_id = 11}}});
  Wait(0.3);
  ASSERT_TRUE(Find("btn_go")) << "a task above 10 has no target and keeps its button";
  Tap("btn_go");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("Guild#InifView#GuildOffer").IsOpen()) << "which goes nowhere";

  // The last tier's score is the bar's length: 0 gives an empty bar and no claim beyond the tiers.
  auto& tiers = const_cast<std::vector<GuildScoreTierCfg>&>(Config(GuildRewardCfg).integralawards);
  // The loaded table is shared and const, so the test writes through a cast and keeps the old
  // score. It is put back as soon as the page has drawn with 0, before anything is checked.
  const int64_t last = std::exchange(tiers.back().integral, 0);
  Push(SCGuildOfferResult{.score = 0, .task_list = {{.task_id = 1}}});
  Wait(0.3);
  tiers.back().integral = last;
  EXPECT_TRUE(ViewDef("Guild#InifView#GuildOffer").IsOpen());
  Tap("btn_go");
  Wait(1);
  EXPECT_TRUE(ViewDef("Guild#GuildView#GuildBuild").IsOpen()) << "task 1 leads to the building page";

  ViewDef("Guild#InifView#GuildOffer").Open();
  Wait(1);
  Tap("btn_quick");
  Tap("确定");
  Wait(0.5);
  EXPECT_TRUE(ViewDef("ZsVip#Recharge").IsOpen()) << "too little gold";
  // Type 5 is the quick finish. It must not be sent, since the page already knows that the gold is
  // too little and opens the recharge page instead.
  EXPECT_TRUE(std::ranges::none_of(*offers, [](const CSGuildOfferReq& r) { return r.offer_type == 5; }));
}

TEST_F(GuildWindow, TheOfferRoadFinishesClaimsAndScores) {
  JoinFirstGuild();
  role().Set(OBJ_ATTR::CREATURE_LEVEL, 60);
  Wait(1);  // the offer and crest conditions
  // Enough gold this time, so the same two taps finish the task instead of leading to the recharge
  // page.
  role().Set(OBJ_ATTR::ACTOR_GOLD, 1000);
  ViewDef("Guild#InifView#GuildOffer").Open();
  Wait(2);
  Tap("btn_quick");
  Tap("确定");
  // The steps depend on one another: the finished task shows its reward, claiming that raises the
  // score, the score reaches the first tier, and claiming the tier puts its stamp there. Each is
  // waited for, as the server answers in between.
  ASSERT_TRUE(RunUntil([this] { return Find("btn_reward") != nullptr; }, 5));
  Tap("btn_reward");
  ASSERT_TRUE(RunUntil([] { return GuildData::Instance().GetOfferScore().first > 0; }, 5));
  ASSERT_TRUE(RunUntil([this] { return Find("layout_rew_1") != nullptr; }, 5)) << "the first tier is reached";
  Tap("layout_rew_1");
  ASSERT_TRUE(RunUntil([this] { return Find("img_stmp_1") != nullptr; }, 5));
  Shot("guild_offer");
}

TEST_F(GuildWindow, TheThirdActivityIsNotOpenYet) {
  JoinFirstGuild();
  ViewDef("Guild#InifView#GuildActivity").Open();
  Wait(2);
  // The first and the third row are compared: both have the button, and only the third has this
  // mark.
  EXPECT_TRUE(Find("ph_guild_act_list/item_3/not_opend"));
  EXPECT_FALSE(Find("ph_guild_act_list/item_1/not_opend"));
  EXPECT_TRUE(Find("ph_guild_act_list/item_1/btn_enter_act"));
  ASSERT_TRUE(Find("ph_guild_act_list/item_3/btn_enter_act")) << "its button stands as the others do";
  Tap("ph_guild_act_list/item_3/btn_enter_act");
  Wait(1);
  EXPECT_TRUE(ViewDef("Guild#InifView#GuildActivity").IsOpen()) << "and does nothing: a filled one's closes every view";
  Shot("guild_activity");
}

// --- Crest skills

TEST_F(GuildWindow, CrestSlotsShowTheirLevelAndStopAtTheTop) {
  JoinFirstGuild();
  role().Set(OBJ_ATTR::CREATURE_LEVEL, 60);
  Wait(1);  // the offer and crest conditions
  const auto ups = Heard<CSUpCrestSlotReq>();
  ViewDef("Guild#GuildSkillView").Open();
  Wait(2);
  // Level 12 is the top of the first slot, and the second is at 0, so one page shows both ends.
  Push(SCCrestInfo{.crest_info = {12, 0}});
  Wait(0.5);
  EXPECT_THAT(Texts(), Has(Language::Guild::SKillMaxLevel));
  EXPECT_FALSE(Enabled(Find("ph_list/item_1/btn_upgrade"))) << "no level above the top";
  Tap("ph_list/item_1/btn_upgrade");
  EXPECT_TRUE(ups->empty());

  // The role has no contribution yet, so the page holds the request back itself.
  Tap("ph_list/item_2/btn_upgrade");
  EXPECT_TRUE(ups->empty()) << "a cost above the contribution";
  // With 1000 the same tap goes out. Row 2 of the list is slot 2 in the request, both counted from
  // 1.
  role().Set(OBJ_ATTR::ACTOR_GUILD_GONXIAN, 1000);
  Wait(0.5);
  Tap("ph_list/item_2/btn_upgrade");
  ASSERT_EQ(ups->size(), 1u);
  EXPECT_EQ(ups->front().crest_slot, 2);
}

// --- Storage

TEST_F(GuildWindow, ADoubleTapMovesAnItemAndASingleOneOpensItsTip) {
  JoinFirstGuild();
  // The returned record carries the series of this very piece, by which it is found again in the
  // storage. The item id alone could match another piece of the same kind.
  const ItemDataWrapper piece = Give(900);
  ViewDef("Guild#GuildStorageView").Open();
  Wait(2);
  auto& page = PageOf<GuildStorageView>("Guild#GuildStorageView");
  EXPECT_EQ(page.BagCells(), 25);
  // 80 places on four pages make 20 to a page, and so the 40 of level 1 at the end of the test
  // make two.
  EXPECT_EQ(page.DepotPages(), 4) << "a depot of 80 at level 3";
  ASSERT_TRUE(Find("ph_bag_grid/item_1"));
  DoubleTap("ph_bag_grid/item_1");
  ASSERT_TRUE(RunUntil([&] { return GuildData::Instance().FindStorageItem(piece.series) != nullptr; }, 5));
  // The role started without contribution and gets the item's worth of 60 for handing it in.
  EXPECT_EQ(role().Get(OBJ_ATTR::ACTOR_GUILD_CON), 60);
  Shot("guild_storage");

  Tap("ph_guild_grid/item_1");
  Wait(0.3);
  EXPECT_TRUE(Find("layout_tip")) << "a single tap opens the tip";
  ViewDef("EquipTip").Close();
  Wait(0.3);
  Tap("layout_box_show_exchange");
  Wait(0.5);
  EXPECT_THAT(Texts(), Has("2/80")) << "only what 60 contribution buys";
  // The same box switches the filter off again, so that the later checks see the whole depot.
  Tap("layout_box_show_exchange");
  Wait(0.5);

  GuildInfoRecord info = GuildData::Instance().GetGuildInfo();
  info.cur_guild_level = 1;
  // The page is open while the guild's level falls, so it has to drop pages that it has already
  // laid out.
  Push(SCGuildDetailedInfo{.info = info, .is_join_guild = 1});
  Wait(0.5);
  EXPECT_EQ(page.DepotPages(), 2) << "a depot of 40 loses its last pages";
}

}  // namespace
}  // namespace tavo
