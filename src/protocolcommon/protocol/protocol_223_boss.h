// The bosses' messages whose numbers are ours, in system 223.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

// The boss kill and drop records that the guild window shows.
struct CSBossDropReq : Protocol<CSBossDropReq, 223, 1> {};

struct BossDropRecord {
  std::string role_name;
  int boss_id = 0;
  int item_id = 0;
  int64_t time = 0;  // server time
  void Fields(auto& wire) { wire(role_name, boss_id, item_id, ServerTime(time)); }
};

struct SCBossRecord : Protocol<SCBossRecord, 223, 1> {
  std::vector<BossDropRecord> drop_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(drop_list)); }
};

// The hot-blood boss.
struct ReXueBossRank {
  int rank = 0;
  std::string name;
  int64_t score = 0;
  void Fields(auto& wire) { wire(U16(rank), name, score); }
};

struct SCReXueBossRanks : Protocol<SCReXueBossRanks, 223, 2> {
  std::vector<ReXueBossRank> ranks;
  void Fields(auto& wire) { wire(Counted<uint8_t>(ranks)); }
};

struct SCReXueBossScore : Protocol<SCReXueBossScore, 223, 3> {
  int rank = 0;
  int64_t score = 0;
  void Fields(auto& wire) { wire(U16(rank), score); }
};

struct SCReXueBossState : Protocol<SCReXueBossState, 223, 4> {
  int boss_state = 0;  // 1 while it is up
  void Fields(auto& wire) { wire(U8(boss_state)); }
};

// The crest slots: all their levels, and one slot raised.
struct CSCrestInfoReq : Protocol<CSCrestInfoReq, 223, 2> {};

struct CSUpCrestSlotReq : Protocol<CSUpCrestSlotReq, 223, 3> {
  int crest_slot = 0;
  void Fields(auto& wire) { wire(U8(crest_slot)); }
};

struct SCCrestInfo : Protocol<SCCrestInfo, 223, 5> {
  std::vector<uint16_t> crest_info;  // the level of slot k at k - 1
  void Fields(auto& wire) { wire(Counted<uint8_t>(crest_info)); }
};

struct SCUpCrestSlotResult : Protocol<SCUpCrestSlotResult, 223, 6> {
  int crest_slot = 0, slot_level = 0;
  void Fields(auto& wire) { wire(U8(crest_slot), U16(slot_level)); }
};

}  // namespace tavo
