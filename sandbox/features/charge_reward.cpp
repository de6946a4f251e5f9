// The rewards of charging. The first charge's tiers are reached by the charge total, tier 1 paying a day at a time;
// the daily charge's rows by today's charge; the day welfare's grades are bought on the recharge road and the luxury
// gift's rows are paid once the charge record reaches their price; the daily welfare's grades ask a level and a
// charge total. Each reward is given once. The newcomer's gift is taken once too: the choice of outfit and the rewards
// that come with it.
#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "config/charge_reward_cfg.h"
#include "config/novice_welfare_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_218_recharge.h"
#include "sandbox/calendar.h"
#include "sandbox/gm_args.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

using enum OBJ_ATTR;

// role.State<ChargeRewards>()
struct ChargeRewards {
  // Shares one integer on the wire with the tier count: SendFirstCharge ORs the count into the low
  // bits, and the first bit used here is bit 9, for tier 2.
  int first_taken = 0;  // bits of tiers 2 to 4, at tier + 7
  // How many daily parts of tier 1 have been taken, which is also the index of the next one. A new
  // day leaves it alone.
  int linqu_day = 0;
  // 1 once today's part of tier 1 is taken. The new day puts it back to 0.
  int linqu_state = 0;
  uint32_t daily_taken = 0;  // row k at bit k
  // Bit 0 is the free award and bit k is grade k, as taken today.
  uint32_t rew_sign = 0;
  // Bit k tells that grade k was bought today. Bit 0 stays clear, since the free award needs no
  // purchase.
  uint32_t buy_sign = 0;
  // Eight bits for each row, from bit 8 * (row - 1): the first tells that the row is paid, the
  // next ones that day 1, 2 and so on are taken. Day 3 of row 2 is bit 8 + 3 = 11.
  uint64_t luxury_sign = 0;
  // How many days of each row are open to take. 0 means that the row is not paid yet.
  std::array<int, 2> luxury_days{};
  // Grade k is at bit k - 1 here, unlike the other masks.
  uint32_t welfare_sign = 0;
  bool novice_taken = false;  // the newcomer's gift
};

const ActivityGiftTable& Gifts(GameServer& server) { return server.Tables().Keep(ActivityGiftConfig); }

// The total is read from the charge info kept in the role's state, so nothing in this file counts
// charges a second time.
int64_t ChargeSum(Role& role) { return role.State<SCChargeInfoData>().charge_gold_sum; }

// Counts grades from the front and stops at the first one dearer than the total, so the table must
// list them by rising price. With prices 10, 100 and 500 and a total of 120 the answer is 2. A
// grade with no price counts as costing 1, and a role that has charged nothing reaches no tier.
int TiersReached(GameServer& server, Role& role) {
  const auto& gifts = Gifts(server);
  if (gifts.RechargeGift.empty() || ChargeSum(role) <= 0) return 0;
  int reached = 0;
  for (const auto& grade : gifts.RechargeGift.front().rewardGrade) {
    if (grade.payMinYb.value_or(1) > std::max<int64_t>(ChargeSum(role), 1)) break;
    ++reached;
  }
  // The cap keeps the count within the low three bits, clear of the taken bits that it is joined
  // with.
  return std::min(reached, 7);
}

void SendFirstCharge(GameServer& server, Role& role) {
  const auto& state = role.State<ChargeRewards>();
  // With three tiers reached and tier 2 taken the state is 3 | 512 = 515.
  role.Send(SCFirstChargeInfo{.first_charge_state = TiersReached(server, role) | state.first_taken,
                              .linqu_day = state.linqu_day,
                              .linqu_state = state.linqu_state});
}

// The open-server group of the daily charge.
const std::vector<DailyChargeRow>* DailyRows(GameServer& server) {
  // The last group of the table is the one in use. An empty table gives null, which TakeDailyRow
  // refuses.
  const auto& groups = Gifts(server).TotalRechargeGif.open_svr_gif;
  return groups.empty() ? nullptr : &groups.back().reward_cond;
}

void SendDailyCharge(Role& role) {
  role.Send(SCChargeEveryDayInfo{.receive_state = role.State<ChargeRewards>().daily_taken,
                                 .today_charge_money = role.State<SCChargeInfoData>().day_charge_gold_num,
                                 .cz_type = 2,
                                 .cz_index = 1});
}

