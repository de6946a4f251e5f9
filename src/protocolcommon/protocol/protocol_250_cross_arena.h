// System 250: the cross-server arena and ice-and-fire battlefield, and leaving the cross server.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

struct CrossRankEntry {
  uint32_t role_id = 0;
  std::string role_name;
  int per_score = 0;    // own score
  int js_time = 0;      // kills
  int bs_time = 0;      // deaths
  int zy_id = 0;        // camp, 1 or 2
  int per_gxjifen = 0;  // contribution
  int real_score = 0;   // the battle's own score
  void Fields(auto& wire) {
    wire(role_id, role_name, per_score, U16(js_time), U16(bs_time), U8(zy_id), per_gxjifen, real_score);
  }
};

struct CrossCampEntry {
  int zy_id = 0;
  int td_score = 0;  // the camp's team score
  void Fields(auto& wire) { wire(U8(zy_id), td_score); }
};

// The standings of one battle: 1 the arena, 2 the ice-and-fire battlefield.
struct SCCrossBattleData : Protocol<SCCrossBattleData, 250, 1> {
  int competition_type = 0;
  int remind_time = 0;  // seconds left of the battle
  std::vector<CrossRankEntry> zy_rank_data;
  std::vector<CrossCampEntry> zy_data;
  int win_id = 0;  // the winning camp, 0 while there is none
  void Fields(auto& wire) {
    wire(U8(competition_type), remind_time, Counted<uint16_t>(zy_rank_data), Counted<uint8_t>(zy_data), U8(win_id));
  }
};

struct CSQuitCrossServerReq : Protocol<CSQuitCrossServerReq, 250, 1> {
  void Fields(auto&) {}
};

}  // namespace tavo
