/*
 * Feeds server messages to a playing client and checks what CrossExpeditionData and the pages'
 * static helpers derive from them: opening periods, match states, timers, scores, page texts and
 * magic equipment. Where stored state is involved, a test pushes a message and then reads the
 * result through static getters, an event counter or a reminder. What one push stores is still
 * there at the next within a test, so the order of the pushes is part of what is checked.
 */
#include "config/battlefield_cfg.h"
#include "config/magic_equip_cfg.h"
#include "game/common/game_vo_manager.h"
#include "game/common/remind_manager.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_views.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"

namespace tavo {
namespace {

const KnownTables kTables{BattlefieldCfg, MagicEquipAdvancedCfg, MagicEquipEnchantmentCfg, DevilEquipPlusConfig,
                          MeridiansCfg};

constexpr int kCrystal = 9650;
constexpr int kRune = 9651;

// Gives seconds since midnight, the unit IsOpenAt takes: 20:00:30 becomes (20 * 60 + 0) * 60 + 30
// = 72030.
int Seconds(int hour, int minute, int second) { return (hour * 60 + minute) * 60 + second; }

class CrossArenaData : public PlayingTest {
 protected:
  struct Events : Listener {
  } events;
  uint32_t Me() { return GameVoManager::Instance().GetMainRoleVo().role_id; }
  // at() throws for a type without an entry, so this suits only types the data already holds.
  int State(int type) { return CrossExpeditionData::GetFormerData().at(type).pp_state; }
  int Remind(const char* name) {
    // Reminders are read after a second of play, so that the pushes and GM commands just before
    // have had time to reach them.
    Wait(1);
    return RemindManager::Instance().GetRemind(name);
  }
};

// The arena opens 12:00 to 14:00 and 20:00 to 22:00; the battlefield 00:00 to 02:00 and 19:00 to 20:00.
TEST_F(CrossArenaData, APeriodOpensHalfAMinuteInAndClosesHalfAMinuteBefore) {
  struct Case {
    int type;
    int second;
    bool open;
  };
  // The open range includes its first second and excludes its last: for 20:00 to 22:00 it runs
  // from 72030 up to, but not including, 79170. Type 3 is neither battle and stays closed even at
  // 13:00, when the arena is open.
  const Case cases[] = {
      {1, Seconds(20, 0, 29), false},
      {1, Seconds(20, 0, 30), true},
      {1, Seconds(21, 59, 29), true},
      {1, Seconds(21, 59, 30), false},
      {1, Seconds(13, 0, 0), true},
      {1, Seconds(16, 0, 0), false},
      // A period that begins at midnight opens at midnight, not at its end.
      {2, Seconds(0, 0, 30), true},
      {2, Seconds(1, 59, 29), true},
      {2, Seconds(2, 0, 0), false},
      {3, Seconds(13, 0, 0), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CrossExpeditionData::IsOpenAt(c.type, c.second), c.open) << c.type << " at " << c.second;
  }
}

TEST_F(CrossArenaData, MatchStatesFollowTheirTypeAndOtherTypesChangeNothing) {
  int yuanfu = 0;
  int cancelled = 0;
  events.AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::YUANFU_DATA, [&] { ++yuanfu; });
  events.AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::PPSTATE_RESULT, [&] { ++cancelled; });
  Push(SCBattleMateResult{.jj_type = 1, .pp_type = 2, .pp_state = 1});
  Push(SCBattleMateResult{.jj_type = 2, .pp_type = 3, .pp_state = 1});
  EXPECT_EQ(State(1), 1);
  EXPECT_EQ(yuanfu, 2);
  // A cancel carries no state of its own; the data turns it into pp_state 3 for that type alone.
  Push(SCCancelMateResult{.jj_type = 2, .pp_type = 3});
  EXPECT_EQ(State(2), 3);
  EXPECT_EQ(State(1), 1) << "only the battlefield's match ended";
  EXPECT_EQ(CrossExpeditionData::GetMateResult().at(2), 3);
  EXPECT_EQ(cancelled, 1);