const RareGiftTable::Group* DayWelfareGroup(GameServer& server) {
  const auto& groups = server.Tables().Keep(RareGiftConfig).rmbGift.commonGift;
  return groups.empty() ? nullptr : &groups.front();
}

void SendDayWelfare(Role& role) {
  const auto& state = role.State<ChargeRewards>();
  role.Send(SCDayWelfareInfo{.rew_sign = state.rew_sign, .buy_sign = state.buy_sign, .gift_type = 3, .gift_index = 1});
}

void SendLuxury(Role& role) {
  const auto& state = role.State<ChargeRewards>();
  // The open days of row 1 fill the low byte and those of row 2 the next one: 3 and 2 days make 3
  // | 2 << 8 = 515, as the shift binds before the OR.
  role.Send(SCFirstPayLuxuryGift{.charge_sign = state.luxury_sign,
                                 .rew_sign = static_cast<uint32_t>(state.luxury_days[0] | state.luxury_days[1] << 8)});
}

void SendDailyWelfare(Role& role) { role.Send(SCDailyWelfareInfo{.sign = role.State<ChargeRewards>().welfare_sign}); }

// Sign 0 offers the newcomer's gift, 1 tells that it is taken.
void SendNoviceSign(Role& role) { role.Send(SCNoviceWelfareSign{.sign = role.State<ChargeRewards>().novice_taken ? 1 : 0}); }

// The outfit of the choice, for the role's sex, and the rewards that come with any choice.
void TakeNoviceGift(GameServer& server, Role& role, int choice) {
  auto& state = role.State<ChargeRewards>();
  const NewActorWelfare& gift = server.Tables().Keep(NewActorWelfareCfg);
  // Choices count from 1. A refused request is answered with the sign all the same, so the client
  // learns how the gift stands.
  if (state.novice_taken || choice < 1 || choice > std::ssize(gift.selawards)) {
    Log("[sandbox] {} has taken the newcomer's gift already, or it has no choice {}", role.name, choice);
    return SendNoviceSign(role);
  }
  // Marked before anything is given, so that a further request already finds the gift taken.
  state.novice_taken = true;
  // A negative value falls back to index 0, since it would become a huge index as a size_t.
  const auto sex = static_cast<size_t>(std::max<int64_t>(0, role.Get(ACTOR_SEX)));
  for (const NewActorWelfare::Pick& pick : gift.selawards[static_cast<size_t>(choice - 1)]) {
    // Ids are listed by sex. A sex past the end takes the last id, so a pick with a single id
    // serves everyone. The emptiness test has to come first, because size() - 1 wraps around on an
    // empty list.
    if (!pick.id.empty()) GiveItem(server, role, pick.id[std::min(sex, pick.id.size() - 1)], 1, 1);
  }
  GiveAndTell(server, role, gift.awards);
  SendNoviceSign(role);
}

// Serves login and the new day alike. The newcomer's sign is left out, so login adds it by itself
// and a new day does not repeat it.
void SendAll(GameServer& server, Role& role) {
  SendFirstCharge(server, role);
  SendDailyCharge(role);
  role.Send(SCChargeEveryDayTreasure{.data_type = 1, .treasure_total_grade = 1, .charge_day_list = {0}});
  SendDayWelfare(role);
  SendLuxury(role);
  SendDailyWelfare(role);
}

void TakeTier(GameServer& server, Role& role, int tier) {
  auto& state = role.State<ChargeRewards>();
  const auto& grades = Gifts(server).RechargeGift.front().rewardGrade;
  const int bit = 1 << (tier + 7);
  // Tier 1 is refused here because TakeTierOneDay pays it in parts. The other tests ask that the
  // tier is in the table, is reached by the charge total and has its bit still clear.
  if (tier < 2 || tier > std::ssize(grades) || tier > TiersReached(server, role) || (state.first_taken & bit)) {
    return Log("[sandbox] {} cannot take first-charge tier {}", role.name, tier);
  }
  state.first_taken |= bit;
  GiveAndTell(server, role, grades[static_cast<size_t>(tier - 1)].award);
  SendFirstCharge(server, role);
}

