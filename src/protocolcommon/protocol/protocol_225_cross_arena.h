// System 225 from command 41: the cross arena's matchmaking, results, daily tries, score boxes and week ranking; beside
// them the game server's pairs of the matched count (144/13), the magic equipment (75/1 to 75/3) and its pill (139/30).
// The live standings of a battle are in system 250.
#pragma once

#include "protocolcommon/protocol/protocol_250_cross_arena.h"

namespace tavo {

// The answer to a match request. State 1 is matching.
struct SCBattleMateResult : Protocol<SCBattleMateResult, 225, 41> {
  int jj_type = 0;  // the competition type: 1 the arena, 2 the ice-fire battlefield
  int pp_type = 0;  // the match type
  int pp_state = 0;
  void Fields(auto& wire) { wire(U8(jj_type), U8(pp_type), U8(pp_state)); }
};

struct SCCancelMateResult : Protocol<SCCancelMateResult, 225, 42> {
  int jj_type = 0;
  int pp_type = 0;
  void Fields(auto& wire) { wire(U8(jj_type), U8(pp_type)); }
};

// The result of a battle that has ended: both camps and every player, in the order of places.
struct SCJingjiRankData : Protocol<SCJingjiRankData, 225, 43> {
  int jj_type = 0;
  int pp_type = 0;
  std::vector<CrossCampEntry> zy_data;
  std::vector<CrossRankEntry> zy_rank_data;
  void Fields(auto& wire) {
    wire(U8(jj_type), U8(pp_type), Counted<uint8_t>(zy_data), Counted<uint16_t>(zy_rank_data));
  }
};

struct JingjiTimes {
  int day_buy_time = 0;    // tries bought today
  int day_enter_time = 0;  // tries used today
  void Fields(auto& wire) { wire(U16(day_buy_time), U16(day_enter_time)); }
};

// The day's tries of each competition type, the score boxes claimed and the day's arena score.
struct SCJingjiChangTime : Protocol<SCJingjiChangTime, 225, 44> {
  std::vector<JingjiTimes> jj_time_list;  // by competition type, from 1
  uint32_t rew_sign = 0;                  // box i is bit i − 1
  int jj_jifen = 0;
  void Fields(auto& wire) { wire(Counted<uint8_t>(jj_time_list), rew_sign, jj_jifen); }
};

struct WeekRankEntry {
  int rank = 0;
  uint32_t role_id = 0;
  std::string role_name;
  int per_score = 0;  // the week's arena score
  void Fields(auto& wire) { wire(U16(rank), role_id, role_name, per_score); }
};

struct SCWeekRankData : Protocol<SCWeekRankData, 225, 45> {
  std::vector<WeekRankEntry> rank_list;  // best first: entry i holds place i
  int my_rank = 0;                       // 0 when unranked
  void Fields(auto& wire) { wire(Counted<uint16_t>(rank_list), U16(my_rank)); }
};

// Match types 1 and 2 are the arena's, 3 the ice-fire battlefield's.
struct CSBattleMatchReq : Protocol<CSBattleMatchReq, 225, 41> {
  int sport_type = 0;
  int match_type = 0;
  void Fields(auto& wire) { wire(U8(sport_type), U8(match_type)); }
};

struct CSCancelMatchReq : Protocol<CSCancelMatchReq, 225, 42> {
  void Fields(auto&) {}
};

struct CSBuyBattleTimeReq : Protocol<CSBuyBattleTimeReq, 225, 43> {
  int buy_type = 0;  // the competition type
  void Fields(auto& wire) { wire(U8(buy_type)); }
};

struct CSWeekRankDataReq : Protocol<CSWeekRankDataReq, 225, 44> {
  void Fields(auto&) {}
};

struct CSRewardJifenReq : Protocol<CSRewardJifenReq, 225, 45> {
  int jifen_index = 0;  // the score box, from 1
  void Fields(auto& wire) { wire(U8(jifen_index)); }
};

struct CSExchangeCrossReq : Protocol<CSExchangeCrossReq, 225, 46> {
  int index = 0;
  void Fields(auto& wire) { wire(U16(index)); }
};

// SC_144_13: the players found so far while matching.
struct SCMatePersonCount : Protocol<SCMatePersonCount, 144, 13> {
  int jj_type = 0;
  int pp_type = 0;
  int pp_num = 0;
  void Fields(auto& wire) { wire(U8(jj_type), U8(pp_type), U16(pp_num)); }
};

// SC_75_3: every slot's synthesis order and enchant level, slot 1 first.
struct SCAllMagicEquipData : Protocol<SCAllMagicEquipData, 75, 3> {
  std::vector<int> order_list;
  std::vector<int> magic_list;
  void Fields(auto& wire) {
    wire(Counted<uint8_t>(order_list, [&](int& order) { wire(U16(order)); }),
         Counted<uint8_t>(magic_list, [&](int& level) { wire(U16(level)); }));
  }
};

// SC_75_1 and SC_75_2: one slot's new order or enchant level. Slots count from 0 here.
struct SCMagicEquipSyntheticData : Protocol<SCMagicEquipSyntheticData, 75, 1> {
  int slot = 0;
  int lv = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(lv)); }
};

struct SCMagicEquipMagicData : Protocol<SCMagicEquipMagicData, 75, 2> {
  int slot = 0;
  int lv = 0;
  void Fields(auto& wire) { wire(U8(slot), U16(lv)); }
};

// SC_139_30: the pill level, with the kind of request answered.
struct SCMagicEquipDan : Protocol<SCMagicEquipDan, 139, 30> {
  int index = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(index), U16(level)); }
};

// CS_75_1 and CS_75_2 raise a slot (from 0) by one.
struct CSMagicEquipSyntheticReq : Protocol<CSMagicEquipSyntheticReq, 75, 1> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

struct CSMagicEquipMagicReq : Protocol<CSMagicEquipMagicReq, 75, 2> {
  int slot = 0;
  void Fields(auto& wire) { wire(U8(slot)); }
};

// CS_139_30: 1 asks for the pill level, 2 raises it by one.
struct CSMagicEquipDanReq : Protocol<CSMagicEquipDanReq, 139, 30> {
  int index = 0;
  void Fields(auto& wire) { wire(U8(index)); }
};

}  // namespace tavo