  Push(SCMatePersonCount{.jj_type = 3, .pp_type = 1, .pp_num = 4});
  // The counter stood at 2 before the cancel, so the cancel did not fire YUANFU_DATA and this
  // count message did.
  EXPECT_EQ(yuanfu, 3) << "an unknown type still fires";
  EXPECT_EQ(CrossExpeditionData::GetNowJJCType(), 1);
  // Unlike the count message, a match result or a cancel of an unknown type fires nothing and
  // creates no entry.
  Push(SCBattleMateResult{.jj_type = 3, .pp_state = 2});
  Push(SCCancelMateResult{.jj_type = 0});
  EXPECT_EQ(yuanfu, 3);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(CrossExpeditionData::GetFormerData().contains(3));

  Push(SCMatePersonCount{.jj_type = 2, .pp_type = 3, .pp_num = 4});
  EXPECT_EQ(CrossExpeditionData::GetFormerData().at(2).pp_num, 4);
  EXPECT_EQ(CrossExpeditionData::GetNowJJCType(), 2);
}

TEST_F(CrossArenaData, TheBattleRunsOnItsTimeUntilAWinnerThenOnTheWinnersDelay) {
  Push(SCCrossBattleData{.competition_type = 1, .remind_time = 120});
  // The clock runs on between the push and the read, so the remaining time is compared with a
  // tolerance.
  EXPECT_NEAR(CrossExpeditionData::GetFbRemindTime(), 120, 0.2);
  Wait(2);
  EXPECT_NEAR(CrossExpeditionData::GetFbRemindTime(), 118, 0.3);
  // A non-zero win_id makes the data drop the 100 seconds sent here and count from the configured
  // 10 instead.
  Push(SCCrossBattleData{.competition_type = 1, .remind_time = 100, .win_id = 2});
  EXPECT_EQ(CrossExpeditionData::GetJJCWinZy(), 2);
  EXPECT_NEAR(CrossExpeditionData::GetFbRemindTime(), 10, 0.2) << "the arena's winCd";
  // The main role listed twice: the last entry counts; another role not listed is in camp 1.
  Push(SCCrossBattleData{.competition_type = 2,
                         .remind_time = 60,
                         .zy_rank_data = {{.role_id = Me(), .zy_id = 1}, {.role_id = Me(), .zy_id = 2}}});
  EXPECT_EQ(CrossExpeditionData::GetZhenyingId(), 2);
  EXPECT_EQ(CrossExpeditionData::GetZhenyingId(4242), 1);
  // Stays at 1 although the list just pushed puts the main role in camp 2: that list belongs to a
  // battle without a winner.
  EXPECT_EQ(CrossExpeditionData::GetYuanZhenyingId(), 1) << "no result yet";
}

TEST_F(CrossArenaData, AScoreBoxRemindsOnceTheDayScorePassesIt) {
  Gm("@level 80");
  // Boxes of 100, 200, 400, ...: boxes 1 and 3 are claimed, so box 2 is next.
  EXPECT_EQ(Remind(RemindName::CrossMateJingjiChang), 0) << "nothing is claimable before the first message";
  const struct {
    int score;
    int remind;
  } cases[] = {{199, 0}, {200, 0}, {201, 1}};  // an equal score is not enough
  for (const auto& c : cases) {
    // rew_sign is a bit set whose lowest bit is box 1: 5 is binary 101, so boxes 1 and 3 are
    // claimed. The next box is number 2 at 200, which a score of 201 passes and 200 does not.
    Push(SCJingjiChangTime{
        .jj_time_list = {{.day_buy_time = 1, .day_enter_time = 4}}, .rew_sign = 5, .jj_jifen = c.score});
    EXPECT_EQ(Remind(RemindName::CrossMateJingjiChang), c.remind) << c.score;
  }
  EXPECT_TRUE(CrossExpeditionData::GetScoreBoxFlags().Has(1));
  EXPECT_FALSE(CrossExpeditionData::GetScoreBoxFlags().Has(2));
  EXPECT_TRUE(CrossExpeditionData::GetScoreBoxFlags().Has(3));
  const auto [flags, day_score] = CrossExpeditionData::GetJingjiChangSignandScore();
  EXPECT_TRUE(flags.Has(3));
  // Each push replaces the day's score, so the last one counts, not the 600 that the three add up
  // to.
  EXPECT_EQ(day_score, 201);
}