void TakeTierOneDay(GameServer& server, Role& role) {
  auto& state = role.State<ChargeRewards>();
  const auto& days = Gifts(server).RechargeGift.front().threeDayAwards;
  // One part a day: linqu_state blocks a second one until the new day clears it. A day without a
  // visit loses nothing, as the index moves only when a part is taken; a role that takes part 1 on
  // Monday and returns on Wednesday gets part 2.
  if (TiersReached(server, role) < 1 || state.linqu_state != 0 || state.linqu_day >= std::ssize(days)) {
    return Log("[sandbox] {} has no day of the first charge to take", role.name);
  }
  // The part is looked up with the old count, so this has to come before the increment.
  GiveAndTell(server, role, days[static_cast<size_t>(state.linqu_day)]);
  ++state.linqu_day;
  state.linqu_state = 1;
  SendFirstCharge(server, role);
}

void TakeDailyRow(GameServer& server, Role& role, int row) {
  auto& state = role.State<ChargeRewards>();
  const auto* rows = DailyRows(server);
  // The row is tested before anything is indexed with it, and || stops at the first failure. Row k
  // uses bit k of a 32-bit mask, so 31 is the highest row that fits. The last test compares the
  // row's price with today's charge, not with the total.
  if (!rows || row < 1 || row > std::min<int>(31, static_cast<int>(rows->size())) || (state.daily_taken >> row & 1) ||
      (*rows)[static_cast<size_t>(row - 1)].money > role.State<SCChargeInfoData>().day_charge_gold_num) {
    return Log("[sandbox] {} cannot take daily-charge row {}", role.name, row);
  }
  state.daily_taken |= 1u << row;
  GiveAndTell(server, role, (*rows)[static_cast<size_t>(row - 1)].awards);
  SendDailyCharge(role);
}

void TakeDayWelfare(GameServer& server, Role& role, const CSDayWelfare& request) {
  auto& state = role.State<ChargeRewards>();
  const auto* group = DayWelfareGroup(server);
  // Type 1 is the free award, once a day and with no purchase. Type 2 is a grade, which needs its
  // bit in buy_sign set and the same bit in rew_sign still clear.
  if (request.rew_type == 1 && !(state.rew_sign & 1)) {
    state.rew_sign |= 1;
    GiveAndTell(server, role, server.Tables().Keep(RareGiftConfig).freeAwards);
  } else if (request.rew_type == 2 && group && request.rew_index >= 1 &&
             request.rew_index <= std::ssize(group->grade) && (state.buy_sign >> request.rew_index & 1) &&
             !(state.rew_sign >> request.rew_index & 1)) {
    state.rew_sign |= 1u << request.rew_index;
    GiveAndTell(server, role, group->grade[static_cast<size_t>(request.rew_index - 1)].awards);
  } else {
    Log("[sandbox] {} cannot take day welfare {} {}", role.name, request.rew_type, request.rew_index);
  }
  // Sent after a refusal too, so a client with a stale page is put right.
  SendDayWelfare(role);
}

void TakeLuxuryDay(GameServer& server, Role& role, int row, int day) {
  auto& state = role.State<ChargeRewards>();
  const auto& rows = server.Tables().Keep(FirstPayLuxuryGiftCfg).awardcfg;
  // Where the row's bits begin: 0 for row 1, 8 for row 2. A row below 1 makes this negative, but
  // the condition below ends at its row test before base is used in a shift.
  const int base = 8 * (row - 1);
  // At most two rows, as luxury_days has two places. The day must be in the table, the row paid,
  // the day already open, and its own bit still clear. With two days open on row 2, day 3 is
  // refused although the row is paid.
  if (row < 1 || row > std::min<int>(2, static_cast<int>(rows.size())) || day < 1 ||
      day > std::ssize(rows[static_cast<size_t>(row - 1)].awards) || !(state.luxury_sign >> base & 1) ||
      day > state.luxury_days[static_cast<size_t>(row - 1)] || (state.luxury_sign >> (base + day) & 1)) {
    return Log("[sandbox] {} cannot take day {} of luxury row {}", role.name, day, row);
  }
  state.luxury_sign |= uint64_t{1} << (base + day);
  GiveAndTell(server, role, rows[static_cast<size_t>(row - 1)].awards[static_cast<size_t>(day - 1)]);
  SendLuxury(role);
}

