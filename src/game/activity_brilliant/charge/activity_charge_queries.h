// What the pages of the charge and consumption activities read of the store: rows of tiers and days with their claim
// marks, built from an activity's configuration and its latest data. Every amount compared here is gold. Nothing is
// sent, and a missing configuration or record gives an empty list or 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/saturate.h"
#include "base/value.h"
#include "config/award.h"
#include "game/activity_brilliant/act_id.h"

namespace tavo {

// The award rows of a list in a configuration; entries that are no record are left out.
std::vector<Award> ActAwards(const Value& list);
// The item whose icon shows an award: its own, or for a currency the item that stands for that currency.
int AwardIconItem(const Award& award);

// A daily tier of the consecutive charges (acts 32 and 42).
struct ChargeDayTier {
  int index = 0;  // its position in `daypaycfg`, from 1, sent with a claim
  int64_t paycount = 0;
  std::vector<Award> awards;  // today's
  int sign = 0;               // today's charge reached it
  int lq_sign = 0;            // claimed
};

struct ChargeMoneyTier {
  int64_t paycount = 0;
  int keepday = 0;
};

// One award of a tier of act 32's grid, with that tier's own state.
struct ChargeAwardBox {
  std::vector<Award> award;
  int day = 0;  // days of reaching the tier that it needs
  bool can_lq = false;
  int sign = 0;  // claimed
};

// A column of act 32's grid: the award at one position of every tier that has one, by tier.
struct ChargeAwardColumn {
  int index = 0;
  std::map<int, ChargeAwardBox> boxes;
  bool is_last = false;
};

// A day reward of act 42 that is not yet reached, or not yet claimed, or a tier's last.
struct ChargeDayAward {
  std::vector<Award> award;
  int tier = 0;   // the tier's number, sent with a claim
  int index = 0;  // the award's position in its tier
  int keepday = 0;
  int64_t paycount = 0;
  int charge_day = 0;
  int sign = 0;
};

// A tier of the cumulative charge and consumption activities.
struct ChargeTierRow {
  int index = 0;
  int64_t money = 0;  // the configuration's `money`, else its `numbers`
  std::vector<Award> award;
  int ntype = 0;  // the award type of the consumed unit
  int sign = 0;
  int act_id = 0;
};

// A tier of the charge-threshold activity (act 107).
struct ThresholdTier {
  int index = 0;
  int64_t paycount = 0;
  std::vector<Award> awards;
  int sign = 0;  // claimed
  int64_t pay_money = 0;
  bool Reached() const { return pay_money >= paycount; }
};

// The repeat charge (act 14): one reward, again for every step of today's charge.
struct RepeatCharge {
  int64_t step = 0;  // gold
  int allowed = 0;
  std::vector<Award> award;
  int claimed = 0;
  int64_t today = 0;
  // The step comes from the server's configuration and the tally from its data: either may be at the end of its range.
  int64_t Needed() const { return SatMul(step, int64_t{claimed} + 1); }
  bool Reached() const { return Needed() <= today; }
};

// A row of a ranking, or the join reward after the places.
struct ActRankRow {
  int rank = 0;
  std::string name;  // the ranked role's, or the placeholder
  int64_t value = 0;
  bool is_jion = false;  // the join reward's row
  bool placeholder = false;
  int act_id = 0;
};

// A single-charge reward (act 47): claimable again for each qualifying payment, up to `times`.
struct SingleChargeRow {
  int index = 0;
  std::vector<Award> award;
  int times = 0;
  int64_t money_start = 0;  // the single payment's range, in gold
  int64_t money_end = 0;
  Value show_money;
  int lingqu_times = 0;  // qualifying payments so far
  int sign_times = 0;    // claims taken
  int sign = 0;          // a claim is open
  int is_lingqu = 0;     // every claim taken
};

// A tier of the limited charge.
struct LimitChargeRow {
  int index = 0;
  int64_t paymoney = 0;
  std::vector<Award> award;
  int64_t charge_money = 0;
  int sign = 0;
};

// A day reward of a grade of the three-grade charge (act 73); the last of a grade is its free reward.
struct ThreeGradeRow {
  int item_index = 0;
  std::vector<Award> awards;
  int charge_day = 0;
  int grade = 0;
  int cur_day = 0;
  int sign = 0;
  int freeAwardDay = 0;
  bool free = false;
  // The consecutive rebate's own: the row's rebate in gold and its grade's daily charge.
  int64_t rebate = 0;
  int64_t pay_money = 0;
  // A row of the consecutive rebate is reached: a day by its number of charged days, the free rebate (the grade's
  // last row, whatever its `freeAwardDay`) by `freeAwardDay` days.
  bool RebateReached() const { return free ? charge_day >= freeAwardDay : charge_day >= item_index; }
  // Claimable: not claimed, and its day reached, or the free reward after three days.
  bool Claimable() const { return sign == 0 && (item_index <= charge_day || (item_index == 4 && charge_day == 3)); }
};
struct ChargeGrade {
  int64_t pay_money = 0;
  std::vector<ThreeGradeRow> grade_list;
};

// A lucky bag of act 72: it opens after enough days of charging.
struct LuckyBagRow {
  std::vector<Award> awards;
  int64_t paymoney = 0;
  int payday = 0;
  int charge_days = 0;
  int sign = 0;
  bool Claimable() const { return sign == 0 && charge_days >= payday; }
};

// A place of a daily contest, with the role that holds it.
struct ContestPlace {
  int role_index = 0;  // the place, from 1
  int64_t count = 0;   // the least value that earns it
  std::vector<Award> award;
  std::optional<Value> role_info;  // {rank_num, role_name, rank_count}
};
// A join reward of a contest.
struct ContestJoinRow {
  int grade = 0;  // its position, sent with a claim
  int64_t count = 0;
  std::vector<Award> award;
  int sign = 0;
};

// A tier of the older consecutive charge: its award, the days it needs and the days charged.
struct ConsecutiveTier {
  std::vector<Award> award;
  int keepday = 0;
  int payday = 0;
  int index = 0;
  int sign = 0;
  int act_id = 0;
};

// A marked row of a configuration list (treasure-hunt counts, consumption rewards).
struct MarkedRow {
  Value cfg;
  int index = 0;
  int sign = 0;
};

// The super-value charge's record.
struct SuperValueCharge {
  int64_t cur_day_charge = 0;
  int64_t everyday_sign = 0;
  int64_t cumulative_charge = 0;
  int64_t cumulative_sign = 0;
};

// The role's own standing in a contest: place (0 unplaced), value earned and value today.
struct ContestStanding {
  int rank = 0;
  int64_t getvalue = 0;
  int64_t value = 0;
};

namespace ActChargeQueries {

// Nil without a configuration or with a tier missing; unclaimed first.
std::optional<std::vector<ConsecutiveTier>> GetLXchargeItemList(int act_id);
// The awards of the consumption ranking's tiers.
std::optional<std::vector<std::vector<Award>>> GetXiaofeiRewardList();
std::optional<std::vector<MarkedRow>> GetBaozanSignList();
// The consecutive rebate's grades, grade 1 first; its progress comes with the activity's data record.
std::vector<ChargeGrade> GetLianxuFanliList();
SuperValueCharge GetChaozhiInfo();
ContestStanding RoleInformation();
ContestStanding ToproleMation();
ContestStanding LegendMation();
// The legend contest's first unclaimed join reward, else its last, marked claimed.
std::optional<ContestJoinRow> LegendAward();
// The consumption rewards, unclaimed first, and today's consumption that they compare with.
std::vector<MarkedRow> GetGoldPayList();
int64_t GetActDaily();
int64_t GetGoldConsume();
double GetChargeFanli();
// The free first charge's claimants, newest first.
std::optional<std::vector<std::string>> GetQMDJQList();
// Fills the ticker's made-up names once.
void GetAddRoleName();
std::vector<std::string> GetNeedAddInfo();
// The voucher's position among the 32 flags, most significant first; and whether it was claimed.
std::optional<int> GetDjjIndex();
std::optional<int> DjjIsReward();

// The entries after the first of a consumption tier list, the first's mark being `sign_2` of the data; none without
// a configuration.
std::optional<std::vector<ChargeTierRow>> GetXiaofeiSignList(int act_id);
// The rows whose mark is clear.
std::vector<ChargeTierRow> GetAutoLingquList(const std::vector<ChargeTierRow>& rows);
// Unclaimed and open claims first; none without a configuration or with an entry that is no record.
std::optional<std::vector<SingleChargeRow>> GetSinglechargeItemList();
std::vector<LimitChargeRow> GetLimitChargeList();
// Every grade with its day rewards; empty as soon as a grade has no progress record.
std::vector<ChargeGrade> GetChargeThreeList();
// One caption a grade: its amount in money units and "元".
std::vector<std::string> GetChargeTab();
bool GetIndexIsReward(int grade);
std::vector<LuckyBagRow> GetFudaiList();
int GetChargeDays();
int GetFDChargeCount();
int64_t GetTotalCharge();
int GetCurGrade();

std::vector<ChargeDayTier> GetChargeList(int act_id = ActNum(ACT_ID::LXCZ2));
std::vector<ChargeMoneyTier> GetChargeMoneyList(int act_id = ActNum(ACT_ID::LXCZ2));
std::vector<ChargeAwardColumn> GetChargeAwardList(int act_id = ActNum(ACT_ID::LXCZ2));
// And the largest `keepday` of all tiers.
std::pair<std::vector<ChargeDayAward>, int> GetChargeAwardList2(int act_id = ActNum(ACT_ID::LXCZ));
// Unclaimed first, then by index; none without a configuration.
std::optional<std::vector<ChargeTierRow>> GetLeiJiCommonRewardList(int act_id);
std::optional<std::vector<ChargeTierRow>> GetLeijiRewardList();
// The number of the next rebate reward of act LCFL to claim: the first clear bit of `charge_count`, 33 when all 32
// are set, so that a finished ladder reads as done rather than back at its first reward.
int GetChargeOrder();
// The rebate gold of a payment by the charge rebate's bands; 0 when none matches.
double GetChargeFanliGold(double pay);
std::vector<ActRankRow> GetRankList(int act_id);
// Claims of act 52 made so far.
int GetChongZhiLQNum();

// The cumulative charge rebate (act LCFL): gold charged, days on which its amount was reached, and the claim word.
int64_t GetChargeGrade();
int GetChargeDay();
int64_t GetChargeCount();

// The daily consumption and top-up contests (acts XFZF and CZZF): the places with their holders, the first place,
// which holds its role only while the role's value earns it, and the join rewards, unclaimed first.
std::vector<ContestPlace> GetContestPlaces(ACT_ID act_id);
std::optional<ContestPlace> GetContestFirst(ACT_ID act_id);
std::vector<ContestJoinRow> GetContestJoinRewards(ACT_ID act_id);
inline std::vector<ContestPlace> GetContendAttr() { return GetContestPlaces(ACT_ID::XFZF); }
inline std::vector<ContestPlace> GetTopupAttr() { return GetContestPlaces(ACT_ID::CZZF); }
inline std::optional<ContestPlace> GetFirstAttr() { return GetContestFirst(ACT_ID::XFZF); }
inline std::optional<ContestPlace> GetFirstArrtTop() { return GetContestFirst(ACT_ID::CZZF); }
inline std::vector<ContestJoinRow> Get81Rewards() { return GetContestJoinRewards(ACT_ID::XFZF); }
inline std::vector<ContestJoinRow> GetawakeList() { return GetContestJoinRewards(ACT_ID::CZZF); }
// The legend contest keeps no places.
inline std::vector<ContestPlace> GetLegendAttr() { return {}; }
inline std::optional<ContestPlace> GetFirstLegend() { return std::nullopt; }

std::vector<ThresholdTier> GetAct107List();
RepeatCharge GetRepeatCharge();
// The reminders of acts 107 and 14.
int Act107Remind();
int RepeatChargeRemind();

}  // namespace ActChargeQueries

}  // namespace tavo
