// Recharging: the double rebate of the price tiers, the free recharge game, the privilege cards, the daily gift bags,
// the noble red packets and the rewards of the first and daily charges. Pairs of systems 26, 138 and 139 are fixed by
// the game server; those of 218 are ours.
#pragma once

#include <vector>

#include "protocolcommon/protocol.h"

namespace tavo {

// --- The price tiers

struct SCDoubleRebageMsg : Protocol<SCDoubleRebageMsg, 218, 1> {
  int is_open_double = 0;  // 1 while the double rebate is on
  int max_times = 0;
  void Fields(auto& wire) { wire(U8(is_open_double), U16(max_times)); }
};

// The double rebates that a tier, told by its gold, has used.
struct ChongZhiTimes {
  int64_t money = 0;
  int times = 0;
  void Fields(auto& wire) { wire(U32(money), U16(times)); }
};

struct SCChongZhiInfo : Protocol<SCChongZhiInfo, 218, 2> {
  int files = 0;
  std::vector<ChongZhiTimes> chongzhi_info_list;
  void Fields(auto& wire) { wire(U16(files), Counted<uint8_t>(chongzhi_info_list)); }
};

struct CSChongZhiInfoReq : Protocol<CSChongZhiInfoReq, 218, 1> {};

// --- The free recharge game

struct FreeRechargeRecord {
  int sum = 0;                  // free recharges left today
  int64_t total_money = 0;      // won in the current round
  int64_t old_total_money = 0;  // the round's total as the server had it before
  void Fields(auto& wire) { wire(U8(sum), U32(total_money), U32(old_total_money)); }
};

struct SCFreeRecharge : Protocol<SCFreeRecharge, 26, 50> {
  FreeRechargeRecord data;
  void Fields(auto& wire) { wire(data); }
};

// 1 starts a round, 2 is one tap during it.
struct CSFreeRechargeReq : Protocol<CSFreeRechargeReq, 26, 50> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

// --- The privilege cards

struct SCPrivilegeInfo : Protocol<SCPrivilegeInfo, 139, 196> {
  int v1_sign = 0, v2_sign = 0, v3_sign = 0, v4_sign = 0;  // six flags each, flag i at bit i - 1
  int v1_time = 0, v2_time = 0;                            // seconds left of cards 1 and 2
  void Fields(auto& wire) {
    wire(U8(v1_sign), U8(v2_sign), U8(v3_sign), U8(v4_sign), As<int32_t>(v1_time), As<int32_t>(v2_time));
  }
};

// op_type 1 asks for the state; 2 acts on card view_idx, op_idx 3 taking its day's reward.
struct CSPrivilegeReq : Protocol<CSPrivilegeReq, 218, 2> {
  int op_type = 1;
  int view_idx = 0;
  int op_idx = 0;
  void Fields(auto& wire) { wire(U8(op_type), U8(view_idx), U8(op_idx)); }
};

// --- The daily gift bags

struct DailyGiftBagGrade {
  int grade = 0;  // the grade's position, from 1
  int buy_num = 0;
  int get_num = 0;
  void Fields(auto& wire) { wire(U8(grade), U8(buy_num), U8(get_num)); }
};

struct SCDailyGiftBagInfo : Protocol<SCDailyGiftBagInfo, 218, 3> {
  std::vector<DailyGiftBagGrade> data_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(data_list)); }
};

struct SCDailyGiftBagInfoChange : Protocol<SCDailyGiftBagInfoChange, 218, 4> {
  DailyGiftBagGrade grade;
  void Fields(auto& wire) { wire(grade); }
};

struct CSGetDailyGiftDagReq : Protocol<CSGetDailyGiftDagReq, 218, 3> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

// --- The noble red packets

struct CSZsVipRedpackerReq : Protocol<CSZsVipRedpackerReq, 218, 4> {};

struct SCZsVipRedpackerInfo : Protocol<SCZsVipRedpackerInfo, 218, 5> {
  int done_num = 0;
  int tq_done_num = 0;
  int tq_add_num = 0;
  int award_type = 0;  // the kind of packet just triggered, from 1; 0 for none
  void Fields(auto& wire) { wire(U8(done_num), U8(tq_done_num), U8(tq_add_num), U8(award_type)); }
};

// --- The rewards of the first and daily charges

struct SCFirstChargeInfo : Protocol<SCFirstChargeInfo, 139, 92> {
  int first_charge_state = 0;  // bits 0 to 2 the tiers reached; bit i + 7 tier i (2 to 4) taken
  int linqu_day = 0;           // days of tier 1 taken
  int linqu_state = 0;         // 1 once today's day of tier 1 is taken
  void Fields(auto& wire) { wire(U16(first_charge_state), U8(linqu_day), U8(linqu_state)); }
};