void TakeDailyWelfare(GameServer& server, Role& role, int grade) {
  auto& state = role.State<ChargeRewards>();
  const auto& grades = server.Tables().Keep(EveryDayWelfareCfg).grades;
  // Only the range and the taken bit are tested here; the demands of the grade need its table row,
  // which can be read only once the grade is known to be valid.
  if (grade < 1 || grade > std::ssize(grades) || (state.welfare_sign >> (grade - 1) & 1)) {
    return Log("[sandbox] {} cannot take daily welfare {}", role.name, grade);
  }
  const auto& row = grades[static_cast<size_t>(grade - 1)];
  // A missing level or charge asks nothing. The charge is measured on the whole total, so a role
  // that has met it can take the grade again on each new day.
  if (row.level.value_or(0) > role.Get(CREATURE_LEVEL) || row.paycount.value_or(0) > ChargeSum(role)) {
    return Log("[sandbox] {} does not meet daily welfare {}", role.name, grade);
  }
  state.welfare_sign |= 1u << (grade - 1);
  GiveAndTell(server, role, row.awards);
  SendDailyWelfare(role);
}

// What a paid order buys of these: the day welfare's grades by their price or all at the group price.
void OnPaid(GameServer& server, Role& role, const RechargeType& type, double amount) {
  // Only orders of this one code and without a cmd_id concern the day welfare.
  if (type.cmd_id || type.code != 5) return;
  const auto* group = DayWelfareGroup(server);
  if (!group) return;
  auto& state = role.State<ChargeRewards>();
  for (int k = 1; k <= std::ssize(group->grade); ++k) {
    // Sets bits only; TakeDayWelfare hands the awards out. With grades at 1, 3 and 6 and a group
    // price of 8, paying 3 opens grade 2 and paying 8 opens all three. The match is exact, so any
    // other amount opens nothing.
    if (amount == group->groupBuy.currRmb || amount == group->grade[static_cast<size_t>(k - 1)].rmb) {
      state.buy_sign |= 1u << k;
    }
  }
  SendDayWelfare(role);
}

// The luxury rows are paid by the charge record, which every page of the total reads: a row once the charges reach its
// price, on the day of the charge that reached it, its days coming one a day from then.
void FollowLuxuryRows(GameServer& server, Role& role) {
  auto& state = role.State<ChargeRewards>();
  const auto& rows = server.Tables().Keep(FirstPayLuxuryGiftCfg).awardcfg;
  const int64_t now = server.UnixTime();
  // The whole record up to now is walked again for every unpaid row. The walk needs the oldest
  // charge first, or the wrong day would count as the one that reached the price.
  const std::vector<ChargeMade> charges = ChargesBetween(role, 0, now);
  bool changed = false;
  for (int row = 1; row <= std::min<int>(2, static_cast<int>(rows.size())); ++row) {
    const int base = 8 * (row - 1);
    // A paid row is left alone, since from then on the new-day handler moves its days.
    if (state.luxury_sign >> base & 1) continue;
    // The table's price is in money while the record is in gold, so it is converted first.
    const auto price = static_cast<int64_t>(rows[static_cast<size_t>(row - 1)].rmb * GoldPerMoney(server));
    int64_t paid = 0;
    for (const ChargeMade& charge : charges) {
      // Adds up the charges until the price is met. With a price of 60 and charges of 30, 40 and
      // 50, the second one pays the row and its date counts.
      if ((paid += charge.gold) < price) continue;
      // Whole calendar days from that charge to today, counting both: a charge made today gives 1,
      // one made yesterday gives 2, whatever the hour.
      const auto days = static_cast<int>((DayStart(now) - DayStart(charge.time)) / 86400) + 1;
      const int most = static_cast<int>(rows[static_cast<size_t>(row - 1)].awards.size());
      state.luxury_sign |= uint64_t{1} << base;
      // Never more days than the row has awards. The inner max keeps the upper bound at 1 or more
      // for a row without awards, since std::clamp needs its bounds in order.
      state.luxury_days[static_cast<size_t>(row - 1)] = std::clamp(days, 1, std::max(most, 1));
      changed = true;
      break;
    }
  }
  if (changed) SendLuxury(role);
}

}  // namespace