TEST_F(CrossArenaData, TheWeekRankingGivesTheTopNamesTheOwnScoreAndSegments) {
  Push(SCWeekRankData{.rank_list = {{.rank = 1, .role_name = "甲", .per_score = 2100},
                                    {.rank = 2, .role_name = "乙", .per_score = 600}}});
  const auto names = CrossExpeditionData::GetTopThreeName();
  EXPECT_EQ(names[0], "甲");
  EXPECT_EQ(names[1], "乙");
  // Two ranked entries leave the third place empty, and the array still has its three places.
  EXPECT_FALSE(names[2]);
  EXPECT_EQ(CrossExpeditionData::GetMyWeekScore(), 0) << "unranked";
  // my_rank ties the role to the entry of rank 1, whose per_score becomes the own score. The push
  // before left my_rank out, which gave 0.
  Push(SCWeekRankData{.rank_list = {{.rank = 1, .role_name = "甲", .per_score = 2100}}, .my_rank = 1});
  EXPECT_EQ(CrossExpeditionData::GetMyWeekScore(), 2100);

  // Segments 0-499, 500-999, 1000-1999, ...: both bounds belong to the segment.
  const std::pair<int, int> segments[] = {{0, 1}, {499, 1}, {500, 2}, {1999, 3}, {-1, 0}, {100000, 0}};
  // Scores outside the segments, below the first or above the last, give index 0 rather than the
  // nearest segment.
  for (const auto& [score, segment] : segments)
    EXPECT_EQ(CrossExpeditionData::GetSegmentIndex(score), segment) << score;
  // Stars run from 1 to 5 and start again: segment 7 gives (7 - 1) % 5 + 1 = 2, and 10 gives 5.
  // Segment 0, which stands for no segment, lights none.
  const std::pair<int, int> stars[] = {{0, 0}, {1, 1}, {5, 5}, {7, 2}, {10, 5}};
  for (const auto& [segment, lit] : stars) EXPECT_EQ(CrossMatePage::StarsOf(segment), lit) << segment;
}

TEST_F(CrossArenaData, MatchPageTextsCountTriesRequirementsAndTheMatch) {
  Push(SCJingjiChangTime{
      .jj_time_list = {{.day_buy_time = 1, .day_enter_time = 4}, {.day_buy_time = 0, .day_enter_time = 0}}});
  EXPECT_EQ(CrossMatePage::TriesText(1), "今日剩余次数：{color;ff0000;0}次") << "3 free + 1 bought − 4 used";
  // The second list entry belongs to type 2, where nothing is bought or used, so its 2 free tries
  // remain. Tries left are shown in 55ff00, none in ff0000.
  EXPECT_EQ(CrossMatePage::TriesText(2), "今日剩余次数：{color;55ff00;2}次");
  Push(SCJingjiChangTime{.jj_time_list = {{.day_buy_time = 1, .day_enter_time = 2}}});
  EXPECT_EQ(CrossMatePage::TriesText(1), "今日剩余次数：{color;55ff00;2}次");
  // The shorter list also drops the earlier record of type 2. Without a record the text shows 0,
  // not the 2 free tries that a record of zeros gave above.
  EXPECT_EQ(CrossMatePage::TriesText(2), "今日剩余次数：{color;ff0000;0}次") << "no record";

  Push(SCMatePersonCount{.jj_type = 1, .pp_type = 1, .pp_num = 3});
  // Only whole seconds are shown. Starting 7.6 seconds back leaves 0.4 seconds before the text
  // would turn to 8.
  EXPECT_EQ(CrossMatePage::MatchingText(1, NOW_TIME - 7.6), "正在匹配中……（7秒）[3/10]人");

  // The arena needs open day 8 and level 70; a level-1 role on day 1 is short of both.
  EXPECT_EQ(CrossMatePage::OpenLimitText(1), "开服第8天70级开放");
  EXPECT_EQ(CrossMatePage::OpenLimitText(2), "开服第8天1转75级开放");
  // Each period is followed by two spaces, the last one included, so the expected text ends with
  // them inside the colour tag.
  EXPECT_EQ(CrossMatePage::OpenTimesText(1), "开放时间： {color;55ff00;12:00-14:00  20:00-22:00  }");
}

