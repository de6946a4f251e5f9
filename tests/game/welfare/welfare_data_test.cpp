/*
 * Checks how the welfare model turns server messages and config rows into what the player may
 * claim. The two plain tests call static functions with hand-made input, so their results depend
 * on the arguments alone. Most fixture tests deliver a message through TestNet and then read the
 * singletons it fills: sign-in, online time, retrieval and the seven-day login. Later deliveries
 * in a test build on the state left by earlier ones, so their order matters.
 */
#include <gmock/gmock.h>

#include "config/welfare_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/remind_manager.h"
#include "game/welfare/login_reward_data.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/welfare/welfare_data.h"
#include "platform/agent_adapter.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"
#include "tests/support/known_tables.h"
#include "tests/support/playing_test.h"
#include "tests/support/test_net.h"

namespace tavo {
namespace {

const KnownTables kTables{EveryDayCheck,   OnlineTimeAward,  OnlineTimeOnceAward,
                          FindResourceCfg, SevenDayAwardCfg, FinancingCfg};

using S = SIGN_IN_STATUS;

// Reduces the cells to day and status, so that one ElementsAre checks the order, the gap and the
// states together.
std::vector<std::pair<int, S>> States(const std::vector<SignInCell>& cells) {
  std::vector<std::pair<int, S>> states;
  for (const SignInCell& cell : cells) states.emplace_back(cell.day, cell.status);
  return states;
}

TEST(WelfareSignInCells, EachDayReadsTheBitOfItsOwnNumberAcrossAGapInTheRows) {
  std::map<int, SignInDayRow> rows;
  // Day 3 has no row, which tells day numbers from positions. Read by position, day 4 would take
  // bit 2 of 0b1011, which is 0, and come out as BACK instead of ALREADYGET.
  for (int day : {1, 2, 4, 5, 6}) rows[day] = {};
  ClaimFlags signs;
  signs.Set(0b1011);  // days 1, 2 and 4
  EXPECT_THAT(States(WelfareData::BuildSignInCells(rows, 5, signs)),
              testing::ElementsAre(std::pair(1, S::ALREADYGET), std::pair(2, S::ALREADYGET),
                                   std::pair(4, S::ALREADYGET), std::pair(5, S::SIGN_IN), std::pair(6, S::WAIT)));
  EXPECT_THAT(States(WelfareData::BuildSignInCells(rows, 5, ClaimFlags())),
              testing::ElementsAre(std::pair(1, S::BACK), std::pair(2, S::BACK), std::pair(4, S::BACK),
                                   std::pair(5, S::SIGN_IN), std::pair(6, S::WAIT)))
      << "before the first message nothing is signed";
}

TEST(WelfareOnlineCountdown, CountsToTheFirstThresholdStrictlyAbove) {
  const std::vector<int64_t> thresholds = {1800, 7200, 21600};
  // A total that equals a threshold already aims at the next one: 1800 gives 7200 - 1800 = 5400.
  // From 21600 on nothing lies above, so there is no value rather than 0.
  const std::vector<std::pair<int64_t, std::optional<int64_t>>> cases = {
      {0, 1800}, {1799, 1}, {1800, 5400}, {7200, 14400}, {21599, 1}, {21600, std::nullopt}, {30000, std::nullopt}};
  for (const auto& [total, left] : cases) {
    EXPECT_EQ(WelfareData::NextOnlineThreshold(thresholds, total), left) << total;
  }
  EXPECT_EQ(WelfareData::NextOnlineThreshold({}, 0), std::nullopt);
}

class WelfareModel : public PlayingTest {
 protected:
  // Asks the controller for the number directly, so a test can read it right after Deliver without
  // waiting.
  static int Remind(const char* name) { return WelfareCtrl::Instance().GetRemindNum(name); }
};

// The package's update notes are those of the channel that the client runs on.
TEST_F(WelfareModel, TheUpdateNotesAreThoseOfTheChannel) {
  const UpdateNoticeAuto::Notice notes = WelfareData::GetUpdateAfficheCfg();
  EXPECT_EQ(notes.plat_id, AgentAdapter::Instance().GetSpid());
  EXPECT_THAT(notes.explain, testing::HasSubstr("<font"));
}

TEST_F(WelfareModel, SignInDaysChestsAndTheirReminder) {
  TestNet net;
  net.Deliver(SCEveryDaySignInfo{.sign_in_days = 5, .sign_in_mark = 0b1011});
  // This reference is held across the later deliveries, so the model has to update the same object
  // in place for the checks below to see new values.
  const SignInState& state = WelfareData::Instance().GetSignInData();
  ASSERT_EQ(state.day_datas.size(), 30u);
  EXPECT_EQ(state.day_datas[2].status, S::BACK);
  EXPECT_EQ(state.day_datas[4].status, S::SIGN_IN);
  for (size_t day = 6; day <= 30; ++day) EXPECT_EQ(state.day_datas[day - 1].status, S::WAIT) << day;
  EXPECT_EQ(state.sign_in_times, 3);
  EXPECT_EQ(Remind(RemindName::SignInReward), 1);

  // Day 5 signed, and the one chest of 4 days or fewer (2 days) taken; the next needs 5.
  net.Deliver(SCEveryDaySignInfo{.sign_in_days = 5, .sign_in_mark = 0b11011, .add_sign_award_mark = 0b1});
  EXPECT_EQ(state.sign_in_times, 4);
  EXPECT_TRUE(WelfareData::Instance().IsAddSignReward(1));
  // Day 3 is still unsigned here, yet the reminder is 0: a missed day that could be made up does
  // not raise it by itself.
  EXPECT_EQ(Remind(RemindName::SignInReward), 0);

  net.Deliver(SCEveryDaySignInfo{.sign_in_days = 6, .sign_in_mark = 0b111111, .add_sign_award_mark = 0b1});
  EXPECT_EQ(Remind(RemindName::SignInReward), 1) << "six days reach the 5-day chest";
  EXPECT_EQ(WelfareData::GetSignInFindCost(), 20);
}

TEST_F(WelfareModel, OnlineRowsCountDownAndTheThousandCardRowsFollowTheirWord) {
  TestNet net;
  net.Deliver(SCOnlineRewardInfo{.online_time = 700, .online_all_time = 1800, .online_all_sgin = 0b101});
  const OnlineInfo& info = WelfareData::Instance().GetOnlineInfo();
  ASSERT_EQ(info.draw_data.size(), 4u);
  EXPECT_EQ(info.draw_data[0].left_time, 0);
  // Row 2 counts the 700 s of online_time, not the 1800 s total: 1800 - 700 = 1100.
  EXPECT_EQ(info.draw_data[1].left_time, 1100);
  EXPECT_FALSE(info.draw_data[0].is_receive);
  EXPECT_EQ(Remind(RemindName::OnlineReward), 1);
  const auto rows = WelfareData::GetOnlineAwards();
  ASSERT_EQ(rows.size(), 3u);
  // Bit n - 1 of online_all_sgin belongs to row n, so 0b101 marks rows 1 and 3 and leaves row 2
  // open.
  EXPECT_EQ(rows[0].sign, 1);
  EXPECT_EQ(rows[1].sign, 0);
  EXPECT_EQ(rows[2].sign, 1);
  EXPECT_TRUE(WelfareData::GetCanReceiveOnline());
  EXPECT_EQ(WelfareData::GetOnlineRemindNum(), 0) << "row 2 needs 7200 s";
  EXPECT_EQ(WelfareData::Instance().GetHudCountdownText(), "") << "nothing counts down before the first tick";

  // The draw of row 1 and the last open bit change in one message. The index 3 in the list comes
  // back as that row's item_index.
  net.Deliver(SCOnlineRewardInfo{.online_reward_mark = 0b1,
                                 .reward_item_index_list = {{3}},
                                 .online_time = 700,
                                 .online_all_time = 1800,
                                 .online_all_sgin = 0b111});
  EXPECT_TRUE(info.draw_data[0].is_receive);
  EXPECT_EQ(info.draw_data[0].item_index, 3);
  EXPECT_TRUE(info.draw_data[0].try_change);
  EXPECT_EQ(Remind(RemindName::OnlineReward), 0);
  EXPECT_FALSE(WelfareData::GetCanReceiveOnline());

  // The clock moves both times on; the countdown aims at 7200 although 1800 was reached exactly.
  Wait(1.2);
  EXPECT_GE(WelfareData::GetOnlineRewardInfo(), 1801);
  EXPECT_FALSE(WelfareData::Instance().GetHudCountdownText().empty());
  EXPECT_THAT(WelfareData::FlushOnlineTime(), testing::IsEmpty()) << "no whole second passed since the tick";

  // Past the last threshold the one tick stops the countdown; a later advance names the rows it moved.
  net.Deliver(SCOnlineRewardInfo{.online_time = 700, .online_all_time = 30000});
  Wait(1.2);
  EXPECT_EQ(WelfareData::Instance().GetHudCountdownText(), "");
  Wait(1.2);
  // The second wait lets whole seconds pass with the countdown stopped, so the flush itself has
  // time to account for. Rows 2 to 4 still had time left at 700 s and therefore move.
  EXPECT_THAT(WelfareData::FlushOnlineTime(), testing::ElementsAre(2, 3, 4)) << "row 1 stays at 0 left";
}

TEST_F(WelfareModel, RetrievalKeepsTasksLeftAndAwardsOnlyForKnownTasks) {
  TestNet net;
  // Task 2 has nothing left and gets no row, so task 8 lands at index 0.
  net.Deliver(SCRetrieveInfo{.task_info = {{.task_id = 2, .task_num = 0}, {.task_id = 8, .task_num = 3}}});
  const auto& rows = WelfareData::Instance().GetFindResList();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].task_name, "天书任务");
  // The message carries only an id and a count, so the name and both costs must come from the
  // client's own tables.
  EXPECT_EQ(rows[0].yb_find_num, 30000);
  EXPECT_EQ(rows[0].zs_find_num, 30);
  net.Deliver(SCRetrieveInfo{.task_info = {{.task_id = 2, .task_num = 0}}});
  // A new message replaces the list: task 8, absent from it, does not linger.
  EXPECT_TRUE(WelfareData::Instance().GetFindResList().empty());
  EXPECT_FALSE(WelfareData::GetTaskConfigAward(2).empty()) << "the material dungeons give their materials back";
  // An id without awards yields an empty list, not a failure.
  EXPECT_TRUE(WelfareData::GetTaskConfigAward(1).empty());
  EXPECT_TRUE(WelfareData::GetTaskConfigAward(11).empty());