void InstallChargeReward(GameServer& server) {
  server.OnRoleEntered([&server](Role& role) {
    SendAll(server, role);
    // A role that took its newcomer's gift hears so at each login; the offer of an untaken one is `@novicegift`'s.
    if (role.State<ChargeRewards>().novice_taken) SendNoviceSign(role);
  });
  server.On<CSNoviceWelfare>(
      [&server](Role& role, const CSNoviceWelfare& request) { TakeNoviceGift(server, role, request.rew_index); });
  // With "taken" the gift is only marked, and no item is given. Without it the present sign is
  // sent, which is an offer only while the gift is untaken.
  server.Gm("novicegift [taken]", [](Role& role, const GmArgs& args) {
    if (args.Text(0) == "taken") role.State<ChargeRewards>().novice_taken = true;
    SendNoviceSign(role);
  });
  server.On<CSFirstChargeInfoReq>(
      [&server](Role& role, const CSFirstChargeInfoReq&) { SendFirstCharge(server, role); });
  server.On<CSGetFirstChagreAwardReq>(
      [&server](Role& role, const CSGetFirstChagreAwardReq& request) { TakeTier(server, role, request.award_grade); });
  server.On<CSFirstChargeManyDaysReq>(
      [&server](Role& role, const CSFirstChargeManyDaysReq&) { TakeTierOneDay(server, role); });
  server.On<CSChargeEveryDayInfoReq>([](Role& role, const CSChargeEveryDayInfoReq&) { SendDailyCharge(role); });
  server.On<CSGetChargeEveryDayAwardReq>([&server](Role& role, const CSGetChargeEveryDayAwardReq& request) {
    TakeDailyRow(server, role, request.award_grade);
  });
  server.On<CSGetChargeEveryDayTreasureReq>([](Role& role, const CSGetChargeEveryDayTreasureReq&) {
    role.Send(SCChargeEveryDayTreasure{.data_type = 1, .treasure_total_grade = 1, .charge_day_list = {0}});
  });
  server.On<CSDayWelfare>(
      [&server](Role& role, const CSDayWelfare& request) { TakeDayWelfare(server, role, request); });
  server.On<CSGetFirstDayAwardReq>([&server](Role& role, const CSGetFirstDayAwardReq& request) {
    TakeLuxuryDay(server, role, request.charge_index, request.rew_day);
  });
  server.On<CSDailyWelfareReq>(
      [&server](Role& role, const CSDailyWelfareReq& request) { TakeDailyWelfare(server, role, request.grade); });
  OnRecharge(server,
             [&server](Role& role, const RechargeType& type, double amount) { OnPaid(server, role, type, amount); });
  // The first charge's tiers are those that the total charge reaches, however it came to be.
  OnChargeTotal(server, [&server](Role& role) {
    // Runs whenever the charge total is reported, so tiers and luxury rows follow the total and do
    // not depend on which order paid for it.
    SendFirstCharge(server, role);
    FollowLuxuryRows(server, role);
  });
  OnNewDay(server, [&server](Role& role) {
    auto& state = role.State<ChargeRewards>();
    // Opens the next part of tier 1. The first charge's taken bits, its part count, the luxury
    // bits and the newcomer's gift are not daily and stay.
    state.linqu_state = 0;
    state.daily_taken = 0;
    // Purchases are cleared along with what was taken, so a grade bought yesterday has to be
    // bought again.
    state.rew_sign = state.buy_sign = 0;
    for (size_t row = 0; row < state.luxury_days.size(); ++row) {
      const auto& rows = server.Tables().Keep(FirstPayLuxuryGiftCfg).awardcfg;
      const int days = row < rows.size() ? static_cast<int>(rows[row].awards.size()) : 0;
      // A paid row opens one more day until the table's number is reached: of three days, 2
      // becomes 3 and 3 stays 3. An unpaid row stays at 0, which only FollowLuxuryRows changes.
      if (state.luxury_days[row] > 0) state.luxury_days[row] = std::min(state.luxury_days[row] + 1, days);
    }
    state.welfare_sign = 0;
    // Comes after the resets, so that the client is shown the new day's state.
    SendAll(server, role);
  });
}

}  // namespace tavo::sandbox