TEST_F(CrossArenaData, TheMeritShopOffersAtLeastOne) {
  // The balance is divided by the price and rounded down, but never below 1: 250 / 100 gives 2,
  // while 50 / 100 gives 0 and is raised to 1. A price of 0 also gives 1.
  const std::tuple<int64_t, int64_t, int64_t> cases[] = {{250, 100, 2}, {50, 100, 1}, {0, 100, 1}, {500, 0, 1}};
  for (const auto& [balance, price, most] : cases) {
    EXPECT_EQ(CrossExpeditionExchangeView::MostOf(balance, price), most) << balance << "/" << price;
  }
}

TEST_F(CrossArenaData, TheNoticeCountsToTheEndOfTheSeventhDay) {
  const int64_t opened = ToTime(Date{.year = 2026, .month = 5, .day = 1, .hour = 15});
  const int64_t midnight = ToTime(Date{.year = 2026, .month = 5, .day = 1});
  // The open day in the first argument decides here: day 8 gives no value even though the current
  // time is still the moment of opening.
  EXPECT_FALSE(CrossNoticeView::SecondsLeft(8, opened, opened));
  // The seven days count from the midnight before the opening, not from 15:00, so 604800 - 54000 =
  // 550800 seconds are left.
  EXPECT_DOUBLE_EQ(*CrossNoticeView::SecondsLeft(1, opened, opened), 7 * 86400 - 15 * 3600);
  const int64_t day_seven = midnight + 6 * 86400 + 3600;
  EXPECT_DOUBLE_EQ(*CrossNoticeView::SecondsLeft(7, opened, day_seven), 23 * 3600);
}

// --- Magic equipment

class MagicEquipData : public CrossArenaData {};

TEST_F(MagicEquipData, SlotsComeFromTheTablesAndMessagesCountFromZero) {
  EXPECT_EQ(CrossExpeditionData::GetMagicEquipSlotCount(), 6);
  ASSERT_TRUE(CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Synthesis, 1, 5));
  EXPECT_FALSE(CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Synthesis, 1, 6)) << "the top order is 5";
  EXPECT_FALSE(CrossExpeditionData::GetMagicEquipCfg(MagicEquipKind::Synthesis, 7, 1));
  EXPECT_TRUE(CrossExpeditionData::GetMagicEquipConsumes(MagicEquipKind::Synthesis).contains(kCrystal));
  EXPECT_TRUE(CrossExpeditionData::GetMagicEquipConsumes(MagicEquipKind::Enchantment).contains(kRune));

  std::vector<int> changed;
  events.AddEvent(CrossExpeditionData::Instance(), CrossExpeditionData::SYNTHETIC_DATA_CHANGE,
                  [&](int slot) { changed.push_back(slot); });
  Push(SCAllMagicEquipData{.order_list = {1, 2, 3, 4}, .magic_list = {5, 6, 7, 8}});
  // Messages number slots from 0 and the data from 1, so slot 0 here is read back as slot 1. The
  // handler also receives the number counted from 1.
  Push(SCMagicEquipSyntheticData{.slot = 0, .lv = 3});
  EXPECT_EQ(CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Synthesis, 1), 3);
  // The full list pushed first adds nothing here: only the message for a single slot fires
  // SYNTHETIC_DATA_CHANGE.
  EXPECT_EQ(changed, std::vector<int>{1});
  // A slot outside the tables is logged and left alone.
  Push(SCMagicEquipSyntheticData{.slot = 9, .lv = 3});
  // Slot 6 in a message means slot 7, one past the six slots of the tables.
  Push(SCMagicEquipMagicData{.slot = 6, .lv = 3});
  EXPECT_EQ(changed, std::vector<int>{1});
  EXPECT_FALSE(CrossExpeditionData::GetMagicEquipData(MagicEquipKind::Synthesis).contains(10));
  // Shorter lists leave the higher slots as they were.
  Push(SCAllMagicEquipData{.order_list = {2}, .magic_list = {}});
  EXPECT_EQ(CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Synthesis, 1), 2);
  EXPECT_EQ(CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Synthesis, 4), 4);
  EXPECT_EQ(CrossExpeditionData::GetMagicEquipValue(MagicEquipKind::Enchantment, 4), 8);
}