  // The escort gives the awards of its last cart, the best quality.
  std::vector<std::pair<int, int64_t>> escort;
  for (const FindResAward& award : WelfareData::GetTaskConfigAward(7)) escort.emplace_back(award.item_id, award.num);
  EXPECT_THAT(escort, testing::ElementsAre(std::pair{6212, int64_t{3}}, std::pair{26907, int64_t{2}},
                                           std::pair{10004, int64_t{3}}, std::pair{6101, int64_t{1}}));
}

TEST_F(WelfareModel, SevenDayStatesByDayAndTodaysCharge) {
  TestNet net;
  const LoginRewardData& login = LoginRewardData::Instance();
  const SCSevenDaysLoadingGetInformation state{.add_up_days = 3,
                                               .kind_number_rewards = {{1, 1}, {1, 0}, {0, 0}, {0, 0}}};
  net.Deliver(state);
  EXPECT_EQ(login.GetLoginRechargeFlag(3), 0) << "nothing charged today";
  Gm("@charge 100");
  Wait(0.5);
  // The same message is delivered before and after the charge, so day 3 going from 0 to 1 is due
  // to the charge alone.
  net.Deliver(state);
  // Each entry is day, reward flag, recharge flag, with day 3 as today. Rewards read 2 taken, 1
  // claimable, 0 not reached. Recharge adds 3 for a past day left untaken, like day 2, and 4 for a
  // day still to come.
  const std::vector<std::tuple<int, int, int>> days = {{1, 2, 2}, {2, 2, 3}, {3, 1, 1}, {4, 0, 4}};
  for (const auto& [day, reward, recharge] : days) {
    EXPECT_EQ(login.GetLoginRewardFlag(day), reward) << day;
    EXPECT_EQ(login.GetLoginRechargeFlag(day), recharge) << day;
  }
  EXPECT_EQ(login.GetRemindIndex(), 3);
  EXPECT_EQ(login.GetLoginRewardCanGetIndex(), 3);
  Wait(1);
  EXPECT_TRUE(GameCondMgr::Instance().GetValue("LoginRewardLeft"));

  std::vector<SevenDayFlag> all(7, {1, 1});
  net.Deliver(SCSevenDaysLoadingGetInformation{.add_up_days = 7, .kind_number_rewards = all});
  // With all seven days taken no day qualifies, and the index falls back to 0.
  EXPECT_EQ(login.GetLoginRewardCanGetIndex(), 0);
  Wait(1);
  EXPECT_FALSE(GameCondMgr::Instance().GetValue("LoginRewardLeft"));
  // Nine days are counted but only seven flags sent, so asking for day 9 must give the taken value
  // without reading past the list.
  net.Deliver(SCSevenDaysLoadingGetInformation{.add_up_days = 9, .kind_number_rewards = all});
  EXPECT_EQ(login.GetLoginRechargeFlag(9), 2) << "beyond the last row";
}

}  // namespace
}  // namespace tavo
