// System 220: investment. The plan (139, 202 / 212), the daily rebate (139, 219), the luxury gifts (139, 226 / 221),
// the gratitude gifts (139, 14), the consumption rewards (139, 230), the infinite resources (139, 37) and the boss
// investment (139, 11) are pairs that the game server fixes; the two requests of the rebate and the gratitude gifts
// are ours (220, 14 and 15).
#pragma once

#include <cstdint>
#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// --- The investment plan

// Kind 1 is the plan's state: bit 0 of login_sign is the activation, bit i of a group's word its reward i taken.
// Kind 2 to 5 says that reward award_index of a group was taken (2 login days, 3 VIP, 4 battle power, 5 boss kills).
struct SCInvestmentResult : Protocol<SCInvestmentResult, 139, 202> {
  int op_type = 0;
  int login_day_count = 0;
  int64_t boss_count = 0;
  uint32_t login_sign = 0;
  uint32_t vip_sign = 0;
  uint32_t power_sign = 0;
  uint32_t boss_sign = 0;
  int award_index = 0;
  void Fields(auto& wire) {
    wire(U8(op_type));
    if (op_type == 1) {
      wire(U16(login_day_count), U32(boss_count), login_sign, vip_sign, power_sign, boss_sign);
    } else {
      wire(U8(award_index));
    }
  }
};

// 1 asks for the plan's state; 2 to 5 take reward award_index of a group, as in SCInvestmentResult.
struct CSInvestmentReq : Protocol<CSInvestmentReq, 139, 212> {
  int op_type = 0;
  int award_index = 0;
  void Fields(auto& wire) { wire(U8(op_type), U8(award_index)); }
};

// --- The daily rebate and the luxury gifts

// Charge day d (1 to 32) is taken at bit d − 1 of charge_state1, day d (33 to 64) at bit d − 33 of charge_state2.
struct SCRebateEveryDayInfo : Protocol<SCRebateEveryDayInfo, 139, 219> {
  uint32_t charge_state1 = 0;
  uint32_t charge_state2 = 0;
  int pay_money_day = 0;  // days with a charge
  void Fields(auto& wire) { wire(charge_state1, charge_state2, U16(pay_money_day)); }
};

// 2 asks for the rebate's state, 3 takes the reward of charge day award_index.
struct CSRebateEveryDayInfo : Protocol<CSRebateEveryDayInfo, 220, 14> {
  int op_type = 0;
  int award_index = 0;
  void Fields(auto& wire) { wire(U8(op_type), U8(award_index)); }
};

// Gift i (1 to 64) is taken at bit i − 1 of sign.
struct SCLuxuryGiftsSign : Protocol<SCLuxuryGiftsSign, 139, 226> {
  uint64_t sign = 0;
  int pay_money_day = 0;
  void Fields(auto& wire) { wire(sign, U16(pay_money_day)); }
};

// 1 asks for the gifts' state, 2 takes gift index.
struct CSLuxuryGifts : Protocol<CSLuxuryGifts, 139, 221> {
  int op_type = 0;
  int index = 0;
  void Fields(auto& wire) { wire(U8(op_type), U8(index)); }
};

// --- The gratitude gifts

// Gift i (1 to 32) is taken at bit i − 1 of rew_sign.
struct SCOwnGiftsSign : Protocol<SCOwnGiftsSign, 139, 14> {
  uint32_t rew_sign = 0;
  void Fields(auto& wire) { wire(rew_sign); }
};

struct CSRewardOwnGiftReq : Protocol<CSRewardOwnGiftReq, 220, 15> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

// --- The consumption rewards

// Reward i (1 to 32) of the day's list is taken at bit i − 1 of con_sign.
struct SCConsumeRewardResult : Protocol<SCConsumeRewardResult, 139, 230> {
  int con_type = 0;
  uint32_t con_sign = 0;
  int con_day_sum = 0;  // days with a consumption
  void Fields(auto& wire) { wire(U8(con_type), con_sign, U16(con_day_sum)); }
};

// 1 asks for the state, 2 takes reward money_index of money type money_type.
struct CSConsumeRewardReq : Protocol<CSConsumeRewardReq, 139, 230> {
  int type = 0;
  int money_type = 0;
  int money_index = 0;
  void Fields(auto& wire) { wire(U8(type), U8(money_type), U8(money_index)); }
};

// --- The infinite resources

// Tier i is bought at bit i − 1 of buy_sign; lq_num_list holds, tier by tier, the takes of today.
struct SCInfiniteInfo : Protocol<SCInfiniteInfo, 139, 37> {
  uint32_t buy_sign = 0;
  std::vector<int> lq_num_list;
  void Fields(auto& wire) {
    wire(buy_sign, Counted<uint8_t>(lq_num_list, [&](int& n) { wire(U16(n)); }));
  }
};

struct CSInfiniteReceive : Protocol<CSInfiniteReceive, 139, 37> {
  int receive_index = 0;
  void Fields(auto& wire) { wire(U8(receive_index)); }
};

// --- The boss investment

struct BossInvestmentEntry {
  int64_t count = 0;  // kills
  int tag = 0;        // 1 once the reward is taken
  void Fields(auto& wire) { wire(U32(count), U8(tag)); }
};

// tag 1 once bought; list holds the boss types 1 to n in order.
struct SCBossInvestmentInfo : Protocol<SCBossInvestmentInfo, 139, 11> {
  int tag = 0;
  std::vector<BossInvestmentEntry> list;
  void Fields(auto& wire) { wire(U8(tag), Counted<uint8_t>(list)); }
};

// Takes the reward of boss type index.
struct CSBossInvestmentReq : Protocol<CSBossInvestmentReq, 139, 11> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

}  // namespace tavo