struct SCChargeEveryDayInfo : Protocol<SCChargeEveryDayInfo, 139, 89> {
  uint32_t receive_state = 0;  // row k taken at bit k
  int64_t today_charge_money = 0;
  int cz_type = 1;  // 1 the merge-server groups, 2 the open-server groups, 3 the daily group cz_index
  int cz_index = 1;
  void Fields(auto& wire) { wire(receive_state, U32(today_charge_money), U8(cz_type), U8(cz_index)); }
};

struct SCChargeEveryDayTreasure : Protocol<SCChargeEveryDayTreasure, 139, 90> {
  int data_type = 1;  // 1 the treasure state, 2 a result
  int treasure_total_grade = 0;
  std::vector<int> charge_day_list;
  int award_index = 0;
  void Fields(auto& wire) {
    wire(U8(data_type));
    if (data_type == 1)
      wire(U8(treasure_total_grade), Counted<uint8_t>(charge_day_list, [&](int& day) { wire(U8(day)); }));
    if (data_type == 2) wire(U8(award_index));
  }
};

// The daily charge's box. The client only recounts its reminder on it.
struct SCChargeEveryDayBox : Protocol<SCChargeEveryDayBox, 139, 142> {
  void Fields(auto&) {}
};

// Sign 0 asks the client to show the novice welfare.
struct SCNoviceWelfareSign : Protocol<SCNoviceWelfareSign, 139, 2> {
  int sign = 0;
  void Fields(auto& wire) { wire(U8(sign)); }
};

struct SCDayWelfareInfo : Protocol<SCDayWelfareInfo, 139, 84> {
  uint32_t rew_sign = 0;  // bit 0 today's free reward; bit k the reward of grade k taken
  uint32_t buy_sign = 0;  // bit k grade k bought
  int gift_type = 1;      // 1 the merge-server groups, 2 the open-server groups, 3 the common group gift_index
  int gift_index = 1;
  void Fields(auto& wire) { wire(rew_sign, buy_sign, U8(gift_type), U8(gift_index)); }
};

struct SCFirstPayLuxuryGift : Protocol<SCFirstPayLuxuryGift, 139, 27> {
  uint64_t charge_sign = 0;  // row r: bit 8(r - 1) paid, bit 8(r - 1) + d day d taken
  uint32_t rew_sign = 0;     // bits 0 to 7 the days of row 1 reached, bits 8 to 15 those of row 2
  void Fields(auto& wire) { wire(charge_sign, rew_sign); }
};

struct SCDailyWelfareInfo : Protocol<SCDailyWelfareInfo, 139, 18> {
  uint32_t sign = 0;  // grade k taken at bit k - 1
  void Fields(auto& wire) { wire(sign); }
};

struct CSFirstChargeInfoReq : Protocol<CSFirstChargeInfoReq, 218, 5> {};

struct CSGetFirstChagreAwardReq : Protocol<CSGetFirstChagreAwardReq, 218, 6> {
  int award_grade = 0;  // tier 2 to 4
  void Fields(auto& wire) { wire(U8(award_grade)); }
};

// Takes today's day of tier 1.
struct CSFirstChargeManyDaysReq : Protocol<CSFirstChargeManyDaysReq, 139, 94> {};

struct CSChargeEveryDayInfoReq : Protocol<CSChargeEveryDayInfoReq, 218, 7> {};

struct CSGetChargeEveryDayAwardReq : Protocol<CSGetChargeEveryDayAwardReq, 218, 8> {
  int award_grade = 0;
  void Fields(auto& wire) { wire(U8(award_grade)); }
};

struct CSGetChargeEveryDayTreasureReq : Protocol<CSGetChargeEveryDayTreasureReq, 218, 9> {
  int award_grade = 0;
  void Fields(auto& wire) { wire(U8(award_grade)); }
};

// rew_type 1 today's free reward, 2 the reward of bought grade rew_index.
struct CSDayWelfare : Protocol<CSDayWelfare, 218, 10> {
  int rew_type = 1;
  int rew_index = 0;
  void Fields(auto& wire) { wire(U8(rew_type), U8(rew_index)); }
};

struct CSNoviceWelfare : Protocol<CSNoviceWelfare, 218, 11> {
  int rew_index = 0;  // from 1
  void Fields(auto& wire) { wire(U8(rew_index)); }
};

struct CSGetFirstDayAwardReq : Protocol<CSGetFirstDayAwardReq, 139, 20> {
  int charge_index = 0;  // luxury row 1 or 2
  int rew_day = 0;
  void Fields(auto& wire) { wire(U8(charge_index), U8(rew_day)); }
};

// The online-time reward of a row of OnlineTimeOnceAward.
struct CSReceiveOnlineAward : Protocol<CSReceiveOnlineAward, 138, 5> {
  int sign_index = 0;
  void Fields(auto& wire) { wire(U8(sign_index)); }
};

struct CSDailyWelfareReq : Protocol<CSDailyWelfareReq, 139, 18> {
  int grade = 0;
  void Fields(auto& wire) { wire(U8(grade)); }
};

}  // namespace tavo