TEST_F(MagicEquipData, RedDotsNeedTheCostTheNextRowAndForEnchantingTheOrder) {
  Gm("@level 80");
  Push(SCAllMagicEquipData{.order_list = {0, 0, 0, 0, 0, 0}, .magic_list = {0, 0, 0, 0, 0, 0}});
  EXPECT_EQ(Remind(RemindName::MagicEquipSynthetic), 0);
  EXPECT_EQ(Remind(RemindName::MagicEquipMagic), 0);
  Give(kCrystal, 2);
  Gm("@attr 104 20000");
  EXPECT_EQ(Remind(RemindName::MagicEquipSynthetic), 1) << "order 1 costs 2 crystals and 20000 merit";
  Give(kRune, 3);
  EXPECT_EQ(Remind(RemindName::MagicEquipMagic), 1) << "enchant levels 1 and 2 need no order";
  // Enchant level 3 needs order 2: a slot at order 1 and level 2 has no dot, though its cost is covered.
  Push(SCAllMagicEquipData{.order_list = {1, 1, 1, 1, 1, 1}, .magic_list = {2, 2, 2, 2, 2, 2}});
  EXPECT_EQ(Remind(RemindName::MagicEquipMagic), 0);
  // A single slot's new order also opens its next enchant level.
  Push(SCMagicEquipSyntheticData{.slot = 0, .lv = 2});
  EXPECT_EQ(Remind(RemindName::MagicEquipMagic), 1) << "slot 1 at order 2 may take level 3";
  // At the top order nothing is left to raise.
  Push(SCAllMagicEquipData{.order_list = {5, 5, 5, 5, 5, 5}});
  EXPECT_EQ(Remind(RemindName::MagicEquipSynthetic), 0);
  // The pushes spend nothing, so the 20000 merit given above still covers the 500.
  EXPECT_EQ(Remind(RemindName::MagicEquipDan), 1) << "pill level 1 costs 500 merit";
  Push(SCMagicEquipDan{.index = 1, .level = 8});
  EXPECT_EQ(Remind(RemindName::MagicEquipDan), 0) << "the top pill level";
}

TEST_F(MagicEquipData, ASuitCountsItsSlotsWithTheGivenSlotsOwnValue) {
  Push(SCAllMagicEquipData{.order_list = {3, 0, 5, 1, 1, 1}, .magic_list = {}});
  // Slots 1 to 3 form a suit of gears at orders 1, 3 and 5.
  const SuitData own = CrossExpeditionData::GetMagicSuitData(1, 5, 0, 1, {});
  ASSERT_EQ(own.members.size(), 3u);
  EXPECT_EQ(own.members[0].gear, 3) << "the override lifts slot 1";
  EXPECT_EQ(own.members[1].gear, 0);
  EXPECT_EQ(own.lowest, 0) << "slot 2 is at 0";
  EXPECT_EQ(own.members[0].name_str, "魔戒");
  EXPECT_EQ(own.rows.size(), 3u);
  EXPECT_EQ(own.line_breaks, std::set<int>{4});
  // A list in the last argument takes the place of the stored orders: 3, 3 and 5 reach gears 2, 2
  // and 3, so the lowest is 2. The stored 3, 0 and 5 would give 0.
  const SuitData listed = CrossExpeditionData::GetMagicSuitData(2, std::nullopt, std::nullopt, 1, {3, 3, 5});
  EXPECT_EQ(listed.lowest, 2) << "the given orders";
  // Slot 5 lies in the other suit, slots 4 to 6, whose stored orders are all 1 and reach gear 1.
  const SuitData second = CrossExpeditionData::GetMagicSuitData(5, std::nullopt, std::nullopt, 1, {});
  EXPECT_EQ(second.members.size(), 3u);
  EXPECT_EQ(second.lowest, 1);
  // With 2 as the fourth argument the suit is the enchanting one, so the given level 5 sets the
  // gear and the given order 1 does not.
  const SuitData enchant = CrossExpeditionData::GetMagicSuitData(1, 1, 5, 2, {});
  EXPECT_EQ(enchant.members.size(), 6u) << "one enchant suit of all six";
  EXPECT_EQ(enchant.members[0].gear, 2) << "the level, not the order, counts for enchanting";
}

}  // namespace
}  // namespace tavo
