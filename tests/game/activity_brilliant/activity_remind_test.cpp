#include <set>

#include "base/format.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_remind_rules.h"
#include "game/time/time_ctrl.h"
#include "tests/game/activity_brilliant/activities_fixture.h"

namespace tavo {
namespace {

// A reminder's count for a configuration and data.
struct RemindCase {
  ACT_ID act_id;
  const char* config;
  const char* data;
  const char* name;
  int count;
};

// Gold charged today is 0 for a new role: tiers of 0 are reached, others not.
TEST_F(Activities, TheReminderRulesCountWhatCanBeDoneNow) {
  const std::vector<RemindCase> cases = {
      {ACT_ID::LC, "{{money = 0}, {money = 0}, {money = 0}, {money = 50}}", "{sign = 0}", "ActivityBrilliantLeichong",
       3},
      {ACT_ID::LC, "{{money = 0}}", "{}", "ActivityBrilliantLeichong", 0},  // unmarked rows count nothing
      {ACT_ID::CFCZ, "{params = {0, 5}}", "{}", "ActivityBrilliantCfcharge", 0},
      {ACT_ID::LXCZ, "{listTbl = {{keepday = 9}}}", "{sign = 0, mine_num = 1, day_charge_sign = 2, day_charge_lq = 1}",
       "ActivityBrilliantLXcharge", 1},
      {ACT_ID::LXCZ, "{listTbl = {{}}}", "{sign = 0, mine_num = 5}", "ActivityBrilliantLXcharge", 0},
      // The fault of the consumption dots: tier i is bit i - 1, as on the page.
      {ACT_ID::QMXF, "{{numbers = 100}, {numbers = 200}}", "{sign = 1, consum_gold = 250}",
       "ActivityBrilliantQmXiaofei", 1},
      {ACT_ID::XFHK, "{{money = 100}, {money = 200}}", "{sign = 2, consum_gold = 150}", "ActivityBrilliantXiaofeiHK",
       1},
      {ACT_ID::XFHK, "{{money = 100}, {money = 200}}", "{sign = 1, consum_gold = 150}", "ActivityBrilliantXiaofeiHK",
       0},
      // The fault of the rush purchase's day: the activity's own day, also after a month's end.
      {ACT_ID::QMQG, "{items = {{{}}, {{}, {}, {}}}}", "{act_day = 2, sign = 1}", "ActivityBrilliantQMQG", 2},
      {ACT_ID::QMQG, "{items = {{{}}}}", "{act_day = 3, sign = 0}", "ActivityBrilliantQMQG", 0},
      {ACT_ID::JPDH, "{{personLimit = 1, consume = {}}, {personLimit = 2, consume = {}}}",
       "{super_exc_list = {{gr_num = 1}, {gr_num = 1}}}", "ActivityBrilliantJPDH", 1},
      {ACT_ID::JPDH, "{{personLimit = 1, consume = {}}}", "{super_exc_list = {{gr_num = 1}}}", "ActivityBrilliantJPDH",
       0},
      {ACT_ID::THLB, "{{buyCount = 2}, {buyCount = 0}, {buyCount = 1}}", "{}", "ActivityBrilliantTHlibao", 2},
      // An offer bought on the shelf counts no more; the shelf's positions name the offers.
      {ACT_ID::THLB, "{items = {{buyCount = 1}, {buyCount = 1}, {buyCount = 2}}}",
       "{thlb_buy_times_list = {3, 1, 2}, sign = 3}", "ActivityBrilliantTHlibao", 2},
      {ACT_ID::THLB, "{items = {{buyCount = 1}, {buyCount = 1}}}", "{thlb_buy_times_list = {1, 2}, sign = 3}",
       "ActivityBrilliantTHlibao", 0},
      {ACT_ID::ACT_107, "{{paycount = 0}}", "{}", "ActivityBrillian_107", 0},  // no flags: nothing to claim
      {ACT_ID::ZBG, "{items = {}}", "{}", "ActivityBrilliantZBG", 0},
      {ACT_ID::ACT_49, "{}", "{}", "ActivityBrilliantACT_49", 0},
      {ACT_ID::HHDL, "{ChargeLevels = {{paymoney = 10}, {paymoney = 20}}}", "{charge_total = 99, cur_grade = 3}",
       "ActivityBrillianHHDL", 0},
      {ACT_ID::HHDL, "{ChargeLevels = {{paymoney = 10}, {paymoney = 20}}}", "{charge_total = 20, cur_grade = 2}",
       "ActivityBrillianHHDL", 1},
      {ACT_ID::XFGIFTFT, "{money = 0}", "{mine_num = 500}", "ActivityBrilliantXFGIFTFT", 0},
      {ACT_ID::XFGIFTFT, "{money = 100}", "{mine_num = 250, lingqu_num_52 = 2}", "ActivityBrilliantXFGIFTFT", 1},
      {ACT_ID::SHIZ, "{params = {0}}", "{spare_szxb_num = 9}", "ActivityBrilliantShizhuang", 0},
      {ACT_ID::BOSS, "{bosscfg = {{indx = 1, grades = {{killcount = 1}, {killcount = 3}}}}}",
       "{boss_list = {{kill_num = 3, sign = 2}}}", "ActivityBrilliantBoss", 1},
      {ACT_ID::XYC, "{draw_cost = {100}}", "{mine_num = 101}", "ActivityBrilliantXYC", 1},
      {ACT_ID::XYC, "{draw_cost = {100}}", "{mine_num = 100}", "ActivityBrilliantXYC", 0},  // equal: no draw counted
      {ACT_ID::HHLC, "{{grade = {{adddays = 1}, {adddays = 3}}}}",
       "{hhlc_data = {{day_num = 2, sign = {0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1}}}}",
       "ActivityBrillianHHLC", 0},
      {ACT_ID::LXFL, "{{award = {{}, {}}}}", "{fanli_list = {{charge_day = 1, sign = 0}}}", "ActivityBrilliantLXFL", 1},
      // Rows stay unmarked, and count nothing, while the data has no claim word.
      {ACT_ID::XSCZ, "{{paymoney = 0}, {paymoney = 0}}", "{}", "ActivityBrilliantXSCZ", 0},
      {ACT_ID::XSCZ, "{{paymoney = 0}, {paymoney = 0}}", "{sign = 1}", "ActivityBrilliantXSCZ", 1},
      // The limited charge counts what was charged during the activity, not today's charge (0 here).
      {ACT_ID::XSCZ, "{{paymoney = 50}, {paymoney = 80}}", "{sign = 0, charge_money = 60}", "ActivityBrilliantXSCZ", 1},
      {ACT_ID::LCFD, "{ChargeLevels = {{payday = 1}}}", "{charge_days = 2}", "ActivityBrillianLCFD", 0},
      {ACT_ID::LCFD, "{ChargeLevels = {{payday = 1}}}", "{charge_days = 2, sign = 0}", "ActivityBrillianLCFD", 1},
      {ACT_ID::QMXF, "{{numbers = 100}}", "{consum_gold = 250}", "ActivityBrilliantQmXiaofei", 0},
      // A rebate reward without its days counts nothing.
      {ACT_ID::LCFL, "{pay = 0, listTbl = {{}}}", "{charge_day = 5}", "ActivityBrillianLCFL", 0},
      {ACT_ID::LCFL, "{pay = 0, listTbl = {{keepday = 5}}}", "{charge_day = 5}", "ActivityBrillianLCFL", 1},
      // 32 claim flags: a 33rd score reward counts nothing.
      {ACT_ID::SLLB, "{integralAward = {%s}}", "{treasure_reward = 4294967295}", "ActivityBrilliantSLLB", 0},
      {ACT_ID::SLLB, "{integralAward = {%s}}", "{treasure_reward = 4294967294}", "ActivityBrilliantSLLB", 1},
      // Nine eggs open to today's charge and none smashed: the tenth reward is due, with or without a claim word.
      {ACT_ID::EGG, "{egg_award = {NINE}}", "{}", "ActivityBrilliantEgg", 1},
      {ACT_ID::EGG, "{egg_award = {NINE}}", "{sign = 1, num_2_list = {{value = 1}}, num_list = {{value = 1, idx = 1}}}",
       "ActivityBrilliantEgg", 0},
      {ACT_ID::EGG, "{egg_award = {{money = 0}}}", "{mine_num = 1}", "ActivityBrilliantEgg", 1},
      // Boss k reads entry k of the kills, also when the bosses carry no `indx`.
      {ACT_ID::BOSS, "{bosscfg = {{grades = {{killcount = 1}}}, {grades = {{killcount = 1}}}}}",
       "{boss_list = {{kill_num = 1}, {kill_num = 0}}}", "ActivityBrilliantBoss", 1},
  };
  TestNet net;
  for (const RemindCase& c : cases) {
    std::string rows;
    for (int k = 1; k <= 33; ++k) rows += "{}, ";
    std::string eggs;
    for (int k = 1; k <= 9; ++k) eggs += "{money = 0}, ";
    std::string config = Format(c.config, rows);  // %s: 33 empty rows
    if (const size_t nine = config.find("NINE"); nine != std::string::npos) config.replace(nine, 4, eggs);
    Stage(net, {{ActNum(c.act_id), Format("{act_name = 'a', config = %s}", config)}});
    net.Deliver(Data(ActNum(c.act_id), c.data));
    EXPECT_EQ(ActRemindRules::GetRemindNumByType(c.name), c.count) << c.name << " " << c.config << " " << c.data;
    EXPECT_EQ(ActivityBrilliantData::GetRemindNum(ActNum(c.act_id)), c.count) << "the tab asks the same rule";
  }
}

// Each reminder name and its act find each other, both ways, so that no act counts by another's rule.
TEST_F(Activities, EveryReminderNameAndItsActArePairedBothWays) {
  std::set<std::string> names;
  for (const ActRemindRule& rule : ActRemindRules::All()) {
    EXPECT_TRUE(names.insert(rule.name).second) << rule.name << " twice";
    EXPECT_EQ(ActivityBrilliantData::GetActIdByRemindName(rule.name), ActNum(rule.act_id)) << rule.name;
    EXPECT_EQ(ActivityBrilliantData::GetActRemindName(rule.act_id).value_or(""), rule.name) << ActNum(rule.act_id);
  }
  EXPECT_EQ(ActivityBrilliantData::GetActIdByRemindName("NoSuchName"), 0);
}

// The threshold's 32 flags, tier k at entry 33 - k: a 33rd tier has no flag and never counts.
TEST_F(Activities, TheThresholdReminderCountsOnlyTiersThatHaveAFlag) {
  TestNet net;
  const int act = ActNum(ACT_ID::ACT_107);
  std::string tiers = "{";
  for (int k = 1; k <= 33; ++k) tiers += "{paycount = 0}, ";
  Stage(net, {{act, "{act_name = 't', config = " + tiers + "}}"}});
  const auto flags = [](int clear) {
    std::string text = "{";
    for (int entry = 1; entry <= 32; ++entry) text += entry == 33 - clear ? "0, " : "1, ";
    return text + "}";
  };
  net.Deliver(Data(act, "{pay_money = 0, sign = " + flags(0) + "}"));
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrillian_107"), 0) << "32 tiers claimed";
  net.Deliver(Data(act, "{pay_money = 0, sign = " + flags(32) + "}"));
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrillian_107"), 1) << "tier 32 open";
}

TEST_F(Activities, AReminderWithoutItsConfigurationCountsNothingAndTheLoginDayFollowsTheClock) {
  TestNet net;
  Stage(net, {{ActNum(ACT_ID::LJ), "{act_name = 'j', config = {}}"}});
  net.Deliver(Data(ActNum(ACT_ID::LC), "{sign = 0}"));
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantLeichong"), 0);
  EXPECT_EQ(ActRemindRules::GetRemindNumByType("NoSuchName"), 0);

  // Day 1 during the first 86400 s, day 2 after them.
  const int dl = ActNum(ACT_ID::DL);
  for (const auto& [elapsed, count] : std::vector<std::pair<int, int>>{{100, 0}, {86400 + 100, 1}}) {
    const int64_t begun = static_cast<int64_t>(TimeCtrl::GetServerTime()) - elapsed;
    Stage(net, {{dl, Format("{act_name = 'd', beg_time = %d, config = {award = {{}, {}}}}", begun)}});
    net.Deliver(Data(dl, "{sign = 1}"));
    EXPECT_EQ(ActRemindRules::GetRemindNumByType("ActivityBrilliantDenglu"), count) << elapsed;
  }
}

}  // namespace
}  // namespace tavo
