// Investment: the plan, activated once today's charge reaches its price, with its milestone rewards taken once each
// by the role's login record among others; the daily rebate and the luxury gifts by the days of the charge record; the
// gratitude gifts by the total charge; the day's consumption rewards; the infinite resources and the boss investment,
// bought through the payment road and then taken by day or by the bosses the role kills. A GM line sets the day's
// consumed diamonds.
#include <algorithm>
#include <array>
#include <bit>

#include "base/log.h"
#include "config/charge_reward_cfg.h"
#include "config/client_global_cfg.h"
#include "config/investment_cfg.h"
#include "protocolcommon/protocol/protocol_201_session.h"
#include "protocolcommon/protocol/protocol_220_investment.h"
#include "sandbox/boss_kills.h"
#include "sandbox/calendar.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/recharge.h"
#include "sandbox/role.h"

namespace tavo::sandbox {
namespace {

// Boss types are numbered 1 to 3; type t is kept at index t - 1.
constexpr int kBossTypes = 3;

// role.State<Investments>()
struct Investments {
  // Set by OnCharge and not cleared by the new day, so later days need no further charge to keep
  // the plan.
  bool plan_active = false;
  // Word w belongs to request kind w + 2. Bit 0 stays clear in storage, as rewards start at bit 1;
  // SendPlan adds the activation when it builds the message.
  std::array<uint32_t, 4> plan_words =
      {};  // login, VIP, power, boss: reward i at bit i (bit 0 of login is the activation)
  int64_t boss_count = 0;
  // Written by SendRebate and compared by TellPayDays, to tell a new charge day from a further
  // charge on the same day.
  int told_pay_days = 0;         // the days with a charge that the client was last told
  // One bit per charge day, so day 64 is the last that can be recorded.
  uint64_t rebate_taken = 0;     // charge day d at bit d − 1
  uint64_t luxury_taken = 0;     // gift i at bit i − 1
  uint32_t gratitude_taken = 0;  // gift i at bit i − 1
  uint32_t consume_taken = 0;    // the day's reward i at bit i − 1
  // Grows at the change of day and chooses the list of consumption rewards.
  int consume_days = 0;
  uint32_t infinite_bought = 0;  // tier i at bit i − 1
  // Takes of each tier today. It starts empty and is sized to the table before it is sent or
  // indexed.
  std::vector<int> infinite_taken;
  int boss_bought = 0;
  std::vector<BossInvestmentEntry> bosses = std::vector<BossInvestmentEntry>(kBossTypes);
};

// A bit number outside 0 to 63 reads as not set, which also avoids a shift wider than the word.
bool Bit(uint64_t word, int n) { return n >= 0 && n < 64 && (word >> n & 1); }

// The charge message itself serves as the role's stored sums, so it can be sent as it stands.
SCChargeInfoData& Sums(Role& role) { return role.State<SCChargeInfoData>(); }

// Sends the plan's whole state. An active plan with login rewards 1 and 3 taken goes out with a
// login_sign of 2 + 8 + 1 = 11.
void SendPlan(Role& role) {
  const auto& state = role.State<Investments>();
  role.Send(SCInvestmentResult{.op_type = 1,
                               .login_day_count = LoginDays(role),
                               .boss_count = state.boss_count,
                               .login_sign = state.plan_words[0] | (state.plan_active ? 1u : 0u),
                               .vip_sign = state.plan_words[1],
                               .power_sign = state.plan_words[2],
                               .boss_sign = state.plan_words[3]});
}

void SendRebate(Role& role) {
  auto& state = role.State<Investments>();
  state.told_pay_days = ChargeDays(role);
  // The 64 days travel as two 32-bit words: day 33 is bit 32 here and bit 0 of the second word.
  role.Send(SCRebateEveryDayInfo{.charge_state1 = static_cast<uint32_t>(state.rebate_taken),
                                 .charge_state2 = static_cast<uint32_t>(state.rebate_taken >> 32),
                                 .pay_money_day = ChargeDays(role)});
}

void SendLuxury(Role& role) {
  const auto& state = role.State<Investments>();
  role.Send(SCLuxuryGiftsSign{.sign = state.luxury_taken, .pay_money_day = ChargeDays(role)});
}

void SendGratitude(Role& role) { role.Send(SCOwnGiftsSign{.rew_sign = role.State<Investments>().gratitude_taken}); }

void SendConsume(Role& role) {
  const auto& state = role.State<Investments>();
  role.Send(SCConsumeRewardResult{.con_type = 1, .con_sign = state.consume_taken, .con_day_sum = state.consume_days});
}

void SendInfinite(GameServer& server, Role& role) {
  auto& state = role.State<Investments>();
  // Resizing keeps the counts already there and gives added tiers 0, so the list sent has one
  // entry per tier.
  state.infinite_taken.resize(server.Tables().Keep(InfiniteResourcesCfg).size());
  role.Send(SCInfiniteInfo{.buy_sign = state.infinite_bought, .lq_num_list = state.infinite_taken});
}

void SendBoss(Role& role) {
  const auto& state = role.State<Investments>();
  role.Send(SCBossInvestmentInfo{.tag = state.boss_bought, .list = state.bosses});
}

// The plan's reward of a request kind (2 login, 3 VIP, 4 battle power, 5 boss kills): its word and the value that
// the row needs against the value reached.
void TakePlanReward(GameServer& server, Role& role, int kind, int index) {
  auto& state = role.State<Investments>();
  const auto& table = server.Tables().Keep(InvestmentCfg);
  if (!state.plan_active) return role.Hint("尚未激活投资计划");
  const InvestmentTable::Row* row = nullptr;
  int64_t reached = 0;
  int word = 0;
  // Turns the request's index, counted from 1, into a row, or null outside the list.
  const auto at = [index](const auto& list) -> const InvestmentTable::Row* {
    return index >= 1 && index <= std::ssize(list) ? &list[static_cast<size_t>(index - 1)] : nullptr;
  };
  // Each kind chooses its list, the value reached and the word that records it together. An
  // unknown kind leaves the row null and is refused below.
  switch (kind) {
    case 2: row = at(table.awards), reached = LoginDays(role), word = 0; break;
    case 3: row = at(table.vipAwards), reached = role.Get(OBJ_ATTR::ACTOR_VIP_GRADE), word = 1; break;
    case 4: row = at(table.powerAwards), reached = role.Get(OBJ_ATTR::ACTOR_BATTLE_POWER), word = 2; break;
    case 5: row = at(table.bossAwards), reached = state.boss_count, word = 3; break;
    default: break;
  }
  // Each word has 32 bits and bit 0 is reserved, so 31 is the highest reward that can be recorded.
  if (!row || index > 31) return Log("[sandbox] no plan reward {} of kind {}", index, kind);
  // The battle-power table counts in units of power_rate: a need of 5 at a rate of 100 asks for
  // 500. The other kinds use the number as it is.
  const int64_t need = kind == 4 ? row->need * server.Tables().Keep(CLIENT_GAME_GLOBAL_CFG).power_rate : row->need;
  if (Bit(state.plan_words[word], index)) return role.Hint("该奖励已领取");
  if (reached < need) return role.Hint("尚未达成领取条件");
  // Marked before the reward is given, so the same index is refused from here on.
  state.plan_words[word] |= 1u << index;
  GiveAndTell(server, role, row->award);
  // Unlike SendPlan, this reply names just the reward taken, by its kind and index.
  role.Send(SCInvestmentResult{.op_type = kind, .award_index = index});
}

// The daily rebate and the luxury gifts hear of another day with a charge.
void TellPayDays(Role& role) {
  // More than one charge hook calls this; once the first has sent the new count, a further call on
  // the same day stops here.
  if (ChargeDays(role) == role.State<Investments>().told_pay_days) return;
  SendRebate(role);
  SendLuxury(role);
}

void OnCharge(GameServer& server, Role& role) {
  auto& state = role.State<Investments>();
  const SCChargeInfoData& sums = Sums(role);
  TellPayDays(role);
  // Compares the sum of the day's charges, not a single payment, so several small ones can add up
  // to the price.
  if (!state.plan_active && sums.day_charge_gold_num >= server.Tables().Keep(InvestmentCfg).investmentYB) {
    state.plan_active = true;
    SendPlan(role);
  }
  SendGratitude(role);
}

}  // namespace

// Wires the state to its events: new days, charges, purchases and boss kills change it, and the
// request handlers pay out from it. A refused claim returns with a hint or a log line, while a
// successful one marks the reward before giving it.
void InstallInvestment(GameServer& server) {
  server.Tables().Keep(InvestmentCfg);
  server.OnRoleEntered([&server](Role& role) {
    SendGratitude(role);
    SendInfinite(server, role);
    SendBoss(role);
  });
  OnNewDay(server, [&server](Role& role) {
    auto& state = role.State<Investments>();
    // The day counts if the sum still shows consumed diamonds when this handler runs, so it
    // depends on the day's sum not having been cleared before.
    if (Sums(role).day_consume_diamond_num > 0) ++state.consume_days;
    // Consumption rewards and infinite tiers start afresh each day. The plan, the rebate, the
    // luxury and gratitude gifts and the boss counts carry over.
    state.consume_taken = 0;
    std::ranges::fill(state.infinite_taken, 0);
    SendPlan(role);
    SendConsume(role);
    SendInfinite(server, role);
  });
  OnCharged(server, [&server](Role& role) { OnCharge(server, role); });
  OnChargeTotal(server, [](Role& role) { TellPayDays(role); });
  OnRecharge(server, [&server](Role& role, const RechargeType& type, double) {
    auto& state = role.State<Investments>();
    // Recharge types that carry a cmd_id are passed over here and buy neither investment.
    if (type.cmd_id) return;
    if (type.code == 7) {
      state.boss_bought = 1;
      SendBoss(role);
    }
    // Codes from 201 upwards are the infinite tiers: 203 is tier 3 and sets bit 2. The boss code 7
    // gives -193 and fails the range test.
    const int tier = type.code - 200;
    if (tier >= 1 && tier <= std::ssize(server.Tables().Keep(InfiniteResourcesCfg))) {
      state.infinite_bought |= 1u << (tier - 1);
      SendInfinite(server, role);
    }
  });
  server.On<CSInvestmentReq>([&server](Role& role, const CSInvestmentReq& request) {
    // Kind 1 asks for the state; every other value is handled as a claim.
    if (request.op_type == 1) return SendPlan(role);
    TakePlanReward(server, role, request.op_type, request.award_index);
  });
  server.On<CSRebateEveryDayInfo>([&server](Role& role, const CSRebateEveryDayInfo& request) {
    auto& state = role.State<Investments>();
    // Type 3 claims a day. Any other type falls through to the state message, which a successful
    // claim sends as well.
    if (request.op_type == 3) {
      const auto& table = server.Tables().Keep(EveryDayBackCfg);
      const int day = request.award_index;
      const auto row = table.AwardList.find(day);
      // A day beyond 64 has no bit in rebate_taken, so it is refused even if the table lists it.
      if (row == table.AwardList.end() || day > 64) return Log("[sandbox] no rebate day {}", day);
      if (role.Get(OBJ_ATTR::CREATURE_LEVEL) < table.needLevel) return role.Hint("等级不足");
      if (ChargeDays(role) < day) return role.Hint("累计充值天数不足");
      if (Bit(state.rebate_taken, day - 1)) return role.Hint("该奖励已领取");
      // The one is 64 bits wide because the shift can reach 63; a 32-bit one could not record days
      // after the 32nd.
      state.rebate_taken |= uint64_t{1} << (day - 1);
      GiveAndTell(server, role, row->second);
    }
    SendRebate(role);
  });
  server.On<CSLuxuryGifts>([&server](Role& role, const CSLuxuryGifts& request) {
    auto& state = role.State<Investments>();
    if (request.op_type == 2) {
      const auto& gifts = server.Tables().Keep(EveryDayPayGiftCfg).AwardList;
      // Since gifts are taken in order, the number of set bits is also the last gift taken. With
      // gifts 1 and 2 taken the popcount is 2, and only index 3 is accepted.
      const int taken = std::popcount(state.luxury_taken);
      // Taken in order: the next gift, once a day with a charge pays for it.
      if (request.index != taken + 1 || request.index > std::ssize(gifts)) return role.Hint("请按顺序领取豪华礼包");
      if (request.index > ChargeDays(role)) return role.Hint("累计充值天数不足");
      state.luxury_taken |= uint64_t{1} << (request.index - 1);
      GiveAndTell(server, role, gifts[static_cast<size_t>(request.index - 1)].awards);
    }
    SendLuxury(role);
  });
  server.On<CSRewardOwnGiftReq>([&server](Role& role, const CSRewardOwnGiftReq& request) {
    auto& state = role.State<Investments>();
    const auto& gifts = server.Tables().Keep(GratitudeGiftCfg);
    const int i = request.index;
    // The mask has 32 bits, so a gift past 32 could not be recorded as taken.
    if (i < 1 || i > std::ssize(gifts) || i > 32) return Log("[sandbox] no gratitude gift {}", i);
    const auto& gift = gifts[static_cast<size_t>(i - 1)];
    // Measured against the total charge, which is compared and not spent: one sum can open several
    // gifts.
    if (Sums(role).charge_gold_sum < gift.paycount) return role.Hint("累计充值不足");
    if (Bit(state.gratitude_taken, i - 1)) return role.Hint("该奖励已领取");
    state.gratitude_taken |= 1u << (i - 1);
    std::vector<Award> awards(gift.awards.begin(), gift.awards.end());
    GiveAndTell(server, role, awards);
    SendGratitude(role);
  });
  server.On<CSConsumeRewardReq>([&server](Role& role, const CSConsumeRewardReq& request) {
    auto& state = role.State<Investments>();
    if (request.type == 2) {
      const auto& groups = server.Tables().Keep(ActivityGiftConfig).CostDiamReward;
      // The sample table's one group chooses by the count of consumption days.
      const auto* lists = groups.empty() ? nullptr : &groups.front().awardlist;
      const int n = lists ? static_cast<int>(lists->size()) : 0;
      // The lists repeat in a cycle. With 7 lists, 7 days choose list 7, 8 days list 1 and 10 days
      // list 3; the zero remainder stands for the last list. Before the first counted day list 1
      // is used.
      const int k = n == 0                    ? 0
                    : state.consume_days <= 0 ? 1
                                              : (state.consume_days % n == 0 ? n : state.consume_days % n);
      // k is at least 1 only if a list exists, so this test also protects the read through lists.
      // With no lists, tiers is null and the claim is refused below.
      const auto* tiers = k >= 1 ? &(*lists)[static_cast<size_t>(k - 1)] : nullptr;
      const int i = request.money_index;
      if (!tiers || i < 1 || i > std::ssize(*tiers) || i > 32) return Log("[sandbox] no consumption reward {}", i);
      const auto& tier = (*tiers)[static_cast<size_t>(i - 1)];
      // Today's sum decides the tier, while the list came from the earlier days counted in
      // consume_days.
      if (Sums(role).day_consume_diamond_num < tier.money) return role.Hint("今日消费不足");
      if (Bit(state.consume_taken, i - 1)) return role.Hint("该奖励已领取");
      state.consume_taken |= 1u << (i - 1);
      GiveAndTell(server, role, tier.rewards);
    }
    SendConsume(role);
  });
  server.On<CSInfiniteReceive>([&server](Role& role, const CSInfiniteReceive& request) {
    auto& state = role.State<Investments>();
    const auto& tiers = server.Tables().Keep(InfiniteResourcesCfg);
    const int i = request.receive_index;
    if (i < 1 || i > std::ssize(tiers)) return Log("[sandbox] no infinite tier {}", i);
    // Sizes the list to the table before it is indexed, whether or not it has been sent yet.
    state.infinite_taken.resize(tiers.size());
    const auto& tier = tiers[static_cast<size_t>(i - 1)];
    if (!Bit(state.infinite_bought, i - 1)) return role.Hint("请先激活");
    // A reference into the list, so the increment below is stored and appears in the SendInfinite
    // that follows.
    int& taken = state.infinite_taken[static_cast<size_t>(i - 1)];
    if (taken >= tier.maxTms) return role.Hint("今日已领完");
    ++taken;
    // The tier names one money type and amount; it is wrapped as a single award so that it can go
    // through GiveAndTell.
    GiveAndTell(server, role,
                std::vector<Award>{{.type = static_cast<tagAwardType>(tier.moneys.type), .count = tier.moneys.count}});
    SendInfinite(server, role);
  });
  server.On<CSBossInvestmentReq>([&server](Role& role, const CSBossInvestmentReq& request) {
    auto& state = role.State<Investments>();
    const auto& bosses = server.Tables().Keep(BossInvestmentCfg).bosslist;
    const auto boss = std::ranges::find(bosses, request.index, &BossInvestmentTable::Boss::typeid_);
    // Being in the table is not enough: the number also indexes the role's own list, which has
    // kBossTypes entries.
    if (boss == bosses.end() || request.index < 1 || request.index > kBossTypes) {
      return Log("[sandbox] no boss type {}", request.index);
    }
    if (state.boss_bought != 1) return role.Hint("请先购买BOSS投资");
    auto& entry = state.bosses[static_cast<size_t>(request.index - 1)];
    if (entry.tag == 1) return role.Hint("该奖励已领取");
    // A boss type configured without a count asks for 999 kills.
    if (entry.count < boss->count.value_or(999)) return role.Hint("击杀数量不足");
    // The tag allows one claim per boss type; the kill count is not reduced and keeps growing.
    entry.tag = 1;
    GiveAndTell(server, role, boss->awards);
    SendBoss(role);
  });
  // A boss that the role kills counts for the plan, and for each boss type whose level it reaches.
  OnBossKilled(server, [&server](Role& role, const BossKill& kill) {
    auto& state = role.State<Investments>();
    // Kills are counted whether or not the plan is active or the boss investment bought, so
    // earlier kills count once it is.
    ++state.boss_count;
    for (const auto& boss : server.Tables().Keep(BossInvestmentCfg).bosslist) {
      // One kill can count for several types: at level 300, with minimum levels of 100, 200 and
      // 400, it adds one to the first two.
      if (boss.typeid_ >= 1 && boss.typeid_ <= kBossTypes && kill.level >= boss.minlv) {
        ++state.bosses[static_cast<size_t>(boss.typeid_ - 1)].count;
      }
    }
    SendBoss(role);
    SendPlan(role);
  });
  // Diamonds consumed today, for the consumption rewards.
  server.Gm("consumediamond N", [](Role& role, const GmArgs& args) {
    auto& sums = Sums(role);
    // Adds to the day's sum, and a negative amount adds nothing. consume_days does not move until
    // the next new day.
    sums.day_consume_diamond_num += std::max<int64_t>(0, args.Int(0));
    role.Send(sums);
    SendConsume(role);
  });
  server.Gm("investday DAYS", [](Role& role, const GmArgs& args) {
    // Keeps the login days between 1 and 3650; the plan is then sent again, because its login
    // rewards are measured against them.
    SetLoginDays(role, static_cast<int>(std::clamp<int64_t>(args.Int(0), 1, 3650)));
    SendPlan(role);
  });
}

}  // namespace tavo::sandbox
